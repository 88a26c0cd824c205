/*
 * Checks the sources of random numbers, the JSON trace and the log sink. The scripted source hands
 * out planned draws and the seeded one repeats its sequence for a given seed. The trace test
 * attaches a stream before the first frame, changes one object step by step, and compares the
 * whole output as text, so the order of its calls is part of the expectation.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/random.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

using engine::Engine;

TEST(Random, ScriptedDrawsComeInOrderAndRefuseUnplannedOnes) {
  // The upper bound of range() is exclusive: 3 fits [0, 9) and 0 fits [0, 1), but 8 does not fit
  // [0, 8).
  engine::ScriptedRandom r{3, 0, 8};
  EXPECT_EQ(r.range(0, 9), 3);
  EXPECT_EQ(r.range(0, 1), 0);
  EXPECT_THROW(r.range(0, 8), std::logic_error) << "8 is outside [0, 8)";
  EXPECT_THROW(r.range(0, 8), std::logic_error) << "no draw left";
}

TEST(Random, SeededSourceStaysInRangeCoversItAndRepeatsForASeed) {
  engine::SeededRandom a(42), b(42);
  std::vector<int> seen(12, 0);
  for (int i = 0; i < 5000; ++i) {
    const int v = a.range(0, 12);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 12);
    ++seen[static_cast<std::size_t>(v)];
    // b must be drawn exactly once for each draw of a, or the two sequences would drift apart.
    ASSERT_EQ(v, b.range(0, 12));
  }
  // An even spread gives 5000 / 12, about 417 draws per value, so 300 leaves room for chance. The
  // fixed seed makes the result the same on every run.
  for (int count : seen) EXPECT_GT(count, 300);
  // [5, 6) holds a single value.
  EXPECT_EQ(a.range(5, 6), 5);
}

TEST(Trace, WritesOneJsonLinePerVisibleChangeWithTheFrame) {
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  engine::SceneRegistry scenes;
  scenes.add("Menu", [](Engine& e) {
    auto& t = e.createObject("title");
    t.addText("Hi");
    t.addPressArea();
  });
  headless::Harness h(std::move(scenes), store, random);
  std::ostringstream out;
  // Attached before the first step, because that step loads the scene and produces the scene event
  // and the first text event.
  h.engine().trace().attach(&out);
  h.step();
  h.object("title")->text()->set("Say \"hi\"");
  h.object("title")->text()->set("Say \"hi\"");  // unchanged: no event
  h.object("title")->setShown(false);
  h.engine().setTimeScale(0.0f);
  h.engine().log().debug("aaaa");
  h.object("title")->setShown(true);
  h.tap("title");
  // Everything up to the shown event happens between the first and second frames and so carries
  // frame 1. The tap runs the next frame, which gives its press frame 2. Quotes inside a text are
  // written with a backslash.
  EXPECT_EQ(out.str(),
            "{\"frame\":1,\"event\":\"scene\",\"name\":\"Menu\",\"index\":0}\n"
            "{\"frame\":1,\"event\":\"text\",\"object\":\"title\",\"text\":\"Hi\"}\n"
            "{\"frame\":1,\"event\":\"text\",\"object\":\"title\",\"text\":\"Say \\\"hi\\\"\"}\n"
            "{\"frame\":1,\"event\":\"hidden\",\"object\":\"title\"}\n"
            "{\"frame\":1,\"event\":\"timescale\",\"value\":0}\n"
            "{\"frame\":1,\"event\":\"log\",\"text\":\"aaaa\"}\n"
            "{\"frame\":1,\"event\":\"shown\",\"object\":\"title\"}\n"
            "{\"frame\":2,\"event\":\"press\",\"object\":\"title\"}\n");
}

TEST(Log, DebugLinesReachTheSinkWithTheirLevel) {
  engine::Log log;
  engine::MemoryLog memory;
  log.setSink(memory.sink());
  log.debug("Cas vyprsal");
  log.warn("settings file damaged");
  ASSERT_EQ(memory.lines().size(), 2u);
  EXPECT_EQ(memory.lines()[0].level, engine::LogLevel::Debug);
  EXPECT_EQ(memory.count("Cas vyprsal"), 1u);
}

}  // namespace
}  // namespace ms
