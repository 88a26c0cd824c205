#include "platform/sdl/window/colors.hpp"

#include <gtest/gtest.h>

namespace ms::sdl {
namespace {

using ui::rgb;

TEST(ColorsTest, ContrastRatioOfKnownPairs) {
  EXPECT_NEAR(contrastRatio(rgb(0x000000), rgb(0xffffff)), 21.0, 0.01);
  EXPECT_NEAR(contrastRatio(rgb(0x777777), rgb(0x777777)), 1.0, 1e-9);
  // Order does not matter.
  EXPECT_DOUBLE_EQ(contrastRatio(rgb(0x1d2b3a), rgb(0xbfe3f8)),
                   contrastRatio(rgb(0xbfe3f8), rgb(0x1d2b3a)));
  EXPECT_NEAR(contrastRatio(rgb(0x767676), rgb(0xffffff)), 4.54, 0.01);
}

struct ButtonCase {
  ui::Color background, text, disabledBackground, disabledText;
};

// Chosen buttons of many looks: their face is greyed (not the live face)
// and their text stays readable, whatever colours the scene picked.
class ChosenButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ChosenButtonTest, GreyedButReadable) {
  const ButtonCase c = GetParam();
  ui::Look look;
  look.background = c.background;
  look.textColor = c.text;
  look.disabledBackground = c.disabledBackground;
  look.disabledText = c.disabledText;
  const ui::Color face = chosenFace(look);
  EXPECT_GE(contrastRatio(face, chosenText(look)), kMinTextContrast);
  EXPECT_NE(face, look.background);
  EXPECT_EQ(face.a, 255);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ChosenButtonTest,
    ::testing::Values(ButtonCase{rgb(0xbfe3f8), rgb(0x1d2b3a), {}, {}},  // light face, dark text
                      ButtonCase{rgb(0x2f6fb8), rgb(0xffffff), {}, {}},  // dark face, white text
                      ButtonCase{rgb(0xffd166), rgb(0x8a8a8a), {}, {}},  // weak text to begin with
                      ButtonCase{rgb(0x3a9d5d), rgb(0xffffff), rgb(0xb0b0b0), {}},  // set grey
                      ButtonCase{rgb(0xf08a24), rgb(0x1d2b3a), {}, rgb(0x5a5a5a)},
                      ButtonCase{{}, rgb(0x1d2b3a), {}, {}}));  // no face of its own

TEST(ColorsTest, ReadableFaceLeavesGoodPairsAloneAndFixesBadOnes) {
  EXPECT_EQ(readableFace(rgb(0xffffff), rgb(0x1d2b3a)), rgb(0xffffff));
  for (const ui::Color text : {rgb(0x1d2b3a), rgb(0xffffff), rgb(0x808080)}) {
    for (const ui::Color face : {rgb(0x808080), rgb(0x9aa0a6), rgb(0x6f8fa8), rgb(0xcccccc)}) {
      EXPECT_GE(contrastRatio(readableFace(face, text), text), kMinTextContrast);
    }
  }
}

TEST(ColorsTest, BarWarmsAsItEmpties) {
  ui::Look look;
  look.fillColor = rgb(0x3a9d5d);
  look.fillWarmColor = rgb(0xf08a24);
  EXPECT_EQ(barColor(look, 1.0f), look.fillColor);
  EXPECT_EQ(barColor(look, 0.5f), look.fillColor);
  EXPECT_EQ(barColor(look, 0.0f), look.fillWarmColor);
  const ui::Color quarter = barColor(look, 0.25f);
  EXPECT_NE(quarter, look.fillColor);
  EXPECT_NE(quarter, look.fillWarmColor);
  // Redder the emptier it gets.
  EXPECT_GT(barColor(look, 0.1f).r, barColor(look, 0.4f).r);
  // Without a warm colour the bar keeps its colour.
  look.fillWarmColor = {};
  EXPECT_EQ(barColor(look, 0.05f), look.fillColor);
}

// A held face is darker than the face (it reads as pressed in) and its text
// stays readable; the game's faces with their dark ink, and white text too.
TEST(ColorsTest, PressedFacesAreDarkerAndKeepTheirTextReadable) {
  const ui::Color ink = rgb(0x1D2B3A);
  for (const auto& [face, text] :
       {std::pair{rgb(0xA6E8C2), ink}, std::pair{rgb(0xFFE38F), ink}, std::pair{rgb(0xFFB3A7), ink},
        std::pair{rgb(0x9ED2F7), ink}, std::pair{rgb(0xD3C2F5), ink}, std::pair{rgb(0x46B978), ink},
        std::pair{rgb(0xFFFFFF), ink}, std::pair{rgb(0x2F6FB8), rgb(0xFFFFFF)}}) {
    const ui::Color pressed = pressedFace(face, text);
    EXPECT_LT(relativeLuminance(pressed), relativeLuminance(face)) << std::hex << face.r << face.g;
    EXPECT_GE(contrastRatio(pressed, text), kMinTextContrast);
  }
}

// The quiz's bar (green warming to orange) on its dark track: every shade
// it passes through stands out at least 3:1, not only the two ends.
TEST(ColorsTest, EveryShadeOfTheQuizBarStandsOutFromItsTrack) {
  ui::Look look;
  look.fillColor = rgb(0x4CC38A);
  look.fillWarmColor = rgb(0xFF8A3D);
  const ui::Color track = rgb(0x3C4A5C);
  for (int i = 0; i <= 100; ++i) {
    const float fill = static_cast<float>(i) / 100.0f;
    EXPECT_GE(contrastRatio(barColor(look, fill), track), 3.0) << "fill " << fill;
  }
}

}  // namespace
}  // namespace ms::sdl
