#include "menu/progress_texts.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/translator.hpp"
#include "quiz/answer_capture.hpp"

namespace ms::progress_text {
namespace {

// An empty Translate cannot be called, so the English text is used as it is.
std::string translated(const Translate& tr, std::string_view english) {
  return tr ? tr(english) : std::string(english);
}

}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string out;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Once the values run out, further "{}" pairs are copied literally. Inserted values are not
    // scanned for placeholders.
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
  // Under ten minutes a parent sees the seconds too: six short quizzes are
  // not "0 min" (whole minutes and nothing at all still read "3 min", "0 min").
  const long whole = std::lround(std::max(seconds, 0.0));
  if (whole > 0 && whole < 60) {
    return fill(translated(tr, engine::N_("{} s")), {std::to_string(whole)});
  }
  if (whole < 600 && whole % 60 != 0) {
    return fill(translated(tr, engine::N_("{} min {} s")),
                {std::to_string(whole / 60), std::to_string(whole % 60)});
  }
  const long minutes = std::lround(std::max(seconds, 0.0) / 60.0);
  if (minutes < 60) return fill(translated(tr, engine::N_("{} min")), {std::to_string(minutes)});
  const long m = minutes % 60;
  return fill(translated(tr, engine::N_("{} h {} min")),
              {std::to_string(minutes / 60), (m < 10 ? "0" : "") + std::to_string(m)});
}

std::string hardFact(const progress::HardFact& fact, const TranslatePlural& trn) {
  // TRANSLATORS: a sum the child often gets wrong: "7 x 8: missed 4 of 5" (times);
  // the form follows the number missed (the second {}).
  constexpr engine::PluralText kText = engine::NP_("{}: missed {} of {}", "{}: missed {} of {}");
  const auto missed = static_cast<unsigned long>(std::max(fact.missed, 0));
  return fill(trn ? trn(kText, missed) : std::string(kText.english(missed)),
              {quiz::factText(fact.fact), std::to_string(fact.missed), std::to_string(fact.asked)});
}

std::string factsBeyondGrid(unsigned long facts, const TranslatePlural& trn) {
  constexpr engine::PluralText kText = engine::NP_("The book also keeps {} fact beyond the grid",
                                                   "The book also keeps {} facts beyond the grid");
  return fill(trn ? trn(kText, facts) : std::string(kText.english(facts)), {std::to_string(facts)});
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
  // An unknown operation comes back as a view of the caller's own text, which must outlive the
  // result.
  return operation;
}

std::string_view levelName(int level) {
  static constexpr std::array<std::string_view, 4> kNames{
      engine::N_("Practice"), engine::N_("Easy"), engine::N_("Medium"), engine::N_("Hard")};
  return kNames[level >= 1 && level <= 3 ? static_cast<std::size_t>(level) : 0];
}

std::string levelMark(std::string_view shownName) {
  if (shownName.empty()) return {};
  // The whole first character of UTF-8 text ("Ü" of "Üben").
  const auto lead = static_cast<unsigned char>(shownName.front());
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return std::string(shownName.substr(0, std::min(length, shownName.size())));
}

}  // namespace ms::progress_text
