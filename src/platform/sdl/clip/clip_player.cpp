/*
 * Adapts VideoPlayback to the ClipPlayer interface: open() makes the decoder and hands it to a new
 * player, whose advance() moves the playback on and whose show() draws the texture the playback
 * holds at that moment.
 */
#include "platform/sdl/clip/clip_player.hpp"

#include "platform/sdl/clip/video_playback.hpp"
#include "platform/sdl/window/painter.hpp"

namespace ms::sdl {
namespace {

// The desktop's clips: decoded by FFmpeg, paced on the real clock, shown from
// a YUV texture.
class FfmpegClipPlayer final : public ClipPlayer {
 public:
  FfmpegClipPlayer(SDL_Renderer* renderer, std::unique_ptr<VideoDecoder> decoder)
      : playback_(renderer, std::move(decoder)) {}

  bool advance(double now) override { return playback_.advance(now); }
  State state() const override {
    switch (playback_.state()) {
      case VideoPlayback::State::Playing:
        return State::Playing;
      case VideoPlayback::State::Ended:
        return State::Ended;
      case VideoPlayback::State::Failed:
        break;
    }
    // Reached by Failed, and by a value that matches no case, so an unknown state stops the clip
    // rather than passing for Playing.
    return State::Failed;
  }
  const std::string& error() const override { return playback_.error(); }
  void show(Painter& painter, const SDL_FRect& area) const override {
    // Until the playback has a texture, nothing is drawn and the area keeps what was there.
    if (!playback_.texture()) return;
    // Each new picture is new content in the same streaming texture.
    painter.texture(playback_.texture(), nullptr,
                    fitInside(area, static_cast<float>(playback_.width()),
                              static_cast<float>(playback_.height())),
                    static_cast<std::uint64_t>(playback_.picturesShown()));
  }

 private:
  VideoPlayback playback_;
};

}  // namespace

Result<std::unique_ptr<ClipPlayer>> ClipPlayer::open(SDL_Renderer* renderer,
                                                     const std::filesystem::path& path) {
  Result<std::unique_ptr<VideoDecoder>> decoder = VideoDecoder::open(path);
  // The decoder's own message is passed on, and no player is built around a failed open.
  if (!decoder) return fail(decoder.error());
  // Converted to the base pointer that Result holds; ClipPlayer's virtual destructor lets the
  // caller delete the player through it.
  return std::unique_ptr<ClipPlayer>(
      std::make_unique<FfmpegClipPlayer>(renderer, std::move(decoder).value()));
}

}  // namespace ms::sdl
