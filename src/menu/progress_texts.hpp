#pragma once
#include <string>
#include <string_view>

#include "platform/progress/journal.hpp"

// The progress book's figures in words, for the progress screen and the
// terminal summary alike.
namespace ms::progress_text {

// "0 min", "12 min", "3 h 05 min".
std::string duration(double seconds);
// "7 x 8: missed 4 of 5".
std::string hardFact(const progress::HardFact& fact);
// The label of a chart row: "+", "−", "×", "÷" or "Mix".
std::string_view operationLabel(std::string_view operation);

}  // namespace ms::progress_text
