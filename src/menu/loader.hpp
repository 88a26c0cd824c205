#pragma once
#include "platform/engine/component.hpp"

namespace ms {

namespace engine {
class Engine;
}

// A fresh quiz of `level` (1 to 3): its record reset and its scene opened,
// the menu panel hidden. False (nothing changed) for another level or a
// scene that cannot load.
bool startFreshQuiz(engine::Engine& e, int level);

// The Play objects' actions: a fresh quiz of the level. A quiz left earlier
// through Menu stays on offer: "Resume" and "PausedScene" are not touched.
class Loader final : public engine::Component {
 public:
  void Play1();
  void Play2();
  void Play3();

 private:
  void play(int level);
};

}  // namespace ms
