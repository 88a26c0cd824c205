#pragma once
#include <string>

namespace ms::sdl::testing {

// The bytes of an Ogg Vorbis file holding `seconds` of silence, mono at
// `rate` Hz: a few kilobytes a minute.
std::string silentOgg(double seconds, long rate = 8000);

}  // namespace ms::sdl::testing
