#pragma once

#include <cstdint>

#include "platform/settings/settings_store.hpp"
#include "platform/settings/value_table.hpp"
#include "platform/settings/web_storage.hpp"

namespace ms::settings {

// The game's settings in a browser: the settings file's own text, kept under
// one name in the browser's storage. Saves only when a value changed. A text
// that is not fully understood is kept under a second name (never silently
// lost) and the values it held are used. Storage that is full or refused
// gives one warning, and the game plays on with its values in memory,
// trying again after the next change and at flush().
class BrowserStore final : public SettingsStore {
 public:
  static constexpr std::string_view kName = "math-sprint/settings.txt";
  static constexpr std::string_view kBadName = "math-sprint/settings.bad";

  BrowserStore(WebStorage& storage, WarningSink warn);

  int read(std::string_view key) const override;
  void write(std::string_view key, int value) override;
  void save() override;
  // Saves if anything changed, even after a refused save: the page is going.
  void flush();

  // Texts the storage took.
  std::uint64_t writes() const { return writes_; }

 private:
  void load();
  void attemptSave();
  void warnOnce(const std::string& message);

  WebStorage& storage_;
  WarningSink warn_;
  ValueTable table_;
  bool refusedAtLoad_ = false;  // nothing can be kept at all this session
  bool waitForChange_ = false;  // the last save was refused; no retry every frame
  bool warned_ = false;
  std::uint64_t writes_ = 0;
};

}  // namespace ms::settings
