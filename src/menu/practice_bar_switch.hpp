#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/settings/settings_store.hpp"

namespace ms {

// The parents' switch for the countdown bar in practice: off (the time is
// measured quietly) unless a parent turns it on. Its two toggles mirror the
// stored choice every frame; a press stores the new one at once.
class PracticeBarSwitch final : public engine::Component {
 public:
  engine::ObjectRef on;   // carries a Toggle
  engine::ObjectRef off;  // carries a Toggle

  // The toggles' action: stores what they show.
  void Store();

 private:
  void onFrame() override;  // the mirror
};

// True when a parent chose to show the countdown bar in practice.
bool practiceShowsBar(const settings::SettingsStore& store);

}  // namespace ms
