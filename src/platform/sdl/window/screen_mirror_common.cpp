/*
 * Writes the screen's targets as JSON for the page and passes the page's presses on to the engine.
 * mirrorJson() builds one object per target from the helpers here, and each object carries the
 * index and generation that make up the id press() and hold() take. A hold lasts until release()
 * lifts the pointer.
 */
#include <cstdio>

#include "platform/engine/engine.hpp"
#include "platform/sdl/window/screen_mirror.hpp"

namespace ms::sdl {
namespace {

void appendString(std::string& out, std::string_view s) {
  out += '"';
  for (const char c : s) {
    // Unsigned, because bytes of UTF-8 text can be negative as plain char and would then pass for
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void appendFraction(std::string& out, const char* key, float value) {
  char number[48];
  std::snprintf(number, sizeof number, ",\"%s\":%.5f", key, static_cast<double>(value));
  out += number;
}

const char* pressedText(engine::Pressed pressed) {
  switch (pressed) {
    case engine::Pressed::On:
      return "true";
    case engine::Pressed::Off:
      return "false";
    case engine::Pressed::NotASwitch:
      break;
  }
  // Tells the page that the target is no switch, as distinct from one that is off.
  return "null";
}

}  // namespace

void ScreenMirror::press(engine::ObjectId id) {
  engine_.pressObject(id);
}

// Held down like a finger (drawn pressed in; the parents' button counts the
// hold) and pressed, as a tap's finger-down is.
void ScreenMirror::hold(engine::ObjectId id) {
  engine_.holdObject(id);
  engine_.pressObject(id);
}

void ScreenMirror::release() {
  engine_.pointerUp();
}

std::string mirrorJson(const std::vector<engine::ScreenTarget>& targets, const Letterbox& box) {
  const auto w = static_cast<float>(box.outputWidth);
  const auto h = static_cast<float>(box.outputHeight);
  std::string out = "[";
  for (const engine::ScreenTarget& t : targets) {
    // Past the opening bracket something is already written, so a comma is due.
    if (out.size() > 1) out += ',';
    out += "{\"index\":" + std::to_string(t.id.index) +
           ",\"generation\":" + std::to_string(t.id.generation) + ",\"name\":";
    appendString(out, t.name);
    // A target drawn at x = 320 in an output 1280 wide is written as 0.25000.
    appendFraction(out, "x", box.toOutputX(static_cast<float>(t.rect.x)) / w);
    appendFraction(out, "y", box.toOutputY(static_cast<float>(t.rect.y)) / h);
    appendFraction(out, "w", static_cast<float>(t.rect.w) * box.scale / w);
    appendFraction(out, "h", static_cast<float>(t.rect.h) * box.scale / h);
    out += std::string(",\"pressed\":") + pressedText(t.pressed) +
           ",\"enabled\":" + (t.enabled ? "true" : "false");
    if (!t.cell.table.empty()) {
      out += ",\"table\":";
      appendString(out, t.cell.table);
      out +=
          ",\"row\":" + std::to_string(t.cell.row) + ",\"column\":" + std::to_string(t.cell.column);
    }
    out += '}';
  }
  return out + "]";
}

}  // namespace ms::sdl
