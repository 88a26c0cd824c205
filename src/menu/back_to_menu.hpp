#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

// A quiz scene's Menu button: leave for the main menu and remember the scene,
// so Continue can bring the quiz back. The quiz's record is left as it is.
class BackToMenu final : public engine::Component {
 public:
  // Build index of the scene Menu was last used in, in this game; 0 until then.
  static int currentSceneIndex(engine::Engine& game);

  void Menu();
};

}  // namespace ms
