/*
 * Runs the game as a child process and lets a test follow it through the trace file it writes.
 * Input goes to the real window, and what came of it is read back as trace events. Waiting calls
 * poll the trace until a Match is found, and fail with a diagnosis when time runs out or the game
 * ends. They share one cursor into the event list: await and awaitAll move it past what they
 * found, so successive waits follow the order of the trace, while the other queries leave it
 * alone.
 */
#include "e2e/game.hpp"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "e2e/layout.hpp"

namespace ms::e2e {

// A non-empty MS_E2E_SCREENSHOTS wins over the folder set at build time; an empty one counts as
// not set.
fs::path screenshotFolder() {
  const char* env = std::getenv("MS_E2E_SCREENSHOTS");
  fs::path dir = env && *env ? fs::path(env) : fs::path(MS_SCREENSHOT_DIR);
  fs::create_directories(dir);
  return dir;
}

// Each of these builders pairs a test with the words a failed wait reports. The lambdas capture by
// value, so a Match may outlive the arguments it was made from.
Match scene(std::string name) {
  return {"scene " + name,
          [name](const TraceEvent& e) { return e.event == "scene" && e.name == name; }};
}

Match text(std::string object, std::string value) {
  return {"text of " + object + " = \"" + value + "\"", [object, value](const TraceEvent& e) {
            return e.event == "text" && e.object == object && e.text == value;
          }};
}

// Matches the event of being shown, not the present state: an object shown before the cursor and
// still visible is not found by a new await.
Match shown(std::string object) {
  return {"shown " + object,
          [object](const TraceEvent& e) { return e.event == "shown" && e.object == object; }};
}

Match hidden(std::string object) {
  return {"hidden " + object,
          [object](const TraceEvent& e) { return e.event == "hidden" && e.object == object; }};
}

Match press(std::string object) {
  return {"press on " + object,
          [object](const TraceEvent& e) { return e.event == "press" && e.object == object; }};
}

Match sound(std::string object, std::string action) {
  return {"sound " + object + " " + action, [object, action](const TraceEvent& e) {
            return e.event == "sound" && e.object == object && e.action == action;
          }};
}

Match drawn() {
  return {"a drawn frame", [](const TraceEvent& e) { return e.event == "frame"; }};
}

Match paused() {
  return {"paused", [](const TraceEvent& e) { return e.event == "paused"; }};
}

Match resumed() {
  return {"resumed", [](const TraceEvent& e) { return e.event == "resumed"; }};
}

Match quitting() {
  return {"quit", [](const TraceEvent& e) { return e.event == "quit"; }};
}

namespace {

// Counts the games started by this test program, so two games sharing a run folder write to
// different files: game-1, then game-2.
int runNumber = 0;

// Sounds, presses, log lines and the time scale draw nothing.
bool changesThePicture(const TraceEvent& e) {
  // A kind of event that alters the drawing must be listed here, or screenshot() may accept a
  // frame drawn before it.
  return e.event == "scene" || e.event == "text" || e.event == "shown" || e.event == "hidden";
}

}  // namespace

Game::Game(const fs::path& dataDir, const fs::path& runDir, GameSetup setup)
    : runDir_(runDir),
      traceFile_(runDir / ("game-" + std::to_string(++runNumber) + ".trace.jsonl")),
      trace_(traceFile_) {
  std::vector<std::string> args{"--window",
                                "540x960",
                                "--data-dir",
                                dataDir.string(),
                                "--trace",
                                traceFile_.string(),
                                "--exit-after-frames",
                                "9000"};  // a safety net: two and a half minutes at 60 Hz
  args.insert(args.end(), setup.extraArgs.begin(), setup.extraArgs.end());
  holdServerOpen();
  // The initializer list has already raised runNumber, so it is only read here and the stem
  // matches the trace file's name.
  const fs::path stem = runDir / ("game-" + std::to_string(runNumber));
  startedAt_ = std::chrono::steady_clock::now();
  process_ = std::make_unique<GameProcess>(setup.binary, args, stem, setup.workDir);
}

// Every call reads on in the trace first, which may add events. Keep an index or a copy across
// calls, not a reference to an element.
const std::vector<TraceEvent>& Game::events() {
  trace_.poll();
  return trace_.events();
}

std::optional<std::size_t> Game::find(const Match& m, std::size_t from) {
  const auto& all = events();
  for (std::size_t i = from; i < all.size(); ++i) {
    if (m.test(all[i])) return i;
  }
  return std::nullopt;
}

// Tests the condition before looking at the clock or the process, so something already true
// succeeds even with no time left. Failure is a std::runtime_error, which ends the test that does
// not catch it.
void Game::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                     const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (done()) return;
    const bool over = std::chrono::steady_clock::now() >= deadline;
    if (over || !process_->running()) {
      if (done()) return;  // the game's last lines, written as it ended
      throw std::runtime_error("waited in vain for " + what +
                               (over ? " (timed out)" : " (the game ended)") + "\n" + diagnosis());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Events skipped on the way to the match are used up too: a match at index 7 sets the cursor to 8,
// and an event at 5 can then be reached only through seenSince or textNow.
TraceEvent Game::await(const Match& m, std::chrono::milliseconds timeout) {
  std::optional<std::size_t> at;
  waitUntil([&] { return (at = find(m, cursor_)).has_value(); }, timeout, m.what);
  cursor_ = *at + 1;
  return events()[*at];
}

// The matches may come in any order, since each is searched from the same cursor. One event can
// satisfy two equal matches.
std::vector<TraceEvent> Game::awaitAll(const std::vector<Match>& ms,
                                       std::chrono::milliseconds timeout) {
  std::vector<std::optional<std::size_t>> at(ms.size());
  std::string what;
  for (const Match& m : ms) what += (what.empty() ? "" : ", ") + m.what;
  waitUntil(
      [&] {
        bool all = true;
        for (std::size_t i = 0; i < ms.size(); ++i) {
          // An index once found is kept, so later polls search only for what is still missing.
          if (!at[i]) at[i] = find(ms[i], cursor_);
          all = all && at[i].has_value();
        }
        return all;
      },
      timeout, "all of: " + what);
  std::vector<TraceEvent> found;
  std::size_t last = cursor_;
  // Results follow the order of the request, not of the trace. Finds at 12 and 9 leave the cursor
  // at 13, past the later one.
  for (const auto& i : at) {
    found.push_back(events()[*i]);
    last = std::max(last, *i + 1);
  }
  cursor_ = last;
  return found;
}

// Leaves the cursor where it was, so events before that frame can still be awaited.
void Game::awaitFrameAfter(long frame) {
  const Match later{"a frame after #" + std::to_string(frame),
                    [frame](const TraceEvent& e) { return e.event == "frame" && e.frame > frame; }};
  waitUntil([&] { return find(later, cursor_).has_value(); }, kPatience, later.what);
}

// Looks once without waiting, so a test for something that must not happen has to let the time
// pass first.
bool Game::seenSince(std::size_t from, const Match& m) {
  return find(m, from).has_value();
}

// The last text event of the object wins, wherever the cursor is. The result is empty if there was
// none.
std::string Game::textNow(std::string_view object) {
  std::string value;
  for (const TraceEvent& e : events()) {
    if (e.event == "text" && e.object == object) value = e.text;
  }
  return value;
}

// The window is looked up on first use and then kept; that first call may wait up to kPatience.
GameWindow& Game::window() {
  if (!window_) {
    window_ = GameWindow::find(process_->pid(), kPatience);
    if (!window_) throw std::runtime_error("the game's window never showed\n" + diagnosis());
  }
  return *window_;
}

void Game::settle() {
  // The game's settle time is 250 ms from the end of the drawing of the
  // screen's first frame; the reader sees that frame's line at the earliest
  // then (a busy machine can take long over that drawing).
  constexpr auto kSettle = std::chrono::milliseconds(300);
  bool opened = false;
  std::chrono::steady_clock::time_point drawnAt;
  waitUntil(
      [&] {
        const auto& all = events();
        std::optional<std::chrono::steady_clock::time_point> firstDrawn;
        // Walking backwards, each earlier frame overwrites firstDrawn until the latest scene event
        // is met. For scene, frame A, frame B this leaves A, the screen's first frame. A scene
        // with no frame after it keeps the wait going.
        for (auto e = all.rbegin(); e != all.rend(); ++e) {
          if (e->event == "frame") firstDrawn = e->seenAt;
          if (e->event != "scene") continue;
          opened = true;
          if (firstDrawn) drawnAt = *firstDrawn;
          return firstDrawn.has_value();
        }
        return true;  // no screen yet: nothing to wait out
      },
      kPatience, "the first frame of the screen drawn");
  // Sleeps only for what remains: 100 ms after the first frame was seen that is 200 ms, and after
  // 300 ms nothing.
  if (opened) std::this_thread::sleep_until(drawnAt + kSettle);
}

std::chrono::steady_clock::time_point Game::tap(std::string_view sceneName,
                                                std::string_view object) {
  settle();
  const ui::Rect place = placeOf(sceneName, object);
  GameWindow& w = window();
  // Taken after settling and finding the window, so a caller timing from the returned moment does
  // not count those waits.
  const auto sent = std::chrono::steady_clock::now();
  w.tap(place);
  await(press(std::string(object)));
  return sent;
}

Picture Game::screenshot(const std::string& name) {
  // A frame drawn after the last change the trace told of: what it said is on
  // screen. A still menu draws no more frames, so no later frame is awaited.
  waitUntil(
      [&] {
        const auto& all = events();
        // Whichever comes last decides: a frame means the picture is up to date, a change means it
        // is still to be drawn. Presses and sounds are passed over.
        for (auto e = all.rbegin(); e != all.rend(); ++e) {
          if (e->event == "frame") return true;
          if (changesThePicture(*e)) return false;
        }
        return false;
      },
      kPatience, "a frame drawn after the last change");
  // The X server takes the presented frame a moment after the game hands it over.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return window().capture(screenshotFolder() / (name + ".png"), runDir_);
}

std::string Game::diagnosis() {
  std::ostringstream out;
  const auto& all = events();
  std::vector<const TraceEvent*> told;  // drawn frames left out: they would fill the tail
  for (const TraceEvent& e : all) {
    if (e.event != "frame") told.push_back(&e);
  }
  out << "last trace events (" << all.size() << " in all, the last at frame #"
      << (all.empty() ? 0 : all.back().frame) << "):\n";
  // Shows at most the last 25: with 40 events it starts at 15. The size is compared first because
  // the unsigned subtraction would wrap round for a shorter list.
  for (std::size_t i = told.size() > 25 ? told.size() - 25 : 0; i < told.size(); ++i) {
    const TraceEvent& e = *told[i];
    out << "  #" << e.frame << " " << e.event << " " << e.name << e.object << " " << e.text
        << e.action << "\n";
  }
  out << "game's error output:\n" << process_->errorOutput();
  return out.str();
}

}  // namespace ms::e2e
