#pragma once
#include <string>

#include "platform/base/result.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace ms::sdl {

// FFmpeg, opened the first time a clip plays rather than when the game
// starts: its libraries pull in well over a hundred more, and resolving them
// at exec kept the first frame waiting. Each open decoder holds it; when the
// last one closes (the intro is over) FFmpeg is unloaded again and the freed
// heap goes back to the system, so the rest of the game does not carry it.
// Only the calls the decoder makes. Used from the frame loop's thread only.
struct FfmpegLibrary {
  // libavformat
  decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
  decltype(&::av_read_frame) av_read_frame = nullptr;
  decltype(&::avformat_close_input) avformat_close_input = nullptr;
  decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
  decltype(&::avformat_open_input) avformat_open_input = nullptr;
  // libavcodec
  decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
  decltype(&::av_packet_free) av_packet_free = nullptr;
  decltype(&::av_packet_unref) av_packet_unref = nullptr;
  decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
  decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
  decltype(&::avcodec_open2) avcodec_open2 = nullptr;
  decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
  decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
  decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
  // libavutil
  decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
  decltype(&::av_frame_free) av_frame_free = nullptr;
  decltype(&::av_frame_get_buffer) av_frame_get_buffer = nullptr;
  decltype(&::av_log_set_level) av_log_set_level = nullptr;
  decltype(&::av_strerror) av_strerror = nullptr;
  // libswscale
  decltype(&::sws_freeContext) sws_freeContext = nullptr;
  decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
  decltype(&::sws_scale) sws_scale = nullptr;

  // Loads FFmpeg, or takes one more hold on it; fails, saying what is
  // missing, when it cannot (a failed load is not retried).
  [[nodiscard]] static Result<const FfmpegLibrary*> acquire();
  // Gives back a hold from acquire(); the last one unloads FFmpeg, on a
  // thread of its own and a second later (see finishUnload()).
  static void release();
  // Unloads at once what a release() left waiting, and waits until that
  // unload is done.
  static void finishUnload();
  // False in sanitized builds: LeakSanitizer cannot look into a library once
  // it is unloaded, and would report FFmpeg's one-time allocations as leaks.
  static constexpr bool unloads() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
  }
  // The library while someone holds it, else nullptr.
  static const FfmpegLibrary* current();
  // Whether FFmpeg's libraries are mapped into the process at all, once any
  // unload in progress is done.
  static bool mapped();
};

}  // namespace ms::sdl
