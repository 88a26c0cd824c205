// The game's own keys: the list the settings file keeps first when it is
// full holds every key the game declares, each once, and nothing else.
#include "app/game_keys.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "names/settings_keys.hpp"

namespace ms::app {
namespace {

// The keys declared in names/settings_keys.hpp, read from its text.
std::set<std::string> declaredKeys() {
  std::ifstream in(MS_SETTINGS_KEYS_HEADER);
  std::stringstream text;
  text << in.rdbuf();
  const std::string header = text.str();
  const std::regex declaration(R"re(std::string_view k\w+ = "([^"]*)")re");
  std::set<std::string> keys;
  for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
    keys.insert((*it)[1].str());
  }
  return keys;
}

TEST(GameKeys, TheListHoldsEveryDeclaredKeyOnce) {
  const std::set<std::string> declared = declaredKeys();
  ASSERT_GE(declared.size(), 17u) << "the header was not read";
  const std::set<std::string> listed(keys::kGameKeys.begin(), keys::kGameKeys.end());
  EXPECT_EQ(listed, declared);
  EXPECT_EQ(listed.size(), keys::kGameKeys.size()) << "a key is listed twice";
  for (const std::string& key : declared) EXPECT_TRUE(isGameKey(key)) << key;
  for (const char* other : {"", "btn", "btn_easy", "Canvas ", "zoom"}) {
    EXPECT_FALSE(isGameKey(other)) << other;
  }
}

// The quiz countdown holds one of its choices (or 0, never chosen); every
// other key keeps whatever number it holds, as the selection screen reads it.
TEST(GameKeys, OnlyTheCountdownRefusesAValueTheGameNeverWrites) {
  for (const int value : {0, 10, 20, 30, -1}) EXPECT_TRUE(isGameValue("quizCountdown", value));
  for (const int value : {1, 15, 40, -2, 2147483647}) {
    EXPECT_FALSE(isGameValue("quizCountdown", value)) << value;
  }
  for (const char* key : {"btn_Easy", "practiceBar", "Canvas", "zoom"}) {
    EXPECT_TRUE(isGameValue(key, 7)) << key;
  }
}

}  // namespace
}  // namespace ms::app
