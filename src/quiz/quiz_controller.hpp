#pragma once
#include <memory>
#include <string_view>

#include "names/build_list.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/sequence.hpp"
#include "platform/settings/settings_store.hpp"
#include "quiz/level_rules.hpp"
#include "quiz/question_source.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {

// Runs one level's quiz in its scene: counts the open question down, judges
// the press a slot left in the record, shows right and wrong, stops game time
// for a one-second feedback pause, and after ten answers opens "Score".
// Everything that must outlive the scene is in the level's record, so a quiz
// left through the menu goes on where it stood. The questions come from a
// question source: the level generator unless the scene builder hands it
// another one.
class QuizController : public engine::Component {
 public:
  static constexpr float kQuestionSeconds = 10.0f;

  // How a round runs besides its questions: the quiz's countdown and score
  // screen, or a practice round measured quietly.
  struct RoundStyle {
    bool countdown = true;  // false: no time-out; the seconds are still measured
    // Where each question's clock starts; 0: a quiz without a countdown.
    float questionSeconds = kQuestionSeconds;
    std::string_view endScene = build::kScoreName;
  };

  static constexpr int kAnswersPerQuiz = quiz::kAnswersPerRound;
  static constexpr double kPauseSeconds = 1.0;

  explicit QuizController(const quiz::LevelRules& level);

  // A fresh quiz of the level in the game: counts 0, a full countdown (the
  // one a parent chose, for the three levels), no layout yet.
  static void Reset(engine::Engine& game, int level);
  // The round style of a quiz with the countdown a parent chose.
  static RoundStyle quizStyle(const settings::SettingsStore& store);

  const quiz::LevelRules& level() const { return level_; }
  QuizState& record() { return *roundRecord(engine(), level_.level); }
  int layoutCount() const { return static_cast<int>(level_.layouts.correctInstances.size()); }
  // Where the next questions come from, from this frame on.
  void setQuestionSource(std::unique_ptr<quiz::QuestionSource> source);
  void setRoundStyle(const RoundStyle& style) { style_ = style; }

  // The next question of this level into its record.
  void RandomNumbers();
  // The feedback pause: to the end of this frame, one real second, then the
  // next question (or the score screen after the tenth answer).
  engine::Sequence Timer();
  // True from an answer (or a time-out) until its feedback pause has closed.
  bool feedbackPausePending() const { return pausePending_; }

  // Scene references, set by the scene builder. The prompt is the object
  // level 1's scenes call `operations` and the others `txtVypis`.
  engine::ObjectRef prompt;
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
  void restartCountdown(QuizState& q);
  void showRevealCopies();
  void startFeedbackPause();
  bool closeFeedbackPause();  // the record's side; true when the quiz is over
  void restoreAnswerSlots();
  void play(const engine::ObjectRef& source);
  int drawLayout();
  const engine::ObjectRef& rightMarker(int slot) const;
  const engine::ObjectRef& wrongMarker(int slot) const;

  const quiz::LevelRules& level_;
  std::unique_ptr<quiz::QuestionSource> source_;
  RoundStyle style_;
  bool pausePending_ = false;
};

// A controller with its level fixed, under the game's names.
template <int Level>
class LevelController final : public QuizController {
 public:
  static constexpr auto& correctInstances = quiz::AnswerLayouts<Level>::correctInstances;
  static constexpr int kLayoutCount = static_cast<int>(correctInstances.size());

  LevelController() : QuizController(*quiz::levelRules(Level)) {}

  static QuizState& record(engine::Engine& game) { return *quizRecord(game, Level); }
  static void Reset(engine::Engine& game) { QuizController::Reset(game, Level); }
};

using GameController = LevelController<1>;
using GameController2 = LevelController<2>;
using GameController3 = LevelController<3>;

}  // namespace ms
