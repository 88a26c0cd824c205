#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/window_store.hpp"
#include "platform/base/result.hpp"
#include "platform/progress/journal.hpp"

namespace ms::app {

// What the game in a window keeps in its data folder: the progress book,
// the child it names, and that child's settings.
struct WindowFiles {
  std::unique_ptr<progress::Journal> book;
  Result<std::int64_t> child;  // fails for a --child no one has
  WindowStore settings;        // the child's; empty when `child` failed
};

// Opens them on a thread of their own, so that they open while the window
// does (or, where there are no threads, as in a browser, when the result is
// asked for). No folder: both live in memory for this run.
std::future<WindowFiles> startOpeningFiles(std::optional<std::filesystem::path> folder,
                                           std::string childName);

}  // namespace ms::app
