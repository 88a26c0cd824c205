#include "platform/sdl/sdl_media.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace ms::sdl {

void SdlMedia::audio(const media::AudioSource& source, media::AudioCall call) {
  audio_.call(source, call);
}

void SdlMedia::videoStart(media::VideoPlayer& player) {
  const engine::ObjectId id = player.owner().id();
  std::erase_if(videos_, [id](const Video& v) { return v.player == id; });
  // Opened by the next advance(): the scene's first frame is on screen
  // before the decoder (and FFmpeg itself) is loaded.
  videos_.push_back({id, player.clip(), nullptr, false});
}

bool SdlMedia::open(Video& v) {
  Result<std::unique_ptr<ClipPlayer>> opened = ClipPlayer::open(renderer_, assetsDir_ / v.clip);
  if (!opened) {
    v.reported = true;
    fail(v.player, "cannot play the clip " + v.clip + ": " + opened.error());
    return false;
  }
  v.playback = std::move(opened).value();
  return true;
}

void SdlMedia::videoStop(media::VideoPlayer& player) {
  const engine::ObjectId id = player.owner().id();
  std::erase_if(videos_, [id](const Video& v) { return v.player == id; });
}

bool SdlMedia::advance(double now) {
  bool changed = false;
  for (Video& v : videos_) {
    if (v.reported) continue;
    if (!v.playback && !open(v)) continue;
    changed = v.playback->advance(now) || changed;
    report(v);
  }
  return changed;
}

void SdlMedia::report(Video& v) {
  if (!engine_ || v.playback->state() == ClipPlayer::State::Playing) return;
  v.reported = true;
  if (v.playback->state() == ClipPlayer::State::Ended) {
    engine_->videoEnded(v.player);
  } else {
    fail(v.player, "cannot play the clip " + v.clip + ": " + v.playback->error());
  }
}

// The game treats a bad clip like its end and drops the message, so the back
// end says once what went wrong: a parent can then repair the install.
void SdlMedia::fail(engine::ObjectId player, const std::string& message) {
  if (!engine_) return;
  engine_->log().warn(message);
  engine_->videoFailed(player, message);
}

const ClipPlayer* SdlMedia::playback(engine::ObjectId player) const {
  const auto it = std::find_if(videos_.begin(), videos_.end(),
                               [player](const Video& v) { return v.player == player; });
  return it == videos_.end() ? nullptr : it->playback.get();
}

bool SdlMedia::playing() const {
  return std::any_of(videos_.begin(), videos_.end(), [](const Video& v) { return !v.reported; });
}

void SdlMedia::stopAll() {
  videos_.clear();
  audio_.stopAll();
}

}  // namespace ms::sdl
