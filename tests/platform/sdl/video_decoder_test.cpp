#include "platform/sdl/clip/video_decoder.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/clip/ffmpeg_library.hpp"
#include "support/temp_folder.hpp"

namespace ms::sdl {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

const fs::path kIntro = fs::path(MS_ASSETS_DIR) / "video" / "intro.mp4";

Bytes readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// What a whole play-through of a file comes to.
struct Outcome {
  bool opened = false;
  bool complete = false;  // every picture the file declares, no error
  std::string error;
  long pictures = 0;
  double lastTime = 0;
};

Outcome playThrough(const fs::path& path) {
  Outcome out;
  auto opened = VideoDecoder::open(path);
  out.error = opened.error();
  if (!opened) return out;
  out.opened = true;
  const std::unique_ptr<VideoDecoder> decoder = std::move(opened).value();
  for (;;) {
    const VideoDecoder::Step step = decoder->next();
    if (step == VideoDecoder::Step::Failed) {
      out.error = decoder->error();
      return out;
    }
    if (step == VideoDecoder::Step::End) break;
    const YuvPicture p = decoder->picture();
    EXPECT_EQ(p.width, decoder->width());
    EXPECT_TRUE(p.planes[0] && p.planes[1] && p.planes[2]);
    EXPECT_GE(decoder->pictureTime(), out.lastTime);  // in presentation order
    out.lastTime = decoder->pictureTime();
  }
  out.pictures = decoder->pictures();
  const Result<> whole =
      clipShownWhole(out.lastTime + decoder->frameDuration(), decoder->duration(), out.pictures);
  out.complete = whole.ok();
  if (!whole) out.error = whole.error();
  return out;
}

class VideoDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    intro_ = readAll(kIntro);
    ASSERT_GT(intro_.size(), 10000u) << "the intro clip is missing: " << kIntro;
  }
  fs::path write(const std::string& name, const Bytes& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  testsupport::TempFolder temp_{"ms-video"};
  const fs::path& dir_ = temp_.path();
  Bytes intro_;
};

TEST_F(VideoDecoderTest, TheIntroClipDecodesWholeAtItsSize) {
  const Outcome out = playThrough(kIntro);
  ASSERT_TRUE(out.opened) << out.error;
  EXPECT_TRUE(out.complete) << out.error;
  EXPECT_EQ(out.pictures, 66);  // 2.2 s at 30 pictures a second
  EXPECT_NEAR(out.lastTime, 2.2 - 1.0 / 30, 0.01);
  const auto opened = VideoDecoder::open(kIntro);
  ASSERT_TRUE(opened) << opened.error();
  const VideoDecoder* decoder = opened.value().get();
  EXPECT_EQ(decoder->width(), 540);
  EXPECT_EQ(decoder->height(), 960);
  EXPECT_NEAR(decoder->duration(), 2.2, 0.05);
}

// FFmpeg is in the process only while a clip is open: the intro's decoder
// must not stay mapped for the rest of the game, and a later clip loads it
// again.
TEST_F(VideoDecoderTest, FfmpegIsUnloadedWhenTheLastClipCloses) {
  if (!FfmpegLibrary::unloads()) GTEST_SKIP() << "sanitized builds keep FFmpeg loaded";
  ASSERT_FALSE(FfmpegLibrary::mapped()) << "no clip is open";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto openedFirst = VideoDecoder::open(kIntro);
    ASSERT_TRUE(openedFirst) << openedFirst.error();
    auto openedSecond = VideoDecoder::open(kIntro);
    ASSERT_TRUE(openedSecond) << openedSecond.error();
    std::unique_ptr<VideoDecoder> first = std::move(openedFirst).value();
    std::unique_ptr<VideoDecoder> second = std::move(openedSecond).value();
    EXPECT_EQ(first->next(), VideoDecoder::Step::Picture) << first->error();
    first.reset();
    EXPECT_TRUE(FfmpegLibrary::mapped()) << "a clip is still open";
    EXPECT_EQ(second->next(), VideoDecoder::Step::Picture) << second->error();
    second.reset();
    EXPECT_FALSE(FfmpegLibrary::mapped());
  }
  EXPECT_FALSE(VideoDecoder::open(dir_ / "missing.mp4"));
  EXPECT_FALSE(FfmpegLibrary::mapped()) << "a failed open gives its hold back";
}

