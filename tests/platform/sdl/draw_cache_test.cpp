// The text and face caches age by wall time: a still screen draws no frames,
// yet what it no longer shows must go, and what it shows must stay.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/caches/face_cache.hpp"
#include "platform/sdl/caches/text_cache.hpp"

namespace ms::sdl {
namespace {

const std::filesystem::path kFont =
    std::filesystem::path(MS_ASSETS_DIR) / "fonts" / "SprintSans-Bold.ttf";
constexpr double kKeep = CacheClock::kKeepSeconds;

// A software renderer into a plain surface: no display needed.
struct OffscreenRenderer : ::testing::Test {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Warnings warnings;
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    TTF_Quit();
  }
};

struct TextCacheAging : OffscreenRenderer {
  std::unique_ptr<TextCache> text;
  void SetUp() override {
    OffscreenRenderer::SetUp();
    auto opened = TextCache::open(renderer, kFont, warnings);
    ASSERT_TRUE(opened) << opened.error();
    text = std::move(opened).value();
  }
  void TearDown() override {
    text.reset();
    OffscreenRenderer::TearDown();
  }
  const TextCache::Run* draw(const std::string& s, int size = 40) {
    return text->run(s, size, ui::rgb(0x102030), 2000, ui::Align::Left);
  }
};

// A word too wide for its face is drawn smaller, whole on one line, rather
// than cut in two; words that fit wrap between them at the asked size.
TEST_F(TextCacheAging, TextWrapsBetweenWordsAndNeverInsideOne) {
  text->beginFrame(1.0);
  const TextCache::Run* one = text->run("Zapnuto", 60, ui::rgb(0x102030), 2000, ui::Align::Left);
  ASSERT_NE(one, nullptr);
  const TextCache::Run* narrow =
      text->run("Zapnuto", 60, ui::rgb(0x102030), one->width / 2, ui::Align::Left);
  ASSERT_NE(narrow, nullptr);
  EXPECT_LE(narrow->width, one->width / 2);
  EXPECT_LT(narrow->height, one->height) << "one smaller line, not two cut halves";
  const TextCache::Run* two =
      text->run("Zap Zap", 60, ui::rgb(0x102030), one->width * 3 / 4, ui::Align::Left);
  ASSERT_NE(two, nullptr);
  EXPECT_GT(two->height, one->height * 3 / 2) << "two whole words on two lines at 60 px";
}

TEST_F(TextCacheAging, WhatTheLastFrameDrewStaysOnAStillScreen) {
  text->beginFrame(10.0);
  ASSERT_NE(draw("Play"), nullptr);
  ASSERT_NE(draw("Music"), nullptr);
  text->trim(10.0 + 600.0);  // ten minutes without a frame
  EXPECT_EQ(text->size(), 2u);
}

// One run of an old screen and one of the new: time without frames still
// frees the old one, after kKeepSeconds and not before.
TEST_F(TextCacheAging, RunsOfAnOldScreenGoAfterTheKeepTimeWithoutFrames) {
  struct Case {
    double idle;
    std::size_t left;
  };
  for (const Case c : {Case{kKeep - 0.6, 2}, Case{kKeep + 0.6, 1}}) {
    SCOPED_TRACE(c.idle);
    text = nullptr;
    auto opened = TextCache::open(renderer, kFont, warnings);
    ASSERT_TRUE(opened) << opened.error();
    text = std::move(opened).value();
    text->beginFrame(1.0);
    ASSERT_NE(draw("old screen"), nullptr);
    text->beginFrame(1.0 + 1.0 / 60);
    ASSERT_NE(draw("new screen"), nullptr);
    text->trim(1.0 + c.idle);
    EXPECT_EQ(text->size(), c.left);
    EXPECT_NE(draw("new screen"), nullptr);
    EXPECT_EQ(text->size(), c.left) << "the new screen's run was not rendered again";
  }
}

// The home screen's last frame outlasts any other screen shown after it; what
// the home screen drew before its last frame ages as usual.
TEST_F(TextCacheAging, TheHomeScreensLastFrameStaysWhileAnotherScreenIsShown) {
  text->beginFrame(1.0, true);
  ASSERT_NE(draw("home, gone by its last frame"), nullptr);
  text->beginFrame(1.5, true);
  ASSERT_NE(draw("Play"), nullptr);
  double now = 2.0;
  for (; now < 2.0 + 10 * kKeep; now += 1.0 / 60) {  // a quiz, drawing every frame
    text->beginFrame(now);
    ASSERT_NE(draw("quiz"), nullptr);
    text->trim(now);
  }
  EXPECT_EQ(text->size(), 2u) << "the quiz's run and the home screen's last one";
  text->beginFrame(now, true);  // back home: nothing rendered again
  EXPECT_NE(draw("Play"), nullptr);
  EXPECT_EQ(text->size(), 2u);
  text->trim(now + kKeep + 0.6);
  EXPECT_EQ(text->size(), 1u) << "the quiz's run goes once home is shown";
}

TEST_F(TextCacheAging, BytesStayWithinTheCapButNeverEvictTheFrameBeingDrawn) {
  double now = 0;
  for (int i = 0; i < 60;
       ++i) {  // 60 big runs (about 0.8 MB each), one a frame, all within the keep time
    text->beginFrame(now += 0.001);
    ASSERT_NE(draw("run number " + std::to_string(i), 160), nullptr);
    EXPECT_LE(text->bytes(), TextCache::kMaxBytes);
  }
  EXPECT_LT(text->size(), 60u);
  // One frame drawing more than the cap keeps all of it while it is drawn.
  text->beginFrame(now += 0.001);
  std::size_t frameBytes = 0;
  for (int i = 0; i < 40; ++i) {
    const TextCache::Run* r = draw("frame run " + std::to_string(i), 160);
    ASSERT_NE(r, nullptr);
    frameBytes += static_cast<std::size_t>(r->width) * static_cast<std::size_t>(r->height) * 4;
  }
  ASSERT_GT(frameBytes, TextCache::kMaxBytes);
  EXPECT_EQ(text->bytes(), frameBytes);
  EXPECT_EQ(text->size(), 40u);
}

TEST_F(OffscreenRenderer, FacesOfAnOldScreenGoAfterTheKeepTimeWithoutFrames) {
  FaceCache faces(renderer);
  const FaceShape oldFace{{4, 4, 40, 20}, 8, ui::rgb(0xff0000), 2, ui::rgb(0)};
  const FaceShape newFace{{4, 4, 40, 20}, 8, ui::rgb(0x00ff00), 2, ui::rgb(0)};
  faces.beginFrame(5.0);
  ASSERT_TRUE(faces.get(oldFace));
  faces.beginFrame(5.1);
  ASSERT_TRUE(faces.get(newFace));
  faces.trim(5.1 + kKeep - 0.5);
  EXPECT_EQ(faces.size(), 2u);
  faces.trim(5.1 + kKeep + 0.5);
  EXPECT_EQ(faces.size(), 1u);
  faces.trim(5.1 + 600.0);
  EXPECT_EQ(faces.size(), 1u) << "the last frame's face stays on a still screen";
}

TEST_F(OffscreenRenderer, TheHomeScreensFacesStayWhileAnotherScreenIsShown) {
  FaceCache faces(renderer);
  const FaceShape early{{4, 4, 40, 20}, 8, ui::rgb(0xff0000), 2, ui::rgb(0)};
  const FaceShape home{{4, 4, 40, 20}, 8, ui::rgb(0x0000ff), 2, ui::rgb(0)};
  const FaceShape quiz{{4, 4, 40, 20}, 8, ui::rgb(0x00ff00), 2, ui::rgb(0)};
  faces.beginFrame(1.0, true);
  ASSERT_TRUE(faces.get(early));
  faces.beginFrame(1.1, true);
  ASSERT_TRUE(faces.get(home));
  // Drawn after the home screen's face, the quiz's sits before it in the
  // cache's order of use: the stale one behind the kept one must go too.
  faces.beginFrame(1.2);
  ASSERT_TRUE(faces.get(quiz));
  faces.beginFrame(1.3);
  faces.trim(1.3 + 10 * kKeep);
  EXPECT_EQ(faces.size(), 1u) << "only the home screen's last face stays";
  faces.beginFrame(1.3 + 10 * kKeep, true);
  ASSERT_TRUE(faces.get(home));
  EXPECT_EQ(faces.size(), 1u) << "coming back home made no face again";
}

// A frame of more faces than the cache holds (a grid of a few hundred cells)
// keeps every one of them until it is drawn: none of its textures is made
// again, or freed, within the frame. The next frame gives back the rest.
TEST_F(OffscreenRenderer, AFrameOfManyFacesKeepsThemAllWhileItIsDrawn) {
  FaceCache faces(renderer);
  const auto cell = [](int i) {
    return FaceShape{{4, 4, 20, 20}, 6, ui::rgb(static_cast<std::uint32_t>(i) * 97), 2, ui::rgb(0)};
  };
  faces.beginFrame(1.0);
  std::vector<std::uint64_t> serials;
  for (int i = 0; i < 300; ++i) {
    const auto placed = faces.get(cell(i));
    ASSERT_TRUE(placed);
    serials.push_back(placed->serial);
  }
  EXPECT_EQ(faces.size(), 300u);
  for (int i = 0; i < 300; ++i) {
    const auto placed = faces.get(cell(i));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->serial, serials[static_cast<std::size_t>(i)])
        << "face " << i << " made again";
  }
  faces.beginFrame(1.1);
  ASSERT_TRUE(faces.get(cell(1000)));
  EXPECT_LT(faces.size(), 100u) << "the last frame's faces beyond the budget go";
}

}  // namespace
}  // namespace ms::sdl
