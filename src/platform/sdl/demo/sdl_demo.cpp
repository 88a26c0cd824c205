// sdl-demo: the showcase scene in a real window, for looking at the drawing.
//   sdl-demo --assets DIR [--window WxH] [--software] [--no-audio]
//            [--video CLIP] [--frames N] [--screenshot FILE [--shot-frame N]]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/backend.hpp"
#include "platform/sdl/demo/demo_scene.hpp"
#include "platform/settings/memory_store.hpp"

namespace {

// Asks for the screenshot once the scene has run for a while.
class Shooter final : public ms::engine::Component {
 public:
  // The backend is held by reference and has to outlive this component.
  Shooter(ms::sdl::Backend& backend, std::string path, long frame)
      : backend_(backend), path_(std::move(path)), frame_(frame) {}

 private:
  void onFrame() override {
    // Equality makes the request happen once: with the default 30, the 30th call asks for the
    // picture and later calls do not. A frame number of 0 or less never matches, since the first
    // call already compares 1.
    if (++seen_ == frame_) backend_.requestScreenshot(path_);
  }
  ms::sdl::Backend& backend_;
  std::string path_;
  long frame_;
  long seen_ = 0;
};

struct DemoArgs {
  ms::sdl::Options options;
  std::string video = "video/intro.mp4";
  std::string screenshot;
  long shotFrame = 30;
};

// Fills `a` from left to right, so a repeated option overwrites the earlier value. On false, the
// fields set before the bad argument stay changed.
bool parse(int argc, char** argv, DemoArgs& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but stands last fails its test here, falls through to the final
    // else and ends in the usage text.
    const bool hasValue = i + 1 < argc;
    if (arg == "--assets" && hasValue) {
      a.options.assetsDir = argv[++i];
    } else if (arg == "--window" && hasValue) {
      // Both numbers must be read: 800x600 converts two, while 800 alone converts one and is
      // refused.
      if (std::sscanf(argv[++i], "%dx%d", &a.options.windowWidth, &a.options.windowHeight) != 2) {
        return false;
      }
    } else if (arg == "--software") {
      a.options.softwareRenderer = true;
    } else if (arg == "--no-audio") {
      a.options.noAudio = true;
    } else if (arg == "--video" && hasValue) {
      a.video = argv[++i];
    } else if (arg == "--frames" && hasValue) {
      a.options.exitAfterFrames = std::atol(argv[++i]);
    } else if (arg == "--screenshot" && hasValue) {
      a.screenshot = argv[++i];
    } else if (arg == "--shot-frame" && hasValue) {
      a.shotFrame = std::atol(argv[++i]);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  DemoArgs args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr,
                 "usage: sdl-demo --assets DIR [--window WxH] [--software] [--no-audio] "
                 "[--video CLIP] [--frames N] [--screenshot FILE [--shot-frame N]]\n");
    // Status 2 means bad arguments, 1 a back end that could not be created.
    return 2;
  }
  // The names must match those buildShowcase gives its answer objects.
  args.options.keyBindings = {{"1", {"Answer1"}}, {"2", {"Answer2"}}, {"3", {"Answer3"}}};
  ms::Result<std::unique_ptr<ms::sdl::Backend>> created = ms::sdl::Backend::create(args.options);
  if (!created) {
    std::fprintf(stderr, "sdl-demo: %s\n", created.error().c_str());
    return 1;
  }
  const std::unique_ptr<ms::sdl::Backend> backend = std::move(created).value();
  ms::settings::MemoryStore store;
  ms::engine::SeededRandom random(1);
  ms::ads::HouseAds ads;
  ms::engine::SceneRegistry scenes;
  // The builder captures `args` and `backend` by reference, so both must live as long as it can be
  // called. They are declared before the engine, and locals are destroyed in reverse order.
  scenes.add("Showcase", [&](ms::engine::Engine& e) {
    ms::sdl::demo::buildShowcase(e, args.video);
    // Without a screenshot path no Shooter exists, and --shot-frame has no effect.
    if (!args.screenshot.empty()) {
      e.createObject("Shooter").addComponent<Shooter>(*backend, args.screenshot, args.shotFrame);
    }
  });
  ms::engine::Engine engine(std::move(scenes), {store, random, ads});
  ads.initialise("demo");
  ads.load(ads.createBanner("demo", ms::ads::BannerSize::Standard, ms::ads::BannerPosition::Bottom),
           ads.buildRequest());
  const int status = backend->run(engine, ads);
  const auto stats = backend->stats();
  std::fprintf(stderr, "sdl-demo: %ld frames, %ld drawn\n", stats.frames, stats.presented);
  return status;
}