// A game that exits just after its last clip closed: exit waits for the
// unload, so no exit handler (FFmpeg's own libraries register some as they
// load) runs while the libraries are being taken out under it.
void exitRightAfterTheLastClipCloses() {
  if (!FfmpegLibrary::acquire()) std::_Exit(2);
  // Stands for any handler registered while FFmpeg was in: it runs at exit
  // before the ones registered earlier.
  std::atexit([] {
    const std::string name = "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR);
    if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
      dlclose(handle);
      std::_Exit(3);  // still mapped: the unload was running beside exit
    }
  });
  FfmpegLibrary::release();
  std::exit(0);
}

TEST(FfmpegUnloadTest, ExitWaitsForAnUnloadInProgress) {
  if (!FfmpegLibrary::unloads()) GTEST_SKIP() << "sanitized builds keep FFmpeg loaded";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(exitRightAfterTheLastClipCloses(), ::testing::ExitedWithCode(0), "");
}

// Every kind of bad file is refused: at opening, while decoding, or at the
// end because it is shorter than it says. None passes as a complete clip.
TEST_F(VideoDecoderTest, BadFilesNeverPassAsComplete) {
  struct Case {
    const char* name;
    std::function<Bytes(Bytes)> damage;
  };
  const Case cases[] = {
      {"cut-at-60-percent.mp4",
       [](Bytes b) {
         b.resize(b.size() * 6 / 10);
         return b;
       }},
      {"cut-at-95-percent.mp4",
       [](Bytes b) {
         b.resize(b.size() * 95 / 100);
         return b;
       }},
      {"cut-in-header.mp4",
       [](Bytes b) {
         b.resize(1000);
         return b;
       }},
      {"garbage-in-the-middle.mp4",
       [](Bytes b) {
         std::fill(b.begin() + static_cast<long>(b.size() / 3),
                   b.begin() + static_cast<long>(b.size() / 3 + 4000), '\x55');
         return b;
       }},
      {"not-a-video.mp4", [](Bytes) { return Bytes(20000, '\x17'); }},
      {"empty.mp4", [](Bytes) { return Bytes{}; }},
  };
  for (const Case& c : cases) {
    const Outcome out = playThrough(write(c.name, c.damage(intro_)));
    EXPECT_FALSE(out.complete) << c.name << " passed as complete with " << out.pictures
                               << " pictures";
    EXPECT_FALSE(out.error.empty()) << c.name;
  }
}

TEST_F(VideoDecoderTest, AMissingFileIsNamedInTheError) {
  const auto opened = VideoDecoder::open(dir_ / "nowhere.mp4");
  EXPECT_FALSE(opened);
  EXPECT_NE(opened.error().find("nowhere.mp4"), std::string::npos) << opened.error();
}

TEST(ShortClipTest, ToleratesRoundingButNotAMissingTail) {
  struct Case {
    double shownUntil, declared;
    long pictures;
    bool accepted;
  };
  const Case cases[] = {
      {4.0, 4.0, 120, true},   // exact
      {3.9, 4.0, 117, true},   // a few pictures' rounding
      {3.0, 4.0, 90, false},   // a second missing
      {10.0, 4.0, 300, true},  // longer than declared: nothing lost
      {2.0, 0.0, 60, true},    // no declared length: nothing to hold it to
      {0.0, 4.0, 0, false},    // no pictures at all
      {0.0, 0.0, 0, false},     {38.0, 40.0, 1140, true},  // 5 % slack on a long clip
      {30.0, 40.0, 900, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clipShownWhole(c.shownUntil, c.declared, c.pictures).ok(), c.accepted)
        << c.shownUntil << " of " << c.declared;
  }
}

}  // namespace
}  // namespace ms::sdl
