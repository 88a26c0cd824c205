#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// The quiz scene of a level ("Play1", "Play2", "Play3"): title, prompt, three
// answer slots with their reveal copies and markers, countdown and bar,
// counters, the two sounds and the Menu button.
template <int Level>
void buildQuizScene(engine::Engine& e);

extern template void buildQuizScene<1>(engine::Engine&);
extern template void buildQuizScene<2>(engine::Engine&);
extern template void buildQuizScene<3>(engine::Engine&);

}  // namespace ms
