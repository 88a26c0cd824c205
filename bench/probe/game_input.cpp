/*
 * Drives the game's window by running xdotool through the shell. To find where to click, it steps
 * the game's scenes in a headless harness inside the probe until the main menu holds the named
 * object, then maps the middle of its rectangle through the letterbox to window pixels. Clicks and
 * plain key presses block until the command ends; startKey() and finishKey() split that wait, so a
 * started press still has to be finished.
 */
#include "game_input.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include "names/build_list.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/window/letterbox.hpp"
#include "platform/settings/memory_store.hpp"
#include "scenes/game_scenes.hpp"

namespace ms::bench {
namespace {

// The search leaves its match on xdotool's window stack, where the chained commands address it as
// %1; --sync blocks until a visible window has exactly this title.
constexpr const char* kFindWindow = "xdotool search --sync --onlyvisible --name '^Math Sprint$' ";

std::string xdotoolCommand(const std::string& args) {
  return kFindWindow + args + " >/dev/null 2>&1";
}

bool xdotool(const std::string& args) {
  return std::system(xdotoolCommand(args).c_str()) == 0;
}

// Where an object of the main menu sits on the canvas, from the real builder.
std::optional<ui::Rect> menuRect(std::string_view name) {
  settings::MemoryStore store;
  engine::SeededRandom random(1);
  headless::Harness game(gameScenes(), store, random);
  // Gives up after 1800 steps, and clickMenuObject() then returns false without sending a click.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    game.step();
    if (game.engine().activeSceneIndex() == build::kMainMenu) {
      if (const engine::GameObject* o = game.object(name)) return o->rect;
    }
  }
  return std::nullopt;
}

}  // namespace

bool GameInput::clickMenuObject(std::string_view name) const {
  const auto rect = menuRect(name);
  if (!rect) return false;
  const sdl::Letterbox box = sdl::Letterbox::fit(windowW_, windowH_);
  const auto x = static_cast<int>(box.toOutputX(static_cast<float>(rect->x + rect->w / 2)));
  const auto y = static_cast<int>(box.toOutputY(static_cast<float>(rect->y + rect->h / 2)));
  return xdotool("mousemove --sync --window %1 " + std::to_string(x) + " " + std::to_string(y) +
                 " click 1");
}

bool GameInput::key(const std::string& name) const {
  return xdotool("windowfocus --sync %1 key " + name);
}

int GameInput::startKey(const std::string& name) const {
  const std::string command = xdotoolCommand("windowfocus --sync %1 key " + name);
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t pid = -1;
  // posix_spawn takes argv as char* const[] but does not write to it.
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) !=
      0) {
    return -1;
  }
  return pid;
}

bool GameInput::finishKey(int pid) {
  int status = 0;
  // A failed startKey() gives -1, which waitpid() would take to mean any child, so it could reap
  // the game itself.
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ms::bench
