#include <emscripten.h>

#include "platform/sdl/clip_player.hpp"

// The browser plays the clip itself, in a muted inline <video> element laid
// over the canvas where the game shows it (a muted clip may start without a
// tap). Its bytes come from the packed assets as a blob, so it plays offline
// like every other asset (or, when the clip is not packed, from beside the
// page, usually fetched by the page while the game loaded). The element
// pauses while the page is hidden.
//
// States: 0 playing, 1 ended, 2 failed.
// clang-format off
EM_JS(int, ms_clip_open, (const char* path), {
  var name = UTF8ToString(path);
  var clips = Module.msClips || (Module.msClips = { next: 1 });
  var id = clips.next++;
  var video = document.createElement("video");
  var clip = { video: video, url: "", state: 0, error: "" };
  try {
    var type = name.toLowerCase().endsWith(".webm") ? "video/webm" : "video/mp4";
    clip.url = URL.createObjectURL(new Blob([FS.readFile(name)], { type: type }));
    clip.blob = true;
  } catch (e) {
    // Not packed: it sits beside the page, at the same path.
    clip.url = name;
    while (clip.url.charAt(0) === "/") clip.url = clip.url.substring(1);
  }
  // The page may have fetched it already (Module.msPrefetched): its bytes, or
  // why it could not, are taken from there.
  var prefetched = !clip.blob && Module.msPrefetched && Module.msPrefetched[clip.url];
  clip.fail = function (why) {
    if (clip.state === 0) { clip.state = 2; clip.error = why; }
  };
  clip.play = function () {
    var started = video.play();
    if (started) started.catch(function (e) {
      // Pausing for a hidden page interrupts a start: that is no failure.
      if (e && e.name === "NotAllowedError") clip.fail("the browser would not start it (" + e.message + ")");
    });
  };
  clip.follow = function () {
    if (document.hidden) video.pause(); else if (clip.state === 0 && video.src) clip.play();
  };
  video.className = "clip";
  video.muted = true;
  video.defaultMuted = true;
  video.playsInline = true;
  video.setAttribute("playsinline", "");
  video.disablePictureInPicture = true;
  video.preload = "auto";
  video.style.display = "none";
  video.addEventListener("ended", function () { if (clip.state === 0) clip.state = 1; });
  video.addEventListener("error", function () {
    var e = video.error;
    clip.fail(e && e.message ? e.message : "the browser cannot decode it (media error " + (e ? e.code : "?") + ")");
  });
  document.addEventListener("visibilitychange", clip.follow);
  clip.start = function (got) {
    if (clip.closed) return;
    if (got && got.error) { clip.fail(got.error); return; }
    if (got && got.blob) { clip.url = URL.createObjectURL(got.blob); clip.blob = true; }
    video.src = clip.url;
    if (!document.hidden) clip.play();
  };
  // In the page's main landmark with the game, where a screen reader looks.
  (document.querySelector("main") || document.body).appendChild(video);
  if (!prefetched) clip.start(null);
  else if (prefetched.result) clip.start(prefetched.result);
  else prefetched.done.then(clip.start);
  clips[id] = clip;
  return id;
});

EM_JS(int, ms_clip_state, (int id), {
  var clip = Module.msClips && Module.msClips[id];
  return clip ? clip.state : 2;
});

EM_JS(void, ms_clip_error, (int id, char* out, int size), {
  var clip = Module.msClips && Module.msClips[id];
  stringToUTF8(clip ? clip.error : "it was closed", out, size);
});

// x, y, w, h in the canvas's pixels; the element is placed in CSS pixels.
EM_JS(void, ms_clip_place, (int id, float x, float y, float w, float h), {
  var clip = Module.msClips && Module.msClips[id];
  var canvas = Module.canvas;
  if (!clip || !canvas || !canvas.width || !canvas.height) return;
  var box = canvas.getBoundingClientRect();
  var sx = box.width / canvas.width, sy = box.height / canvas.height;
  var style = clip.video.style;
  style.left = (box.left + x * sx) + "px";
  style.top = (box.top + y * sy) + "px";
  style.width = (w * sx) + "px";
  style.height = (h * sy) + "px";
  style.display = "";
});

EM_JS(void, ms_clip_close, (int id), {
  var clip = Module.msClips && Module.msClips[id];
  if (!clip) return;
  document.removeEventListener("visibilitychange", clip.follow);
  clip.closed = true;
  clip.video.pause();
  clip.video.removeAttribute("src");
  clip.video.load();
  clip.video.remove();
  if (clip.blob) URL.revokeObjectURL(clip.url);
  delete Module.msClips[id];
});
// clang-format on

namespace ms::sdl {
namespace {

class WebClipPlayer final : public ClipPlayer {
 public:
  explicit WebClipPlayer(int id) : id_(id) {}
  ~WebClipPlayer() override { ms_clip_close(id_); }

  bool advance(double) override {
    if (state_ == State::Playing) {
      const int now = ms_clip_state(id_);
      if (now == 1) state_ = State::Ended;
      if (now == 2) {
        char why[256] = {};
        ms_clip_error(id_, why, sizeof why);
        error_ = why;
        state_ = State::Failed;
      }
    }
    // The element draws its own pictures; the canvas is drawn once more so
    // the element is laid where the game shows the clip.
    const bool place = !placed_;
    placed_ = true;
    return place;
  }
  State state() const override { return state_; }
  const std::string& error() const override { return error_; }
  void show(Painter&, const SDL_FRect& area) const override {
    ms_clip_place(id_, area.x, area.y, area.w, area.h);
  }

 private:
  int id_;
  State state_ = State::Playing;
  std::string error_;
  bool placed_ = false;
};

}  // namespace

Result<std::unique_ptr<ClipPlayer>> ClipPlayer::open(SDL_Renderer*,
                                                     const std::filesystem::path& path) {
  // A missing or broken clip is the element's error event, seen by advance().
  return std::unique_ptr<ClipPlayer>(
      std::make_unique<WebClipPlayer>(ms_clip_open(path.string().c_str())));
}

}  // namespace ms::sdl
