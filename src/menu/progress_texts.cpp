#include "menu/progress_texts.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/translator.hpp"
#include "quiz/answer_capture.hpp"

namespace ms::progress_text {
namespace {

std::string translated(const Translate& tr, std::string_view english) {
  return tr ? tr(english) : std::string(english);
}

}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string out;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "{}") == 0 && next != values.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string duration(double seconds, const Translate& tr) {
  // Held to a hundred years: a book may hold any sum, and a minute count
  // past the integers would wrap to a negative time.
  constexpr double kCenturyMinutes = 100.0 * 365 * 24 * 60;
  const double wanted = seconds > 0 ? seconds / 60.0 : 0.0;
  const auto minutes = static_cast<long long>(std::llround(std::min(wanted, kCenturyMinutes)));
  if (minutes < 60) return fill(translated(tr, engine::N_("{} min")), {std::to_string(minutes)});
  const long m = minutes % 60;
  return fill(translated(tr, engine::N_("{} h {} min")),
              {std::to_string(minutes / 60), (m < 10 ? "0" : "") + std::to_string(m)});
}

std::string hardFact(const progress::HardFact& fact, const Translate& tr) {
  // TRANSLATORS: a sum the child often gets wrong: "7 x 8: missed 4 of 5" (times).
  return fill(translated(tr, engine::N_("{}: missed {} of {}")),
              {quiz::factText(fact.fact), std::to_string(fact.missed), std::to_string(fact.asked)});
}

std::string_view operationLabel(std::string_view operation) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLabels{{
      {"+", "+"},
      {"-", "\u2212"},
      {"x", "\u00d7"},
      {"/", "\u00f7"},
      // TRANSLATORS: the chart row of quizzes that mix all four operations.
      {"mix", engine::N_("Mix")},
  }};
  for (const auto& [key, label] : kLabels) {
    if (key == operation) return label;
  }
  return operation;
}

}  // namespace ms::progress_text
