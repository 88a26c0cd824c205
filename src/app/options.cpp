/*
 * Turns the command line into an Options value and holds the usage text. parseOptions walks the
 * arguments once from left to right, and the first one it cannot accept ends the walk with an
 * error sentence. The rule that joins two options, and the environment variable, are applied after
 * the walk. Nothing is acted on here: help and version only set flags for the caller.
 */
#include "app/options.hpp"

#include <charconv>
#include <cstdlib>

namespace ms::app {
namespace {

template <class T>
bool parseNumber(const std::string& s, T& out, T min) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be the number: 12a stops at the a and is refused, as are an empty text and
  // a number too large for T. out is written only on success.
  if (ec != std::errc() || end != s.data() + s.size() || v < min) return false;
  out = v;
  return true;
}

bool parseWindow(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  // 540x960 splits at index 3 into 540 and 960. 540x960x2 splits there too, and 960x2 then fails
  // as a number. w may already be set when the height is refused, but parseOptions then returns an
  // error instead of the options.
  return parseNumber(s.substr(0, x), w, 100) && parseNumber(s.substr(x + 1), h, 100);
}

}  // namespace

std::string usage() {
  return "Usage: math-sprint [options]\n"
         "An arithmetic quiz game for children.\n\n"
         "  --window WxH           window size in pixels (default 540x960 or fit the screen)\n"
         "  --fullscreen           fill the screen\n"
         "  --renderer software    use SDL's software renderer\n"
         "  --no-audio             play silently\n"
         "  --data-dir DIR         keep the settings file and the progress book in DIR\n"
         "  --assets DIR           load the game's assets from DIR\n"
         "  --trace FILE           write what the player sees change to FILE (JSON Lines)\n"
         "  --debug-log            print the game's debug log\n"
         "  --exit-after-frames N  quit after N frames\n"
         "  --headless             run without a window (with --autoplay)\n"
         "  --autoplay N           let a bot play N quizzes, then print a summary\n"
         "  --seed S               seed of the game's and the bot's random draws\n"
         "  --progress             print the progress book's summary (no window)\n"
         "  --export-progress FILE  write every recorded question to FILE as CSV (no window)\n"
         "  --child NAME           play as this child of the family (with --progress or\n"
         "                         --export-progress: that child's progress only)\n"
         "  --help, --version\n";
}

Result<Options> parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and steps i past it, so the loop does not read
    // it as an option. A value beginning with dashes is taken as it is.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--no-audio") {
      o.noAudio = true;
    } else if (a == "--debug-log") {
      o.debugLog = true;
    } else if (a == "--autoplay") {
      if (!value(v) || !parseNumber(v, o.autoplay, 1))
        return fail("--autoplay needs a number of quizzes, at least 1");
    } else if (a == "--seed") {
      // The seed is unsigned and from_chars takes no minus sign for such a type, so -1 is refused
      // there and not by the minimum of 0.
      if (!value(v) || !parseNumber(v, o.seed, std::uint64_t{0}))
        return fail("--seed needs a whole number");
    } else if (a == "--exit-after-frames") {
      if (!value(v) || !parseNumber(v, o.exitAfterFrames, 1L))
        return fail("--exit-after-frames needs a number of frames, at least 1");
    } else if (a == "--window") {
      if (!value(v) || !parseWindow(v, o.windowW, o.windowH))
        return fail("--window needs a size such as 540x960 (each at least 100)");
    } else if (a == "--renderer") {
      if (!value(v) || (v != "software" && v != "default"))
        return fail("--renderer takes 'software' or 'default'");
      o.softwareRenderer = v == "software";
    } else if (a == "--trace") {
      // An empty name is refused because an empty traceFile means that no trace was asked for.
      if (!value(o.traceFile) || o.traceFile.empty()) return fail("--trace needs a file name");
    } else if (a == "--progress") {
      o.progressSummary = true;
    } else if (a == "--export-progress") {
      if (!value(o.exportProgress) || o.exportProgress.empty())
        return fail("--export-progress needs a file name");
    } else if (a == "--child") {
      if (!value(o.child) || o.child.empty()) return fail("--child needs a child's name");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--assets") {
      if (!value(o.assetsDir) || o.assetsDir.empty()) return fail("--assets needs a folder");
    } else {
      return fail("unknown option '" + a + "' (try --help)");
    }
  }
  // Checked after the loop so that --autoplay and --headless may come in either order.
  if (o.autoplay > 0 && !o.headless) return fail("--autoplay runs headless: add --headless");
  // The variable can only switch the log on: unset, empty or 0 leaves the choice made by
  // --debug-log.
  if (const char* env = std::getenv("MATH_SPRINT_DEBUG_LOG");
      env && *env && std::string(env) != "0") {
    o.debugLog = true;
  }
  return o;
}

}  // namespace ms::app
