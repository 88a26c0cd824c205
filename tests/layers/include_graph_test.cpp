// The layers of src/: platform <- game (names at its bottom; quiz, menu, audio,
// intro) <- scenes <- app; headless and sdl depend on the engine only. Every
// quoted include in src/ must follow the table below, so a back edge fails.
#include "layers/include_graph.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ms::layers {
namespace {

// Each entry gives a unit's name, its folders and the units it links directly. Indirect links need
// no entry: ms_game_menu gets ms_base through ms_engine. Nested folders go to the longest match,
// so platform/sdl/core belongs to ms_sdl_core and not to ms_sdl. A new folder under src/ needs an
// entry here, since a file that belongs to no unit counts as a violation.
const UnitTable& gameLayers() {
  static const UnitTable table{
      {"ms_base", {{"platform/base"}, {}}},
      {"ms_settings", {{"platform/settings"}, {"ms_base"}}},
      {"ms_progress", {{"platform/progress"}, {}}},
      {"ms_progress_sqlite",
       {{"platform/progress/sqlite"}, {"ms_progress", "ms_base", "ms_settings"}}},
      {"ms_signals", {{"platform/signals"}, {}}},
      {"ms_engine", {{"platform/engine"}, {"ms_base", "ms_settings", "ms_progress"}}},
      {"ms_headless", {{"platform/headless"}, {"ms_engine"}}},
      {"ms_sdl_core", {{"platform/sdl/core"}, {"ms_engine"}}},
      {"ms_sdl_caches", {{"platform/sdl/caches"}, {"ms_sdl_core", "ms_engine"}}},
      {"ms_sdl_audio", {{"platform/sdl/audio"}, {"ms_sdl_core", "ms_engine"}}},
      {"ms_sdl_window", {{"platform/sdl/window"}, {"ms_sdl_caches", "ms_sdl_core", "ms_engine"}}},
      {"ms_sdl_clip", {{"platform/sdl/clip"}, {"ms_sdl_window", "ms_sdl_core", "ms_engine"}}},
      {"ms_sdl",
       {{"platform/sdl"},
        {"ms_sdl_clip", "ms_sdl_window", "ms_sdl_audio", "ms_sdl_caches", "ms_sdl_core",
         "ms_engine", "ms_signals"}}},
      {"ms_sdl_demo", {{"platform/sdl/demo"}, {"ms_sdl"}}},
      {"ms_game_names", {{"names"}, {}}},
      {"ms_game_quiz", {{"quiz"}, {"ms_game_names", "ms_engine"}}},
      {"ms_game_practice", {{"practice"}, {"ms_game_quiz", "ms_game_names", "ms_engine"}}},
      {"ms_game_audio", {{"audio"}, {"ms_game_names", "ms_engine"}}},
      {"ms_game_intro", {{"intro"}, {"ms_game_names", "ms_engine"}}},
      {"ms_game_menu",
       {{"menu"},
        {"ms_game_practice", "ms_game_quiz", "ms_game_intro", "ms_game_names", "ms_engine"}}},
      {"ms_game",
       {{"scenes"},
        {"ms_game_practice", "ms_game_quiz", "ms_game_menu", "ms_game_audio", "ms_game_intro",
         "ms_game_names", "ms_engine"}}},
      {"ms_app",
       {{"app"}, {"ms_game", "ms_headless", "ms_sdl", "ms_progress_sqlite", "ms_signals"}}},
  };
  return table;
}

TEST(Layers, TableIsALayeringWithPlatformBelowGameBelowScenesBelowApp) {
  const UnitTable& table = gameLayers();
  // An empty name means that no cycle was found. Units on a cycle would all reach one another, and
  // none of them could be called the lower one.
  EXPECT_EQ(unitOnCycle(table), "");
  const std::set<std::string> game{
      "ms_game_names", "ms_game_practice", "ms_game_quiz", "ms_game_audio",
      "ms_game_intro", "ms_game_menu",     "ms_game",      "ms_app"};
  // The list is kept by hand beside the table: a platform unit added there is checked here only
  // once it is named here too.
  for (const std::string platform :
       {"ms_base", "ms_settings", "ms_progress", "ms_progress_sqlite", "ms_signals", "ms_engine",
        "ms_headless", "ms_sdl", "ms_sdl_core", "ms_sdl_caches", "ms_sdl_audio", "ms_sdl_window",
        "ms_sdl_clip", "ms_sdl_demo"}) {
    // reachable follows links through other units, so a game unit pulled in at second hand is
    // caught as well.
    for (const auto& used : reachable(table, platform)) {
      EXPECT_FALSE(game.contains(used)) << platform << " reaches the game unit " << used;
    }
  }
  // The back ends stand on the engine, the machine-level pieces beside it and,
  // for SDL, its own sub-libraries, none of which reaches the whole back end.
  const std::set<std::string> sdlParts{"ms_sdl_core", "ms_sdl_caches", "ms_sdl_audio",
                                       "ms_sdl_window", "ms_sdl_clip"};
  // This set is held against direct links only. ms_base is left out, so a back end that links it
  // directly fails here, although both already reach it through ms_engine.
  const std::set<std::string> belowBackEnds{"ms_engine", "ms_settings", "ms_progress",
                                            "ms_signals"};
  for (const std::string backEnd : {"ms_headless", "ms_sdl"}) {
    for (const auto& used : table.at(backEnd).uses) {
      // The SDL parts count only for ms_sdl: ms_headless linking ms_sdl_core would fail.
      EXPECT_TRUE(belowBackEnds.contains(used) || (backEnd == "ms_sdl" && sdlParts.contains(used)))
          << backEnd << " uses " << used;
    }
  }
  // Here the whole reach counts. ms_sdl_clip reaches the window, caches and core units and the
  // engine, but the signals come in only at ms_sdl, above the parts.
  for (const auto& part : sdlParts) {
    EXPECT_FALSE(reachable(table, part).contains("ms_sdl")) << part << " reaches the back end";
    EXPECT_FALSE(reachable(table, part).contains("ms_signals")) << part << " hears the signals";
  }
  // These two are the floors of the platform and of the game. With no links, their files may
  // include only from their own folder.
  EXPECT_TRUE(table.at("ms_base").uses.empty());
  EXPECT_TRUE(table.at("ms_game_names").uses.empty());
  // The scenes put these units together, so a link from one of them back to ms_game would close a
  // cycle.
  for (const std::string unit : {"ms_game_names", "ms_game_practice", "ms_game_quiz",
                                 "ms_game_audio", "ms_game_intro", "ms_game_menu"}) {
    EXPECT_FALSE(reachable(table, unit).contains("ms_game")) << unit << " reaches the scenes";
  }
  EXPECT_FALSE(reachable(table, "ms_game").contains("ms_app"));
}

TEST(Layers, EveryIncludeInSrcFollowsTheTable) {
  const auto includes = scanIncludes(std::filesystem::path(MS_SOURCE_DIR) / "src");
  // The scan itself must see the tree: one include known to be there.
  bool seen = false;
  // A scan that found no files would give no violations and pass, so one real include has to turn
  // up first. If that include is ever moved or dropped, name another one here.
  for (const auto& inc : includes) {
    seen = seen || (inc.file == "quiz/quiz_controller.cpp" && inc.target == "names/build_list.hpp");
  }
  ASSERT_TRUE(seen) << "the scan of src/ missed quiz/quiz_controller.cpp";
  // Each message becomes its own failure, so one run lists every forbidden include and not just
  // the first.
  for (const auto& message : violations(gameLayers(), includes)) ADD_FAILURE() << message;
}

// Both paths are relative to src/: file holds the include and target is the quoted path. They are
// handed to violations as plain text, without a scan of the disk.
struct EdgeCase {
  std::string file;
  std::string target;
  bool allowed;
};

// Each case runs as a test of its own, so a wrong verdict on one does not hide the others.
class LayerCheck : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(LayerCheck, JudgesOneInclude) {
  const EdgeCase& c = GetParam();
  // The line number 7 is made up. It has to come back in the message, as in "src/quiz/bar.cpp:7:
  // ", which shows that the file and line are passed through.
  const auto found = violations(gameLayers(), {{c.file, 7, c.target}});
  if (c.allowed) {
    // found.front() is evaluated only when the expectation fails, and then the list has an entry.
    // On success the empty list is not touched.
    EXPECT_TRUE(found.empty()) << found.front();
  } else {
    // This has to be an ASSERT: front() on an empty list is undefined, so the test must stop here
    // when nothing was found.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.front().starts_with("src/" + c.file + ":7: ")) << found.front();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Includes, LayerCheck,
    ::testing::Values(
        // Own folder, a linked unit, and one reached through a linked unit.
        EdgeCase{"quiz/bar.cpp", "quiz/bar.hpp", true},
        EdgeCase{"menu/loader.cpp", "quiz/quiz_controller.hpp", true},
        EdgeCase{"menu/score.cpp", "intro/ad_manager.hpp", true},
        EdgeCase{"intro/video_controller.cpp", "names/build_list.hpp", true},
        EdgeCase{"app/run_window.cpp", "platform/settings/file_store.hpp", true},
        EdgeCase{"platform/sdl/demo/sdl_demo.cpp", "platform/sdl/backend.hpp", true},
        EdgeCase{"platform/sdl/window/painter.cpp", "platform/engine/ui/look.hpp", true},
        EdgeCase{"platform/sdl/window/painter.cpp", "platform/sdl/caches/face_raster.hpp", true},
        EdgeCase{"platform/sdl/clip/clip_player.cpp", "platform/sdl/window/painter.hpp", true},
        EdgeCase{"platform/sdl/scene_drawer.cpp", "platform/sdl/core/sdl_error.hpp", true},
        EdgeCase{"app/run_headless.cpp", "platform/signals/stop_signals.hpp", true},
        EdgeCase{"platform/sdl/backend.cpp", "platform/signals/stop_signals.hpp", true},
        EdgeCase{"app/options.cpp", "platform/base/result.hpp", true},
        // Back edges and side edges.
        EdgeCase{"menu/loader.cpp", "scenes/scene_kit.hpp", false},
        EdgeCase{"intro/video_controller.cpp", "menu/loader.hpp", false},
        EdgeCase{"quiz/bar.cpp", "audio/music.hpp", false},
        EdgeCase{"names/build_list.hpp", "quiz/bar.hpp", false},
        EdgeCase{"scenes/quiz_scene.cpp", "app/options.hpp", false},
        EdgeCase{"platform/engine/engine.cpp", "quiz/bar.hpp", false},
        EdgeCase{"platform/engine/engine.cpp", "platform/sdl/window/window.hpp", false},
        EdgeCase{"platform/sdl/window/window.cpp", "platform/headless/harness.hpp", false},
        // Inside the SDL back end, no include runs back up its sub-libraries.
        EdgeCase{"platform/sdl/core/png_file.cpp", "platform/sdl/window/painter.hpp", false},
        EdgeCase{"platform/sdl/caches/image_cache.cpp", "platform/sdl/scene_drawer.hpp", false},
        EdgeCase{"platform/sdl/audio/mixer_audio.cpp", "platform/sdl/clip/clip_player.hpp", false},
        EdgeCase{"platform/sdl/window/painter.cpp", "platform/sdl/clip/clip_player.hpp", false},
        EdgeCase{"platform/sdl/window/frame_loop.cpp", "platform/sdl/backend.hpp", false},
        EdgeCase{"platform/headless/harness.cpp", "names/settings_keys.hpp", false},
        EdgeCase{"platform/sdl/window/painter.cpp", "platform/sdl/demo/demo_scene.hpp", false},
        EdgeCase{"quiz/quiz_state.hpp", "platform/progress/journal.hpp", true},
        EdgeCase{"quiz/finished_quiz.hpp", "platform/progress/journal.hpp", true},
        EdgeCase{"platform/progress/journal.hpp", "quiz/finished_quiz.hpp", false},
        EdgeCase{"menu/score.cpp", "platform/progress/sqlite/sqlite_journal.hpp", false},
        EdgeCase{"platform/base/result.hpp", "platform/settings/printable.hpp", false},
        // Signals reach the frame loops, never the engine or the game.
        EdgeCase{"platform/engine/engine.cpp", "platform/signals/stop_signals.hpp", false},
        EdgeCase{"quiz/quiz_controller.cpp", "platform/signals/stop_signals.hpp", false},
        // Paths the table does not know.
        EdgeCase{"progress/journal.cpp", "platform/engine/engine.hpp", false},
        EdgeCase{"quiz/bar.cpp", "bar.hpp", false}));

}  // namespace
}  // namespace ms::layers
