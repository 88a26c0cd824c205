#include "platform/sdl/clip/ffmpeg_library.hpp"

#include <dlfcn.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdl/core/heap.hpp"

namespace ms::sdl {
namespace {

// How long the unload waits after the last clip closes. The clip ends as the
// next scene opens, and that scene's first frame must not share the CPU, the
// loader's lock or the heap's locks with 80-odd dlcloses and a heap trim.
constexpr std::chrono::milliseconds kUnloadDelay{1000};

// The sonames that match the headers we were built against.
std::string soname(const char* base, int major) {
  return std::string("lib") + base + ".so." + std::to_string(major);
}

std::string avformatName() {
  return soname("avformat", LIBAVFORMAT_VERSION_MAJOR);
}

struct Loader {
  FfmpegLibrary lib;
  std::string error;
  bool ok = false;
  std::array<void*, 4> handles{};

  void* open(const std::string& name) {
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && error.empty()) {
      const char* why = dlerror();
      error = "cannot load " + name + (why ? std::string(": ") + why : std::string());
    }
    return handle;
  }

  template <class F>
  void bind(void* handle, F& slot, const char* name) {
    if (!handle) return;
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot && error.empty()) error = std::string("FFmpeg has no ") + name;
  }

  Loader() {
    void* format = handles[0] = open(avformatName());
    void* codec = handles[1] = open(soname("avcodec", LIBAVCODEC_VERSION_MAJOR));
    void* util = handles[2] = open(soname("avutil", LIBAVUTIL_VERSION_MAJOR));
    void* scale = handles[3] = open(soname("swscale", LIBSWSCALE_VERSION_MAJOR));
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
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;
  ~Loader() {
    if (!FfmpegLibrary::unloads()) return;
    for (void* handle : handles) {
      if (handle) dlclose(handle);
    }
  }
};

struct Holds {
  std::unique_ptr<Loader> loader;
  int count = 0;
  std::string failure;  // set once a load failed
  std::thread unloading;
  std::mutex mutex;
  std::condition_variable wake;
  bool hurry = false;  // the unload is wanted now: skip the rest of the delay
  Holds() = default;
  Holds(const Holds&) = delete;
  Holds& operator=(const Holds&) = delete;
  ~Holds() { finishUnload(); }
  void finishUnload() {
    if (!unloading.joinable()) return;
    {
      const std::lock_guard lock(mutex);
      hurry = true;
    }
    wake.notify_all();
    unloading.join();
  }
  // On the unloading thread: sleeps out the delay, unless told to hurry.
  void awaitUnloadTime() {
    std::unique_lock lock(mutex);
    wake.wait_for(lock, kUnloadDelay, [this] { return hurry; });
  }
};

Holds& holds() {
  static Holds h;
  return h;
}

}  // namespace

Result<const FfmpegLibrary*> FfmpegLibrary::acquire() {
  Holds& h = holds();
  h.finishUnload();  // a clip right after the last one loads FFmpeg afresh
  if (!h.failure.empty()) return fail(h.failure);
  if (!h.loader) {
    h.loader = std::make_unique<Loader>();
    if (!h.loader->ok) {
      h.failure = h.loader->error;
      h.loader.reset();
      return fail(h.failure);
    }
  }
  ++h.count;
  return &h.loader->lib;
}

void FfmpegLibrary::release() {
  Holds& h = holds();
  if (h.count <= 0 || --h.count > 0) return;
  // Unloading 80-odd libraries takes tens of milliseconds, and the last clip
  // closes just as the next scene opens: that work goes to a thread of its
  // own, a moment later, so the scene's first frame neither waits for it nor
  // competes with it.
  h.finishUnload();
  h.hurry = false;
  // The process may exit while that thread is still in dlclose: its library
  // finalisers would then run beside exit's own handlers and crash. An exit
  // handler registered now runs before every one registered earlier,
  // including those the FFmpeg libraries registered as they loaded, so exit
  // waits for the unload before it touches them.
  std::atexit([] { holds().finishUnload(); });
  h.unloading = std::thread([&h, loader = std::move(h.loader)]() mutable {
    h.awaitUnloadTime();
    loader.reset();
    // The decoder's frames and threads leave freed arenas behind; hand them back.
    returnFreedHeap();
  });
}

void FfmpegLibrary::finishUnload() {
  holds().finishUnload();
}

const FfmpegLibrary* FfmpegLibrary::current() {
  const Holds& h = holds();
  return h.loader ? &h.loader->lib : nullptr;
}

bool FfmpegLibrary::mapped() {
  finishUnload();
  void* handle = dlopen(avformatName().c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return false;
  dlclose(handle);
  return true;
}

}  // namespace ms::sdl
