/*
 * Drives the game's window from outside by running xdotool and ImageMagick as shell commands. They
 * go through runTool, which turns a failing command into an exception, so a test cannot run on
 * after a click that was never sent. GameWindow::find reads the window's id and size once. The
 * pointer methods later map canvas rectangles to window pixels with that stored size, so their aim
 * holds only while the window keeps it.
 */
#include "e2e/x_window.hpp"

#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace ms::e2e {

// The command reaches the shell as it stands, so callers quote their own paths. Error output is
// merged into the result, which puts the tool's own words into the exception.
std::string runTool(const std::string& command) {
  // `timeout` so a tool waiting on a window that never comes cannot hang the test.
  const std::string line = "timeout 20 " + command + " 2>&1";
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run: " + command);
  std::string out;
  std::array<char, 512> buf{};
  while (const std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  // Only pclose gives the exit status. timeout exits with 124 when it stops a tool, so a tool that
  // hangs is reported like one that fails.
  const int status = pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("failed: " + command + "\n" + out);
  }
  return out;
}

// The deadline is checked only between rounds, and one round may last as long as runTool allows,
// so the wait can overrun the timeout.
std::optional<GameWindow> GameWindow::find(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const std::string search = "xdotool search --all --onlyvisible --pid " + std::to_string(pid) +
                             " --name '^Math Sprint$' getwindowgeometry --shell";
  while (std::chrono::steady_clock::now() < deadline) {
    std::string out;
    try {
      out = runTool(search);
    } catch (const std::runtime_error&) {
      // Not mapped yet: xdotool fails when it finds nothing.
    }
    // After a failed search the text is empty, so id stays 0 and the loop tries again. WIDTH=450
    // loses its first six characters and gives 450.
    std::istringstream lines(out);
    unsigned long id = 0;
    int w = 0, h = 0;
    for (std::string l; std::getline(lines, l);) {
      if (l.rfind("WINDOW=", 0) == 0) id = std::stoul(l.substr(7));
      if (l.rfind("WIDTH=", 0) == 0) w = std::stoi(l.substr(6));
      if (l.rfind("HEIGHT=", 0) == 0) h = std::stoi(l.substr(7));
    }
    if (id != 0 && w > 0 && h > 0) return GameWindow(id, w, h);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

void GameWindow::tap(const ui::Rect& r) const {
  const CanvasFit fit = CanvasFit::of(width_, height_);
  // Dividing by 2.0 keeps the half of an odd size: x 10 and w 5 give 12.5 before the fit.
  const int x = fit.x(r.x + r.w / 2.0), y = fit.y(r.y + r.h / 2.0);
  // No --sync: it waits for the pointer to move, for seconds when it is there
  // already. The motion and the click go in order on one connection anyway.
  runTool("xdotool mousemove --window " + id() + " " + std::to_string(x) + " " + std::to_string(y) +
          " click 1");
}

// Both clicks come from one xdotool run, so starting a second process adds nothing to the gap.
void GameWindow::doubleTap(const ui::Rect& r, int gapMs) const {
  const CanvasFit fit = CanvasFit::of(width_, height_);
  const int x = fit.x(r.x + r.w / 2.0), y = fit.y(r.y + r.h / 2.0);
  runTool("xdotool mousemove --window " + id() + " " + std::to_string(x) + " " + std::to_string(y) +
          " click --repeat 2 --delay " + std::to_string(gapMs) + " 1");
}

// The button stays down after xdotool exits, until buttonUp is called.
void GameWindow::buttonDown(const ui::Rect& r) const {
  const CanvasFit fit = CanvasFit::of(width_, height_);
  const int x = fit.x(r.x + r.w / 2.0), y = fit.y(r.y + r.h / 2.0);
  runTool("xdotool mousemove --window " + id() + " " + std::to_string(x) + " " + std::to_string(y) +
          " mousedown 1");
}

void GameWindow::buttonUp() const {
  runTool("xdotool mouseup 1");
}

// XTEST keys go to whichever window has the focus, so the focus must have arrived before the key
// is sent.
void GameWindow::key(std::string_view keysym) const {
  runTool("xdotool windowfocus --sync " + id() + " key " + std::string(keysym));
}

void GameWindow::keyDown(std::string_view keysym) const {
  runTool("xdotool windowfocus --sync " + id() + " keydown " + std::string(keysym));
}

void GameWindow::keyUp(std::string_view keysym) const {
  runTool("xdotool keyup " + std::string(keysym));
}

void GameWindow::minimise() const {
  runTool("xdotool windowminimize " + id());
}

void GameWindow::restore() const {
  runTool("xdotool windowactivate " + id());
}

void GameWindow::close() const {
  if (!sendDeleteWindow(id_)) throw std::runtime_error("cannot send WM_DELETE_WINDOW");
}

// The PNG is converted from the same PPM that is read back, so the saved picture and the returned
// one come from a single capture.
Picture GameWindow::capture(const std::filesystem::path& png,
                            const std::filesystem::path& scratch) const {
  const std::filesystem::path ppm = scratch / (png.stem().string() + ".ppm");
  runTool("import -window " + id() + " -depth 8 ppm:'" + ppm.string() + "'");
  runTool("convert '" + ppm.string() + "' png:'" + png.string() + "'");
  auto picture = readPpm(ppm);
  if (!picture) throw std::runtime_error("cannot read the screenshot " + ppm.string());
  return std::move(*picture);
}

}  // namespace ms::e2e
