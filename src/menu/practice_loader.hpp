#pragma once
#include "platform/engine/component.hpp"

namespace ms {

// The menu's Practice action: a fresh practice round of the chosen sum. A
// quiz left earlier through Menu stays on offer.
class PracticeLoader final : public engine::Component {
 public:
  void Practice();
};

// A practice round's Menu button: back to the menu. A round is short and is
// planned afresh each time, so there is nothing to continue.
class LeaveRound final : public engine::Component {
 public:
  void Menu();
};

}  // namespace ms
