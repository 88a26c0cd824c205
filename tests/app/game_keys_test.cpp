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

}  // namespace
}  // namespace ms::app
