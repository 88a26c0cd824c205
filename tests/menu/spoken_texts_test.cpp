/*
 * Checks the sentences spoken for prompts, results, remaining time and scores, first in English
 * and then through a translating function. A prompt loses its equals sign and has its operator put
 * in words, while text that is no sum passes unchanged.
 */
#include "menu/spoken_texts.hpp"

#include <gtest/gtest.h>

#include <map>

namespace ms {
namespace {

TEST(SpokenTexts, PromptsAreSaidInWords) {
  struct Case {
    const char* prompt;
    const char* said;
  };
  const Case cases[] = {
      {"7 + 2 = ", "7 plus 2"},
      {"15 - 8 =", "15 minus 8"},
      {"6 * 7 =", "6 times 7"},
      {"56 / 8 =", "56 divided by 8"},
      {"-3 + 10 =", "-3 plus 10"},
      {"12 - -4 =", "12 minus -4"},
      {"", ""},
      {"no sum", "no sum"},
  };
  for (const Case& c : cases) EXPECT_EQ(spoken::question(c.prompt), c.said) << c.prompt;
}

// The patterns come from the catalogue, and the numbers go where the
// translation puts them, not where English has them.
TEST(SpokenTexts, TranslationsPlaceTheNumbers) {
  const std::map<std::string_view, std::string> german = {
      {"{} divided by {}", "{} geteilt durch {}"},
      {"Right", "Richtig"},
      {"Wrong, {} is right", "Falsch, richtig ist {}"},
      {"{} seconds left", "Noch {} Sekunden"},
      {"{}: {} right, {} wrong", "{}: {} richtig, {} falsch"}};
  // at() throws for a pattern missing from the map, so the English patterns must match these keys
  // exactly.
  const spoken::Translate tr = [&](std::string_view english) { return german.at(english); };
  EXPECT_EQ(spoken::question("56 / 8 =", tr), "56 geteilt durch 8");
  EXPECT_EQ(spoken::result(true, 9, tr), "Richtig");
  EXPECT_EQ(spoken::result(false, 9, tr), "Falsch, richtig ist 9");
  EXPECT_EQ(spoken::secondsLeft(5, tr), "Noch 5 Sekunden");
  EXPECT_EQ(spoken::score("Division - Leicht", 9, 1, tr), "Division - Leicht: 9 richtig, 1 falsch");
  // Without a translator the English pattern itself is filled in.
  EXPECT_EQ(spoken::result(false, -4), "Wrong, -4 is right");
}

}  // namespace
}  // namespace ms
