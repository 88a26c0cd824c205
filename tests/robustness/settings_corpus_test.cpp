// The fuzzer's seed corpus (and any input it once found, added there) replayed
// in every build, so a fixed parser fault stays fixed without clang.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/settings_check.hpp"
#include "support/file_bytes.hpp"

namespace ms::settings {
namespace {

TEST(SettingsCorpusTest, EverySeedIsReadOrRefusedWithAWarning) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MS_FUZZ_CORPUS)) {
    const std::string bytes = testsupport::readBytes(entry.path());
    EXPECT_EQ(settingsTextProblem(bytes), std::nullopt) << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << MS_FUZZ_CORPUS;
}

}  // namespace
}  // namespace ms::settings
