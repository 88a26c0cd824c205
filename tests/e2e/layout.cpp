/*
 * Finds an object's rectangle by building its scene in a headless game, with an in-memory store
 * and a fixed random seed, and keeps the result for later calls in the same process.
 */
#include "e2e/layout.hpp"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/engine/random.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "scenes/game_scenes.hpp"

namespace ms::e2e {

ui::Rect placeOf(std::string_view scene, std::string_view object) {
  static std::map<std::string, ui::Rect, std::less<>> known;
  const std::string key = std::string(scene) + "/" + std::string(object);
  if (const auto it = known.find(key); it != known.end()) return it->second;

  settings::MemoryStore store;
  engine::SeededRandom random(1);
  headless::Harness game(gameScenes(), store, random);
  game.step();
  if (!game.engine().loadScene(scene)) throw std::runtime_error("no scene " + std::string(scene));
  game.step();
  const engine::GameObject* o = game.object(object);
  if (!o) throw std::runtime_error("no object " + key);
  // Reached only when the object was found, so a failed lookup stores nothing and is tried afresh
  // next time.
  return known[key] = o->rect;
}

}  // namespace ms::e2e
