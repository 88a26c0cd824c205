#include "platform/sdl/clip/clip_player.hpp"

// The browser plays the clip itself, in a <video> element over the canvas
// (web/js/clip_player.js). States: 0 playing, 1 ended, 2 failed.
extern "C" {
int ms_clip_open(const char* path);
int ms_clip_state(int id);
void ms_clip_error(int id, char* out, int size);
// x, y, w, h in the canvas's pixels.
void ms_clip_place(int id, float x, float y, float w, float h);
int ms_clip_moved(int id);
void ms_clip_close(int id);
}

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
    // the element is laid where the game shows the clip, and again whenever
    // the canvas changes size.
    const bool place = !placed_ || ms_clip_moved(id_) != 0;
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
