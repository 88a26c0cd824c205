#pragma once
#include "platform/engine/component.hpp"

namespace ms {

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
