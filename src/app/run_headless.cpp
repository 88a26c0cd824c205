#include <cstdio>
#include <memory>

#include "app/autoplay.hpp"
#include "app/data_folder.hpp"
#include "app/engine_setup.hpp"
#include "app/family_start.hpp"
#include "app/game_keys.hpp"
#include "app/language.hpp"
#include "app/progress_book.hpp"
#include "app/runners.hpp"
#include "platform/settings/file_store.hpp"
#include "platform/settings/memory_store.hpp"
#include "platform/signals/stop_signals.hpp"
#include "scenes/game_scenes.hpp"

namespace ms::app {

int runHeadless(const Options& options) {
  if (options.autoplay <= 0) {
    std::fprintf(stderr, "math-sprint: --headless needs --autoplay N (the bot plays N quizzes)\n");
    return 2;
  }
  // From the start: a stop that comes while the files open ends the game at its first frame.
  signals::catchStopSignals();
  if (!options.dataDir.empty()) {
    makePrivateFolders(options.dataDir);  // as private as the game's own folder
  }
  // The bot's quizzes are kept like a child's: in the data folder's book, or
  // in memory; the book names the child whose settings are used.
  const auto book = openProgressBook(options.dataDir);
  const Result<std::int64_t> child = startingChild(*book, options.child);
  if (!child) {
    std::fprintf(stderr, "math-sprint: %s\n", child.error().c_str());
    return 2;
  }
  book->useChild(child.value());
  settings::ChildStores store(
      [&options](std::int64_t id) -> settings::ChildStore {
        if (options.dataDir.empty()) return {std::make_unique<settings::MemoryStore>(), {}};
        return openChildFile(options.dataDir, id, printWarning);
      },
      child.value());
  engine::SeededRandom random(options.seed);
  // No pictures or sounds are drawn or played here, but the texts are the
  // player's language, as in a window.
  const auto language = loadPlayerLanguage(findAssets(options.assetsDir, nullptr));
  headless::Harness harness(gameScenes(), store, random, book.get(), &store);
  harness.engine().setTranslator(language.translator());
  const Result<TraceWriting> trace = applyLogAndTrace(harness.engine(), options);
  if (!trace) {
    std::fprintf(stderr, "math-sprint: %s\n", trace.error().c_str());
    return 1;
  }
  Autoplay bot(harness, options.seed);
  // Generous: a quiz takes at most ten questions of 11 s each plus the menus.
  // A bot that needs more is stuck.
  const long stuckAfter = 60L * 300 * options.autoplay + 60L * 60;
  const bool framesAsked = options.exitAfterFrames > 0 && options.exitAfterFrames < stuckAfter;
  const long frameLimit = framesAsked ? options.exitAfterFrames : stuckAfter;
  // A stop signal ends the game as quitting does: the bot quits, the engine
  // saves, and the store and the book close as this function returns.
  const AutoplaySummary summary =
      bot.play(options.autoplay, frameLimit, [] { return signals::stopSignal() != 0; });
  std::printf("%s\n", summary.line().c_str());
  const bool endedOnRequest = summary.stopped || (framesAsked && summary.frames >= frameLimit);
  if ((summary.quizzes != options.autoplay && !endedOnRequest) || summary.badScores != 0) {
    std::fprintf(stderr, "math-sprint: autoplay did not finish cleanly\n");
    return 1;
  }
  return trace->checked(0);
}

}  // namespace ms::app
