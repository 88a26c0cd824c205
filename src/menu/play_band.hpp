#pragma once
#include <array>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ui/look.hpp"

namespace ms {

// Keeps the main menu balanced: the Play objects stand where they leave even
// room above and below them, with Continue under them when it is offered and
// alone in the middle of the band when it is not. Runs after the refresh that
// decides whether Continue shows.
class PlayBand final : public engine::Component {
 public:
  std::array<engine::ObjectRef, 3> plays;  // play1_plus, play2_plus, play3_plus
  engine::ObjectRef resume;
  ui::Rect withContinue;  // Play's place when Continue shows
  ui::Rect alone;         // ... and when it does not

 private:
  void onFrame() override;
};

}  // namespace ms
