#include "scenes/intro_scene.hpp"

#include "intro/ad_manager.hpp"
#include "intro/video_controller.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {

void buildIntroScene(engine::Engine& e) {
  kit::backdrop(e);
  auto& player = e.createObject("videoPlayer");
  player.rect = {0, 0, theme::kCanvasW, theme::kCanvasH};
  player.addVideo("video/intro.mp4");
  e.createObject("VideoController").addComponent<VideoController>().videoPlayer = player;
  e.createObject("AdManager").addComponent<AdManager>();
}

}  // namespace ms
