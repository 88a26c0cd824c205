/*
 * Decides which child a run plays for and opens that child's settings. startingChild turns a given
 * name, or the book's last choice, into an id, childFolder maps an id to a folder, and
 * openChildFile builds the store there.
 */
#include "app/family_start.hpp"

#include <algorithm>
#include <cctype>

#include "app/data_folder.hpp"
#include "app/game_keys.hpp"
#include "platform/settings/background_store.hpp"
#include "platform/settings/file_store.hpp"
#include "platform/settings/printable.hpp"

namespace ms::app {
namespace {

bool sameIgnoringCapitals(std::string_view a, std::string_view b) {
  // Sizes are compared first because this form of std::equal reads as many characters of b as a
  // has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string namesOf(const std::vector<progress::ChildRecord>& children) {
  std::string names;
  for (const progress::ChildRecord& c : children) {
    names += (names.empty() ? "" : ", ") + c.name;
  }
  return names;
}

}  // namespace

Result<std::int64_t> startingChild(progress::Journal& book, const std::string& name) {
  if (name.empty()) return book.lastChosenChild().value_or(progress::kFirstChild);
  const std::vector<progress::ChildRecord> children = book.children();
  for (const progress::ChildRecord& c : children) {
    if (c.name == name) return c.id;
  }
  // Reached only without an exact match. With children Anna and ANNA, the name anna fits both, so
  // close holds two ids and the name is refused rather than guessed at.
  std::vector<std::int64_t> close;
  for (const progress::ChildRecord& c : children) {
    if (sameIgnoringCapitals(c.name, name)) close.push_back(c.id);
  }
  if (close.size() == 1) return close.front();
  const std::string shown = "'" + settings::printable(name) + "'";
  if (children.empty()) {
    return fail("--child " + shown +
                ": no child has been named in this data folder yet (parents name them in the "
                "parents' area)");
  }
  return fail("--child " + shown + ": no child has that name here; the children are " +
              namesOf(children));
}

std::filesystem::path childFolder(const std::filesystem::path& folder, std::int64_t child) {
  if (child == progress::kFirstChild || folder.empty()) return folder;
  return folder / ("child-" + std::to_string(child));
}

settings::ChildStore openChildFile(const std::filesystem::path& folder, std::int64_t child,
                                   settings::WarningSink warn) {
  const std::filesystem::path own = childFolder(folder, child);
  if (own != folder) makePrivateFolders(own);
  // Saved on a thread of its own: a save's fsyncs never hold up a frame.
  auto saved = std::make_unique<settings::BackgroundStore>(std::make_unique<settings::FileStore>(
      own, std::move(warn), settings::FileStore::Clock{}, isGameKey, isGameValue));
  // The reference is taken before saved is moved from. Moving a unique_ptr leaves the store at its
  // address, so the flush callback stays valid for as long as the store lives, and must not be
  // called after that.
  settings::BackgroundStore& kept = *saved;
  return {std::move(saved), [&kept] { kept.flush(); }};
}

}  // namespace ms::app
