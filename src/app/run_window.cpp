#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "app/data_folder.hpp"
#include "app/engine_setup.hpp"
#include "app/runners.hpp"
#include "app/window_store.hpp"
#include "platform/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/backend.hpp"
#include "platform/settings/memory_store.hpp"
#include "platform/settings/printable.hpp"
#include "scenes/game_scenes.hpp"

namespace ms::app {
namespace {

// Keys for a desktop: 1, 2, 3 tap the answers; Escape leaves a quiz or the
// score screen; any key skips the intro. They press the same objects a finger would.
std::vector<std::pair<std::string, std::vector<std::string>>> keyBindings() {
  return {{"1", {"1"}},
          {"2", {"2"}},
          {"3", {"3"}},
          {"Keypad 1", {"1"}},
          {"Keypad 2", {"2"}},
          {"Keypad 3", {"3"}},
          {"Escape", {"btnMenu", "back"}},
          {"*", {"VideoController"}}};
}

// The settings: in the chosen folder, or only in memory (with a warning) when
// no folder is known; the store itself warns when the folder is unusable.
std::unique_ptr<settings::SettingsStore> openSettings(const Options& options) {
  std::optional<std::filesystem::path> folder;
  if (!options.dataDir.empty()) {
    folder = options.dataDir;
  } else if ((folder = userDataFolder(std::getenv))) {
    makePrivateFolders(*folder);
  } else {
    printWarning(
        "settings: no folder for the settings (neither XDG_DATA_HOME nor HOME is an absolute "
        "path); settings will last only until the game quits; start the game with --data-dir DIR");
    return std::make_unique<settings::MemoryStore>();
  }
  return std::make_unique<WindowStore>(*folder, printWarning);
}

void flushSettings(settings::SettingsStore& store) {
  if (auto* kept = dynamic_cast<WindowStore*>(&store)) kept->flush();
}

}  // namespace

int runWindow(const Options& options, const char* argv0) {
  const auto assets = findAssets(options.assetsDir, argv0);
  if (!assets) {
    std::fprintf(stderr,
                 "math-sprint: cannot find the game's assets (fonts/Andika-Bold.ttf)%s%s; "
                 "reinstall the game or point --assets at the assets folder\n",
                 options.assetsDir.empty() ? "" : " in ",
                 settings::printable(options.assetsDir).c_str());
    return 1;
  }
  const std::unique_ptr<settings::SettingsStore> store = openSettings(options);
  // The game's draws differ from run to run; --seed is for the bot.
  engine::SeededRandom random(std::random_device{}());
  ads::HouseAds ads;
  engine::Engine engine(gameScenes(), engine::Services{*store, random, ads});
  if (!applyLogAndTrace(engine, options)) return 1;

  sdl::Options sdlOptions;
  sdlOptions.windowWidth = options.windowW;
  sdlOptions.windowHeight = options.windowH;
  sdlOptions.fullscreen = options.fullscreen;
  sdlOptions.softwareRenderer = options.softwareRenderer;
  sdlOptions.noAudio = options.noAudio;
  sdlOptions.assetsDir = *assets;
  sdlOptions.exitAfterFrames = options.exitAfterFrames;
  sdlOptions.keyBindings = keyBindings();
  sdlOptions.saveNow = [&store] { flushSettings(*store); };

  std::string error;
  auto backend = sdl::Backend::create(sdlOptions, error);
  if (!backend) {
    std::fprintf(stderr, "math-sprint: %s\n", error.c_str());
    return 1;
  }
  const int status = backend->run(engine, ads);
  flushSettings(*store);
  return status;
}

}  // namespace ms::app
