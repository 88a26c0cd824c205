/*
 * Loads the settings text from the browser's storage into the table at construction, and writes
 * the table back whenever the base store calls persist(). A damaged text is copied to badName_
 * first, and the values that could be read stay in use. Storage failures at load or save end in
 * warnOnce(), which shares one flag between them.
 */
#include "platform/settings/browser_store.hpp"

#include <string>
#include <utility>

#include "platform/settings/settings_format.hpp"

namespace ms::settings {

BrowserStore::BrowserStore(WebStorage& storage, WarningSink warn, ValueCheck accepts,
                           std::string name, std::string badName)
    : storage_(storage),
      warn_(std::move(warn)),
      accepts_(std::move(accepts)),
      name_(std::move(name)),
      badName_(std::move(badName)) {
  // Last, because loading already uses the storage, the names, the value check and the warning
  // sink.
  load();
}

void BrowserStore::load() {
  const Result<std::optional<std::string>> item = storage_.get(name_);
  if (!item) {
    keepOnlyInMemory();  // nothing can be kept at all this visit
    warnOnce("settings: this browser keeps no settings (" + item.error() +
             "); they last until the page is closed");
    return;
  }
  // Nothing saved yet is no fault: the table stays as it is, without a warning.
  if (!item.value()) return;
  const std::string& text = *item.value();
  ParsedSettings parsed = parseSettings(text, accepts_);
  if (parsed.clean) return table().loadSaved(std::move(parsed.values));
  // The damaged text goes aside before anything overwrites it.
  const Result<> aside = storage_.put(badName_, text);
  // Counted before the move below, which may leave parsed.values empty.
  const std::size_t kept = parsed.values.size();
  table().loadSaved(std::move(parsed.values));
  table().markPersistentCopyLost();
  std::string problems;
  for (const std::string& w : parsed.warnings) problems += "; " + w;
  // Goes past warnOnce(), so a later storage refusal can still give its own warning.
  if (warn_) {
    warn_("settings: the saved settings were not fully understood" + problems + "; kept " +
          std::to_string(kept) + " value(s)" +
          (aside ? "; the old text is kept as " + badName_
                 : "; the old text could not be kept (" + aside.error() + ")"));
  }
}

Result<> BrowserStore::persist() {
  // Writes the whole table without merging in what the storage holds by now.
  return storage_.put(name_, serialiseSettings(table().values()));
}

void BrowserStore::refused(const std::string& reason, bool /*again*/) {
  warnOnce("settings: the browser would not keep them (" + reason +
           "); playing on with the settings in memory");
}

// Full or refused storage is one problem for the whole visit: said once.
void BrowserStore::warnOnce(const std::string& message) {
  if (warned_) return;
  warned_ = true;
  if (warn_) warn_(message);
}

}  // namespace ms::settings
