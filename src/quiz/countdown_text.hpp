#pragma once
#include <string>

namespace ms::quiz {

// The countdown as the child reads it: whole seconds, halves rounded away from
// zero, then "s". A countdown that has run out reads "0s", never "-0s".
std::string countdownText(float secondsLeft);

}  // namespace ms::quiz
