// Prints where each scene's builder puts its objects on the 1080 x 1920
// canvas, as JSON: {"MainMenu": {"play1_plus": [x, y, w, h], ...}, ...}. The
// browser tests tap these places, so they follow the game's real layout.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "scenes/game_scenes.hpp"

namespace {

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

}  // namespace

int main() {
  using namespace ms;
  std::printf("{");
  const char* scenes[] = {"MainMenu", "Play1", "Play2", "Play3", "Score", "Progress"};
  for (std::size_t i = 0; i < std::size(scenes); ++i) {
    settings::MemoryStore store;
    engine::SeededRandom random(1);
    headless::Harness game(gameScenes(), store, random);
    game.step();
    if (!game.engine().loadScene(scenes[i])) return 1;
    game.step();
    std::printf("%s\n %s: {", i ? "," : "", jsonString(scenes[i]).c_str());
    bool first = true;
    for (const engine::GameObject* o : game.engine().liveObjects()) {
      const ui::Rect& r = o->rect;
      std::printf("%s\n  %s: [%d, %d, %d, %d]", first ? "" : ",", jsonString(o->name()).c_str(),
                  r.x, r.y, r.w, r.h);
      first = false;
    }
    std::printf("}");
  }
  std::printf("\n}\n");
  return 0;
}
