/*
 * Holds the play state of audio sources and the handler lists of video players. Audio calls update
 * their flags first and then go through send(), which hands every call to the back end, if there
 * is one, but traces just those reported as a change.
 */
#include "platform/engine/media/media.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace ms::media {

void AudioSource::send(AudioCall call, std::string_view traceName, bool changedState) {
  auto& eng = owner().engine();
  if (changedState) eng.trace().sound(owner().name(), traceName);
  if (auto* sink = eng.mediaSink()) sink->audio(*this, call);
}

void AudioSource::play() {
  playing_ = true;
  paused_ = false;
  send(AudioCall::Play, "play", true);
}

void AudioSource::pause() {
  // Worked out before the flags move; pausing a source that is already paused or not playing still
  // reaches the sink, untraced.
  const bool change = playing_ && !paused_;
  if (playing_) paused_ = true;
  send(AudioCall::Pause, "pause", change);
}

void AudioSource::unpause() {
  const bool change = playing_ && paused_;
  paused_ = false;
  send(AudioCall::Unpause, "unpause", change);
}

int VideoPlayer::onEndReached(VideoEndHandler h) {
  // Both lists draw on one counter, so a token is never shared between an end handler and an error
  // handler.
  ends_.push_back({nextToken_, std::move(h)});
  return nextToken_++;
}

int VideoPlayer::onError(VideoErrorHandler h) {
  errors_.push_back({nextToken_, std::move(h)});
  return nextToken_++;
}

void VideoPlayer::removeEndReached(int token) {
  std::erase_if(ends_, [token](const auto& s) { return s.token == token; });
}

void VideoPlayer::removeError(int token) {
  std::erase_if(errors_, [token](const auto& s) { return s.token == token; });
}

void VideoPlayer::raiseEndReached() {
  finished_ = true;
  const auto handlers = ends_;  // a handler may unregister itself
  for (const auto& s : handlers) s.handler(*this);
}

void VideoPlayer::raiseError(std::string_view message) {
  finished_ = true;
  const auto handlers = errors_;
  for (const auto& s : handlers) {
    // The loop runs over a copy, so the live list is asked again: a handler removed by an earlier
    // one is not called.
    const bool stillRegistered = std::any_of(errors_.begin(), errors_.end(),
                                             [&](const auto& e) { return e.token == s.token; });
    if (stillRegistered) s.handler(*this, message);
  }
}

}  // namespace ms::media
