// However the game is ended from outside, what it holds in memory is saved as
// at a normal quit: SIGTERM and SIGINT (a service manager, Ctrl+C), SIGHUP
// (the terminal or the session closed) and the X server going away under it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "e2e/game.hpp"
#include "e2e/quiz_kit.hpp"
#include "platform/settings/settings_format.hpp"
#include "platform/settings/settings_test_support.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"
#include "support/xvfb_server.hpp"

namespace ms::e2e {
namespace {

// An X server of the test's own, so it can be stopped under the game; the
// game and the clicks go to it while it lives.
class PrivateXServer {
 public:
  PrivateXServer() {
    const char* previous = std::getenv("DISPLAY");
    previous_ = previous ? previous : "";
    if (server_.running()) setenv("DISPLAY", server_.display().c_str(), 1);
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  ~PrivateXServer() {
    stop();
    setenv("DISPLAY", previous_.c_str(), 1);
  }
  bool running() const { return server_.running(); }
  void stop() { server_.stop(SIGKILL); }

 private:
  testsupport::XvfbServer server_;
  std::string previous_;
};

struct Ending {
  const char* name;
  int signal;  // 0: the X server goes away
  int status;  // the game's exit status
};

void PrintTo(const Ending& e, std::ostream* os) {
  *os << e.name;
}

class ExitSaveE2e : public ::testing::TestWithParam<Ending> {};

TEST_P(ExitSaveE2e, KeepsTheChoicesMadeSinceTheLastSave) {
  const Ending& ending = GetParam();
  std::optional<PrivateXServer> server;
  if (ending.signal == 0) {
    server.emplace();
    ASSERT_TRUE(server->running()) << "cannot start an X server of the test's own";
  }
  testsupport::TempFolder dir("ms-e2e");
  const fs::path data = dir.path() / "data";
  Game game(data, dir.path());
  awaitMainMenu(game);
  // The menu saves every frame; a quiz keeps its level in memory until the
  // game quits.
  game.tap("MainMenu", "hard");
  game.awaitAll({shown("play3_plus"), hidden("play1_plus")});
  game.tap("MainMenu", "play3_plus");
  game.awaitFrameAfter(game.await(scene("Play3")).frame);

  if (ending.signal != 0) {
    game.process().sendSignal(ending.signal);
  } else {
    server->stop();
  }
  EXPECT_EQ(game.process().waitForExit(std::chrono::seconds(20)), ending.status)
      << game.diagnosis();
  const std::string file = testsupport::readBytes(data / "settings.txt");
  const auto values = settings::parseSettings(file).values;
  const auto valueOf = [&](const char* key) { return values.count(key) ? values.at(key) : 0; };
  EXPECT_EQ(valueOf("btn_Hard"), 1) << file;
  EXPECT_EQ(valueOf("plus"), 3) << "the quiz's level was lost\n" << file;
  EXPECT_EQ(valueOf("Canvas"), 1) << file;
}

INSTANTIATE_TEST_SUITE_P(Endings, ExitSaveE2e,
                         ::testing::Values(Ending{"Sigterm", SIGTERM, 0},
                                           Ending{"Sigint", SIGINT, 0}, Ending{"Sighup", SIGHUP, 0},
                                           Ending{"DisplayGone", 0, 1}),
                         [](const ::testing::TestParamInfo<Ending>& e) {
                           return std::string(e.param.name);
                         });

}  // namespace
}  // namespace ms::e2e
