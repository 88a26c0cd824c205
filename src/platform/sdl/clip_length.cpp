/*
 * Compares how far a clip played with its declared length and words the complaint if it fell
 * short.
 */
#include <algorithm>
#include <cstdio>

#include "platform/sdl/video_decoder.hpp"

namespace ms::sdl {

std::optional<std::string> shortClipProblem(double shownUntil, double declared, long pictures) {
  if (pictures <= 0) return "the clip holds no pictures";
  // A 2 s clip may miss 0.25 s, a 10 s clip 0.5 s.
  const double slack = std::max(0.25, declared * 0.05);
  if (declared <= 0 || shownUntil >= declared - slack) return std::nullopt;
  char text[160];
  std::snprintf(text, sizeof text,
                "the clip stops after %.1f s of its %.1f s: the file is cut short or damaged",
                shownUntil, declared);
  return std::string(text);
}

}  // namespace ms::sdl
