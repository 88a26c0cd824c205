/*
 * Writes each event as one JSON object on its own line. An event method checks on(), opens the
 * object with begin(), adds its fields and closes it with end(). The check must come first,
 * because stream() dereferences a null pointer when no stream is set.
 */
#include "platform/engine/trace.hpp"

#include <cstdio>

namespace ms::engine {
namespace {

void writeJsonString(std::ostream& os, std::string_view s) {
  os << '"';
  for (const char c : s) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the control character
    // test below. Unsigned, they are written as they are, which keeps UTF-8 text whole.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      os << '\\' << c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      os << buf;
    } else {
      os << c;
    }
  }
  os << '"';
}

}  // namespace

// Leaves the object open, so whatever follows must start with its own comma.
void Trace::begin(std::string_view event) {
  stream() << "{\"frame\":" << frame_ << ",\"event\":";
  writeJsonString(stream(), event);
}

void Trace::field(std::string_view key, std::string_view value) {
  stream() << ',';
  writeJsonString(stream(), key);
  stream() << ':';
  writeJsonString(stream(), value);
}

void Trace::end() {
  // Flushing at each event hands the line on at once, so it does not wait in the stream's buffer.
  stream() << "}\n" << std::flush;
}

void Trace::sceneLoaded(std::string_view name, int index) {
  if (!on()) return;
  begin("scene");
  field("name", name);
  stream() << ",\"index\":" << index;
  end();
}

void Trace::textSet(std::string_view object, std::string_view text) {
  if (!on()) return;
  begin("text");
  field("object", object);
  field("text", text);
  end();
}

void Trace::shown(std::string_view object, bool isShown) {
  if (!on()) return;
  // The event name alone carries the new state; there is no separate value field.
  begin(isShown ? "shown" : "hidden");
  field("object", object);
  end();
}

void Trace::sound(std::string_view object, std::string_view action) {
  if (!on()) return;
  begin("sound");
  field("object", object);
  field("action", action);
  end();
}

void Trace::timeScale(float scale) {
  if (!on()) return;
  begin("timescale");
  stream() << ",\"value\":" << scale;
  end();
}

void Trace::paused(bool isPaused) {
  if (!on()) return;
  begin(isPaused ? "paused" : "resumed");
  end();
}

void Trace::press(std::string_view object) {
  if (!on()) return;
  begin("press");
  field("object", object);
  end();
}

void Trace::focus(std::string_view object) {
  if (!on()) return;
  begin("focus");
  field("object", object);
  end();
}

void Trace::log(std::string_view text) {
  if (!on()) return;
  begin("log");
  field("text", text);
  end();
}

void Trace::said(std::string_view text) {
  if (!on()) return;
  begin("say");
  field("text", text);
  end();
}

void Trace::frameDrawn() {
  if (!on()) return;
  begin("frame");
  end();
}

void Trace::quit() {
  if (!on()) return;
  begin("quit");
  end();
}

}  // namespace ms::engine
