#include "scenes/intro_scene.hpp"

#include "intro/ad_manager.hpp"
#include "intro/video_controller.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {

void buildIntroScene(engine::Engine& e) {
  kit::backdrop(e);
  // On screen from the first frame, before the clip's first picture is decoded.
  kit::label(e, "introTitle", {40, 760, 1000, 400}, "Math Sprint", 150, theme::kOutline).look.z =
      -50;
  auto& player = e.createObject("videoPlayer");
  player.rect = {0, 0, theme::kCanvasW, theme::kCanvasH};
  player.addVideo("video/intro.mp4");
  // The whole screen skips the clip: the topmost thing to press.
  auto& controller = e.createObject("VideoController");
  controller.rect = {0, 0, theme::kCanvasW, theme::kCanvasH};
  controller.look.z = 100;
  controller.addPressArea();
  controller.access.name = e.tr(kit::N_("Skip the intro"));
  controller.addComponent<VideoController>().videoPlayer = player;
  e.createObject("AdManager").addComponent<AdManager>();
}

}  // namespace ms
