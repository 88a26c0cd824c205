#include <cstdio>
#include <memory>
#include <random>

#include "app/data_folder.hpp"
#include "app/engine_setup.hpp"
#include "app/language.hpp"
#include "app/progress_book.hpp"
#include "app/runners.hpp"
#include "app/window_store.hpp"
#include "platform/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/backend.hpp"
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

// What the game in the window runs on, built in this order.
struct WindowGame {
  WindowGame(const std::filesystem::path& dataDir, PlayerLanguage words)
      : store(dataDir, printWarning),
        // The game's draws differ from run to run; --seed is for the bot.
        random(std::random_device{}()),
        language(std::move(words)),
        book(openProgressBook(dataDir)),
        engine(gameScenes(), engine::Services{store, random, ads, book.get()}) {
    engine.setTranslator(language.translator());
  }
  WindowStore store;
  engine::SeededRandom random;
  ads::HouseAds ads;
  PlayerLanguage language;
  std::unique_ptr<progress::Journal> book;
  engine::Engine engine;
};

}  // namespace

int runWindow(const Options& options, const char* argv0) {
  const auto assets = findAssets(options.assetsDir, argv0);
  if (!assets) {
    std::fprintf(stderr,
                 "math-sprint: cannot find the game's assets (fonts/Andika-Bold.ttf)%s%s; "
                 "reinstall the game or point --assets at the assets folder\n",
                 options.assetsDir.empty() ? "" : " in ", options.assetsDir.c_str());
    return 1;
  }
  sdl::Options sdlOptions;
  sdlOptions.windowWidth = options.windowW;
  sdlOptions.windowHeight = options.windowH;
  sdlOptions.fullscreen = options.fullscreen;
  sdlOptions.softwareRenderer = options.softwareRenderer;
  sdlOptions.noAudio = options.noAudio;
  sdlOptions.assetsDir = *assets;
  sdlOptions.exitAfterFrames = options.exitAfterFrames;
  sdlOptions.keyBindings = keyBindings();
  PlayerLanguage language = loadPlayerLanguage(assets);
  sdlOptions.bannerImage = bannerImageFor(language, *assets);

  std::string error;
  auto backend = sdl::Backend::create(sdlOptions, error);
  if (!backend) {
    std::fprintf(stderr, "math-sprint: %s\n", error.c_str());
    return 1;
  }
  std::filesystem::path dataDir = options.dataDir;
  if (dataDir.empty()) {
    const auto pref = sdl::Backend::prefPath();
    if (!pref) {
      std::fprintf(stderr,
                   "math-sprint: the system gives no folder for the game's settings; "
                   "start the game with --data-dir DIR\n");
      return 1;
    }
    dataDir = *pref;
  }
  // On the heap: in a browser the frames go on after this function is left.
  auto game = std::make_unique<WindowGame>(dataDir, std::move(language));
  if (!applyLogAndTrace(game->engine, options)) return 1;
  const int status = backend->run(game->engine, game->ads);
  game->store.flush();
  return status;
}

}  // namespace ms::app
