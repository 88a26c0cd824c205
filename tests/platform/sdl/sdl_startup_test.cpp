// Opening and closing the real back end: a missing font, no display, and the
// window's close going through the engine's quit step.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "support/temp_folder.hpp"
#include "window_run.hpp"

namespace ms::sdl::e2e {
namespace {

namespace fs = std::filesystem;

TEST(SdlStartupTest, AMissingFontFailsWithAMessageNamingIt) {
  testsupport::TempFolder dir("ms-sdl");
  fs::create_directory_symlink(kAssets / "images", dir.path() / "images");
  Options options = testOptions();
  options.assetsDir = dir.path();
  const auto backend = Backend::create(options);
  EXPECT_FALSE(backend);
  const std::string& error = backend.error();
  EXPECT_NE(error.find("font"), std::string::npos) << error;
  EXPECT_NE(error.find((dir.path() / "fonts" / "SprintSans-Bold.ttf").string()), std::string::npos)
      << error;
}

TEST(SdlStartupTest, NoDisplayFailsWithSdlsReason) {
  const std::string display = std::getenv("DISPLAY");
  setenv("DISPLAY", ":9999", 1);  // no server there
  const auto backend = Backend::create(testOptions());
  setenv("DISPLAY", display.c_str(), 1);
  EXPECT_FALSE(backend);
  const std::string& error = backend.error();
  EXPECT_NE(error.find("window"), std::string::npos) << error;
  EXPECT_GT(error.find(": "), 0u) << error;
}

// Quit as the window manager's close button does: SDL turns it (and SIGTERM)
// into its quit event.
class QuitWatcher final : public engine::Component {
 public:
  explicit QuitWatcher(bool& quit) : quit_(quit) {}

 private:
  void onQuit() override { quit_ = true; }
  bool& quit_;
};

TEST(SdlStartupTest, ClosingQuitsThroughTheEngineSoTheStoreIsSaved) {
  WindowRun w;
  bool quitStep = false;
  ASSERT_TRUE(w.open(testOptions(), [&](engine::Engine& e) {
    e.createObject("Watcher").addComponent<QuitWatcher>(quitStep);
    addScript(e, {{10, [](engine::Engine& en) {
                     en.settings().write("music", 1);
                     std::raise(SIGTERM);
                   }}});
  })) << w.error;
  EXPECT_EQ(w.run(), 0);
  EXPECT_TRUE(quitStep);
  EXPECT_TRUE(w.engine->quitting());
  EXPECT_EQ(w.store.saveCount(), 1u);
  EXPECT_LT(w.backend->stats().frames, 100);
}

}  // namespace
}  // namespace ms::sdl::e2e
