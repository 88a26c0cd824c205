#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "app/data_folder.hpp"
#include "app/engine_setup.hpp"
#include "app/language.hpp"
#include "app/runners.hpp"
#include "app/trace_file.hpp"
#include "app/window_files.hpp"
#include "app/window_store.hpp"
#include "names/build_list.hpp"
#include "platform/engine/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/backend.hpp"
#include "platform/settings/printable.hpp"
#include "scenes/game_scenes.hpp"

namespace ms::app {
namespace {

// Keys for a desktop: 1, 2, 3 tap the answers; Escape leaves a quiz or the
// score screen; any key skips the intro; a keyboard's letters press the name
// screen's own keys. They press the same objects a finger would.
std::vector<std::pair<std::string, std::vector<std::string>>> keyBindings() {
  std::vector<std::pair<std::string, std::vector<std::string>>> keys{
      {"1", {"1"}},
      {"2", {"2"}},
      {"3", {"3"}},
      {"Keypad 1", {"1"}},
      {"Keypad 2", {"2"}},
      {"Keypad 3", {"3"}},
      {"Escape", {"btnMenu", "back"}},
      {"Space", {"key_space"}},
      {"Backspace", {"key_erase"}}};
  for (char c = 'A'; c <= 'Z'; ++c) keys.push_back({std::string(1, c), {std::string("key_") + c}});
  keys.push_back({"*", {"VideoController"}});  // last: any key the others did not take
  return keys;
}

// The folder of the settings and the progress book: --data-dir, else the
// user's one, made private if new (however it was named). Nothing (with a
// warning) when no folder is known: both then live in memory for this run.
std::optional<std::filesystem::path> gameFolder(const Options& options) {
  auto folder = options.dataDir.empty() ? userDataFolder(std::getenv)
                                        : std::optional(std::filesystem::path(options.dataDir));
  if (folder) {
    makePrivateFolders(*folder);
  } else {
    printWarning(
        "settings: no folder for the settings (neither XDG_DATA_HOME nor HOME is an absolute "
        "path); settings will last only until the game quits; start the game with --data-dir DIR");
  }
  return folder;
}

// What the game in the window runs on, built in this order. On the heap: in a
// browser the frames go on after runWindow() is left.
struct WindowGame {
  WindowGame(WindowFiles files, PlayerLanguage words)
      : book(std::move(files.book)),
        settings(std::move(files.settings)),
        // The game's draws differ from run to run; --seed is for the bot.
        random(std::random_device{}()),
        language(std::move(words)),
        engine(gameScenes(),
               engine::Services{*settings.store, random, ads, book.get(), settings.store.get()}) {
    engine.setTranslator(language.translator());
  }
  std::unique_ptr<progress::Journal> book;
  WindowStore settings;
  engine::SeededRandom random;
  ads::HouseAds ads;
  PlayerLanguage language;
  engine::Engine engine;
};

std::string translated(const PlayerLanguage& language, std::string_view english) {
  const engine::Translator* words = language.translator();
  return std::string(words ? words->translate(english) : english);
}

int noSuchChild(const WindowFiles& files) {
  std::fprintf(stderr, "math-sprint: %s\n", files.child.error().c_str());
  return 2;
}

}  // namespace

int runWindow(const Options& options, const char* argv0) {
  const auto assets = findAssets(options.assetsDir, argv0);
  if (!assets) {
    std::fprintf(stderr,
                 "math-sprint: cannot find the game's assets (fonts/SprintSans-Bold.ttf)%s%s; "
                 "reinstall the game or point --assets at the assets folder\n",
                 options.assetsDir.empty() ? "" : " in ",
                 settings::printable(options.assetsDir).c_str());
    return 1;
  }
  // The book and the settings open while the window does. A child asked for
  // by name, and the trace, are checked before any window shows.
  std::future<WindowFiles> opening = startOpeningFiles(gameFolder(options), options.child);
  std::optional<WindowFiles> files;
  if (!options.child.empty()) files = opening.get();
  if (files && !files->child) return noSuchChild(*files);
  Result<std::unique_ptr<TraceFile>> traceFile = openTraceFile(options);
  if (!traceFile) {
    std::fprintf(stderr, "math-sprint: %s\n", traceFile.error().c_str());
    return 1;
  }
  PlayerLanguage language = loadPlayerLanguage(assets);

  // The back end saves too (when the display is lost), once there is a game.
  auto flushSettings = std::make_shared<std::function<void()>>();
  sdl::Options sdlOptions;
  sdlOptions.windowWidth = options.windowW;
  sdlOptions.windowHeight = options.windowH;
  sdlOptions.fullscreen = options.fullscreen;
  sdlOptions.softwareRenderer = options.softwareRenderer;
  sdlOptions.noAudio = options.noAudio;
  sdlOptions.appId = "io.github.mathsprint.MathSprint";  // the desktop entry's name
  sdlOptions.assetsDir = *assets;
  sdlOptions.exitAfterFrames = options.exitAfterFrames;
  sdlOptions.keyBindings = keyBindings();
  sdlOptions.bannerImage = bannerImageFor(language, *assets);
  sdlOptions.homeScene = build::kMainMenu;
  sdlOptions.language = language.code;
  // TRANSLATORS: shown over the game on a phone held sideways.
  sdlOptions.turnUpright = translated(language, engine::N_("Turn your phone upright to play"));
  sdlOptions.saveNow = [flushSettings] {
    if (*flushSettings) (*flushSettings)();
  };

  const Result<std::unique_ptr<sdl::Backend>> backend = sdl::Backend::create(sdlOptions);
  if (!backend) {
    std::fprintf(stderr, "math-sprint: %s\n", backend.error().c_str());
    return 1;
  }
  if (!files) files = opening.get();
  if (!files->child) return noSuchChild(*files);
  // On the heap: in a browser the frames go on after this function is left.
  auto game = std::make_unique<WindowGame>(std::move(*files), std::move(language));
  *flushSettings = game->settings.flush;
  const TraceWriting trace = applyLogAndTrace(game->engine, options, std::move(traceFile).value());
  const int status = backend.value()->run(game->engine, game->ads);
  game->settings.flush();
  return trace.checked(status);
}

}  // namespace ms::app
