// The game's language as an installed game finds it: the catalogue next to
// the assets, a damaged one set aside for English, and the house banner of
// that language.
#include "app/language.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/temp_folder.hpp"

namespace ms::app {
namespace {

namespace fs = std::filesystem;

// Moves the map into the returned function, so a temporary map at the call is enough. A variable
// that is not in the map reads as an empty string.
engine::EnvironmentLookup env(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) {
    const auto it = vars.find(name);
    return it == vars.end() ? std::string() : it->second;
  };
}

// Sets up an installed game's folders below a temporary root: assets and locale side by side in
// share/math-sprint. Each test gets its own fixture and starts with no catalogue installed.
class InstalledLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    assets = root / "share" / "math-sprint" / "assets";
    fs::create_directories(assets / "images");
    // The tests here compare banner names only, so the file needs to exist but not to be a real
    // image.
    std::ofstream(assets / "images" / "banner.png") << "png";
  }
  fs::path catalogue(const std::string& code) const {
    return root / "share" / "math-sprint" / "locale" / code / "LC_MESSAGES" / "math-sprint.mo";
  }
  // Copies a built catalogue into the temporary tree. The folders come first because copy_file
  // does not create them, and it throws if the target exists, so install a code only once per
  // test.
  void install(const std::string& code) const {
    fs::create_directories(catalogue(code).parent_path());
    fs::copy_file(MS_LOCALE_DIR "/" + code + "/LC_MESSAGES/math-sprint.mo", catalogue(code));
  }
  testsupport::TempFolder temp{"ms-language"};
  // Refers to temp's own path, so temp must stay declared before it: members are initialised in
  // that order.
  const fs::path& root = temp.path();
  fs::path assets;
};

// Only "fr" is installed, so fr_CA.UTF-8 has to fall back from the region to the plain language.
// With "en:fr" English comes first and wins, although the French catalogue is there: the code is
// empty and there is no translator.
TEST_F(InstalledLanguage, TheCatalogueNextToTheAssetsTranslates) {
  install("fr");
  const PlayerLanguage fr = loadPlayerLanguage(assets, env({{"LANG", "fr_CA.UTF-8"}}));
  EXPECT_EQ(fr.code, "fr");
  ASSERT_NE(fr.translator(), nullptr);
  EXPECT_EQ(fr.translator()->translate("Back"), "Retour");

  const PlayerLanguage english = loadPlayerLanguage(assets, env({{"LANGUAGE", "en:fr"}}));
  EXPECT_EQ(english.code, "");
  EXPECT_EQ(english.translator(), nullptr);
}

// The file exists under the right name but holds plain text, so loading fails. The result is the
// same as for English: an empty code and a null translator.
TEST_F(InstalledLanguage, ADamagedCatalogueLeavesTheGameInEnglish) {
  fs::create_directories(catalogue("cs").parent_path());
  std::ofstream(catalogue("cs")) << "msgid \"Back\"\nmsgstr \"Zpet\"\n";  // a .po, not compiled
  const PlayerLanguage cs = loadPlayerLanguage(assets, env({{"LANGUAGE", "cs"}}));
  EXPECT_EQ(cs.code, "");
  EXPECT_EQ(cs.translator(), nullptr);
}

TEST_F(InstalledLanguage, TheBannerIsTheLanguagesOwnWhenItHasOne) {
  std::ofstream(assets / "images" / "banner.de.png") << "png";
  PlayerLanguage language;
  EXPECT_EQ(bannerImageFor(language, assets), "banner.png");
  language.code = "de";
  EXPECT_EQ(bannerImageFor(language, assets), "banner.de.png");
  // No banner.es.png was written, so the general banner is used, as it is for the empty code
  // above.
  language.code = "es";
  EXPECT_EQ(bannerImageFor(language, assets), "banner.png");
}

// Looks in the real assets folder, not the temporary one. The list of codes is written by hand, so
// a new language must be added here to be checked.
TEST(GameAssets, EveryLanguageHasItsBanner) {
  for (const char* code : {"cs", "de", "es", "fr"}) {
    EXPECT_TRUE(fs::is_regular_file(fs::path(MS_ASSETS) / "images" /
                                    ("banner." + std::string(code) + ".png")))
        << code;
  }
}

}  // namespace
}  // namespace ms::app
