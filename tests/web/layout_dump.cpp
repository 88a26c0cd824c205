// Prints where each scene's builder puts its objects on the 1080 x 1920
// canvas, as JSON: {"MainMenu": {"play1_plus": [x, y, w, h], ...}, ...}. The
// browser tests tap these places, so they follow the game's real layout.
// A scene whose layout changes when an object shows is printed again under
// "Scene+object": the main menu with Continue (a quiz left) moves Play up,
// and a family of two children ("+btnChild", Ann and then Ben) shows who
// plays in the menu and lists them in the parents' and the picker's screens.
#include <cstdio>
#include <string>
#include <string_view>

#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "platform/headless/harness.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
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
  struct Layout {
    const char* name;
    const char* scene;
    bool quizLeft;        // a quiz left for the menu: Continue shows
    bool family = false;  // Ann and Ben are named
  };
  const Layout layouts[] = {{"MainMenu", "MainMenu", false},
                            {"MainMenu+resume", "MainMenu", true},
                            {"Play1", "Play1", false},
                            {"Play2", "Play2", false},
                            {"Play3", "Play3", false},
                            {"Score", "Score", false},
                            {"Progress", "Progress", false},
                            {"Practice", "Practice", false},
                            {"PracticeScore", "PracticeScore", false},
                            {"FactGrid", "FactGrid", false},
                            {"Countdown", "Countdown", false},
                            {"MainMenu+btnChild", "MainMenu", false, true},
                            {"ChildPicker", "ChildPicker", false, true},
                            {"Children", "Children", false, true},
                            {"ChildName", "ChildName", false},
                            {"ChildPicture", "ChildPicture", false}};
  for (std::size_t i = 0; i < std::size(layouts); ++i) {
    settings::MemoryStore store;
    if (layouts[i].quizLeft) store.write(keys::kResume, 1);
    engine::SeededRandom random(1);
    progress::SqliteJournal book;
    if (layouts[i].family) {
      static_cast<void>(book.keepChild({progress::kFirstChild, "Ann", 0}));
      static_cast<void>(book.keepChild({0, "Ben", 5}));
    }
    headless::Harness game(gameScenes(), store, random, &book);
    game.step();
    if (!game.engine().loadScene(layouts[i].scene)) return 1;
    // Built, then laid out by the scene's own first frames.
    game.step();
    game.step();
    std::printf("%s\n %s: {", i ? "," : "", jsonString(layouts[i].name).c_str());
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
