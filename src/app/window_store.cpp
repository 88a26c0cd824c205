#include "app/window_store.hpp"

#include "app/family_start.hpp"

namespace ms::app {

// The desktop: settings.txt in the user's data folder, or in the child's own.
settings::ChildStore openChildStore(const std::filesystem::path& folder, std::int64_t child,
                                    settings::WarningSink warn) {
  return openChildFile(folder, child, std::move(warn));
}

}  // namespace ms::app
