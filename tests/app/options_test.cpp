/*
 * Checks the command line parser from both sides: accepted arguments must land in the right
 * fields, and refused ones must give a non-empty error message. Options that belong to different
 * uses of the program are parsed in separate calls.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

namespace ms::app {
namespace {

TEST(Options, ParsesEveryFlagItKnows) {
  const Result<Options> r = parseOptions(
      {"--window", "720x1280", "--fullscreen", "--renderer", "software", "--no-audio", "--data-dir",
       "/tmp/d", "--trace", "t.jsonl", "--exit-after-frames", "30", "--debug-log"});
  // Stops the test on a refusal, because the lines below read the parsed value.
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->windowW, 720);
  EXPECT_EQ(r->windowH, 1280);
  EXPECT_TRUE(r->fullscreen);
  EXPECT_TRUE(r->softwareRenderer);
  EXPECT_TRUE(r->noAudio);
  EXPECT_EQ(r->dataDir, "/tmp/d");
  EXPECT_EQ(r->traceFile, "t.jsonl");
  EXPECT_EQ(r->exitAfterFrames, 30);
  EXPECT_TRUE(r->debugLog);
  // --headless is needed here: the list of bad input below has --autoplay 3 without it.
  const Result<Options> bot = parseOptions({"--headless", "--autoplay", "5", "--seed", "9"});
  ASSERT_TRUE(bot) << bot.error();
  EXPECT_EQ(bot->autoplay, 5);
  EXPECT_EQ(bot->seed, 9u);
  const Result<Options> book = parseOptions({"--progress", "--export-progress", "out.csv"});
  ASSERT_TRUE(book) << book.error();
  EXPECT_TRUE(book->progressSummary);
  EXPECT_EQ(book->exportProgress, "out.csv");
}

TEST(Options, RefusesBadInputWithAMessage) {
  // Each row is a whole command line. Some values are missing or empty, some are malformed, and
  // some are numbers out of range, such as 0 for --autoplay or -1 for --seed.
  const std::vector<std::vector<std::string>> bad = {
      {"--window", "wide"},
      {"--window", "50x50"},
      {"--window"},
      {"--renderer", "gpu"},
      {"--autoplay", "0"},
      {"--headless", "--autoplay", "x"},
      {"--autoplay", "3"},
      {"--seed", "-1"},
      {"--exit-after-frames", "0"},
      {"--data-dir"},
      {"--bogus"},
      {"--trace", ""},
      {"--export-progress"},
      {"--export-progress", ""},
  };
  for (const auto& args : bad) {
    const Result<Options> r = parseOptions(args);
    // Prints the arguments, since the rows have no names to tell which one failed.
    EXPECT_FALSE(r) << "accepted: " << ::testing::PrintToString(args);
    EXPECT_FALSE(r.error().empty()) << ::testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace ms::app
