#pragma once
#include <array>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// The score screen of a practice round: its counts and title, the facts that
// became fluent (a star each), those still being learned, and "come back
// tomorrow" once nothing is due. The round goes into the progress book as the
// screen opens, so what it shows is what the book now knows.
class PracticeScore final : public engine::Component {
 public:
  static constexpr std::size_t kStars = 6;

  engine::ObjectRef txtcor;
  engine::ObjectRef txtincor;
  engine::ObjectRef txtdif;
  std::array<engine::ObjectRef, kStars> stars;      // a star picture each
  std::array<engine::ObjectRef, kStars> starFacts;  // the fact beside it
  engine::ObjectRef lblFluent;
  engine::ObjectRef lblLearning;
  engine::ObjectRef txtLearning;
  engine::ObjectRef txtTomorrow;

 private:
  void onStart() override;
};

}  // namespace ms
