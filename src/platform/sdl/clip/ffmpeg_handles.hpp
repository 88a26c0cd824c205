#pragma once
#include <memory>
#include <type_traits>

#include "platform/sdl/clip/ffmpeg_library.hpp"

// Owning handles for FFmpeg's objects. FFmpeg is opened at run time, so they
// are freed through the loaded library's own functions: a handle must go
// while something still holds the library (keep the hold in a member declared
// before the handles). The frees that take the address of the pointer (and
// clear it) get that address.
namespace ms::sdl {

template <auto Free>
struct FfmpegFree {
  template <class T>
  void operator()(T* object) const {
    const auto free = FfmpegLibrary::current()->*Free;
    if constexpr (std::is_invocable_v<decltype(free), T**>) {
      free(&object);
    } else {
      free(object);
    }
  }
};

using FormatHandle =
    std::unique_ptr<AVFormatContext, FfmpegFree<&FfmpegLibrary::avformat_close_input>>;
using CodecHandle =
    std::unique_ptr<AVCodecContext, FfmpegFree<&FfmpegLibrary::avcodec_free_context>>;
using PacketHandle = std::unique_ptr<AVPacket, FfmpegFree<&FfmpegLibrary::av_packet_free>>;
using FrameHandle = std::unique_ptr<AVFrame, FfmpegFree<&FfmpegLibrary::av_frame_free>>;
using ScalerHandle = std::unique_ptr<SwsContext, FfmpegFree<&FfmpegLibrary::sws_freeContext>>;

}  // namespace ms::sdl
