#include "app/options.hpp"

#include <gtest/gtest.h>

namespace ms::app {
namespace {

TEST(Options, ParsesEveryFlagItKnows) {
  const ParseResult r = parseOptions({"--window", "720x1280", "--fullscreen", "--renderer",
                                      "software", "--no-audio", "--data-dir", "/tmp/d", "--trace",
                                      "t.jsonl", "--exit-after-frames", "30", "--debug-log"});
  ASSERT_FALSE(r.error) << *r.error;
  EXPECT_EQ(r.options.windowW, 720);
  EXPECT_EQ(r.options.windowH, 1280);
  EXPECT_TRUE(r.options.fullscreen);
  EXPECT_TRUE(r.options.softwareRenderer);
  EXPECT_TRUE(r.options.noAudio);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.traceFile, "t.jsonl");
  EXPECT_EQ(r.options.exitAfterFrames, 30);
  EXPECT_TRUE(r.options.debugLog);
  const ParseResult bot = parseOptions({"--headless", "--autoplay", "5", "--seed", "9"});
  ASSERT_FALSE(bot.error);
  EXPECT_EQ(bot.options.autoplay, 5);
  EXPECT_EQ(bot.options.seed, 9u);
  const ParseResult book = parseOptions({"--progress", "--export-progress", "out.csv"});
  ASSERT_FALSE(book.error);
  EXPECT_TRUE(book.options.progressSummary);
  EXPECT_EQ(book.options.exportProgress, "out.csv");
}

TEST(Options, RefusesBadInputWithAMessage) {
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
    const ParseResult r = parseOptions(args);
    EXPECT_TRUE(r.error) << "accepted: " << ::testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace ms::app
