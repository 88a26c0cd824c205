// A quiz scene handed a question source of its own: every question, its
// prompt, title and faces come from that source, which is told the level and
// the stored operation choice, and the layout is still the quiz's draw.
#include "quiz/question_source.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quiz_controller_fixture.hpp"

namespace ms::quiztest {
namespace {

struct Seen {
  int level;
  quiz::OperationChoice operation;
};

// Deals a fixed deck of questions and remembers what it was told each time.
class DeckSource final : public quiz::QuestionSource {
 public:
  DeckSource(std::vector<quiz::Question> deck, std::vector<Seen>& seen)
      : deck_(std::move(deck)), seen_(seen) {}
  quiz::Question next(const quiz::QuestionContext& context) override {
    seen_.push_back({context.level.level, context.operation()});
    return deck_.at(dealt_++ % deck_.size());
  }

 private:
  std::vector<quiz::Question> deck_;
  std::vector<Seen>& seen_;
  std::size_t dealt_ = 0;
};

quiz::Question question(int first, quiz::Operation op, int second, int answer,
                        std::array<int, 3> faces) {
  quiz::Question q;
  q.first = first;
  q.second = second;
  q.operation = op;
  q.answer = answer;
  q.faces = faces;
  q.title = "Practice";
  return q;
}

class QuizQuestionSourceTest : public QuizLevelTest {
 protected:
  void startWithDeck() {
    store.write(keys::kPlus, 0);
    store.write(keys::kTimes, 1);
    startQuiz({}, [this] {
      return std::make_unique<DeckSource>(
          std::vector{question(7, quiz::Operation::Multiplication, 8, 56, {57, 61, 58}),
                      question(9, quiz::Operation::Subtraction, 4, 5, {6, 7, 4})},
          seen);
    });
  }
  // The text of each slot "1" to "3" at once.
  std::vector<std::string> faces() const {
    return {harness->text("1"), harness->text("2"), harness->text("3")};
  }

  std::vector<Seen> seen;
};

TEST_P(QuizQuestionSourceTest, EveryQuestionComesFromTheSourceWithTheQuizsOwnLayout) {
  random.push({0});  // layout 0: slot "2" holds the answer at every level
  startWithDeck();
  EXPECT_EQ(random.remaining(), 0u) << "the quiz draws the layout, the source draws nothing";
  EXPECT_EQ(prompt(), "7 * 8 = ");
  EXPECT_EQ(harness->text("txtDifficulty"), "Practice");
  harness->step(0.1f);
  EXPECT_EQ(faces(), (std::vector<std::string>{"57", "56", "58"}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].level, level());
  EXPECT_EQ(seen[0].operation, quiz::OperationChoice::Multiplication);

  harness->tap("2", 0.25f);
  EXPECT_EQ(q().correctAnswers, 1);
  ASSERT_EQ(q().answered.size(), 1u);
  EXPECT_EQ(q().answered[0].prompt, "7 * 8 = ") << "the book keeps the source's question";
  EXPECT_EQ(q().answered[0].pressed, 56);

  for (int frame = 0; frame < 3; ++frame) harness->step(0.25f);
  random.push({0});
  harness->step(0.25f);  // the pause ends: the source's next question
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(prompt(), "9 - 4 = ");
  harness->step(0.1f);
  EXPECT_EQ(faces(), (std::vector<std::string>{"6", "5", "4"}));
}

INSTANTIATE_TEST_SUITE_P(Levels, QuizQuestionSourceTest, ::testing::Values(1, 2, 3), levelName);

}  // namespace
}  // namespace ms::quiztest
