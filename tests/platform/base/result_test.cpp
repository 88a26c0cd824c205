#include "platform/base/result.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ms {
namespace {

Result<std::unique_ptr<int>> made(bool works) {
  if (!works) return fail("no room for it");
  return std::make_unique<int>(7);
}

TEST(Result, CarriesAMoveOnlyValueOrTheReasonThereIsNone) {
  Result<std::unique_ptr<int>> good = made(true);
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good.error(), "");
  const std::unique_ptr<int> taken = std::move(good).value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 7);

  const Result<std::unique_ptr<int>> bad = made(false);
  EXPECT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), "no room for it");
  // Asking a failure for its value is a caller's bug: it stops, never reads.
  EXPECT_DEATH_IF_SUPPORTED(static_cast<void>(bad.value()), "value of a failure.*no room for it");
}

// Success is said by the result, never by an empty message: a failure whose
// reason came back empty (a browser that names no cause) is still a failure.
TEST(Result, AFailureWithoutWordsIsStillAFailure) {
  const Result<> done;
  EXPECT_TRUE(done);
  EXPECT_EQ(done.error(), "");
  const Result<> refused = fail("");
  EXPECT_FALSE(refused);
  const Result<std::string> noText = fail("");
  EXPECT_FALSE(noText);
  const Result<std::string> emptyText = std::string();
  EXPECT_TRUE(emptyText);
}

}  // namespace
}  // namespace ms
