/*
 * Shows the progress book's figures and leads on to the screens behind it. onStart reads the
 * figures once and passes that same copy to the chart, the two time texts and the list of facts,
 * so all of them agree. The button actions only load a scene and write no settings.
 */
#include "menu/progress_screen.hpp"

#include <cstddef>
#include <string>

#include "menu/progress_texts.hpp"
#include "names/build_list.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

void ProgressScreen::onStart() {
  menuPanel.setShown(false);
  const progress::Figures f = engine().journal().figures(quiz::kOperations);
  showChart(f);
  const progress_text::Translate tr = [this](std::string_view english) {
    return engine().tr(english);
  };
  // The duration is worded first and then placed in the outer pattern: 89 seconds become "1 min 29
  // s", then "This week: 1 min 29 s".
  thisWeek.setText(progress_text::fill(engine().tr(engine::N_("This week: {}")),
                                       {progress_text::duration(f.secondsThisWeek, tr)}));
  allTime.setText(progress_text::fill(engine().tr(engine::N_("All time: {}")),
                                      {progress_text::duration(f.secondsAllTime, tr)}));
  showFacts(f, tr);
}

void ProgressScreen::showChart(const progress::Figures& f) {
  // Rows match by index: the figures were asked for with quiz::kOperations, whose size also sets
  // the number of rows here.
  for (std::size_t row = 0; row < bars.size(); ++row) {
    const std::vector<int>& rights = f.lastRights[row];
    const std::vector<int>& levels = f.lastLevels[row];
    noQuizYet[row].setShown(rights.empty());
    for (std::size_t i = 0; i < bars[row].size(); ++i) {
      const bool shown = i < rights.size();
      rightCounts[row][i].setShown(shown);
      levelMarks[row][i].setShown(shown);
      engine::GameObject* bar = bars[row][i].get();
      if (bar) bar->setShown(shown);
      if (!shown) continue;
      // A level that is missing or outside 1 to 3 counts as 0, so it gets the practice mark and
      // shade and the index into levelShades stays in range.
      const int level = i < levels.size() && levels[i] >= 1 && levels[i] <= 3 ? levels[i] : 0;
      rightCounts[row][i].setText(std::to_string(rights[i]));
      levelMarks[row][i].setText(
          progress_text::levelMark(engine().tr(progress_text::levelName(level))));
      if (bar && bar->image()) {
        // Divided as floats, so 7 right answers fill 0.7 of the bar; whole-number division would
        // leave every count below 10 empty.
        bar->image()->setFill(static_cast<float>(rights[i]) / 10.0f);
        bar->look.fillColor = levelShades[static_cast<std::size_t>(level)];
        bar->look.fillWarmColor = bar->look.fillColor;
      }
    }
  }
}

void ProgressScreen::showFacts(const progress::Figures& f, const progress_text::Translate& tr) {
  for (std::size_t i = 0; i < facts.size(); ++i) {
    if (i < f.hardFacts.size()) {
      facts[i].setText(progress_text::hardFact(
          f.hardFacts[i],
          [this](engine::PluralText t, unsigned long n) { return engine().trn(t, n); }));
    } else if (i == 0) {
      // Reached only when there are no hard facts at all; otherwise the first line holds one and
      // just the unused lines after it are blanked.
      facts[i].setText(tr(engine::N_("None missed yet")));
    } else {
      facts[i].setText("");
    }
  }
}

void ProgressScreen::Facts() {
  static_cast<void>(engine().loadScene(build::kFactGridName));
}

void ProgressScreen::Countdown() {
  static_cast<void>(engine().loadScene(build::kCountdownName));
}

void ProgressScreen::Children() {
  static_cast<void>(engine().loadScene(build::kChildrenName));
}

void ProgressScreen::Back() {
  // Nothing was written for the move, so a failed load (logged) leaves nothing to undo.
  static_cast<void>(engine().loadScene(build::kMainMenuName));
}

}  // namespace ms
