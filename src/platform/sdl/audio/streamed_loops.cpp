/*
 * Keeps at most one streamed loop per source and adds the unpaused ones into the device's buffer.
 * The audio thread comes in through hook and mix while the game plays, pauses and stops loops, so
 * one mutex guards the entries.
 */
#include "platform/sdl/audio/streamed_loops.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace ms::sdl {

Result<> StreamedLoops::play(engine::ObjectId source, const std::filesystem::path& file,
                             float volume) {
  // Opened outside the lock: reading the headers must not hold up the sound.
  Result<std::unique_ptr<LoopStream>> opened = LoopStream::open(file, device_);
  // A failed open returns before the entries are touched, so a loop the source already had goes
  // on.
  if (!opened) return fail(opened.error());
  std::unique_ptr<LoopStream> stream = std::move(opened).value();
  // Clamped before scaling to 0..128: 0.3 gives 38.4, rounded to 38, and 1.5 gives 128.
  const int level =
      static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
  std::unique_ptr<LoopStream> replaced;
  {
    const std::lock_guard lock(mutex_);
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [source](const Entry& e) { return e.source == source; });
    if (it == entries_.end()) {
      entries_.push_back({source, std::move(stream), level, false});
    } else {
      replaced = std::exchange(it->stream, std::move(stream));
      it->volume = level;
      it->paused = false;
    }
  }
  return {};  // `replaced` is freed here, outside the lock
}

bool StreamedLoops::has(engine::ObjectId source) {
  const std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [source](const Entry& e) { return e.source == source; });
}

void StreamedLoops::setPaused(engine::ObjectId source, bool paused) {
  const std::lock_guard lock(mutex_);
  for (Entry& e : entries_) {
    if (e.source == source) e.paused = paused;
  }
}

void StreamedLoops::stop(engine::ObjectId source) {
  // Declared before the lock, so destroyed after it is released: closing the files never keeps the
  // audio thread waiting.
  std::vector<Entry> gone;
  const std::lock_guard lock(mutex_);
  const auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                        [source](const Entry& e) { return e.source != source; });
  std::move(it, entries_.end(), std::back_inserter(gone));
  entries_.erase(it, entries_.end());
}

void StreamedLoops::stopAll() {
  std::vector<Entry> gone;
  const std::lock_guard lock(mutex_);
  gone.swap(entries_);
}

void StreamedLoops::mix(Uint8* out, int len) {
  const std::lock_guard lock(mutex_);
  for (Entry& e : entries_) {
    // mixInto adds to what the buffer holds, so several loops sound together.
    if (!e.paused) e.stream->mixInto(out, len, e.volume);
  }
}

// The cast is unchecked: `self` must be the StreamedLoops registered with the hook, and must
// outlive that registration.
void StreamedLoops::hook(void* self, Uint8* stream, int len) {
  static_cast<StreamedLoops*>(self)->mix(stream, len);
}

}  // namespace ms::sdl
