// The game's typed context: one object of each type per engine, kept across
// scene loads, dropped with the engine and still there while its objects are
// torn down.
#include "platform/engine/game_context.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

struct Count {
  int value = 0;
};
struct Other {
  int value = 0;
};

// Leaves the count in the context at every destroy step, and says what it
// found there at the last one.
class Counter final : public engine::Component {
 public:
  explicit Counter(std::vector<int>& seen) : seen_(seen) {}

 private:
  void onCreate() override { ++engine().context().get<Count>().value; }
  void onDestroy() override { seen_.push_back(engine().context().get<Count>().value); }
  std::vector<int>& seen_;
};

TEST(GameContext, OneObjectOfEachTypePerEngineKeptAcrossLoadsAndThereAtTeardown) {
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::vector<int> seen;
  engine::SceneRegistry scenes;
  scenes.add("a", [&seen](engine::Engine& e) { e.createObject("c").addComponent<Counter>(seen); });
  auto game = std::make_unique<headless::Harness>(scenes, store, random);
  engine::GameContext& context = game->engine().context();
  EXPECT_EQ(context.get<Count>().value, 0) << "made value-initialised on first use";
  EXPECT_EQ(&context.get<Count>(), &context.get<Count>());
  context.get<Other>().value = 7;

  game->step();
  ASSERT_TRUE(game->engine().loadScene("a"));
  game->step();
  EXPECT_EQ(context.get<Count>().value, 2) << "one count through both loads";
  EXPECT_EQ(context.get<Other>().value, 7) << "each type has its own object";
  game.reset();
  // The first object went with the load; the second with the engine, the context still there.
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  headless::Harness fresh(scenes, store, random);
  EXPECT_EQ(fresh.engine().context().get<Count>().value, 0) << "a fresh engine is a fresh game";
  EXPECT_EQ(fresh.engine().context().get<Other>().value, 0);
}

}  // namespace
}  // namespace ms
