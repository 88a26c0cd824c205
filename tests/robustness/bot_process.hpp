#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

// The real game as the tests of whole headless runs start it: the bot, or
// another command line, on a data folder of the test's own.
namespace ms::test {

// Starts the game with these arguments, its output and errors added to `log`;
// through `wrapper` (such as nohup) when one is named.
testsupport::ChildProcess start(const std::vector<std::string>& args,
                                const std::filesystem::path& log,
                                const std::vector<std::string>& wrapper = {});

// The command line of a bot playing `quizzes` quizzes with its data in `dir`.
std::vector<std::string> botArgs(const testsupport::TempFolder& dir, int quizzes, int seed);

// What a check of the book finds: its integrity, its quizzes, those not of
// exactly ten questions, and questions of no quiz. A game killed early may
// leave no book yet ("ok", nothing in it), or one without its tables.
struct BookCheck {
  std::string integrity;
  std::int64_t quizzes = 0;
  std::int64_t partial = 0;
  std::int64_t orphans = 0;
};
BookCheck check(const testsupport::TempFolder& dir);

}  // namespace ms::test
