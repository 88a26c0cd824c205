#include "quiz/quiz_controller.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/answer_capture.hpp"
#include "quiz/bar.hpp"
#include "quiz/countdown_choice.hpp"
#include "quiz/countdown_text.hpp"
#include "quiz/question_generator.hpp"

namespace ms {
namespace {

// 1, 2 or 3 for a slot name, 0 for anything else (including no name at all).
int slotNumber(const std::optional<std::string>& name) {
  if (!name) return 0;
  for (std::size_t i = 0; i < quiz::kSlotNames.size(); ++i) {
    if (*name == quiz::kSlotNames[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The longest frame counted as time on screen: a longer one is a stall (a
// machine waking from sleep, a debugger), not a child looking at the quiz.
constexpr double kLongestShownFrame = 0.5;

// A question without a countdown leaves the bar's full length as it was.
void restartBar(engine::Engine& game, float seconds) {
  BarRecord& bar = Bar::record(game);
  if (seconds > 0.0f) bar.time = seconds;
  bar.timeLeft = bar.time;
}

}  // namespace

QuizController::QuizController(const quiz::LevelRules& level)
    : level_(level), source_(std::make_unique<quiz::LevelQuestionSource>()) {}

void QuizController::setQuestionSource(std::unique_ptr<quiz::QuestionSource> source) {
  if (source) source_ = std::move(source);
}

void QuizController::Reset(engine::Engine& game, int level) {
  QuizState* record = roundRecord(game, level);
  if (!record) return;
  QuizState& q = *record;
  const float seconds =
      quizRecord(game, level) ? quizStyle(game.settings()).questionSeconds : kQuestionSeconds;
  q.correctAnswers = 0;
  q.incorrectAnswers = 0;
  restartBar(game, seconds);
  q.countdownFrom = seconds;
  q.timeLeft = seconds;
  q.randomInstance = -1;
  q.answered.clear();
  q.secondsOnScreen = 0;
}

QuizController::RoundStyle QuizController::quizStyle(const settings::SettingsStore& store) {
  const float seconds = quiz::countdownSeconds(quiz::chosenCountdown(store));
  return {.countdown = seconds > 0.0f, .questionSeconds = seconds};
}

void QuizController::RandomNumbers() {
  quiz::writeQuestion(source_->next({level_, engine().settings(), engine().random()}), record());
}

void QuizController::onStart() {
  // A quiz left on another countdown than the one chosen since: its open
  // question starts over on the new one.
  if (QuizState& q = record(); q.countdownFrom != style_.questionSeconds) restartCountdown(q);
  // Only the three levels are kept under "plus" and "bar"; a practice round
  // has a record of its own that nothing stored points to.
  if (!quiz::levelRules(level_.level)) return;
  engine().settings().write(keys::kLastLevel, level_.level);
  engine().settings().write(keys::kBarLevel, level_.level);
}

void QuizController::onFrame() {
  QuizState& q = record();
  q.timeLeft -= engine().time().delta();
  q.secondsOnScreen +=
      std::min(static_cast<double>(engine().time().realDelta()), kLongestShownFrame);
  showQuestionTexts(q);

  if (q.timeLeft < 0.0f && style_.countdown) {
    // A tap waiting in the frame the time runs out came first: it is judged
    // below and the countdown just stops, so the question counts once.
    if (q.selectedChoice == "y") {
      q.timeLeft = 0.0f;
    } else {
      timeOut(q);
    }
  }

  txtCorrect.setText(std::to_string(q.correctAnswers));
  txtInCorrect.setText(std::to_string(q.incorrectAnswers));

  if (q.randomInstance == -1) {
    q.randomInstance = drawLayout();
    RandomNumbers();
    // A quiz's first question: its prompt and title go up with its answers,
    // not a frame after them under the last quiz's prompt.
    showQuestionTexts(q);
  }
  if (q.selectedChoice == "y") {
    q.selectedChoice = "n";
    judge(q);
  }
}

void QuizController::timeOut(QuizState& q) {
  engine().setTimeScale(0.0f);
  play(audioUnCorrect);
  q.timeLeft = 0.0f;
  ++q.incorrectAnswers;
  q.answered.push_back(quiz::answeredQuestion(level_, q, 0, false));
  source_->answered(false);
  showRevealCopies();
  startFeedbackPause();
}

void QuizController::judge(QuizState& q) {
  const int pressed = slotNumber(q.selectedAnswer);
  const bool layoutValid = q.randomInstance >= 0 && q.randomInstance < layoutCount();
  const int right =
      layoutValid
          ? slotNumber(std::string(
                level_.layouts.correctInstances[static_cast<std::size_t>(q.randomInstance)]))
          : 0;
  if (pressed == 0 || right == 0) {
    unmatched(q);
    return;
  }
  q.answered.push_back(quiz::answeredQuestion(level_, q, pressed, pressed == right));
  source_->answered(pressed == right);
  if (pressed == right) {
    ++q.correctAnswers;
    play(audioCorrect);
  } else {
    ++q.incorrectAnswers;
    play(audioUnCorrect);
  }
  engine().setTimeScale(0.0f);
  showRevealCopies();
  if (pressed != right) wrongMarker(pressed).setShown(true);
  rightMarker(right).setShown(true);
  startFeedbackPause();
}

// A press under a name that is no slot: counted wrong, and the same question
// stays open with a fresh countdown and layout.
void QuizController::unmatched(QuizState& q) {
  ++q.incorrectAnswers;
  q.answered.push_back(quiz::answeredQuestion(level_, q, 0, false));
  play(audioUnCorrect);
  q.randomInstance = drawLayout();
  restartCountdown(q);
}

void QuizController::restartCountdown(QuizState& q) {
  restartBar(engine(), style_.questionSeconds);
  q.countdownFrom = style_.questionSeconds;
  q.timeLeft = style_.questionSeconds;
}

void QuizController::showRevealCopies() {
  for (const engine::ObjectRef* slot : {&a, &b, &c}) slot->setShown(false);
  for (const engine::ObjectRef* copy : {&a1, &b1, &c1}) copy->setShown(true);
}

void QuizController::startFeedbackPause() {
  pausePending_ = true;
  startSequence(Timer());
}

engine::Sequence QuizController::Timer() {
  co_await engine::endOfFrame();
  co_await engine::realSeconds(kPauseSeconds);
  const bool quizOver = closeFeedbackPause();
  restoreAnswerSlots();
  if (quizOver) {
    // The score screen hides the music panel even when Menu was pressed in
    // this very frame (its "Canvas" = 0 would show the panel over Back).
    if (engine().loadScene(style_.endScene)) engine().settings().write(keys::kCanvas, 1);
  } else {
    // The answers were just refreshed for the new question: the prompt,
    // title and countdown change in the same frame, never a frame later.
    showQuestionTexts(record());
  }
}

void QuizController::showQuestionTexts(const QuizState& q) {
  txtTime.setText(quiz::countdownText(q.timeLeft));
  txtDifficulty.setText(engine().tr(q.text.value_or("")));
  prompt.setText(q.vypis.value_or(""));
}

bool QuizController::closeFeedbackPause() {
  pausePending_ = false;
  QuizState& q = record();
  RandomNumbers();
  engine().log().debug("aaaa");
  engine().setTimeScale(1.0f);
  restartCountdown(q);
  q.randomInstance = drawLayout();
  const bool quizOver = source_->roundOver(q);
  if (quizOver) q.randomInstance = -1;
  return quizOver;
}

void QuizController::restoreAnswerSlots() {
  for (const engine::ObjectRef* marker : {&firstCorrect, &secondCorrect, &thirdCorrect}) {
    marker->setShown(false);
  }
  for (const engine::ObjectRef* slot : {&a, &b, &c}) slot->setShown(true);
  for (const engine::ObjectRef* copy : {&a1, &b1, &c1}) copy->setShown(false);
  for (const engine::ObjectRef* marker : {&firstInCorrect, &secondInCorrect, &thirdInCorrect}) {
    marker->setShown(false);
  }
}

// Leaving the scene mid-pause (the menu): the pause's record steps still
// happen, so the answer is not counted twice on Continue and the next scene
// does not run with game time stopped. The scene's own objects are gone.
void QuizController::onDestroy() {
  if (pausePending_) closeFeedbackPause();
}

void QuizController::play(const engine::ObjectRef& source) {
  if (engine().settings().read(keys::kSoundOff) == 1) return;  // sound switched off
  if (engine::GameObject* object = source.get(); object && object->audio()) {
    object->audio()->play();
  }
}

int QuizController::drawLayout() {
  return engine().randomRange(0, layoutCount());
}

const engine::ObjectRef& QuizController::rightMarker(int slot) const {
  return slot == 1 ? firstCorrect : slot == 2 ? secondCorrect : thirdCorrect;
}

const engine::ObjectRef& QuizController::wrongMarker(int slot) const {
  return slot == 1 ? firstInCorrect : slot == 2 ? secondInCorrect : thirdInCorrect;
}

}  // namespace ms
