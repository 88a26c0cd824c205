/*
 * Fills a practice round's score screen once, as it opens. The answers held in the round's record
 * become facts and operations, and the book's sheet of those operations is read before and after
 * the round is recorded. Both sheets go into the outcome that the stars and texts show.
 */
#include "menu/practice_score.hpp"

#include <set>
#include <string>

#include "platform/engine/engine.hpp"
#include "practice/book_facts.hpp"
#include "practice/round_outcome.hpp"
#include "practice/teaching_order.hpp"
#include "quiz/answer_capture.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {
namespace {

constexpr std::size_t kLearningShown = 5;

// The round's facts in the order asked, and the operations they belong to.
std::vector<progress::Fact> askedFacts(const QuizState& q, std::set<char>& operations) {
  // Prompts that yield no fact are skipped and a fact asked twice is listed twice, while the set
  // keeps each operation once.
  std::vector<progress::Fact> facts;
  for (const quiz::AnsweredQuestion& a : q.answered) {
    if (const auto fact = progress::factOf(a.prompt)) {
      facts.push_back(*fact);
      operations.insert(fact->operation);
    }
  }
  return facts;
}

std::string factList(const std::vector<progress::Fact>& facts) {
  // Seven facts give the first five and an ellipsis; no facts give an empty text.
  std::string text;
  for (std::size_t i = 0; i < facts.size() && i < kLearningShown; ++i) {
    if (!text.empty()) text += ",  ";
    text += facts[i].text();
  }
  if (facts.size() > kLearningShown) text += " \u2026";
  return text;
}

}  // namespace

void PracticeScore::onStart() {
  QuizState* q = roundRecord(engine(), kPracticeLevel);
  if (!q || q->answered.empty()) return;  // the texts keep what the scene gave them
  txtcor.setText(std::to_string(q->correctAnswers));
  txtincor.setText(std::to_string(q->incorrectAnswers));
  if (q->text) txtdif.setText(engine().tr(*q->text));

  std::set<char> chosen;
  const auto asked = askedFacts(*q, chosen);
  const std::vector<char> operations(chosen.begin(), chosen.end());
  progress::Journal& book = engine().journal();
  // Must be read before the round is recorded, or both sheets would already hold it.
  const progress::FactSheet before = practice::teachingFacts(book, operations);
  book.record(quiz::bookRow(quiz::finishedQuiz(*q, 0)));
  // Cleared only once the facts and the book row are taken; opening again on this record then
  // stops at the check above instead of recording the round twice.
  q->answered.clear();
  const progress::FactSheet after = practice::teachingFacts(book, operations);
  const practice::RoundOutcome outcome = practice::roundOutcome(before, after, asked, operations);

  for (std::size_t i = 0; i < kStars; ++i) {
    const bool shown = i < outcome.nowFluent.size();
    stars[i].setShown(shown);
    starFacts[i].setShown(shown);
    if (shown) starFacts[i].setText(outcome.nowFluent[i].text());
  }
  lblFluent.setShown(!outcome.nowFluent.empty());
  lblLearning.setShown(!outcome.stillLearning.empty());
  txtLearning.setText(factList(outcome.stillLearning));
  txtTomorrow.setShown(outcome.comeBackTomorrow);
}

}  // namespace ms
