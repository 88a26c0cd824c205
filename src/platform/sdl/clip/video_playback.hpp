#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/clip/video_decoder.hpp"
#include "platform/sdl/core/sdl_handles.hpp"

namespace ms::sdl {

// One clip on screen: pictures decoded a few at a time, each shown when its
// timestamp comes due on the real clock, into an IYUV streaming texture.
class VideoPlayback {
 public:
  enum class State { Playing, Ended, Failed };

  VideoPlayback(SDL_Renderer* renderer, std::unique_ptr<VideoDecoder> decoder)
      : renderer_(renderer), decoder_(std::move(decoder)) {}
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  // Shows the pictures due at `now` (real seconds); true when the picture
  // changed. Decodes at most a few pictures, so the frame loop never stalls.
  bool advance(double now);
  State state() const { return state_; }
  const std::string& error() const { return error_; }
  SDL_Texture* texture() const { return texture_.get(); }
  long picturesShown() const { return shown_; }  // changes with every new picture
  int width() const { return decoder_->width(); }
  int height() const { return decoder_->height(); }

 private:
  bool upload();
  void finishIfDone(double clock);
  void fail(std::string why);

  SDL_Renderer* renderer_;
  std::unique_ptr<VideoDecoder> decoder_;
  TextureHandle texture_;
  State state_ = State::Playing;
  std::string error_;
  bool started_ = false;
  double startedAt_ = 0;
  double firstTime_ = 0;
  bool waiting_ = false;  // a decoded picture not yet due
  bool drained_ = false;
  double lastShown_ = 0;
  long shown_ = 0;
};

}  // namespace ms::sdl
