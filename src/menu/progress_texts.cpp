#include "menu/progress_texts.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "quiz/answer_capture.hpp"

namespace ms::progress_text {

std::string duration(double seconds) {
  const long minutes = std::lround(std::max(seconds, 0.0) / 60.0);
  if (minutes < 60) return std::to_string(minutes) + " min";
  const long m = minutes % 60;
  return std::to_string(minutes / 60) + " h " + (m < 10 ? "0" : "") + std::to_string(m) + " min";
}

std::string hardFact(const progress::HardFact& fact) {
  return quiz::factText(fact.fact) + ": missed " + std::to_string(fact.missed) + " of " +
         std::to_string(fact.asked);
}

std::string_view operationLabel(std::string_view operation) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLabels{{
      {"+", "+"},
      {"-", "\u2212"},
      {"x", "\u00d7"},
      {"/", "\u00f7"},
      {"mix", "Mix"},
  }};
  for (const auto& [key, label] : kLabels) {
    if (key == operation) return label;
  }
  return operation;
}

}  // namespace ms::progress_text
