#pragma once
#include <string>

namespace ms::sdl::testing {

// The bytes of an Ogg Vorbis file holding `seconds` of silence, mono at
// `rate` Hz: a few kilobytes a minute. With `claimedSeconds`, its last page
// says it ends there (a header that lies about the length).
std::string silentOgg(double seconds, long rate = 8000, double claimedSeconds = 0);

}  // namespace ms::sdl::testing
