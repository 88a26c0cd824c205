/*
 * Shows a clip by pacing its decoded pictures against the caller's clock and copying the due ones
 * into one streaming texture. advance() drives it all: it decodes a picture ahead, leaves it in
 * the decoder while waiting_ is set, uploads it once its time has come, and lets finishIfDone()
 * settle whether the clip is over. Ended and Failed are final, since advance() returns at once in
 * either state.
 */
#include "platform/sdl/clip/video_playback.hpp"

#include "platform/sdl/core/sdl_error.hpp"

namespace ms::sdl {
namespace {
constexpr int kDecodesPerCall = 3;
}

bool VideoPlayback::advance(double now) {
  if (state_ != State::Playing) return false;
  if (!started_) {
    started_ = true;
    startedAt_ = now;
  }
  const double clock = now - startedAt_;
  bool changed = false;
  for (int decoded = 0;;) {
    if (!waiting_ && !drained_) {
      // The count is tested before it grows, so next() runs at most three times and a fourth
      // attempt leaves the loop. A clip that has fallen behind catches up over several calls.
      if (decoded++ == kDecodesPerCall) break;
      switch (decoder_->next()) {
        case VideoDecoder::Step::Picture:
          waiting_ = true;
          // Due times count from the first picture's timestamp, so a clip whose timestamps begin
          // at 0.5 s still shows its first picture at clock 0.
          if (decoder_->pictures() == 1) firstTime_ = decoder_->pictureTime();
          break;
        case VideoDecoder::Step::End:
          drained_ = true;
          break;
        case VideoDecoder::Step::Failed:
          fail(decoder_->error());
          return changed;
      }
    }
    if (!waiting_ || decoder_->pictureTime() - firstTime_ > clock) break;
    if (!upload()) return changed;
    waiting_ = false;
    changed = true;
    lastShown_ = decoder_->pictureTime();
    ++shown_;
  }
  finishIfDone(clock);
  return changed;
}

bool VideoPlayback::upload() {
  const YuvPicture p = decoder_->picture();
  if (!texture_) {
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING,
                                     p.width, p.height));
    if (!texture_) {
      fail(sdlError("cannot make a texture for the clip"));
      return false;
    }
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
  }
  if (SDL_UpdateYUVTexture(texture_.get(), nullptr, p.planes[0], p.pitches[0], p.planes[1],
                           p.pitches[1], p.planes[2], p.pitches[2]) != 0) {
    fail(sdlError("cannot show a picture of the clip"));
    return false;
  }
  return true;
}

void VideoPlayback::finishIfDone(double clock) {
  if (!drained_ || waiting_ || state_ != State::Playing) return;
  const double shownUntil = lastShown_ + decoder_->frameDuration();
  // The last picture keeps its time on screen before the clip counts as over.
  if (shown_ > 0 && clock < shownUntil - firstTime_) return;
  // A stream that drained without a decoding error can still be judged incomplete here, and then
  // ends as Failed.
  if (const Result<> whole = clipShownWhole(shownUntil, decoder_->duration(), shown_); !whole) {
    fail(whole.error());
  } else {
    state_ = State::Ended;
  }
}

void VideoPlayback::fail(std::string why) {
  state_ = State::Failed;
  error_ = std::move(why);
}

}  // namespace ms::sdl
