#pragma once
#include <string_view>

namespace ms::app {

// True for a key the game itself reads and writes. The settings file keeps
// these above all others when it is full.
bool isGameKey(std::string_view key);

}  // namespace ms::app
