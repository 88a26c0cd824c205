/*
 * Plays the game through the headless harness, one frame at a time: play() steps the engine, looks
 * at the active scene and hands over to the menu, quiz or score handler. The handlers act only
 * once the engine's clock reaches actAt_, and share a few flags that are reset when the scene
 * changes. wantContinue_ outlives that reset, because it carries a departure from the quiz over to
 * the menu. Every choice draws from one seeded generator, so adding or reordering draws changes
 * all later moves.
 */
#include "app/autoplay.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "names/build_list.hpp"

namespace ms::app {
namespace {

constexpr std::array<const char*, 3> kLevels{"easy", "medium", "hard"};
constexpr std::array<const char*, 5> kOperations{"btn_plus", "btn_minus", "btn_x", "btn_divide",
                                                 "btn_all"};
constexpr std::array<const char*, 3> kPlays{"play1_plus", "play2_plus", "play3_plus"};
constexpr std::array<const char*, 3> kSlots{"1", "2", "3"};

std::optional<int> parseInt(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be a number: "12a" and an empty text are both refused.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Works out a prompt such as "12 * 7 = " the way a child would.
std::optional<int> solve(const std::string& prompt) {
  std::istringstream in(prompt);
  int a = 0, b = 0;
  char op = 0, eq = 0;
  // Extraction skips spaces, and the closing '=' is required, so a prompt that is cut short is not
  // solved.
  if (!(in >> a >> op >> b >> eq) || eq != '=') return std::nullopt;
  switch (op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    case '/':
      // Whole-number division: 7 / 2 gives 3. A zero divisor leaves the prompt unsolved.
      return b != 0 ? std::optional<int>(a / b) : std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string AutoplaySummary::line() const {
  std::ostringstream out;
  out << "autoplay: quizzes=" << quizzes << " right=" << right << " wrong=" << wrong
      << " timeouts=" << timeouts << " frames=" << frames;
  if (badScores) out << " bad-scores=" << badScores;
  if (stopped) out << " stopped";
  return out.str();
}

// The multiplication wraps at 64 bits and spreads neighbouring seeds apart; seed 0 becomes 1.
Autoplay::Autoplay(headless::Harness& harness, std::uint64_t seed)
    : h_(harness), bot_(seed * 0x9E3779B97F4A7C15ull + 1) {}

double Autoplay::nowSeconds() const {
  return h_.engine().time().realNow();
}

AutoplaySummary Autoplay::play(int quizzes, long frameLimit,
                               const std::function<bool()>& stopAsked) {
  while (sum_.quizzes < quizzes && sum_.frames < frameLimit) {
    if (stopAsked && stopAsked()) {
      sum_.stopped = true;
      break;
    }
    h_.step(kFrame);
    // Nothing listens to the recorded sound calls here, and the music switches
    // send one a frame: dropping them keeps a long game in constant memory.
    h_.media().clearAudioLog();
    ++sum_.frames;
    const int scene = h_.engine().activeSceneIndex();
    // lastScene_ starts at -1, so the first scene also counts as a change. Clearing questionOpen_
    // makes a continued question count as newly opened, with a think time of its own.
    if (scene != lastScene_) {
      lastScene_ = scene;
      actAt_ = nowSeconds() + draw(3, 15) / 10.0;
      menuStage_ = 0;
      questionOpen_ = false;
      leaveDuringPause_ = false;
    }
    if (scene == build::kMainMenu) {
      onMenu();
    } else if (build::levelOfScene(scene) != 0) {
      onQuiz();
    } else if (scene == build::kScore) {
      onScore();
    }
  }
  h_.engine().quit();
  return sum_;
}

void Autoplay::onMenu() {
  if (nowSeconds() < actAt_) return;
  actAt_ = nowSeconds() + draw(2, 10) / 10.0;
  if (wantContinue_ && h_.shown("resume")) {
    wantContinue_ = false;
    h_.press("resume");
    return;
  }
  // Cleared even if no resume button was shown, so the bot goes on to choose a new quiz.
  wantContinue_ = false;
  // One stage per move: level, operation, play. The last stage repeats until the scene changes, so
  // a press without effect is tried again.
  switch (menuStage_) {
    case 0:
      // Now and then a child plays with the music and sound switches first.
      if (draw(0, 10) == 0) h_.press(draw(0, 2) ? "toggleOff" : "toggleSOff");
      if (draw(0, 10) == 0) h_.press(draw(0, 2) ? "toggle" : "toggleS");
      // Indexing three entries with draw(0, 3) relies on the upper bound being excluded.
      h_.press(kLevels[static_cast<std::size_t>(draw(0, 3))]);
      menuStage_ = 1;
      break;
    case 1:
      h_.press(kOperations[static_cast<std::size_t>(draw(0, 5))]);
      menuStage_ = 2;
      break;
    default:
      for (const char* play : kPlays) {
        if (h_.shown(play)) {
          h_.press(play);
          break;
        }
      }
      break;
  }
}

bool Autoplay::slotsShown() const {
  // All three answers on screen mean an open question; onQuiz() takes anything else as the pause.
  return h_.shown("1") && h_.shown("2") && h_.shown("3");
}

std::string Autoplay::answerToPress() {
  const std::string prompt = h_.shown("operations") ? h_.text("operations") : h_.text("txtVypis");
  // Seven times in ten it looks for the slot with the right answer. Otherwise, or if no slot holds
  // it, it presses a random one, which can still be right: about 0.7 + 0.3 / 3 = 0.8 of solvable
  // prompts.
  if (const auto answer = solve(prompt); answer && draw(0, 10) < 7) {
    for (const char* slot : kSlots) {
      if (parseInt(h_.text(slot)) == *answer) return slot;
    }
  }
  return kSlots[static_cast<std::size_t>(draw(0, 3))];
}

void Autoplay::onQuiz() {
  // Comparing the screen with questionOpen_ from the frame before reveals the moment a question
  // opens or closes; each of those frames only does its bookkeeping.
  const bool open = slotsShown();
  const double now = nowSeconds();
  if (open && !questionOpen_) {  // a question opened, or the quiz was continued
    questionOpen_ = true;
    pressedThisQuestion_ = false;
    actAt_ = now + draw(0, 1200) / 100.0;
    return;
  }
  if (!open && questionOpen_) {  // the feedback pause began
    questionOpen_ = false;
    // The question closed without a press from the bot, so its time ran out.
    if (!pressedThisQuestion_) ++sum_.timeouts;
    leaveDuringPause_ = draw(0, 100) < 5;
    return;
  }
  if (!open) {
    // Leave during the pause now and then, more often after the tenth answer.
    const auto right = parseInt(h_.text("txtCorrect"));
    const auto wrong = parseInt(h_.text("txtInCorrect"));
    const bool tenth = right && wrong && *right + *wrong == 10;
    // leaveDuringPause_ is drawn once per pause, but the 3 in 100 is drawn again on each frame
    // after the tenth answer, for instance at 7 right and 3 wrong.
    if (leaveDuringPause_ || (tenth && draw(0, 100) < 3)) {
      leaveDuringPause_ = false;
      // Takes the result of the press, so the bot looks for the resume button only if the press
      // succeeded.
      wantContinue_ = h_.press("btnMenu");
    }
    return;
  }
  if (now >= actAt_) {
    h_.press(answerToPress());
    pressedThisQuestion_ = true;
    // Puts the next answer far off so that this question is not answered twice; the next question
    // to open sets a new time.
    actAt_ = now + 100.0;
  } else if (draw(0, 3000) == 0) {
    // Drawn on each waiting frame: 1 in 3000 at 60 frames a second is about once in 50 s.
    wantContinue_ = h_.press("btnMenu");  // leave in the middle of a question
  }
}

void Autoplay::onScore() {
  // Here menuStage_ marks a score already counted. Without it, the frames until the scene changes
  // would count the quiz again.
  if (nowSeconds() < actAt_ || menuStage_ != 0) return;
  // An unreadable count becomes -100, so the sum misses 10 and is reported as bad: -100 + 3 = -97.
  const int right = parseInt(h_.text("txtcor")).value_or(-100);
  const int wrong = parseInt(h_.text("txtincor")).value_or(-100);
  if (right + wrong != 10) ++sum_.badScores;
  sum_.right += right;
  sum_.wrong += wrong;
  ++sum_.quizzes;
  h_.press("back");
  menuStage_ = 1;
}

}  // namespace ms::app
