/*
 * Loads the settings text from browser storage on construction, answers reads from an in-memory
 * table and writes the whole table back as one text. Reads and writes touch the table alone;
 * save() and flush() both end in attemptSave(), which marks the table saved once the storage took
 * the text. Two flags steer this: a storage that refused the first read stops saving for good,
 * while a refused save only holds back save() until a value really changes.
 */
#include "platform/settings/browser_store.hpp"

#include <string>
#include <utility>

#include "platform/settings/settings_format.hpp"

namespace ms::settings {

BrowserStore::BrowserStore(WebStorage& storage, WarningSink warn)
    : storage_(storage), warn_(std::move(warn)) {
  load();
}

void BrowserStore::load() {
  const Result<std::optional<std::string>> item = storage_.get(kName);
  if (!item) {
    refusedAtLoad_ = true;
    warnOnce("settings: this browser keeps no settings (" + item.error() +
             "); they last until the page is closed");
    return;
  }
  // Nothing stored yet is no problem: the table stays as constructed and no warning is given.
  if (!item.value()) return;
  const std::string& text = *item.value();
  ParsedSettings parsed = parseSettings(text);
  if (parsed.clean) return table_.loadSaved(std::move(parsed.values));
  // The damaged text goes aside before anything overwrites it.
  const Result<> aside = storage_.put(kBadName, text);
  // Counted before the move below, which may leave the map empty.
  const std::size_t kept = parsed.values.size();
  table_.loadSaved(std::move(parsed.values));
  table_.markPersistentCopyLost();
  std::string problems;
  for (const std::string& w : parsed.warnings) problems += "; " + w;
  // Bypasses warnOnce(), so this message does not use up the one warning a later refused save may
  // need.
  if (warn_) {
    warn_("settings: the saved settings were not fully understood" + problems + "; kept " +
          std::to_string(kept) + " value(s)" +
          (aside ? "; the old text is kept as " + std::string(kBadName)
                 : "; the old text could not be kept (" + aside.error() + ")"));
  }
}

int BrowserStore::read(std::string_view key) const {
  return table_.read(key);
}

void BrowserStore::write(std::string_view key, int value) {
  if (table_.read(key) == value) return;
  table_.write(key, value);
  waitForChange_ = false;
}

void BrowserStore::save() {
  if (refusedAtLoad_ || waitForChange_ || !table_.hasUnsavedChanges()) return;
  attemptSave();
}

void BrowserStore::flush() {
  if (refusedAtLoad_ || !table_.hasUnsavedChanges()) return;
  attemptSave();
}

void BrowserStore::attemptSave() {
  const Result<> kept = storage_.put(kName, serialiseSettings(table_.values()));
  if (!kept) {
    waitForChange_ = true;
    warnOnce("settings: the browser would not keep them (" + kept.error() +
             "); playing on with the settings in memory");
    return;
  }
  table_.markSaved();
  waitForChange_ = false;
  ++writes_;
}

// Full or refused storage is one problem for the whole visit: said once.
void BrowserStore::warnOnce(const std::string& message) {
  if (warned_) return;
  warned_ = true;
  if (warn_) warn_(message);
}

}  // namespace ms::settings
