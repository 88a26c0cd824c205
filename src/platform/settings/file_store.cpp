#include "platform/settings/file_store.hpp"

#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <system_error>

#include "platform/settings/bad_file.hpp"
#include "platform/settings/posix_file.hpp"
#include "platform/settings/settings_format.hpp"

namespace ms::settings {
namespace {

std::string describeKept(std::size_t count) {
  if (count == 0) return "starting from fresh settings";
  return "kept the " + std::to_string(count) + (count == 1 ? " value" : " values") +
         " it could read";
}

std::string summariseProblems(const std::vector<std::string>& warnings) {
  if (warnings.empty()) return {};
  std::string summary = " (" + warnings.front();
  if (warnings.size() > 1) {
    summary += "; " + std::to_string(warnings.size() - 1) + " more problem";
    if (warnings.size() > 2) summary += "s";
  }
  return summary + ")";
}

// A file cut at the size limit ends mid-line; a cut value like "score=12" of
// "score=1234" would read as valid, so only whole lines count.
std::string_view wholeLines(std::string_view bytes) {
  const std::size_t lastNewline = bytes.rfind('\n');
  return lastNewline == std::string_view::npos ? std::string_view{}
                                               : bytes.substr(0, lastNewline + 1);
}

}  // namespace

FileStore::FileStore(std::filesystem::path folder, WarningSink warn, Clock clock)
    : folder_(std::move(folder)),
      file_(folder_ / kFileName),
      tempFile_(folder_ / (std::string(kTempPrefix) + std::to_string(::getpid()))),
      warn_(std::move(warn)),
      clock_(std::move(clock)) {
  if (!prepareFolder()) return;
  removeLeftoverTempFiles();
  loadFile();
}

FileStore::~FileStore() {
  // Quitting must not fail over settings; flush() has already warned.
  try {
    flush();
  } catch (...) {
  }
}

int FileStore::read(std::string_view key) const {
  return table_.read(key);
}

void FileStore::write(std::string_view key, int value) {
  if (table_.read(key) == value) return;
  table_.write(key, value);
  waitForChange_ = false;
  if (!isValidSettingsKey(key) && warnedKeys_.emplace(key).second) {
    warn("settings: key '" + std::string(key) +
         "' cannot be stored in the settings file (1..64 printable characters, no spaces, "
         "'=' or '#'); it keeps its value only until the game quits");
  }
}

void FileStore::save() {
  if (memoryOnly_ || waitForChange_ || !table_.hasUnsavedChanges()) return;
  attemptSave();
}

void FileStore::flush() {
  if (memoryOnly_ || !table_.hasUnsavedChanges()) return;
  attemptSave();
}

bool FileStore::prepareFolder() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  std::error_code statusError;
  if (!error && std::filesystem::is_directory(folder_, statusError)) return true;
  memoryOnly_ = true;
  const std::string reason = error ? error.message() : "it is not a folder";
  warn("settings: cannot use the folder " + folder_.string() + " (" + reason +
       "); settings will last only until the game quits");
  return false;
}

// A save that crashed before its rename leaves a temporary file; the real file
// is still whole, so the leftover is only clutter.
void FileStore::removeLeftoverTempFiles() const {
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(folder_, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (it->path().filename().string().starts_with(kTempPrefix)) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

void FileStore::loadFile() {
  using Kind = posix::ReadOutcome::Kind;
  const posix::ReadOutcome outcome = posix::readRegularFile(file_, kMaxFileBytes);
  switch (outcome.kind) {
    case Kind::kMissing:
      return;
    case Kind::kNotRegular:
      return setAside(file_.string() + " is " + outcome.what + ", not a settings file", {});
    case Kind::kUnreadable:
      return setAside("cannot read " + file_.string() + " (" + outcome.what + ")", {});
    case Kind::kRegular:
      break;
  }
  ParseResult parsed = parseSettings(outcome.truncated ? wholeLines(outcome.bytes) : outcome.bytes);
  if (outcome.truncated) {
    parsed.warnings.insert(parsed.warnings.begin(), "it is larger than 1 MiB; read only the start");
  }
  if (parsed.clean && !outcome.truncated) return table_.loadSaved(std::move(parsed.values));
  setAside(file_.string() + " was not fully understood" + summariseProblems(parsed.warnings),
           std::move(parsed.values));
}

// Never overwrite a file we did not fully understand: it goes aside first, or,
// if it cannot, it stays untouched and nothing is saved.
void FileStore::setAside(const std::string& problem, ValueMap keptValues) {
  const std::size_t keptCount = keptValues.size();
  table_.loadSaved(std::move(keptValues));
  const MoveAsideResult moved = moveBadFileAside(file_, clock_ ? clock_() : std::time(nullptr));
  if (moved.movedTo.empty()) {
    memoryOnly_ = true;
    warn("settings: " + problem + "; could not move it aside (" + moved.error + "), so it is left" +
         " as it is and settings will last only until the game quits; " + describeKept(keptCount));
    return;
  }
  table_.markPersistentCopyLost();
  warn("settings: " + problem + "; moved it aside to " + moved.movedTo.string() + "; " +
       describeKept(keptCount) + "; a fresh file is written at the next save");
}

void FileStore::attemptSave() {
  const std::string error =
      posix::replaceFileAtomically(file_, tempFile_, serialiseSettings(table_.values()));
  if (!error.empty()) {
    waitForChange_ = true;
    // One line a problem: the same failure again (every new choice retries)
    // says nothing new, so it is not repeated until a save has worked.
    if (error != lastSaveError_) {
      warn("settings: could not save " + file_.string() + ": " + error +
           "; keeping the values in memory and trying again after the next change");
    }
    lastSaveError_ = error;
    return;
  }
  table_.markSaved();
  lastSaveError_.clear();
  waitForChange_ = false;
  ++fileWrites_;
}

void FileStore::warn(const std::string& message) const {
  if (warn_) {
    warn_(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace ms::settings
