#pragma once
#include <array>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "quiz/countdown_choice.hpp"

namespace ms {

// The parents' choice of the quiz countdown: 10, 20 or 30 seconds a
// question, or none. Like the menu's level choice it keeps no choice of its
// own: every frame it greys the stored one, and a press stores the one the
// press greyed and saves it at once.
class CountdownScreen final : public engine::Component {
 public:
  // One button per entry of quiz::kCountdownChoices, in that order.
  std::array<engine::ObjectRef, quiz::kCountdownChoices.size()> choices;
  engine::ObjectRef menuPanel;  // the menu's audio panel, hidden here

  // The choices' action: the greyed one is stored.
  void Choose();
  // The Back button's action: to the progress screen.
  void Back();

 private:
  void onStart() override;
  void onFrame() override;  // the refresh
};

}  // namespace ms
