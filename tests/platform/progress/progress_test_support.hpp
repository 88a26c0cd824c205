#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/progress/journal.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::test {

// A fresh folder under the test's temporary directory, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ms-progress-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path book() const { return path_ / progress::SqliteJournal::kFileName; }

 private:
  std::filesystem::path path_;
};

// One question: "a op b = ", answered right or wrong (or timed out) after `seconds`.
inline progress::AnsweredQuestion question(std::string prompt, bool right, float seconds = 4.0f,
                                           bool timedOut = false) {
  progress::AnsweredQuestion q;
  q.prompt = std::move(prompt);
  q.shown = {5, 6, 7};
  if (!timedOut) q.pressed = right ? 6 : 5;
  q.right = right;
  q.timedOut = timedOut;
  q.seconds = seconds;
  return q;
}

// A quiz of ten questions of one prompt, `right` of them answered right.
inline progress::FinishedQuiz quiz(std::string operation, int right,
                                   std::string prompt = "2 + 3 = ", float seconds = 4.0f) {
  progress::FinishedQuiz f;
  f.level = 1;
  f.operation = std::move(operation);
  f.right = right;
  f.wrong = 10 - right;
  for (int i = 0; i < 10; ++i) f.questions.push_back(question(prompt, i < right, seconds));
  return f;
}

// Collects the warnings a journal gives.
struct Warnings {
  std::vector<std::string> lines;
  progress::WarningSink sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

}  // namespace ms::test
