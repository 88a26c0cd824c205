/*
 * Checks that the store kept in memory shows a write at once and counts a save only when the
 * values differ from those last saved.
 */
#include "platform/settings/memory_store.hpp"

#include <gtest/gtest.h>

namespace ms::settings {
namespace {

TEST(SettingsMemoryStore, NeverWrittenKeyReadsZeroAndWritesShowAtOnce) {
  MemoryStore store;
  EXPECT_EQ(store.read("never"), 0);
  store.write("a", 5);
  store.write("b", -3);
  store.write("a", 7);
  EXPECT_EQ(store.read("a"), 7);
  EXPECT_EQ(store.read("b"), -3);
  EXPECT_EQ(store.read("never"), 0);
  // Reading the key "never" twice must not have added it with a 0.
  EXPECT_EQ(store.values(), (ValueMap{{"a", 7}, {"b", -3}}));
}

TEST(SettingsMemoryStore, CountsOnlySavesThatHadSomethingToWrite) {
  MemoryStore store;
  store.save();
  store.write("zero", 0);  // a never-written key already reads 0
  store.save();
  EXPECT_EQ(store.saveCount(), 0u);

  store.write("a", 1);
  for (int frame = 0; frame < 60; ++frame) store.save();
  EXPECT_EQ(store.saveCount(), 1u);

  // Writing the value already saved leaves nothing to save, so the count stays at 1.
  store.write("a", 1);
  store.save();
  store.write("a", 2);
  store.write("a", 1);  // back to the saved value before the save
  store.save();
  EXPECT_EQ(store.saveCount(), 1u);

  store.write("a", 3);
  store.save();
  EXPECT_EQ(store.saveCount(), 2u);
}

}  // namespace
}  // namespace ms::settings
