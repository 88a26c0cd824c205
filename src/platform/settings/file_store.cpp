#include "platform/settings/file_store.hpp"

#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <system_error>

#include "platform/settings/bad_file.hpp"
#include "platform/settings/file_lock.hpp"
#include "platform/settings/posix_file.hpp"
#include "platform/settings/printable.hpp"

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

FileStore::FileStore(std::filesystem::path folder, WarningSink warn, Clock clock,
                     KeyFilter isGameKey, ValueCheck accepts)
    : folder_(std::move(folder)),
      file_(folder_ / kFileName),
      tempFile_(folder_ / (std::string(kTempPrefix) + std::to_string(::getpid()))),
      lockFile_(folder_ / kLockName),
      warn_(std::move(warn)),
      clock_(std::move(clock)),
      isGameKey_(std::move(isGameKey)),
      accepts_(std::move(accepts)) {
  if (!prepareFolder()) return;
  // Held through the start, so two games starting at once never both move
  // the same bad file aside, and no live game's save is under way.
  const posix::FileLock lock(lockFile_);
  if (lock.held()) removeLeftoverTempFiles();
  loadFile();
  // What a moved-aside file held must not wait for the first save: a game
  // killed during the intro would lose it.
  if (lock.held() && table().hasUnsavedChanges()) finishSave(saveUnderLock());
}

FileStore::~FileStore() {
  // Quitting must not fail over settings; flush() has already warned.
  try {
    flush();
  } catch (...) {
  }
}

void FileStore::changed(std::string_view key) {
  if (!isValidSettingsKey(key) && warnedKeys_.emplace(key).second) {
    warn("settings: key '" + printable(key) +
         "' cannot be stored in the settings file (1..64 printable characters, no spaces, "
         "'=' or '#'); it keeps its value only until the game quits");
  }
}

bool FileStore::prepareFolder() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  std::error_code statusError;
  if (!error && std::filesystem::is_directory(folder_, statusError)) return true;
  keepOnlyInMemory();
  const std::string reason = error ? error.message() : "it is not a folder";
  warn("settings: cannot use the folder " + printablePath(folder_) + " (" + reason +
       "); settings will last only until the game quits");
  return false;
}

// A save that crashed before its rename leaves a temporary file; the real file
// is still whole, so the leftover is only clutter. Called under the lock: a
// live game makes its temporary file only while it holds the lock, so every
// one found now belongs to a game that is gone.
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

FileStore::DiskValues FileStore::readDisk() const {
  using Kind = posix::FoundFile::Kind;
  using State = DiskValues::State;
  const Result<posix::FoundFile> read = posix::readRegularFile(file_, kMaxFileBytes);
  if (!read) {
    return {State::kDamaged, {}, "cannot read " + printablePath(file_) + " (" + read.error() + ")"};
  }
  const posix::FoundFile& found = read.value();
  switch (found.kind) {
    case Kind::kMissing:
      return {};
    case Kind::kNotRegular:
      return {
          State::kOther, {}, printablePath(file_) + " is " + found.what + ", not a settings file"};
    case Kind::kRegular:
      break;
  }
  ParsedSettings parsed =
      parseSettings(found.truncated ? wholeLines(found.bytes) : found.bytes, accepts_);
  if (parsed.clean && !found.truncated) return {State::kClean, std::move(parsed.values), {}};
  if (found.truncated) {
    parsed.warnings.insert(parsed.warnings.begin(), "it is larger than 1 MiB; read only the start");
  }
  return {State::kDamaged, std::move(parsed.values),
          printablePath(file_) + " was not fully understood" + summariseProblems(parsed.warnings)};
}

void FileStore::loadFile() {
  DiskValues disk = readDisk();
  if (disk.state == DiskValues::State::kMissing) return;
  const std::size_t keptCount = disk.values.size();
  table().loadSaved(std::move(disk.values));
  if (disk.state != DiskValues::State::kClean && !setAside(disk.problem, keptCount)) {
    keepOnlyInMemory();
  }
}

// Never overwrite a file we did not fully understand: it goes aside first, or,
// if it cannot, it stays untouched and nothing is saved over it.
bool FileStore::setAside(const std::string& problem, std::size_t keptCount) {
  const Result<std::filesystem::path> moved =
      moveBadFileAside(file_, clock_ ? clock_() : std::time(nullptr));
  if (!moved) {
    warn("settings: " + problem + "; could not move it aside (" + moved.error() +
         "), so it is left" + " as it is and settings will last only until the game quits; " +
         describeKept(keptCount));
    return false;
  }
  table().markPersistentCopyLost();
  warn("settings: " + problem + "; moved it aside to " + printablePath(moved.value()) + "; " +
       describeKept(keptCount) + " and wrote them to a fresh " + printablePath(file_));
  return true;
}

Result<> FileStore::persist() {
  const posix::FileLock lock(lockFile_);
  return lock.held() ? saveUnderLock() : fail(lock.error());
}

// The file as it is now, this game's changes applied, then the rename.
Result<> FileStore::saveUnderLock() {
  ValueMap merged;
  if (Result<> mergedOk = mergeWithDisk(merged); !mergedOk) return mergedOk;
  keepWithinLimit(merged);
  return posix::replaceFileAtomically(file_, tempFile_, serialiseSettings(merged));
}

Result<> FileStore::mergeWithDisk(ValueMap& merged) {
  DiskValues disk = readDisk();
  merged = std::move(disk.values);
  if (disk.state == DiskValues::State::kClean) {
    // Another game's newer values stay unless this game changed the same key.
    for (auto& [key, value] : table().changesSinceSave()) merged.insert_or_assign(key, value);
    return {};
  }
  // A damaged file goes aside as at the start; a folder or the like stays,
  // and the rename over it fails with its own reason.
  if (disk.state == DiskValues::State::kDamaged && !setAside(disk.problem, merged.size())) {
    return fail("it is no longer a settings file the game understands");
  }
  // No file to build on (gone, moved aside, not a file): everything this game knows.
  for (const auto& [key, value] : table().values()) merged.insert_or_assign(key, value);
  return {};
}

void FileStore::keepWithinLimit(ValueMap& values) {
  const std::vector<std::string> dropped = dropToFit(values, kMaxFileBytes, isGameKey_);
  if (dropped.empty() || warnedOversize_) return;
  warnedOversize_ = true;
  warn("settings: left " + std::to_string(dropped.size()) +
       " keys the game does not use (such as '" + printable(dropped.front()) + "') out of " +
       printablePath(file_) + " to keep it within 1 MiB; every key of the game is kept");
}

// One line a problem: the same failure again (every new choice retries)
// says nothing new, so it is not repeated until a save has worked.
void FileStore::refused(const std::string& reason, bool again) {
  if (again) return;
  warn("settings: could not save " + printablePath(file_) + ": " + reason +
       "; keeping the values in memory and trying again after the next change");
}

void FileStore::warn(const std::string& message) const {
  if (warn_) {
    warn_(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace ms::settings
