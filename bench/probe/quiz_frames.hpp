#pragma once
#include <cstdint>
#include <vector>

#include "child.hpp"
#include "frame_log.hpp"

namespace ms::bench {

// From a session of many quizzes timed by the frame clock, prints the frames
// the score screens opened in (each records its quiz in the book) and the
// slowest frame from the menu's first frame (`menuAt`, when its frame line
// was read) to the last score screen's first frame, with the screen it
// belonged to.
void printQuizFrames(const std::vector<FrameSpan>& frames,
                     const std::vector<Child::SceneLine>& scenes, std::uint64_t menuAt);

}  // namespace ms::bench
