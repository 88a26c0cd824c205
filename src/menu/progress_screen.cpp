#include "menu/progress_screen.hpp"

#include <cstddef>
#include <string>

#include "menu/progress_texts.hpp"
#include "names/build_list.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

void ProgressScreen::onStart() {
  menuPanel.setShown(false);
  const progress::Figures f = engine().journal().figures();
  showChart(f);
  thisWeek.setText("This week: " + progress_text::duration(f.secondsThisWeek));
  allTime.setText("All time: " + progress_text::duration(f.secondsAllTime));
  showFacts(f);
}

void ProgressScreen::showChart(const progress::Figures& f) {
  for (std::size_t row = 0; row < bars.size(); ++row) {
    const std::vector<int>& rights = f.lastRights[row];
    noQuizYet[row].setShown(rights.empty());
    for (std::size_t i = 0; i < bars[row].size(); ++i) {
      engine::GameObject* bar = bars[row][i].get();
      if (!bar) continue;
      bar->setShown(i < rights.size());
      if (i < rights.size() && bar->image()) {
        bar->image()->setFill(static_cast<float>(rights[i]) / 10.0f);
      }
    }
  }
}

void ProgressScreen::showFacts(const progress::Figures& f) {
  for (std::size_t i = 0; i < facts.size(); ++i) {
    if (i < f.hardFacts.size()) {
      facts[i].setText(progress_text::hardFact(f.hardFacts[i]));
    } else {
      facts[i].setText(i == 0 && f.hardFacts.empty() ? "None missed yet" : "");
    }
  }
}

void ProgressScreen::Back() {
  engine().loadScene(build::kMainMenuName);
}

}  // namespace ms
