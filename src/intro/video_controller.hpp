#pragma once
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/media/media.hpp"

namespace ms {

// The intro: when the clip has played to its end, or fails to play, the main
// menu opens. A failure is treated like the end; its text is dropped. A tap,
// a click or a key on the intro (a press on this object) skips the clip: the
// menu opens exactly as at its end.
class VideoController final : public engine::Component {
 public:
  engine::ObjectRef videoPlayer;  // carries the intro's VideoPlayer

  // The player's end-reached handler.
  void CheckOver(media::VideoPlayer& vp);

 private:
  void onEnable() override;   // listens to the player, once more on each enable
  void onDestroy() override;  // stops listening, so no handler outlives us
  void onPress() override;    // the child skips the clip
  void onPlaybackError(int token);
  void openMainMenu();
  media::VideoPlayer* player() const;

  std::vector<int> endTokens_;
  std::vector<int> errorTokens_;
};

}  // namespace ms
