/*
 * Stands in for a sound and video back end: audio calls go into a log with their frame number, and
 * started videos wait in a list with an end time. advance() hands those that are due to the engine
 * as ended or failed.
 */
#include "platform/headless/headless_media.hpp"

#include <algorithm>

namespace ms::headless {

void HeadlessMedia::audio(const media::AudioSource& source, media::AudioCall call) {
  audio_.push_back({source.owner().name(), source.clip(), call, engine_.time().frameCount()});
}

void HeadlessMedia::videoStart(media::VideoPlayer& player) {
  ++started_;
  const double now = engine_.time().realNow();
  // A failing clip reports at once; a good one after its length.
  playing_.push_back({player.owner().id(), plan_.fails ? now : now + plan_.seconds});
}

void HeadlessMedia::videoStop(media::VideoPlayer& player) {
  std::erase_if(playing_, [&](const Playing& p) { return p.player == player.owner().id(); });
}

void HeadlessMedia::advance(double realNow) {
  std::vector<Playing> due;
  for (const Playing& p : playing_) {
    if (p.endsAt <= realNow + 1e-9) due.push_back(p);
  }
  // Due entries leave the list before the engine hears of them, so a handler may start or stop
  // videos here.
  std::erase_if(playing_, [&](const Playing& p) { return p.endsAt <= realNow + 1e-9; });
  for (const Playing& p : due) {
    if (plan_.fails) {
      engine_.videoFailed(p.player, plan_.error);
    } else {
      engine_.videoEnded(p.player);
    }
  }
}

}  // namespace ms::headless
