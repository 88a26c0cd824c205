/*
 * Checks what the game speaks by reading it back from the engine's trace. The fixture launches the
 * game with the trace writing into a string stream, and the tests play through the real scenes,
 * then compare the collected lines with texts built from the live quiz record. Collecting also
 * empties the stream, so where a test calls it decides which stretch of play is judged. The last
 * test reads the engine's screen targets instead of the trace.
 */
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.hpp"
#include "menu/spoken_texts.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/screen_targets.hpp"
#include "quiz/quiz_state.hpp"

namespace ms::test {
namespace {

// What the game said aloud, from the trace's "say" lines.
class Narration : public GameFixture {
 protected:
  void SetUp() override {
    launch();
    h->engine().trace().attach(&trace_);
  }
  // Drains the trace: a second call returns only what was said after the first.
  std::vector<std::string> said() {
    std::vector<std::string> lines;
    std::istringstream in(trace_.str());
    const std::string marker = "\"event\":\"say\",\"text\":\"";
    for (std::string line; std::getline(in, line);) {
      const std::size_t at = line.find(marker);
      if (at == std::string::npos) continue;
      const std::size_t from = at + marker.size();
      // Cuts at the line's last quote, so the text must be the final quoted value: text":"Right"}
      // yields Right.
      lines.push_back(line.substr(from, line.rfind('"') - from));
    }
    trace_.str("");
    return lines;
  }
  std::string question() const { return spoken::question(record(1)->vypis.value_or("")); }

  std::ostringstream trace_;
};

TEST_F(Narration, EachQuestionItsResultAndTheLastSecondsAreSaidOnce) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  const std::string first = question();
  answer(1, true);
  const std::string second = question();
  // Copied before answering, because the next question overwrites the record.
  const std::string secondRight = std::to_string(record(1)->outcome);
  answer(1, false);
  const std::string third = question();
  const std::string thirdRight = std::to_string(record(1)->outcome);
  // Ten seconds of countdown and one of pause leave 0.2 to spare, so question() below already
  // reads the fourth question.
  h->run(11.2);  // no answer: the countdown runs out, then the pause
  EXPECT_EQ(said(),
            (std::vector<std::string>{first, "Right", second, "Wrong, " + secondRight + " is right",
                                      third, "5 seconds left", "0 seconds left",
                                      "Wrong, " + thirdRight + " is right", question()}));
}

TEST_F(Narration, AContinuedQuizSaysItsOpenQuestionAgainAndTheScoreIsSaid) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  answer(1, true);
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();
  // Discards everything said before Continue.
  said();
  tapShown("resume");
  ASSERT_TRUE(runUntilScene(build::kPlay1, 1.0));
  h->step();
  EXPECT_EQ(said(), std::vector<std::string>{question()}) << "the answer before is old news";
  // One answer was given before leaving; these nine add eight right and one wrong, giving 9 and 1.
  for (int i = 1; i < 10; ++i) answer(1, i != 5);
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  h->step();
  const std::vector<std::string> lines = said();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Addition - Easy: 9 right, 1 wrong");
}

// Every target of every screen is offered by name: a button a screen reader
// announces as "button" and nothing more is no use to the child.
TEST_F(Narration, EveryTargetOfEveryScreenHasAName) {
  toMainMenu();
  store.write(keys::kResume, 1);  // the menu with Continue, too
  for (int scene = 0; scene < h->engine().scenes().size(); ++scene) {
    const std::string name = h->engine().scenes().name(scene);
    ASSERT_TRUE(h->engine().loadScene(scene));
    h->step();
    h->step();
    const std::vector<engine::ScreenTarget> targets = engine::screenTargets(h->engine());
    EXPECT_FALSE(targets.empty()) << name;
    for (const engine::ScreenTarget& t : targets) {
      EXPECT_FALSE(t.name.empty()) << name << ": " << h->engine().get(t.id)->name();
    }
  }
}

}  // namespace
}  // namespace ms::test
