// The fuzzer's seed corpus (and any input it once found, added there) replayed
// in every build, so a fixed parser fault stays fixed without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/settings_check.hpp"

namespace ms::settings {
namespace {

TEST(SettingsCorpusTest, EverySeedIsReadOrRefusedWithAWarning) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MS_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(settingsTextProblem(bytes), std::nullopt) << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << MS_FUZZ_CORPUS;
}

}  // namespace
}  // namespace ms::settings
