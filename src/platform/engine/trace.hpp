#pragma once
#include <memory>
#include <ostream>
#include <string_view>

namespace ms::engine {

// JSON Lines of what a player would see change, one event a line with the frame
// number. Every call returns at once when tracing is off.
class Trace {
 public:
  void open(std::unique_ptr<std::ostream> out) { out_ = std::move(out); }
  void attach(std::ostream* out) { borrowed_ = out; }
  bool on() const { return out_ || borrowed_; }
  void setFrame(long frame) { frame_ = frame; }

  void sceneLoaded(std::string_view name, int index);
  void textSet(std::string_view object, std::string_view text);
  void shown(std::string_view object, bool shown);
  void sound(std::string_view object, std::string_view action);
  void timeScale(float scale);
  void paused(bool isPaused);
  void press(std::string_view object);
  void focus(std::string_view object);  // the keyboard's focus moved to it
  void log(std::string_view text);
  void said(std::string_view text);
  void frameDrawn();
  void quit();

 private:
  std::ostream& stream() { return out_ ? *out_ : *borrowed_; }
  void begin(std::string_view event);
  void end();
  void field(std::string_view key, std::string_view value);

  std::unique_ptr<std::ostream> out_;
  std::ostream* borrowed_ = nullptr;
  long frame_ = 0;
};

}  // namespace ms::engine
