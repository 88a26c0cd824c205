#include "platform/sdl/video_decoder.hpp"

// The web build has no FFmpeg: a clip cannot be decoded here, so it fails at
// once and the game goes on as with any clip that cannot play.
namespace ms::sdl {

struct VideoDecoder::Impl {};

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& path,
                                                 std::string& error) {
  error = "no video decoder in the web build for " + path.filename().string();
  return nullptr;
}

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;
VideoDecoder::Step VideoDecoder::next() {
  return Step::Failed;
}
const std::string& VideoDecoder::error() const {
  static const std::string kNone = "no video decoder in the web build";
  return kNone;
}
YuvPicture VideoDecoder::picture() const {
  return {};
}
double VideoDecoder::pictureTime() const {
  return 0;
}
double VideoDecoder::duration() const {
  return 0;
}
double VideoDecoder::frameDuration() const {
  return 0;
}
long VideoDecoder::pictures() const {
  return 0;
}
int VideoDecoder::width() const {
  return 0;
}
int VideoDecoder::height() const {
  return 0;
}

}  // namespace ms::sdl
