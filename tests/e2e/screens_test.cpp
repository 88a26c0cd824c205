// Every screen a family sees, in each of the game's languages, in the real
// window: the menu, a question, the score screen, a practice round's score,
// the parents' progress screen, their grid of facts and their choice of the
// quiz countdown. Each shows the texts
// of the player's language (chosen as the desktop chooses it, by LANGUAGE),
// and each is saved as a screenshot named after its language.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

struct Language {
  const char* code;
  const char* quizTitle;  // an Easy addition quiz
  const char* playAgain;
  const char* switchOn;
};

const Language kLanguages[] = {
    {"en", "Addition - Easy", "Play again", "On"},
    {"fr", "Addition - Facile", "Rejouer", "Avec"},
    {"es", "Sumas - F\u00e1cil", "Jugar otra vez", "Con"},
    {"cs", "S\u010d\u00edt\u00e1n\u00ed - Lehk\u00e9", "Hr\u00e1t znovu", "Ano"},
    {"de", "Plusrechnen - Leicht", "Noch mal spielen", "An"},
};

class ScreensE2e : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { ::setenv("LANGUAGE", GetParam().code, 1); }
  void TearDown() override { ::unsetenv("LANGUAGE"); }
  void shoot(Game& game, const std::string& screen) {
    game.screenshot(std::string(GetParam().code) + "-" + screen);
  }
};

// Ten answers by key, the first seven right; the question is shot first.
void playQuiz(Game& game, const std::function<void()>& atFirstQuestion) {
  long questionAt = game.await(scene("Play1")).frame;
  for (int i = 0; i < 10; ++i) {
    const Question q = readQuestion(game, "Play1", questionAt);
    if (i == 0) atFirstQuestion();
    const int slot = i < 7 ? q.rightSlot : (q.rightSlot + 1) % 3;
    game.key(kSlots[static_cast<std::size_t>(slot)]);
    game.awaitAll(revealShown());
    if (i < 9) questionAt = game.awaitAll(revealEnded()).front().frame;
  }
}

// A practice round answered right to its end.
void playPracticeRound(Game& game) {
  long shownAt = game.await(scene("Practice")).frame;
  for (;;) {
    const Question q = readQuestion(game, "Practice", shownAt);
    game.key(kSlots[static_cast<std::size_t>(q.rightSlot)]);
    game.awaitAll(revealShown());
    const TraceEvent next =
        game.await({"the next question or the score", [](const TraceEvent& e) {
                      return (e.event == "scene" && e.name == "PracticeScore") ||
                             (e.event == "text" && e.object == "txtVypis");
                    }});
    if (next.event == "scene") return;
    shownAt = next.frame;
  }
}

TEST_P(ScreensE2e, EveryScreenSpeaksThePlayersLanguage) {
  const Language& lang = GetParam();
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  game.settle();
  EXPECT_EQ(game.textNow("toggle"), lang.switchOn);
  shoot(game, "main-menu");

  game.tap("MainMenu", "play1_plus");
  playQuiz(game, [&] {
    game.await(text("txtDifficulty", lang.quizTitle));
    shoot(game, "quiz");
  });
  game.await(scene("Score"));
  game.awaitAll({text("txtcor", "7"), text("txtdif", lang.quizTitle)});
  EXPECT_EQ(game.textNow("playAgain"), lang.playAgain);
  game.settle();
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the stars have risen
  shoot(game, "score");
  game.tap("Score", "back");
  awaitMainMenu(game);

  game.settle();
  game.tap("MainMenu", "btnPractice");
  playPracticeRound(game);
  game.await(shown("txtTomorrow"));
  game.settle();
  shoot(game, "practice-score");
  game.tap("PracticeScore", "back");
  awaitMainMenu(game);

  game.settle();
  game.window().buttonDown(placeOf("MainMenu", "btnParents"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2400));
  game.window().buttonUp();
  game.await(scene("Progress"));
  game.settle();
  shoot(game, "progress");
  game.tap("Progress", "btnFacts");
  game.await(scene("FactGrid"));
  game.settle();
  shoot(game, "fact-grid");
  game.tap("FactGrid", "back");
  game.await(scene("Progress"));
  game.tap("Progress", "btnCountdown");
  game.await(scene("Countdown"));
  game.settle();
  shoot(game, "countdown");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensE2e, ::testing::ValuesIn(kLanguages),
                         [](const auto& c) { return std::string(c.param.code); });

}  // namespace
}  // namespace ms::e2e
