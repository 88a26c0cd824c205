#include "app/window_files.hpp"

#include <system_error>
#include <utility>

#include "app/engine_setup.hpp"
#include "app/family_start.hpp"
#include "app/progress_book.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms::app {
namespace {

// Each child's store warns itself when the folder is unusable, and plays on
// in memory. With no folder at all nothing outlives the game: no flush.
WindowStore openSettings(const std::optional<std::filesystem::path>& folder, std::int64_t child) {
  if (!folder) {
    return {std::make_unique<settings::ChildStores>(
                [](std::int64_t) {
                  return settings::ChildStore{std::make_unique<settings::MemoryStore>(), {}};
                },
                child),
            [] {}};
  }
  auto stores = std::make_unique<settings::ChildStores>(
      [home = *folder](std::int64_t id) { return openChildStore(home, id, printWarning); }, child);
  settings::ChildStores& kept = *stores;
  return {std::move(stores), [&kept] { kept.flush(); }};
}

WindowFiles openFiles(const std::optional<std::filesystem::path>& folder,
                      const std::string& childName) {
  // The book first: it names the child whose settings are opened.
  auto book = openProgressBook(folder.value_or(std::filesystem::path{}));
  Result<std::int64_t> child = startingChild(*book, childName);
  if (!child) return {std::move(book), std::move(child), {}};
  book->useChild(child.value());
  WindowStore settings = openSettings(folder, child.value());
  return {std::move(book), std::move(child), std::move(settings)};
}

}  // namespace

std::future<WindowFiles> startOpeningFiles(std::optional<std::filesystem::path> folder,
                                           std::string childName) {
  auto open = [folder = std::move(folder), name = std::move(childName)] {
    return openFiles(folder, name);
  };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A browser build has no threads, and there std::async(launch::async)
  // neither runs nor fails: its get() would wait for ever.
  return std::async(std::launch::deferred, open);
#else
  try {
    return std::async(std::launch::async, open);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, open);
  }
#endif
}

}  // namespace ms::app
