/*
 * Opens each child's store on first use, keeps it open, and points current_ at the one in play.
 */
#include "platform/settings/child_stores.hpp"

#include <utility>

namespace ms::settings {

ChildStores::ChildStores(Open open, std::int64_t child) : open_(std::move(open)) {
  use(child);
}

ChildStores::~ChildStores() {
  flush();
}

ChildStore& ChildStores::storeOf(std::int64_t child) {
  auto found = stores_.find(child);
  // Map entries stay in place when others are added, so current_ remains valid.
  if (found == stores_.end()) found = stores_.emplace(child, open_(child)).first;
  return found->second;
}

void ChildStores::use(std::int64_t child) {
  if (current_ && child == child_) return;
  if (current_) current_->save();
  current_ = storeOf(child).store.get();
  child_ = child;
}

void ChildStores::flush() {
  for (auto& [child, opened] : stores_) {
    if (opened.flush) {
      opened.flush();
    } else {
      // No flush was supplied, so an ordinary save must do.
      opened.store->save();
    }
  }
}

}  // namespace ms::settings
