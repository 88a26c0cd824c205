#include "intro/video_controller.hpp"

#include <algorithm>
#include <memory>

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

media::VideoPlayer* VideoController::player() const {
  engine::GameObject* o = videoPlayer.get();
  return o ? o->video() : nullptr;
}

void VideoController::onEnable() {
  media::VideoPlayer* vp = player();
  if (!vp) return;
  endTokens_.push_back(vp->onEndReached([this](media::VideoPlayer& v) { CheckOver(v); }));
  // The handler has to know its own registration to take itself off.
  auto token = std::make_shared<int>(0);
  *token = vp->onError(
      [this, token](media::VideoPlayer&, std::string_view) { onPlaybackError(*token); });
  errorTokens_.push_back(*token);
}

void VideoController::CheckOver(media::VideoPlayer& /*vp*/) {
  openMainMenu();
}

void VideoController::onPress() {
  if (media::VideoPlayer* vp = player()) {
    CheckOver(*vp);
  } else {
    openMainMenu();
  }
}

void VideoController::onPlaybackError(int token) {
  if (media::VideoPlayer* vp = player()) vp->removeError(token);
  std::erase(errorTokens_, token);
  openMainMenu();
}

// Every way into the main menu says so in "Canvas", or a run that ended in a
// quiz would leave the next launch's menu panel hidden.
void VideoController::openMainMenu() {
  if (engine().loadScene(build::kMainMenuName)) engine().settings().write(keys::kCanvas, 0);
}

void VideoController::onDestroy() {
  media::VideoPlayer* vp = player();
  if (!vp) return;
  for (int t : endTokens_) vp->removeEndReached(t);
  for (int t : errorTokens_) vp->removeError(t);
}

}  // namespace ms
