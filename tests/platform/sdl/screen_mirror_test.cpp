#include "platform/sdl/window/screen_mirror.hpp"

#include <gtest/gtest.h>

namespace ms::sdl {
namespace {

// The page lays each button over the canvas from fractions of the output:
// the letterbox's offset and scale are in them, names are JSON strings
// whatever they hold, and a cell of a table says which table and where in it.
TEST(ScreenMirrorJson, PlacesTargetsWhereTheLetterboxDrawsThem) {
  // 2160 x 1920 output: the canvas is drawn at scale 1, 540 px from the left.
  const Letterbox box = Letterbox::fit(2160, 1920);
  const std::vector<engine::ScreenTarget> targets = {
      {{3, 7}, "Play \"Easy\"\\\n", {0, 960, 1080, 480}, engine::Pressed::NotASwitch, true, {}},
      {{4, 1}, "Music on", {540, 0, 540, 192}, engine::Pressed::On, true, {}},
      {{5, 2}, "Easy", {0, 0, 10, 10}, engine::Pressed::Off, false, {}},
      {{6, 3},
       "2 + 18: fluent",
       {0, 0, 10, 10},
       engine::Pressed::NotASwitch,
       true,
       {"Addition \"+\"", 2, 18}},
  };
  EXPECT_EQ(mirrorJson(targets, box),
            "[{\"index\":3,\"generation\":7,\"name\":\"Play \\\"Easy\\\"\\\\\\u000a\","
            "\"x\":0.25000,\"y\":0.50000,\"w\":0.50000,\"h\":0.25000,"
            "\"pressed\":null,\"enabled\":true},"
            "{\"index\":4,\"generation\":1,\"name\":\"Music on\","
            "\"x\":0.50000,\"y\":0.00000,\"w\":0.25000,\"h\":0.10000,"
            "\"pressed\":true,\"enabled\":true},"
            "{\"index\":5,\"generation\":2,\"name\":\"Easy\","
            "\"x\":0.25000,\"y\":0.00000,\"w\":0.00463,\"h\":0.00521,"
            "\"pressed\":false,\"enabled\":false},"
            "{\"index\":6,\"generation\":3,\"name\":\"2 + 18: fluent\","
            "\"x\":0.25000,\"y\":0.00000,\"w\":0.00463,\"h\":0.00521,"
            "\"pressed\":null,\"enabled\":true,"
            "\"table\":\"Addition \\\"+\\\"\",\"row\":2,\"column\":18}]");
  EXPECT_EQ(mirrorJson({}, box), "[]");
}

}  // namespace
}  // namespace ms::sdl
