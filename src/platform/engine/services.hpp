#pragma once
#include "platform/ads/ads.hpp"
#include "platform/engine/random.hpp"
#include "platform/settings/settings_store.hpp"

namespace ms::engine {

// What the engine is given from outside: the settings store, the random
// source and the advertising network. Tests pass in-memory and scripted ones.
struct Services {
  settings::SettingsStore& settings;
  RandomSource& random;
  ads::AdNetwork& ads;
};

}  // namespace ms::engine
