/*
 * Opens four FFmpeg libraries at run time and gathers their functions in one table of pointers.
 * The first call of load constructs the static Loader, which does the opening and binding; later
 * calls reuse its outcome. The first error is the one kept, and a single missing library or
 * function withholds the whole table.
 */
#include "platform/sdl/ffmpeg_library.hpp"

#include <dlfcn.h>

#include <string>

namespace ms::sdl {
namespace {

// The sonames that match the headers we were built against.
std::string soname(const char* base, int major) {
  // For example, "avcodec" with major 60 gives libavcodec.so.60. Another major version may lay out
  // its structs differently from the headers.
  return std::string("lib") + base + ".so." + std::to_string(major);
}

struct Loader {
  FfmpegLibrary lib;
  std::string error;
  bool ok = false;

  void* open(const std::string& name) {
    // RTLD_NOW makes an unresolved function symbol fail here and not at its first use. The handle
    // is not closed on success or failure, so the bound pointers stay valid.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && error.empty()) {
      const char* why = dlerror();
      error = "cannot load " + name + (why ? std::string(": ") + why : std::string());
    }
    return handle;
  }

  template <class F>
  void bind(void* handle, F& slot, const char* name) {
    // The failed open has already recorded its error, and dlsym may take a null handle as a search
    // of the whole program.
    if (!handle) return;
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot && error.empty()) error = std::string("FFmpeg has no ") + name;
  }

  Loader() {
    void* format = open(soname("avformat", LIBAVFORMAT_VERSION_MAJOR));
    void* codec = open(soname("avcodec", LIBAVCODEC_VERSION_MAJOR));
    void* util = open(soname("avutil", LIBAVUTIL_VERSION_MAJOR));
    void* scale = open(soname("swscale", LIBSWSCALE_VERSION_MAJOR));
    // The cast hides the real type, so the compiler cannot notice a name that does not belong to
    // its slot.
    bind(format, lib.av_find_best_stream, "av_find_best_stream");
    bind(format, lib.av_read_frame, "av_read_frame");
    bind(format, lib.avformat_close_input, "avformat_close_input");
    bind(format, lib.avformat_find_stream_info, "avformat_find_stream_info");
    bind(format, lib.avformat_open_input, "avformat_open_input");
    bind(codec, lib.av_packet_alloc, "av_packet_alloc");
    bind(codec, lib.av_packet_free, "av_packet_free");
    bind(codec, lib.av_packet_unref, "av_packet_unref");
    bind(codec, lib.avcodec_alloc_context3, "avcodec_alloc_context3");
    bind(codec, lib.avcodec_free_context, "avcodec_free_context");
    bind(codec, lib.avcodec_open2, "avcodec_open2");
    bind(codec, lib.avcodec_parameters_to_context, "avcodec_parameters_to_context");
    bind(codec, lib.avcodec_receive_frame, "avcodec_receive_frame");
    bind(codec, lib.avcodec_send_packet, "avcodec_send_packet");
    bind(util, lib.av_frame_alloc, "av_frame_alloc");
    bind(util, lib.av_frame_free, "av_frame_free");
    bind(util, lib.av_frame_get_buffer, "av_frame_get_buffer");
    bind(util, lib.av_log_set_level, "av_log_set_level");
    bind(util, lib.av_strerror, "av_strerror");
    bind(scale, lib.sws_freeContext, "sws_freeContext");
    bind(scale, lib.sws_getCachedContext, "sws_getCachedContext");
    bind(scale, lib.sws_scale, "sws_scale");
    ok = error.empty();
  }
};

}  // namespace

const FfmpegLibrary* FfmpegLibrary::load(std::string& error) {
  static const Loader loader;  // once: a failed load is not retried
  if (!loader.ok) {
    error = loader.error;
    return nullptr;
  }
  return &loader.lib;
}

}  // namespace ms::sdl
