#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/sequence.hpp"
#include "quiz/answer_layouts.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {

// The prompt object: level 1's scenes call it `operations`, the others `txtVypis`.
template <int Level>
struct QuizPromptField {
  engine::ObjectRef txtVypis;

 protected:
  const engine::ObjectRef& prompt() const { return txtVypis; }
};

template <>
struct QuizPromptField<1> {
  engine::ObjectRef operations;

 protected:
  const engine::ObjectRef& prompt() const { return operations; }
};

// Runs one level's quiz in its scene: counts the open question down, judges
// the press a slot left in the record, shows right and wrong, stops game time
// for a one-second feedback pause, and after ten answers opens "Score".
// Everything that must outlive the scene is in the level's record, so a quiz
// left through the menu goes on where it stood.
template <int Level>
class QuizController final : public engine::Component, public QuizPromptField<Level> {
 public:
  static constexpr auto& correctInstances = quiz::AnswerLayouts<Level>::correctInstances;
  static constexpr int kLayoutCount = static_cast<int>(correctInstances.size());
  static constexpr float kQuestionSeconds = 10.0f;
  static constexpr int kAnswersPerQuiz = 10;
  static constexpr double kPauseSeconds = 1.0;

  static QuizState& record() { return *quizRecord(Level); }
  // A fresh quiz of this level: counts 0, a full countdown, no layout yet.
  static void Reset();

  // The next question of this level into its record.
  void RandomNumbers();
  // The feedback pause: to the end of this frame, one real second, then the
  // next question (or the score screen after the tenth answer).
  engine::Sequence Timer();
  // True from an answer (or a time-out) until its feedback pause has closed.
  bool feedbackPausePending() const { return pausePending_; }

  // Scene references, set by the scene builder.
  engine::ObjectRef txtCorrect;
  engine::ObjectRef txtInCorrect;
  engine::ObjectRef txtDifficulty;
  engine::ObjectRef firstCorrect, secondCorrect, thirdCorrect;
  engine::ObjectRef a, b, c;
  engine::ObjectRef a1, b1, c1;
  engine::ObjectRef firstInCorrect, secondInCorrect, thirdInCorrect;
  engine::ObjectRef audioCorrect;    // carries an audio source
  engine::ObjectRef audioUnCorrect;  // carries an audio source
  engine::ObjectRef txtTime;

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  void showQuestionTexts(const QuizState& q);  // countdown, title and prompt
  void timeOut(QuizState& q);
  void judge(QuizState& q);
  void unmatched(QuizState& q);
  void showRevealCopies();
  void startFeedbackPause();
  bool closeFeedbackPause();  // the record's side; true when the quiz is over
  void restoreAnswerSlots();
  void play(const engine::ObjectRef& source);
  int drawLayout();
  const engine::ObjectRef& rightMarker(int slot) const;
  const engine::ObjectRef& wrongMarker(int slot) const;

  bool pausePending_ = false;
};

using GameController = QuizController<1>;
using GameController2 = QuizController<2>;
using GameController3 = QuizController<3>;

extern template class QuizController<1>;
extern template class QuizController<2>;
extern template class QuizController<3>;

}  // namespace ms
