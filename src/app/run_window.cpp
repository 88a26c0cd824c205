#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>

#include "app/data_folder.hpp"
#include "app/engine_setup.hpp"
#include "app/family_start.hpp"
#include "app/language.hpp"
#include "app/progress_book.hpp"
#include "app/runners.hpp"
#include "app/window_store.hpp"
#include "names/build_list.hpp"
#include "platform/engine/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/backend.hpp"
#include "platform/settings/memory_store.hpp"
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

// Each child's store warns itself when the folder is unusable, and plays on
// in memory. With no folder at all nothing outlives the game: no flush.
WindowStore openSettings(const std::optional<std::filesystem::path>& folder, std::int64_t child) {
  if (!folder) {
    return {std::make_unique<settings::ChildStores>(
                [](std::int64_t) {
                  return settings::ChildStore{std::make_unique<settings::MemoryStore>(), {}};
                },
                child),
            [] {}};
  }
  auto stores = std::make_unique<settings::ChildStores>(
      [home = *folder](std::int64_t id) { return openChildStore(home, id, printWarning); }, child);
  settings::ChildStores& kept = *stores;
  return {std::move(stores), [&kept] { kept.flush(); }};
}

// What the game in the window runs on, built in this order. On the heap: in a
// browser the frames go on after runWindow() is left.
struct WindowGame {
  WindowGame(const std::optional<std::filesystem::path>& folder, PlayerLanguage words,
             std::unique_ptr<progress::Journal> openedBook, std::int64_t child)
      : book(std::move(openedBook)),
        settings(openSettings(folder, child)),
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
  const auto folder = gameFolder(options);
  // The book first: it names the child whose settings are opened.
  auto book = openProgressBook(folder.value_or(std::filesystem::path{}));
  const Result<std::int64_t> child = startingChild(*book, options.child);
  if (!child) {
    std::fprintf(stderr, "math-sprint: %s\n", child.error().c_str());
    return 2;
  }
  book->useChild(child.value());
  // On the heap: in a browser the frames go on after this function is left.
  auto game = std::make_unique<WindowGame>(folder, loadPlayerLanguage(assets), std::move(book),
                                           child.value());
  const Result<TraceWriting> trace = applyLogAndTrace(game->engine, options);
  if (!trace) {
    std::fprintf(stderr, "math-sprint: %s\n", trace.error().c_str());
    return 1;
  }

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
  sdlOptions.bannerImage = bannerImageFor(game->language, *assets);
  sdlOptions.homeScene = build::kMainMenu;
  sdlOptions.language = game->language.code;
  // TRANSLATORS: shown over the game on a phone held sideways.
  sdlOptions.turnUpright = game->engine.tr(engine::N_("Turn your phone upright to play"));
  sdlOptions.saveNow = game->settings.flush;

  const Result<std::unique_ptr<sdl::Backend>> backend = sdl::Backend::create(sdlOptions);
  if (!backend) {
    std::fprintf(stderr, "math-sprint: %s\n", backend.error().c_str());
    return 1;
  }
  const int status = backend.value()->run(game->engine, game->ads);
  game->settings.flush();
  return trace->checked(status);
}

}  // namespace ms::app
