#include "platform/settings/browser_store.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ms::settings {
namespace {

// The browser's storage as a map, with the refusals a real browser gives:
// nothing at all (private browsing) or no room left (quota).
class FakeStorage final : public WebStorage {
 public:
  bool refuseAll = false;
  bool full = false;
  int puts = 0;
  std::map<std::string, std::string, std::less<>> items;

  // A name that is not there is a success with an empty optional, which keeps a first visit apart
  // from a refusal. A full storage can still be read.
  Result<std::optional<std::string>> get(std::string_view name) override {
    if (refuseAll) return fail("SecurityError");
    const auto it = items.find(name);
    if (it == items.end()) return std::optional<std::string>();
    return std::optional<std::string>(it->second);
  }
  Result<> put(std::string_view name, std::string_view text) override {
    // Counted before the refusals, so the tests can tell a put that failed from one that was never
    // tried.
    ++puts;
    if (refuseAll) return fail("SecurityError");
    if (full) return fail("QuotaExceededError");
    items.insert_or_assign(std::string(name), std::string(text));
    return {};
  }
  // A missing item and an empty text both give an empty string here.
  std::string saved() const {
    const auto it = items.find(BrowserStore::kName);
    return it == items.end() ? "" : it->second;
  }
};

struct Warnings {
  std::vector<std::string> lines;
  WarningSink sink() {
    // The sink captures this object's address, so it must stay in place while a store can still
    // warn. Each line is copied because a view does not own its text.
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

TEST(BrowserStore, KeepsTheSettingsFileTextAndWritesOnlyAfterARealChange) {
  FakeStorage storage;
  Warnings warnings;
  BrowserStore store(storage, warnings.sink());
  EXPECT_EQ(store.read("MusicOff"), 0);

  for (int frame = 0; frame < 30; ++frame) store.save();  // screens save every frame
  store.write("MusicOff", 0);                             // unchanged: reads 0 already
  store.save();
  EXPECT_EQ(storage.puts, 0);

  store.write("MusicOff", 1);
  store.write("Level", 2);
  for (int frame = 0; frame < 30; ++frame) store.save();
  EXPECT_EQ(storage.puts, 1);
  // The keys come out in sorted order, not in the order they were written: Level was written last
  // but stands first.
  EXPECT_EQ(storage.saved(), "# math-sprint settings v1\nLevel=2\nMusicOff=1\n");

  store.write("Level", 3);
  store.write("Level", 2);  // back to the saved value before the save
  store.save();
  store.flush();
  EXPECT_EQ(storage.puts, 1);
  EXPECT_TRUE(warnings.lines.empty());
}

TEST(BrowserStore, AReloadReadsWhatTheLastVisitSaved) {
  FakeStorage storage;
  Warnings warnings;
  {
    // This store is gone before the next one is built, so the values read later can only have come
    // through the storage.
    BrowserStore first(storage, warnings.sink());
    first.write("MusicOff", 1);
    first.write("Best", -7);
    first.save();
  }
  BrowserStore again(storage, warnings.sink());
  EXPECT_EQ(again.read("MusicOff"), 1);
  EXPECT_EQ(again.read("Best"), -7);
  again.save();
  EXPECT_EQ(storage.puts, 1);  // what was read is what is saved: nothing to write
  EXPECT_TRUE(warnings.lines.empty());
}

// The refusal is met while loading, and after it the store does not even try to put, whatever
// changes or is flushed. The fake counts refused puts too, so zero means no attempt.
TEST(BrowserStore, StorageRefusedAtLoadWarnsOnceAndPlaysOnInMemory) {
  FakeStorage storage;
  storage.refuseAll = true;
  Warnings warnings;
  BrowserStore store(storage, warnings.sink());
  store.write("MusicOff", 1);
  for (int frame = 0; frame < 30; ++frame) store.save();
  store.write("MusicOff", 0);
  store.write("Level", 1);
  store.save();
  store.flush();
  EXPECT_EQ(store.read("Level"), 1);
  EXPECT_EQ(storage.puts, 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("SecurityError"), std::string::npos) << warnings.lines[0];
}

// After a failed put the store waits for a changed value or a flush, not for the next save. The
// attempts go 1 for the first value and 2 for the second; the save after room appears adds none,
// and the flush then succeeds.
TEST(BrowserStore, FullStorageWarnsOnceRetriesAfterAChangeAndSavesOnceThereIsRoom) {
  FakeStorage storage;
  storage.full = true;
  Warnings warnings;
  BrowserStore store(storage, warnings.sink());

  store.write("Level", 1);
  for (int frame = 0; frame < 30; ++frame) store.save();
  EXPECT_EQ(storage.puts, 1);  // one try, not one a frame
  EXPECT_EQ(store.read("Level"), 1);

  store.write("Level", 2);
  store.save();
  EXPECT_EQ(storage.puts, 2);  // a new choice tries again
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("QuotaExceededError"), std::string::npos) << warnings.lines[0];
  EXPECT_NE(warnings.lines[0].find("in memory"), std::string::npos) << warnings.lines[0];

  storage.full = false;
  store.save();
  EXPECT_EQ(storage.puts, 2);  // still waiting for a change
  store.flush();               // the page is going: one more try
  EXPECT_EQ(storage.saved(), "# math-sprint settings v1\nLevel=2\n");
  // Only the put that succeeded counts as a write, not the two refused before it.
  EXPECT_EQ(store.writes(), 1u);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST(BrowserStore, ADamagedTextIsKeptAsideAndWhatCouldBeReadIsUsed) {
  struct Case {
    const char* text;
    int level;  // what "Level" reads after loading it
  };
  // Lines that can be read survive on their own: MusicOff=yes is dropped but Level=2 beside it is
  // kept, and a missing header does not cost the values.
  const Case cases[] = {
      {"# math-sprint settings v1\nLevel=2\nMusicOff=yes\n", 2},
      {"Level=3\n", 3},  // no header
      {"\x01\x02garbage", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeStorage storage;
    // Planted before the store is built, because the damage is found and set aside during
    // construction.
    storage.items[std::string(BrowserStore::kName)] = c.text;
    Warnings warnings;
    BrowserStore store(storage, warnings.sink());
    EXPECT_EQ(store.read("Level"), c.level);
    EXPECT_EQ(storage.items[std::string(BrowserStore::kBadName)], c.text);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find(BrowserStore::kBadName), std::string::npos);

    store.save();  // a clean text replaces the damaged one, even with no change
    // Level 0 stands for a key that was never read, so the garbage case expects the header alone.
    const std::string level = c.level ? "Level=" + std::to_string(c.level) + "\n" : "";
    EXPECT_EQ(storage.saved(), "# math-sprint settings v1\n" + level);
  }
}

// A value its key may not hold makes the text one not fully understood, as
// in the settings file: kept aside, the rest used.
TEST(BrowserStore, AValueItsKeyCannotHoldSetsTheTextAside) {
  FakeStorage storage;
  const std::string text = "# math-sprint settings v1\nLevel=2\nSteps=17\n";
  storage.items[std::string(BrowserStore::kName)] = text;
  Warnings warnings;
  BrowserStore store(storage, warnings.sink(),
                     [](std::string_view key, int value) { return key != "Steps" || value < 10; });
  EXPECT_EQ(store.read("Level"), 2);
  EXPECT_EQ(store.read("Steps"), 0);
  EXPECT_EQ(storage.items[std::string(BrowserStore::kBadName)], text);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("'Steps' cannot be 17"), std::string::npos) << warnings.lines[0];
}

}  // namespace
}  // namespace ms::settings
