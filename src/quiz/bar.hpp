#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// The countdown bar's own copy of the clock, shared by every bar of the game. The quiz restarts
// `timeLeft` at `time` with every new question.
struct BarRecord {
  engine::ObjectRef bar;  // the object whose image shows the fill
  float time = 10.0f;     // a full countdown
  float timeLeft = 0.0f;
};

// Empties an image as the countdown of the level named by "bar" runs down,
// and stops following once its copy has run out until a new question.
class Bar final : public engine::Component {
 public:
  static BarRecord& record(engine::Engine& game);

 private:
  void onStart() override;
  void onFrame() override;
};

}  // namespace ms
