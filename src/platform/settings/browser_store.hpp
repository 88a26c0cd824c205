#pragma once

#include <cstdint>
#include <string>

#include "platform/settings/saving_store.hpp"
#include "platform/settings/settings_format.hpp"
#include "platform/settings/web_storage.hpp"

namespace ms::settings {

// The game's settings in a browser: the settings file's own text, kept under
// one name in the browser's storage. Saves only when a value changed. A text
// that is not fully understood is kept under a second name (never silently
// lost) and the values it held are used. Storage that is full or refused
// gives one warning, and the game plays on with its values in memory,
// trying again after the next change and at flush().
class BrowserStore final : public SavingStore {
 public:
  static constexpr std::string_view kName = "math-sprint/settings.txt";
  static constexpr std::string_view kBadName = "math-sprint/settings.bad";

  // `accepts` names the values a key may hold, as for the settings file.
  // Kept under `name` (a child's own), a text not understood under `badName`.
  BrowserStore(WebStorage& storage, WarningSink warn, ValueCheck accepts = {},
               std::string name = std::string(kName), std::string badName = std::string(kBadName));

  // Texts the storage took.
  std::uint64_t writes() const { return savesKept(); }

 private:
  void load();
  Result<> persist() override;
  void refused(const std::string& reason, bool again) override;
  void warnOnce(const std::string& message);

  WebStorage& storage_;
  WarningSink warn_;
  ValueCheck accepts_;
  std::string name_;
  std::string badName_;
  bool warned_ = false;
};

}  // namespace ms::settings
