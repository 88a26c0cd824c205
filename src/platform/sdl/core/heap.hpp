#pragma once
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ms::sdl {

// Hands freed heap back to the system (glibc keeps it otherwise, and a
// long-running game would carry the peak of every screen it has shown).
// A few milliseconds at most; called after large frees, not every frame.
inline void returnFreedHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace ms::sdl
