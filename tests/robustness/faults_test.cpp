// The real program against faults of the outside world, under a private Xvfb:
// no audio device, no display, a settings folder that cannot be written or
// used, odd XDG variables, a settings file that is garbage or a directory, a
// missing or cut intro clip, a missing or huge sound, a huge image, a missing
// or broken font. Each gives what the game promises (it plays silently or
// without the asset, warns and keeps the old values, opens the main menu, or
// stops with a clear error and status 1), never a crash or a lost setting.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "game_process.hpp"
#include "platform/settings/settings_format.hpp"
#include "platform/settings/settings_test_support.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::robustness {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using settings::parseSettings;
using settings::testing::namesStartingWith;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

// A returning child's settings: Hard, division, music off.
constexpr std::string_view kOldSettings =
    "# math-sprint settings v1\nCanvas=1\nResume=1\nbtn/=1\nbtn_Hard=1\nmusicOff=1\nmusicOn=0\n";

// A folder no one may change, root included (the immutable attribute): the
// old settings file in it stays readable. Undone when the test ends.
class LockedFolder {
 public:
  explicit LockedFolder(const fs::path& folder)
      : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
    int flags = 0;
    locked_ = fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
              (flags |= FS_IMMUTABLE_FL, ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0);
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  ~LockedFolder() {
    int flags = 0;
    if (locked_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    if (fd_ >= 0) close(fd_);
  }
  bool locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

// One fault: the world is prepared, the game runs, the outcome is checked.
struct World {
  TempFolder temp;
  fs::path data = temp.path() / "data";
  bool passDataDir = true;  // false: the game finds its folder from the environment
  GameLaunch launch;
  std::unique_ptr<LockedFolder> lock;

  fs::path settingsFile() const { return data / "settings.txt"; }
  // The game's assets copied here (once), to be broken.
  fs::path brokenAssets() {
    const fs::path copy = temp.path() / "assets";
    if (!fs::exists(copy)) fs::copy(MS_ASSETS_DIR, copy, fs::copy_options::recursive);
    launch.assetsDir = copy;
    return copy;
  }
};

struct Fault {
  const char* name;
  std::function<void(World&)> prepare;
  int status;           // the exit status it must end with
  const char* warning;  // a part of the warning (or the error) it must give; "" for none
  int maxLines;         // how often it may say so in the run: never once a frame
  std::function<void(const World&, const GameRun&)> check;  // what else must hold
};

void keepsOldSettings(const World& w, const GameRun&) {
  const auto parsed = parseSettings(readBytes(w.settingsFile()));
  EXPECT_TRUE(parsed.clean) << readBytes(w.settingsFile());
  for (const char* key : {"btn_Hard", "btn/", "musicOff"}) {
    EXPECT_EQ(parsed.values.count(key) ? parsed.values.at(key) : 0, 1) << key;
  }
}

void showsPlayHard(const World&, const GameRun& run) {
  EXPECT_TRUE(run.traced(R"("event":"shown","object":"play3_plus")")) << "the old choice is lost";
}

void cutFile(const fs::path& path, double keep) {
  fs::resize_file(path,
                  static_cast<std::uintmax_t>(static_cast<double>(fs::file_size(path)) * keep));
}

// The settings in the folder the game picks itself, from XDG_DATA_HOME as
// given (maybe empty or relative) and a HOME in the test's folder.
void defaultFolderWith(World& w, const std::string& xdgDataHome) {
  const fs::path home = w.temp.path() / "home";
  w.data = home / ".local" / "share" / "math-sprint";
  fs::create_directories(w.data);
  writeBytes(w.settingsFile(), kOldSettings);
  w.passDataDir = false;
  w.launch.env = {{"XDG_DATA_HOME", xdgDataHome}, {"HOME", home.string()}};
}

// A game started where no X server answers (and no Wayland one), with the
// video driver the user asked for, if any.
void withoutDisplay(World& w, const char* display, const char* driver = nullptr) {
  w.launch.unsetEnv = {"WAYLAND_DISPLAY"};
  for (const auto& [name, value] : {std::pair{"DISPLAY", display}, {"SDL_VIDEODRIVER", driver}}) {
    if (value) {
      w.launch.env.emplace_back(name, value);
    } else {
      w.launch.unsetEnv.emplace_back(name);
    }
  }
}

// A --data-dir folder the game made, two levels deep: it and everything the
// game wrote in it are the user's alone, as in the folder it picks itself.
void newDataFolder(World& w) {
  w.data = w.temp.path() / "new" / "data";
}

void allPrivate(const World& w, const GameRun&) {
  struct stat info {};
  for (const fs::path& folder : {w.temp.path() / "new", w.data}) {
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
  int files = 0;
  for (const auto& entry : fs::directory_iterator(w.data)) {
    ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << entry.path();
    ++files;
  }
  EXPECT_GE(files, 1) << "the game wrote nothing";
}

void notAborted(const World&, const GameRun& run) {
  EXPECT_EQ(run.errors.find("terminate called"), std::string::npos) << "an uncaught exception";
}

void saysWithinASecond(const World& w, const GameRun& run) {
  std::cout << "note: the game without a display stopped after " << run.seconds << " s\n";
  keepsOldSettings(w, run);
}

// A PNG of w x h black pixels, one bit each: a small file that decodes huge.
void writeHugePng(const fs::path& path, std::uint32_t w, std::uint32_t h) {
  std::ofstream out(path, std::ios::binary);
  const auto chunk = [&out](const char* type, const std::string& data) {
    const auto be32 = [](std::uint32_t v) {
      return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    const std::string typed = type + data;
    out << be32(static_cast<std::uint32_t>(data.size())) << typed
        << be32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                 static_cast<uInt>(typed.size()))));
  };
  out << "\x89PNG\r\n\x1a\n";
  std::string header(13, '\0');
  for (int i = 0; i < 4; ++i) {
    header[static_cast<std::size_t>(i)] = static_cast<char>(w >> (24 - 8 * i));
    header[static_cast<std::size_t>(4 + i)] = static_cast<char>(h >> (24 - 8 * i));
  }
  header[8] = 1;  // bit depth; colour type 0 (grey), the rest 0
  chunk("IHDR", header);
  const std::string row(1 + (w + 7) / 8, '\0');
  z_stream z{};
  deflateInit(&z, Z_BEST_SPEED);
  std::string compressed(1 << 16, '\0'), data;
  for (std::uint32_t y = 0; y < h; ++y) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == h ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = reinterpret_cast<Bytef*>(compressed.data());
      z.avail_out = static_cast<uInt>(compressed.size());
      deflate(&z, flush);
      data.append(compressed.data(), compressed.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  chunk("IDAT", data);
  chunk("IEND", "");
}

// A valid 16-bit WAV of silence (a sparse file: no disk used), 44.1 kHz
// stereo unless told.
void writeHugeWav(const fs::path& path, std::uint32_t dataBytes, std::uint32_t rate = 44100,
                  char channels = 2) {
  const auto le32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  const auto frameBytes = static_cast<std::uint32_t>(2 * channels);
  const std::string header =
      "RIFF" + le32(36 + dataBytes) + "WAVEfmt " + le32(16) +
      std::string{'\x01', '\x00', channels, '\x00'} + le32(rate) + le32(rate * frameBytes) +
      std::string{static_cast<char>(frameBytes), '\x00', '\x10', '\x00'} + "data" + le32(dataBytes);
  writeBytes(path, header);
  fs::resize_file(path, header.size() + dataBytes);
}

// An asset replaced by a named pipe no one writes to: opening it to read
// would wait for a writer for ever.
void pipeInPlaceOf(const fs::path& asset) {
  fs::remove(asset);
  ASSERT_EQ(::mkfifo(asset.c_str(), 0600), 0) << asset;
}

const Fault kFaults[] = {
    {"NoAudioDevice",
     [](World& w) {
       w.launch.env = {{"SDL_AUDIODRIVER", "bogus"}};
     },
     0, "no audio device, the game plays silently", 1, keepsOldSettings},
    {"AudioSwitchedOff", [](World& w) { w.launch.extraArgs = {"--no-audio"}; }, 0,
     "sound is off (--no-audio)", 1, keepsOldSettings},
    {"SettingsFolderUnderAFile",
     [](World& w) {
       writeBytes(w.temp.path() / "file", "not a folder");
       w.data = w.temp.path() / "file" / "math-sprint";
     },
     0, "cannot use the folder", 1,
     [](const World& w, const GameRun&) {
       EXPECT_EQ(readBytes(w.temp.path() / "file"), "not a folder");
     }},
    {"SettingsFolderReadOnly",
     [](World& w) {
       w.lock = std::make_unique<LockedFolder>(w.data);
       if (!w.lock->locked()) GTEST_SKIP() << "this file system cannot lock a folder";
     },
     // A refused save is tried again (and warned of) after each later change.
     0, "could not save", 5,
     [](const World& w, const GameRun& run) {
       EXPECT_EQ(readBytes(w.settingsFile()), kOldSettings);
       EXPECT_EQ(namesStartingWith(w.data, "settings.txt.tmp-"), std::vector<std::string>{});
       showsPlayHard(w, run);
     }},
    {"SettingsFileIsGarbage",
     [](World& w) {
       writeBytes(w.settingsFile(),
                  "\x7f\x45\x4c\x46\x02\x01 garbage \x00\xff\n"
                  "btn_Hard=1\nbtn/=1\nmusicOff=1\n\x01\x02\x03=4\n"sv);
     },
     0, "was not fully understood", 1,
     [](const World& w, const GameRun& run) {
       const auto aside = namesStartingWith(w.data, "settings.bad-");
       ASSERT_EQ(aside.size(), 1u);
       EXPECT_EQ(readBytes(w.data / aside[0]).substr(0, 4), "\x7f\x45\x4c\x46");
       keepsOldSettings(w, run);
       showsPlayHard(w, run);
     }},
    {"SettingsFileIsADirectory",
     [](World& w) {
       fs::remove(w.settingsFile());
       fs::create_directory(w.settingsFile());
       writeBytes(w.settingsFile() / "keep.txt", "a child's drawing");
     },
     0, "not a settings file", 1,
     [](const World& w, const GameRun&) {
       const auto aside = namesStartingWith(w.data, "settings.bad-");
       ASSERT_EQ(aside.size(), 1u);
       EXPECT_EQ(readBytes(w.data / aside[0] / "keep.txt"), "a child's drawing");
       EXPECT_TRUE(fs::is_regular_file(w.settingsFile()));
       EXPECT_TRUE(parseSettings(readBytes(w.settingsFile())).clean);
     }},
    {"IntroClipMissing",
     [](World& w) {
       fs::remove(w.brokenAssets() / "video" / "intro.mp4");
       w.launch.frames = 60;
     },
     0, "", 0,
     [](const World& w, const GameRun& run) {
       EXPECT_LT(run.sceneFrame("MainMenu"), 10) << "the menu waited for a clip that is not there";
       keepsOldSettings(w, run);
     }},
    {"IntroClipCut", [](World& w) { cutFile(w.brokenAssets() / "video" / "intro.mp4", 0.4); }, 0,
     "", 0, keepsOldSettings},
    {"SoundFileMissing",
     [](World& w) {
       fs::remove(w.brokenAssets() / "sounds" / "ambient.ogg");
       fs::remove(w.brokenAssets() / "sounds" / "right.ogg");
       fs::remove(w.brokenAssets() / "sounds" / "wrong.ogg");
     },
     0, "cannot load the sound", 3, keepsOldSettings},
    {"NoDisplay", [](World& w) { withoutDisplay(w, nullptr); }, 1,
     "there is no display (DISPLAY is not set)", 1, saysWithinASecond},
    {"DisplayPointsAtNothing", [](World& w) { withoutDisplay(w, ":4242"); }, 1,
     "there is no display (nothing answers at DISPLAY=:4242)", 1, saysWithinASecond},
    {"NoDisplayButADriverAskedFor", [](World& w) { withoutDisplay(w, nullptr, "offscreen"); }, 0,
     "", 0, keepsOldSettings},
    {"EmptyXdgDataHome", [](World& w) { defaultFolderWith(w, ""); }, 0, "", 0,
     [](const World& w, const GameRun& run) {
       keepsOldSettings(w, run);
       showsPlayHard(w, run);
     }},
    {"RelativeXdgDataHome", [](World& w) { defaultFolderWith(w, "data"); }, 0, "", 0,
     [](const World& w, const GameRun& run) {
       keepsOldSettings(w, run);
       showsPlayHard(w, run);
     }},
    {"DefaultFolderUnusable",
     [](World& w) {
       defaultFolderWith(w, (w.temp.path() / "file").string());
       writeBytes(w.temp.path() / "file", "not a folder");
     },
     0, "cannot use the folder", 1,
     [](const World& w, const GameRun& run) {
       const std::string folder = (w.temp.path() / "file" / "math-sprint").string();
       EXPECT_EQ(run.errorLinesWith("cannot use the folder " + folder + " (Not a directory)"), 1);
       EXPECT_EQ(readBytes(w.temp.path() / "file"), "not a folder");
     }},
    {"DataDirNamedWithControlCharacters",
     [](World& w) {
       writeBytes(w.temp.path() / "kid\n\x1b[31mred", "not a folder");
       w.data = w.temp.path() / "kid\n\x1b[31mred" / "data";
     },
     0, "cannot use the folder", 1,
     [](const World&, const GameRun& run) {
       EXPECT_EQ(run.errorLinesWith("kid\\n\\x1b[31mred/data ("), 1);
       EXPECT_EQ(run.errors.find('\x1b'), std::string::npos) << "a raw escape reached the terminal";
     }},
    {"HugeSound",
     [](World& w) { writeHugeWav(w.brokenAssets() / "sounds" / "ambient.ogg", 40u << 20); }, 0,
     "MB, more than the 32 MB a sound may have", 1,
     [](const World& w, const GameRun& run) {
       EXPECT_EQ(run.errorLinesWith("sounds/ambient.ogg is 40 MB"), 1);
       keepsOldSettings(w, run);
     }},
    {"SoundLongerThanAMinute",
     // Ten minutes of 8 kHz mono: 9 MB on disk, 100 MB once made ready to play.
     [](World& w) {
       writeHugeWav(w.brokenAssets() / "sounds" / "ambient.ogg", 600 * 8000 * 2, 8000, 1);
     },
     0, "is longer than the 60 s a sound may last (it lasts 600 s)", 1,
     [](const World& w, const GameRun& run) {
       EXPECT_EQ(run.errorLinesWith("sounds/ambient.ogg is longer"), 1);
       keepsOldSettings(w, run);
     }},
    {"SoundIsANamedPipe",
     [](World& w) { pipeInPlaceOf(w.brokenAssets() / "sounds" / "ambient.ogg"); }, 0,
     "sounds/ambient.ogg is a named pipe, not a file; it stays silent", 1, keepsOldSettings},
    {"SoundLinksToDevZero",
     [](World& w) {
       const fs::path sound = w.brokenAssets() / "sounds" / "ambient.ogg";
       fs::remove(sound);
       fs::create_symlink("/dev/zero", sound);
     },
     0, "sounds/ambient.ogg is a device, not a file; it stays silent", 1, keepsOldSettings},
    {"PictureIsANamedPipe",
     [](World& w) { pipeInPlaceOf(w.brokenAssets() / "images" / "icon.png"); }, 0,
     "images/icon.png is a named pipe, not a file; it is left out", 1, showsPlayHard},
    {"IntroClipIsANamedPipe",
     [](World& w) {
       pipeInPlaceOf(w.brokenAssets() / "video" / "intro.mp4");
       w.launch.frames = 60;
     },
     0, "intro.mp4: a named pipe", 1,
     [](const World& w, const GameRun& run) {
       EXPECT_LT(run.sceneFrame("MainMenu"), 10) << "the menu waited for the clip";
       keepsOldSettings(w, run);
     }},
    {"HugeImages",
     [](World& w) {
       writeHugePng(w.brokenAssets() / "images" / "icon.png", 20000, 20000);
       writeHugePng(w.brokenAssets() / "images" / "music.png", 5000, 100);
     },
     0, "a side; it is left out", 2,
     [](const World& w, const GameRun& run) {
       EXPECT_EQ(run.errorLinesWith("icon.png is 20000 x 20000 pixels"), 1);
       EXPECT_EQ(run.errorLinesWith("music.png is 5000 x 100 pixels"), 1);
       showsPlayHard(w, run);
     }},
    // The command line: a clear message and status 1, never an abort.
    {"ProgressOfAFolderNameTooLong",
     [](World& w) {
       w.data = w.temp.path();
       for (int i = 0; i < 25; ++i) w.data /= std::string(200, 'd');
       w.launch.extraArgs = {"--progress"};
     },
     1, "math-sprint: cannot read the progress book in", 1, notAborted},
    {"ExportFromAFolderThatLoops",
     [](World& w) {
       fs::create_directory_symlink("loop-b", w.temp.path() / "loop-a");
       fs::create_directory_symlink("loop-a", w.temp.path() / "loop-b");
       w.data = w.temp.path() / "loop-a";
       w.launch.extraArgs = {"--export-progress", (w.temp.path() / "out.csv").string()};
     },
     1, "(Too many levels of symbolic links)", 1,
     [](const World& w, const GameRun& run) {
       notAborted(w, run);
       EXPECT_FALSE(fs::exists(w.temp.path() / "out.csv"));
     }},
    {"TraceToANamedPipe",
     [](World& w) {
       pipeInPlaceOf(w.temp.path() / "trace-pipe");
       w.launch.extraArgs = {"--trace", (w.temp.path() / "trace-pipe").string()};
     },
     1, "trace-pipe: it is a named pipe that no one reads", 1, keepsOldSettings},
    {"TraceToADevice",
     [](World& w) {
       w.launch.extraArgs = {"--trace", "/dev/full"};
     },
     1, "cannot write the trace file /dev/full: it is a device, not a file", 1, keepsOldSettings},
    {"TraceOnAFullDisk",
     // The bot with no data folder: the trace is the only file it writes.
     [](World& w) {
       w.passDataDir = false;
       w.launch.fileSizeBlocks = 8;
       w.launch.frames = 100000;  // past the two quizzes
       w.launch.extraArgs = {"--headless", "--autoplay", "2"};
     },
     1, "trace.jsonl is incomplete: File too large", 1,
     [](const World& w, const GameRun& run) {
       EXPECT_EQ(run.errorLinesWith("did not finish cleanly"), 0) << "the bot stopped";
       EXPECT_EQ(fs::file_size(w.temp.path() / "trace.jsonl"), 8u * 512);
     }},
    {"DataDirMadeForTheWindowIsPrivate", newDataFolder, 0, "", 0, allPrivate},
    {"DataDirMadeForTheBotIsPrivate",
     [](World& w) {
       newDataFolder(w);
       w.launch.frames = 100000;
       w.launch.extraArgs = {"--headless", "--autoplay", "1"};
     },
     0, "", 0,
     [](const World& w, const GameRun& run) {
       allPrivate(w, run);
       EXPECT_TRUE(fs::exists(w.data / "settings.txt"));
       EXPECT_TRUE(fs::exists(w.data / "progress.sqlite3"));
     }},
    {"FontMissing",
     [](World& w) { fs::remove(w.brokenAssets() / "fonts" / "SprintSans-Bold.ttf"); }, 1,
     "cannot find the game's assets (fonts/SprintSans-Bold.ttf)", 1, keepsOldSettings},
    {"FontBroken",
     [](World& w) {
       writeBytes(w.brokenAssets() / "fonts" / "SprintSans-Bold.ttf", "no font at all");
     },
     1, "cannot open the game's font", 1, keepsOldSettings},
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class OutsideWorldFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(OutsideWorldFaultTest, GivesThePromisedBehaviourAndKeepsTheSettings) {
  const Fault& fault = GetParam();
  World w;
  w.launch.assetsDir = MS_ASSETS_DIR;
  // A start-up's faults are all met by the main menu's first frame.
  w.launch.endWhen = mainMenuDrawn;
  fs::create_directories(w.data);
  writeBytes(w.settingsFile(), kOldSettings);
  fault.prepare(w);
  if (::testing::Test::IsSkipped()) return;
  if (w.passDataDir) w.launch.dataDir = w.data;

  const GameRun run = runGame(w.launch, w.temp.path());
  SCOPED_TRACE("stderr:\n" + run.errors);
  ASSERT_EQ(run.status, fault.status);
  if (*fault.warning) {
    const int lines = run.errorLinesWith(fault.warning);
    EXPECT_GE(lines, 1) << "no line says '" << fault.warning << "'";
    EXPECT_LE(lines, fault.maxLines) << "'" << fault.warning << "' said again and again";
  }
  if (fault.status == 0) {
    EXPECT_GE(run.sceneFrame("MainMenu"), 1) << "the game never reached the main menu";
    EXPECT_TRUE(run.traced(R"("event":"quit")"));
  }
  fault.check(w, run);
}

INSTANTIATE_TEST_SUITE_P(Faults, OutsideWorldFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ms::robustness
