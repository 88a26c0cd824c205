// Frames that redraw only what changed must look exactly like frames drawn
// whole: the same game is drawn both ways, every frame of a quiz, into two
// surfaces by SDL's software renderer, and the pixels are compared.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/random.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/sdl/scene_drawer.hpp"
#include "platform/sdl/sdl_media.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/settings/memory_store.hpp"
#include "scenes/game_scenes.hpp"

namespace ms::sdl {
namespace {

const std::filesystem::path kAssets = MS_ASSETS_DIR;

// One way of drawing the game into a surface of its own.
struct Drawing {
  Warnings warnings;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<ImageCache> images;
  std::unique_ptr<MixerAudio> audio;
  std::unique_ptr<SdlMedia> media;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<SceneDrawer> drawer;

  Drawing(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return;
    if (auto opened = TextCache::open(renderer, kAssets / "fonts" / "SprintSans-Bold.ttf", warnings)) {
      text = std::move(opened).value();
    }
    images = std::make_unique<ImageCache>(renderer, kAssets / "images", warnings);
    audio = std::make_unique<MixerAudio>(kAssets, false, warnings);
    media = std::make_unique<SdlMedia>(renderer, kAssets, *audio);
    painter = std::make_unique<Painter>(renderer);
    if (text) drawer = std::make_unique<SceneDrawer>(*painter, *text, *images, *media);
  }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  ~Drawing() {
    drawer.reset();
    painter.reset();
    media.reset();
    audio.reset();
    images.reset();
    text.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  PaintList::Outcome draw(headless::Harness& game, double now, bool whole) {
    const PaintList::Outcome out =
        drawer->draw(game.engine(), game.ads(), Letterbox::fit(surface->w, surface->h), now, whole);
    SDL_RenderFlush(renderer);
    return out;
  }
  bool samePixels(const Drawing& other) const {
    for (int y = 0; y < surface->h; ++y) {
      const auto* a = static_cast<const char*>(surface->pixels) + y * surface->pitch;
      const auto* b = static_cast<const char*>(other.surface->pixels) + y * other.surface->pitch;
      if (std::memcmp(a, b, static_cast<std::size_t>(surface->w) * 4) != 0) return false;
    }
    return true;
  }
};

struct PartialFrames : ::testing::TestWithParam<SDL_Point> {
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

// A quiz played from the menu to the score screen and back, answering each
// question a moment after it opens, both ways at once.
TEST_P(PartialFrames, LookExactlyLikeWholeFramesOverAQuiz) {
  const SDL_Point size = GetParam();
  settings::MemoryStore store;
  engine::SeededRandom random(7);
  headless::Harness game(gameScenes(), store, random);
  Drawing partial(size.x, size.y), whole(size.x, size.y);
  ASSERT_TRUE(partial.drawer && whole.drawer) << SDL_GetError();
  int parts = 0, wholes = 0, mismatches = 0, firstMismatch = -1;
  bool played = false, scored = false, back = false;
  for (int frame = 0; frame < 60 * 40 && !back; ++frame) {
    if (!played && game.press("play1_plus")) played = true;
    if (played && !scored && frame % 47 == 0) game.press("1");
    if (!scored && game.shown("back")) scored = true;
    if (scored && frame % 90 == 0 && game.press("back")) back = true;
    game.step();
    const double now = frame / 60.0;
    const PaintList::Outcome drawn = partial.draw(game, now, false);
    whole.draw(game, now, true);
    parts += drawn.kind == PaintList::Outcome::Kind::Part;
    wholes += drawn.kind == PaintList::Outcome::Kind::Whole;
    if (!partial.samePixels(whole)) {
      if (firstMismatch < 0) firstMismatch = frame;
      ++mismatches;
    }
  }
  EXPECT_TRUE(played && scored && back) << "the quiz did not run through";
  EXPECT_EQ(mismatches, 0) << "first differing frame: " << firstMismatch;
  EXPECT_GT(parts, 5 * wholes) << "the countdown should redraw a part, not the whole frame";
}

// 9:16 without bars, and a wider window with bars at the sides.
INSTANTIATE_TEST_SUITE_P(Windows, PartialFrames,
                         ::testing::Values(SDL_Point{270, 480}, SDL_Point{400, 480}));

}  // namespace
}  // namespace ms::sdl
