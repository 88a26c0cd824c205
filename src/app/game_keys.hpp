#pragma once
#include <string_view>

namespace ms::app {

// True for a key the game itself reads and writes. The settings file keeps
// these above all others when it is full.
bool isGameKey(std::string_view key);

// False for a value the game never stores under `key` (a hand-edited file):
// the settings file is then not fully understood, and the key reads as never
// chosen. Keys whose every value has a meaning accept them all.
bool isGameValue(std::string_view key, int value);

}  // namespace ms::app
