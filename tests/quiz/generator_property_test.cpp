// Many seeded questions per level and operation: whatever the draws, the
// question is fair to a child.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "names/settings_keys.hpp"
#include "platform/engine/random.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/question_generator.hpp"

namespace ms {
namespace {

// Asks the generator for thousands of questions per level and operation key, and checks what must
// hold whatever was drawn. Each test stores one key, seeds its own random source and starts every
// call with a blank QuizState, so no question depends on the one before. The operation is read
// back from the prompt, which then selects the arithmetic rule to check. The operators met are
// collected on the way, to show afterwards that the stored key really steered the generator.
constexpr int kCalls = 3000;

void generate(int level, QuizState& q, const settings::SettingsStore& store,
              engine::RandomSource& random) {
  quiz::generateQuestion(*quiz::levelRules(level), q, store, random);
}

// The largest operand a question of the level can show.
int largestOperand(int level) {
  // At level 1 a sum of 10 or more is wrapped, so 9 is the top; the other levels draw below 99.
  return level == 1 ? 9 : 98;
}

struct Choice {
  std::string_view key;
  const char* name;
};

class QuizGeneratorProperty : public ::testing::TestWithParam<std::tuple<int, Choice>> {};

TEST_P(QuizGeneratorProperty, EveryQuestionIsFair) {
  const int level = std::get<0>(GetParam());
  const std::string_view key = std::get<1>(GetParam()).key;
  settings::MemoryStore store;
  store.write(key, 1);
  // Key and level both enter the seed, so the fifteen tests do not all replay one sequence.
  engine::SeededRandom random(std::hash<std::string_view>{}(key) + static_cast<unsigned>(level));
  std::set<std::string> operators;

  for (int call = 0; call < kCalls; ++call) {
    QuizState q;
    generate(level, q, store, random);
    // The trace is set before the prompt is known to exist, hence the fallback text.
    SCOPED_TRACE(q.vypis.value_or("(no prompt)"));
    ASSERT_TRUE(q.vypis.has_value());

    EXPECT_GE(q.outcome, 0);
    EXPECT_GE(q.first_value, 0);
    EXPECT_GE(q.second_value, 0);
    EXPECT_LE(q.first_value, largestOperand(level));
    EXPECT_LE(q.second_value, largestOperand(level));
    // A set drops duplicates, so four members mean four different button texts.
    const std::set<int> answers{q.outcome, q.instance, q.instance2, q.instance3};
    EXPECT_EQ(answers.size(), 4u) << "distractors distinct and unlike the answer";

    // The operator is the three characters after the first operand's digits: in "12 * 8 = " they
    // start at index 2 and read " * ".
    const std::string op = q.vypis->substr(std::to_string(q.first_value).size(), 3);
    operators.insert(op);
    EXPECT_EQ(*q.vypis,
              std::to_string(q.first_value) + op + std::to_string(q.second_value) + " = ");
    if (op == " + ") {
      EXPECT_EQ(q.outcome, q.first_value + q.second_value);
    }
    if (op == " - ") {
      EXPECT_EQ(q.outcome, q.first_value - q.second_value);
    }
    if (op == " * ") {
      EXPECT_EQ(q.outcome, q.first_value * q.second_value);
    }
    if (op == " / ") {
      ASSERT_GT(q.second_value, 0);
      EXPECT_EQ(q.outcome * q.second_value, q.first_value) << "division is exact";
    }
    // Products are left out because the level 2 mix multiplies fresh operands that may both be 0.
    if (op != " * ") {
      EXPECT_FALSE(q.first_value == 0 && q.second_value == 0);
    }
    // Sums and products keep the drawn order, so the wrapped operand stays second. A subtraction
    // may exchange the two and show 9 first.
    if (level == 1 && (op == " + " || op == " * ")) {
      EXPECT_LE(q.first_value, 8);
      EXPECT_GE(q.second_value, 1);
    }
    if (key == keys::kAll) {
      EXPECT_GE(q.oper, 0);
      EXPECT_LT(q.oper, 12);
    }
  }
  // A single choice keeps to its operation; the mix reaches all four.
  EXPECT_EQ(operators.size(), key == keys::kAll ? 4u : 1u);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndOperations, QuizGeneratorProperty,
                         ::testing::Combine(::testing::Values(1, 2, 3),
                                            ::testing::Values(Choice{keys::kPlus, "Plus"},
                                                              Choice{keys::kMinus, "Minus"},
                                                              Choice{keys::kTimes, "Times"},
                                                              Choice{keys::kDivide, "Divide"},
                                                              Choice{keys::kAll, "All"})),
                         [](const auto& p) {
                           return "L" + std::to_string(std::get<0>(p.param)) +
                                  std::get<1>(p.param).name;
                         });

}  // namespace
}  // namespace ms
