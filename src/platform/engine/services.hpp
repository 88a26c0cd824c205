#pragma once
#include "platform/engine/ads/ads.hpp"
#include "platform/engine/random.hpp"
#include "platform/progress/journal.hpp"
#include "platform/settings/child_stores.hpp"
#include "platform/settings/settings_store.hpp"

namespace ms::engine {

// What the engine is given from outside: the settings store, the random
// source, the advertising network and the progress book (none: quizzes are
// not kept). Tests pass in-memory and scripted ones. With `children`, the
// settings are that store's, one per child of the family.
struct Services {
  settings::SettingsStore& settings;
  RandomSource& random;
  ads::AdNetwork& ads;
  progress::Journal* journal = nullptr;
  settings::ChildStores* children = nullptr;
};

}  // namespace ms::engine
