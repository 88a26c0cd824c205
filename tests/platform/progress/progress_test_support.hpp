#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/progress/journal.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "support/temp_folder.hpp"

namespace ms::test {

using testsupport::TempFolder;

// The operation names the tests' quizzes are filed under, charted in this order.
inline constexpr std::array<std::string_view, 5> kCharted{"+", "-", "x", "/", "mix"};

// Where the progress book lies in `dir`.
inline std::filesystem::path bookIn(const TempFolder& dir) {
  return dir.path() / progress::SqliteJournal::kFileName;
}

// One question: "a op b = ", answered right or wrong (or timed out) after `seconds`.
inline progress::AnswerRow question(std::string prompt, bool right, float seconds = 4.0f,
                                    bool timedOut = false) {
  progress::AnswerRow q;
  q.prompt = std::move(prompt);
  q.shown = {5, 6, 7};
  if (!timedOut) q.pressed = right ? 6 : 5;
  q.right = right;
  q.timedOut = timedOut;
  q.seconds = seconds;
  return q;
}

// A quiz of ten questions of one prompt, `right` of them answered right.
inline progress::QuizRow quiz(std::string operation, int right,
                              std::string prompt = "2 + 3 = ", float seconds = 4.0f) {
  progress::QuizRow f;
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
