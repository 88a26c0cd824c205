#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/result.hpp"

namespace ms::sdl {

// One picture in three planes (Y, U, V at half size), as an IYUV texture takes it.
struct YuvPicture {
  const std::uint8_t* planes[3] = {nullptr, nullptr, nullptr};
  int pitches[3] = {0, 0, 0};
  int width = 0, height = 0;
};

// The intro clip through FFmpeg: one video stream decoded picture by picture,
// on one decoder thread. Other pixel formats are converted to planar 4:2:0.
// FFmpeg is loaded while at least one decoder is open.
class VideoDecoder {
 public:
  enum class Step { Picture, End, Failed };

  // Fails, saying why, when the file is missing, unreadable or holds no video
  // we can decode.
  [[nodiscard]] static Result<std::unique_ptr<VideoDecoder>> open(
      const std::filesystem::path& path);
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;
  ~VideoDecoder();

  // Decodes the next picture; on Failed, error() says why.
  Step next();
  const std::string& error() const;
  YuvPicture picture() const;    // valid until the next call of next()
  double pictureTime() const;    // seconds from the clip's first picture
  double duration() const;       // as the file declares it; 0 when it does not
  double frameDuration() const;  // one picture's time on screen
  long pictures() const;         // decoded so far
  int width() const;
  int height() const;

 private:
  struct Impl;
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Fails, saying why, when a clip whose pictures reached `shownUntil` seconds
// is not the whole clip it declares. A cut file must not pass as complete.
[[nodiscard]] Result<> clipShownWhole(double shownUntil, double declared, long pictures);

}  // namespace ms::sdl
