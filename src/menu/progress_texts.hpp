#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/translator.hpp"
#include "platform/progress/journal.hpp"

// The progress book's figures in words, for the progress screen and the
// terminal summary alike. Each takes the translation of its English pattern
// (Engine::tr on the screen; none on the terminal).
namespace ms::progress_text {

using Translate = std::function<std::string(std::string_view)>;
// The form of a text with a count (Engine::trn on the screen).
using TranslatePlural = std::function<std::string(engine::PluralText, unsigned long)>;

// `pattern` with each "{}" replaced by the next of `values`.
std::string fill(std::string_view pattern, std::initializer_list<std::string> values);
// "24 s", "1 min 29 s" (under ten minutes), "12 min", "3 h 05 min".
std::string duration(double seconds, const Translate& tr = {});
// "7 x 8: missed 4 of 5".
std::string hardFact(const progress::HardFact& fact, const TranslatePlural& trn = {});
// "The book also keeps 3 facts beyond the grid" (the parents' grid of facts).
std::string factsBeyondGrid(unsigned long facts, const TranslatePlural& trn = {});
// The English label of a chart row: "+", "−", "×", "÷" or "Mix".
std::string_view operationLabel(std::string_view operation);
// The English name of a quiz's level in the chart's legend: "Easy",
// "Medium", "Hard", or "Practice" for a practice round (level 0).
std::string_view levelName(int level);
// The mark under a bar of that level: the first letter of its name as the
// player reads it ("E" for "Easy", "L" for the German "Leicht").
std::string levelMark(std::string_view shownName);

}  // namespace ms::progress_text
