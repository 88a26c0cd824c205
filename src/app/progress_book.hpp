#pragma once
#include <filesystem>
#include <memory>

#include "app/options.hpp"
#include "platform/progress/journal.hpp"

namespace ms::app {

// The progress book in `folder` (warnings on stderr), or, with an empty
// folder, one kept in memory for this run.
std::unique_ptr<progress::Journal> openProgressBook(const std::filesystem::path& folder);

// --export-progress FILE: one CSV row a question. Returns the exit status.
int exportProgress(const Options& options);
// --progress: a short summary on the terminal. Returns the exit status.
int printProgress(const Options& options);

}  // namespace ms::app
