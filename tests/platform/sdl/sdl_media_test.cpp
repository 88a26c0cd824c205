// Sound and the intro clip through the real back end: events back to the
// engine, warnings said once, samples that really reach the audio device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/sdl/audio/mixer_audio.hpp"
#include "platform/sdl/core/warnings.hpp"
#include "support/temp_folder.hpp"
#include "window_run.hpp"

namespace ms::sdl::e2e {
namespace {

namespace fs = std::filesystem;

// An assets folder of our own: the real font and images, and clips we choose.
fs::path makeAssets(const testsupport::TempFolder& dir) {
  const fs::path assets = dir.path() / "assets";
  fs::create_directories(assets / "video");
  fs::create_directories(assets / "sounds");
  fs::create_directory_symlink(kAssets / "fonts", assets / "fonts");
  fs::create_directory_symlink(kAssets / "images", assets / "images");
  fs::copy_file(kAssets / "sounds" / "right.ogg", assets / "sounds" / "right.ogg");
  std::ifstream in(kAssets / "video" / "intro.mp4", std::ios::binary);
  std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
  bytes.resize(bytes.size() / 2);
  std::ofstream(assets / "video" / "half.mp4", std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fs::copy_file(kAssets / "video" / "intro.mp4", assets / "video" / "intro.mp4");
  return assets;
}

struct VideoResult {
  std::string event;  // "end" or "error"
  std::string message;
  double at = -1;  // seconds on the wall clock since the scene was built
};

VideoResult playClip(const fs::path& assets, const std::string& clip) {
  WindowRun w;
  Options options = testOptions(540, 960);
  options.assetsDir = assets;
  VideoResult result;
  std::chrono::steady_clock::time_point built;
  auto since = [&built] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();
  };
  EXPECT_TRUE(w.open(options, [&](engine::Engine& e) {
    built = std::chrono::steady_clock::now();
    engine::GameObject& o = e.createObject("Intro");
    o.rect = {0, 0, 1080, 1920};
    media::VideoPlayer& player = o.addVideo(clip);
    player.onEndReached([&](media::VideoPlayer& p) {
      result = {"end", "", since()};
      p.owner().engine().quit();
    });
    player.onError([&](media::VideoPlayer& p, std::string_view message) {
      result = {"error", std::string(message), since()};
      p.owner().engine().quit();
    });
  })) << w.error;
  if (w.backend) {
    EXPECT_EQ(w.run(), 0);
  }
  return result;
}

TEST(SdlVideoTest, TheWholeClipEndsAfterItsLengthAndBadOnesRaiseTheError) {
  testsupport::TempFolder dir("ms-sdl");
  const fs::path assets = makeAssets(dir);
  struct Case {
    const char* clip;
    const char* event;
    const char* messagePart;
  };
  const Case cases[] = {
      {"video/intro.mp4", "end", ""},
      {"video/half.mp4", "error", "video/half.mp4"},
      {"video/missing.mp4", "error", "video/missing.mp4"},
  };
  for (const Case& c : cases) {
    const VideoResult r = playClip(assets, c.clip);
    EXPECT_EQ(r.event, c.event) << c.clip << ": " << r.message;
    EXPECT_NE(r.message.find(c.messagePart), std::string::npos) << r.message;
    if (r.event == "end") {
      // Paced by its timestamps: a 2.2-second clip takes 2.2 seconds.
      EXPECT_GE(r.at, 2.1) << c.clip;
    }
  }
}

// The raw samples the disk audio driver wrote: true when any is not silence.
bool anySound(const fs::path& raw) {
  std::ifstream in(raw, std::ios::binary);
  const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
  return std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
}

TEST(SdlAudioTest, PlayedSoundReachesTheDeviceAndProblemsAreSaidOnce) {
  struct Case {
    const char* name;
    bool noAudio;
    const char* clip;
    bool audible;
    const char* warning;  // the one line expected
  };
  const Case cases[] = {
      {"chime", false, "sounds/right.ogg", true, nullptr},
      {"missing file", false, "sounds/missing.ogg", false, "sounds/missing.ogg"},
      {"no audio", true, "sounds/right.ogg", false, "plays silently"},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder dir("ms-sdl");
    const fs::path raw = dir.path() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    WindowRun w;
    Options options = testOptions(540, 960);
    options.noAudio = c.noAudio;
    options.exitAfterFrames = 45;
    ASSERT_TRUE(w.open(options, [&](engine::Engine& e) {
      engine::GameObject& o = e.createObject("Chime");
      o.addAudio(c.clip, {.playOnCreate = true, .loop = false, .volume = 1.0f});
      // Played again, paused and resumed: the same source, no new warnings.
      addScript(e, {{5, [](engine::Engine& en) { en.find("Chime")->audio()->play(); }},
                    {8, [](engine::Engine& en) { en.find("Chime")->audio()->pause(); }},
                    {10, [](engine::Engine& en) { en.find("Chime")->audio()->unpause(); }}});
    })) << w.error;
    ASSERT_EQ(w.run(), 0);
    w.backend.reset();  // closes the device, flushing the file
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(anySound(raw), c.audible) << c.name;
    if (c.warning) {
      EXPECT_EQ(w.logLinesWith(c.warning), 1u) << c.name;
      EXPECT_EQ(w.log.lines().size(), 1u) << c.name;
    } else {
      EXPECT_TRUE(w.log.lines().empty()) << c.name << ": " << w.log.lines().front().text;
    }
  }
}

// The device (and SDL2_mixer with it) opens when the back end asks, once the
// first frame is on screen, never when the audio is made, so nothing of it
// holds the first frame back. (A sound before that opens it itself: the
// chime above plays from its creation, before the first frame is shown.)
TEST(SdlAudioTest, TheDeviceOpensWhenAskedNotBefore) {
  Warnings warnings;
  MixerAudio audio(kAssets, true, warnings);
  EXPECT_FALSE(audio.enabled());
  audio.open();
  EXPECT_TRUE(audio.enabled());
  audio.open();  // once open, asking again changes nothing
  EXPECT_TRUE(audio.enabled());
}

}  // namespace
}  // namespace ms::sdl::e2e
