#include "quiz/quiz_controller.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/answer_capture.hpp"
#include "quiz/bar.hpp"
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

void restartBar() {
  Bar::record().timeLeft = Bar::record().time;
}

}  // namespace

template <int Level>
void QuizController<Level>::Reset() {
  QuizState& q = record();
  q.correctAnswers = 0;
  q.incorrectAnswers = 0;
  restartBar();
  q.timeLeft = kQuestionSeconds;
  q.randomInstance = -1;
  q.answered.clear();
}

template <int Level>
void QuizController<Level>::RandomNumbers() {
  quiz::generateQuestion<Level>(record(), engine().settings(), engine().random());
}

template <int Level>
void QuizController<Level>::onStart() {
  engine().settings().write(keys::kLastLevel, Level);
  engine().settings().write(keys::kBarLevel, Level);
}

template <int Level>
void QuizController<Level>::onFrame() {
  QuizState& q = record();
  q.timeLeft -= engine().time().delta();
  showQuestionTexts(q);

  if (q.timeLeft < 0.0f) {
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

template <int Level>
void QuizController<Level>::timeOut(QuizState& q) {
  engine().setTimeScale(0.0f);
  play(audioUnCorrect);
  q.timeLeft = 0.0f;
  ++q.incorrectAnswers;
  q.answered.push_back(quiz::answeredQuestion<Level>(q, 0, false, kQuestionSeconds));
  showRevealCopies();
  startFeedbackPause();
}

template <int Level>
void QuizController<Level>::judge(QuizState& q) {
  const int pressed = slotNumber(q.selectedAnswer);
  const bool layoutValid = q.randomInstance >= 0 && q.randomInstance < kLayoutCount;
  const int right =
      layoutValid
          ? slotNumber(std::string(correctInstances[static_cast<std::size_t>(q.randomInstance)]))
          : 0;
  if (pressed == 0 || right == 0) {
    unmatched(q);
    return;
  }
  q.answered.push_back(
      quiz::answeredQuestion<Level>(q, pressed, pressed == right, kQuestionSeconds));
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
template <int Level>
void QuizController<Level>::unmatched(QuizState& q) {
  ++q.incorrectAnswers;
  q.answered.push_back(quiz::answeredQuestion<Level>(q, 0, false, kQuestionSeconds));
  play(audioUnCorrect);
  q.randomInstance = drawLayout();
  restartBar();
  q.timeLeft = kQuestionSeconds;
}

template <int Level>
void QuizController<Level>::showRevealCopies() {
  for (const engine::ObjectRef* slot : {&a, &b, &c}) slot->setShown(false);
  for (const engine::ObjectRef* copy : {&a1, &b1, &c1}) copy->setShown(true);
}

template <int Level>
void QuizController<Level>::startFeedbackPause() {
  pausePending_ = true;
  startSequence(Timer());
}

template <int Level>
engine::Sequence QuizController<Level>::Timer() {
  co_await engine::endOfFrame();
  co_await engine::realSeconds(kPauseSeconds);
  const bool quizOver = closeFeedbackPause();
  restoreAnswerSlots();
  if (quizOver) {
    // The score screen hides the music panel even when Menu was pressed in
    // this very frame (its "Canvas" = 0 would show the panel over Back).
    if (engine().loadScene(build::kScoreName)) engine().settings().write(keys::kCanvas, 1);
  } else {
    // The answers were just refreshed for the new question: the prompt,
    // title and countdown change in the same frame, never a frame later.
    showQuestionTexts(record());
  }
}

template <int Level>
void QuizController<Level>::showQuestionTexts(const QuizState& q) {
  txtTime.setText(quiz::countdownText(q.timeLeft));
  txtDifficulty.setText(engine().tr(q.text.value_or("")));
  this->prompt().setText(q.vypis.value_or(""));
}

template <int Level>
bool QuizController<Level>::closeFeedbackPause() {
  pausePending_ = false;
  QuizState& q = record();
  RandomNumbers();
  engine().log().debug("aaaa");
  engine().setTimeScale(1.0f);
  restartBar();
  q.timeLeft = kQuestionSeconds;
  q.randomInstance = drawLayout();
  const bool quizOver = q.correctAnswers + q.incorrectAnswers == kAnswersPerQuiz;
  if (quizOver) q.randomInstance = -1;
  return quizOver;
}

template <int Level>
void QuizController<Level>::restoreAnswerSlots() {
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
template <int Level>
void QuizController<Level>::onDestroy() {
  if (pausePending_) closeFeedbackPause();
}

template <int Level>
void QuizController<Level>::play(const engine::ObjectRef& source) {
  if (engine().settings().read(keys::kSoundOff) == 1) return;  // sound switched off
  if (engine::GameObject* object = source.get(); object && object->audio()) {
    object->audio()->play();
  }
}

template <int Level>
int QuizController<Level>::drawLayout() {
  return engine().randomRange(0, kLayoutCount);
}

template <int Level>
const engine::ObjectRef& QuizController<Level>::rightMarker(int slot) const {
  return slot == 1 ? firstCorrect : slot == 2 ? secondCorrect : thirdCorrect;
}

template <int Level>
const engine::ObjectRef& QuizController<Level>::wrongMarker(int slot) const {
  return slot == 1 ? firstInCorrect : slot == 2 ? secondInCorrect : thirdInCorrect;
}

template class QuizController<1>;
template class QuizController<2>;
template class QuizController<3>;

}  // namespace ms
