// The catalogue fuzzer's seed corpus (and any input it once found, added
// there) replayed in every build, so a fixed reader fault stays fixed
// without clang.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/catalogue_check.hpp"
#include "support/file_bytes.hpp"

namespace ms::engine {
namespace {

TEST(CatalogueCorpusTest, EverySeedIsReadOrRefusedWithinItsOwnSize) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MS_CATALOGUE_CORPUS)) {
    const std::string bytes = testsupport::readBytes(entry.path());
    EXPECT_EQ(catalogueProblem(bytes), std::nullopt) << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << MS_CATALOGUE_CORPUS;
}

}  // namespace
}  // namespace ms::engine
