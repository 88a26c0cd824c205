#pragma once
#include "platform/engine/component.hpp"

namespace ms {

// The Continue object's action: back into the quiz left last through Menu,
// with its record as it was. A quiz that had already counted its tenth answer
// goes to its score screen instead, since it has no question left to open.
class Resume final : public engine::Component {
 public:
  void Continue();

 private:
  void showScore(int level);

  int ContinueScene = 0;  // "PausedScene" as the last Continue read it
};

}  // namespace ms
