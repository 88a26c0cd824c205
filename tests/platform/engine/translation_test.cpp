// The .mo reader and the choice of language from the environment.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/language_choice.hpp"
#include "platform/engine/mo_catalogue.hpp"
#include "platform/settings/memory_store.hpp"
#include "support/temp_folder.hpp"

namespace ms::engine {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a .mo file as msgfmt lays it out: header, the two tables of
// (length, offset) pairs, then the strings, NUL-terminated.
std::string moBytes(const Entries& entries, bool bigEndian = false) {
  std::string out;
  // Emits one 32-bit word in the chosen byte order: shift runs 24, 16, 8, 0 for big-endian and 0,
  // 8, 16, 24 otherwise.
  auto word = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
      out.push_back(static_cast<char>((v >> shift) & 0xff));
    }
  };
  const auto n = static_cast<std::uint32_t>(entries.size());
  // The header is seven words, so the first table starts at 28. Each entry takes 8 bytes per
  // table: the five entries of kGerman put the second table at 68 and the first string at 108.
  const std::uint32_t originals = 28, translations = originals + 8 * n;
  std::uint32_t at = translations + 8 * n;
  // Magic number, revision, entry count, the offsets of both tables, then an empty hash table,
  // which the format allows.
  for (std::uint32_t v : {0x950412deu, 0u, n, originals, translations, 0u, 0u}) word(v);
  std::string strings;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> table;
  // All originals come first, then all translations, so one list serves as both tables back to
  // back. The stored length leaves out the closing NUL, while the running offset counts it.
  for (int side = 0; side < 2; ++side) {
    for (const auto& [english, shown] : entries) {
      const std::string& s = side == 0 ? english : shown;
      table.emplace_back(static_cast<std::uint32_t>(s.size()), at);
      strings += s + '\0';
      at += static_cast<std::uint32_t>(s.size() + 1);
    }
  }
  for (const auto& [length, offset] : table) {
    word(length);
    word(offset);
  }
  // The offsets were worked out for strings that follow the tables directly, so nothing may be put
  // between the two.
  return out + strings;
}

// "Zur\xc3\xbc" is split before "ck" because a hex escape would swallow the c as another digit.
// The plural entry gives its length, 12, since a plain literal would end at the NUL between its
// two forms.
const Entries kGerman{{"", "Content-Type: text/plain; charset=UTF-8\n"},
                      {"Back",
                       "Zur\xc3\xbc"
                       "ck"},
                      {"Easy", "Leicht"},
                      {"apple", std::string("Apfel\0\xc3\x84pfel", 12)},
                      {"Untranslated", ""}};

TEST(MoCatalogue, ReadsBothByteOrdersAndLeavesUnknownTextsAlone) {
  for (const bool bigEndian : {false, true}) {
    const auto catalogue = MoCatalogue::parse(moBytes(kGerman, bigEndian));
    ASSERT_TRUE(catalogue) << catalogue.error();
    EXPECT_EQ(catalogue->translate("Back"),
              "Zur\xc3\xbc"
              "ck");
    EXPECT_EQ(catalogue->translate("Easy"), "Leicht");
    EXPECT_EQ(catalogue->translate("apple"), "Apfel") << "a plural entry gives its singular";
    // An entry with an empty translation counts as untranslated, so the English text comes back
    // instead of a blank.
    EXPECT_EQ(catalogue->translate("Untranslated"), "Untranslated");
    EXPECT_EQ(catalogue->translate("Hard"), "Hard");
    EXPECT_EQ(catalogue->translate(""), "") << "the empty text is not the header";
    // Of the five entries, the header and the untranslated one are not kept.
    EXPECT_EQ(catalogue->texts().size(), 3u);
  }
}

TEST(MoCatalogue, RefusesDamagedFilesWithAReason) {
  const std::string good = moBytes(kGerman);
  std::string pointsOutside = good;
  // Entry 1 of the first table starts at 28 + 8 = 36 and its offset fills bytes 40 to 43. Byte 43
  // is the highest in little-endian order, so the offset 109 grows to over two thousand million.
  pointsOutside[28 + 8 + 7] = '\x7f';  // top byte of the second original's offset
  std::string newMajorRevision = good;
  // The revision word fills bytes 4 to 7 and its upper half is the major number, so a 1 in byte 6
  // makes major revision 1.
  newMajorRevision[6] = 1;
  // Each case stops the reader at a different point: 12 bytes end inside the 28-byte header, and
  // 40 bytes end inside the first table, though both tables need 108.
  const std::map<std::string, std::string> cases{
      {"empty", ""},
      {"not a catalogue", "# a .po file, not compiled\nmsgid \"Back\"\n"},
      {"header cut short", good.substr(0, 12)},
      {"tables cut short", good.substr(0, 40)},
      {"offset outside the file", pointsOutside},
      {"unknown major revision", newMajorRevision},
  };
  for (const auto& [what, bytes] : cases) {
    const auto catalogue = MoCatalogue::parse(bytes);
    EXPECT_FALSE(catalogue) << what;
    EXPECT_FALSE(catalogue.error().empty()) << what;
  }
}

// Entries whose strings overlap: each of `count` names a different key and
// the same `textBytes`-long translation, all inside one small file.
std::string overlappingMo(std::uint32_t count, std::uint32_t textBytes) {
  std::string out;
  auto word = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const std::uint32_t originals = 28, translations = originals + 8 * count;
  const std::uint32_t text = translations + 8 * count;
  for (std::uint32_t v : {0x950412deu, 0u, count, originals, translations, 0u, 0u}) word(v);
  for (std::uint32_t i = 0; i < count; ++i) {
    word(textBytes / 2);
    word(text + i);  // a key starting one byte further on each time
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    word(textBytes);
    word(text);
  }
  // The last key starts at count - 1 and is half of textBytes long, so every entry stays within
  // the file. Checking each offset and length by itself would therefore not refuse it.
  std::string blob(textBytes + count, 'a');
  for (std::size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<char>('a' + i % 26);
  return out + blob;
}

TEST(MoCatalogue, TextsOfOverlappingEntriesAreBoundedByTheFile) {
  // 2,000 entries of 64 KB in a file of 80 KB would be 128 MB of texts.
  const std::string hostile = overlappingMo(2000, 64 * 1024);
  const auto refused = MoCatalogue::parse(hostile);
  ASSERT_FALSE(refused) << "kept " << refused->texts().size() << " texts";
  // Looking for the word in the message makes sure that the file was refused for its overlaps and
  // not for some other damage.
  EXPECT_NE(refused.error().find("overlap"), std::string::npos) << refused.error();
  // A catalogue of the same shape without overlaps reads whole.
  Entries many;
  // The entry count equals that of the refused file, so the number of entries alone cannot be what
  // gets a catalogue refused.
  for (int i = 0; i < 2000; ++i)
    many.emplace_back("text " + std::to_string(i), std::string(30, 'x'));
  const auto plain = MoCatalogue::parse(moBytes(many));
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_EQ(plain->texts().size(), 2000u);
}

TEST(MoCatalogue, LoadNamesTheFileItCannotRead) {
  const auto catalogue = MoCatalogue::load("/nonexistent/de.mo");
  EXPECT_FALSE(catalogue);
  EXPECT_NE(catalogue.error().find("/nonexistent/de.mo"), std::string::npos) << catalogue.error();
}

TEST(EngineText, TranslatesThroughItsTranslatorAndShowsEnglishWithout) {
  // The engine is handed a pointer to this catalogue, so it is declared before the engine and
  // destroyed after it.
  const auto german = MoCatalogue::parse(moBytes(kGerman));
  ASSERT_TRUE(german) << german.error();
  SceneRegistry scenes;
  settings::MemoryStore store;
  SeededRandom random(1);
  ads::HouseAds ads;
  Engine e(std::move(scenes), Services{store, random, ads});
  EXPECT_EQ(e.tr("Easy"), "Easy");
  e.setTranslator(&german.value());
  EXPECT_EQ(e.tr("Easy"), "Leicht");
  EXPECT_EQ(e.tr("Hard"), "Hard");
}

// A variable that is not set reads as an empty string, so the code under test cannot tell unset
// from empty. The returned function owns its map and may outlive the caller's.
EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) {
    const auto it = vars.find(name);
    return it == vars.end() ? std::string() : it->second;
  };
}

// LANGUAGE is a colon-separated list and comes first. Then one locale variable is added, the first
// non-empty of LC_ALL, LC_MESSAGES and LANG. Encoding and modifier are cut off, a regional name is
// followed by its bare language, C and POSIX mean English, and repeats are dropped: de_CH:de:en
// with LANG de_CH gives de_CH, de, en. A malformed name is dropped whole, and a malformed LC_ALL
// still keeps LANG from being read.
TEST(PreferredLanguages, FollowLanguageThenTheFirstLocaleVariableSet) {
  const struct {
    std::map<std::string, std::string> env;
    std::vector<std::string> languages;
  } cases[] = {
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
      {{{"LANG", "de_AT.UTF-8@euro"}}, {"de_AT", "de"}},
      {{{"LANG", "cs"}}, {"cs"}},
      {{{"LANG", "C.UTF-8"}}, {"en"}},
      {{{"LANG", "POSIX"}}, {"en"}},
      {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"fr_FR", "fr"}},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de"}}, {"es_ES", "es"}},
      {{{"LANGUAGE", "cs:de"}, {"LANG", "fr_FR.UTF-8"}}, {"cs", "de", "fr_FR", "fr"}},
      {{{"LANGUAGE", "de_CH:de:en"}, {"LANG", "de_CH.UTF-8"}}, {"de_CH", "de", "en"}},
      {{{"LANGUAGE", "::es:"}, {"LC_ALL", ""}, {"LANG", "C"}}, {"es", "en"}},
      {{{"LANGUAGE", "es_419:pt_BR"}}, {"es_419", "es", "pt_BR", "pt"}},
      // Only language codes name catalogues: a path would load one from anywhere.
      {{{"LANGUAGE", "/tmp/x:../../etc:de/../..:de"}}, {"de"}},
      {{{"LANGUAGE", "DE:d:deutsch:de_de:de_AT1"}, {"LANG", "/home/kid/x"}}, {}},
      {{{"LC_ALL", "../fr_FR.UTF-8"}, {"LANG", "cs_CZ"}}, {}},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(preferredLanguages(fakeEnvironment(c.env)), c.languages) << shown;
  }
}

class CatalogueFolders : public ::testing::Test {
 protected:
  // Lays a catalogue out as gettext does, language/LC_MESSAGES/domain.mo. The contents are the
  // German ones whatever the language, since these tests only compare paths.
  fs::path put(const std::string& dir, const std::string& language) {
    const fs::path folder = root / dir / language / "LC_MESSAGES";
    fs::create_directories(folder);
    std::ofstream(folder / "math-sprint.mo") << moBytes(kGerman);
    return folder / "math-sprint.mo";
  }
  std::optional<fs::path> find(const std::vector<std::string>& languages) const {
    return findCatalogue(languages, {root / "installed", root / "build"}, "math-sprint");
  }
  testsupport::TempFolder temp{"ms-locale"};
  // Refers into temp, so it has to be declared after it: members are initialised in order of
  // declaration.
  const fs::path& root = temp.path();
};

TEST_F(CatalogueFolders, TakeTheFirstWantedLanguageThatHasOneAndTheFirstFolderThatHoldsIt) {
  const fs::path installedCs = put("installed", "cs");
  const fs::path buildCs = put("build", "cs");
  const fs::path buildDe = put("build", "de");
  EXPECT_EQ(find({"cs_CZ", "cs"}), installedCs);
  EXPECT_EQ(find({"pt_BR", "pt", "de"}), buildDe) << "an unknown language falls through";
  // With the installed copy gone, the same language is found in the second folder.
  fs::remove(installedCs);
  EXPECT_EQ(find({"cs"}), buildCs);
  EXPECT_EQ(find({"pt"}), std::nullopt);
  EXPECT_EQ(find({}), std::nullopt);
}

TEST_F(CatalogueFolders, EnglishFirstMeansTheGamesOwnTexts) {
  put("build", "de");
  // English needs no catalogue, so reaching it ends the search, even though a wanted German one
  // exists further down the list.
  EXPECT_EQ(find({"en_GB", "en", "de"}), std::nullopt);
  EXPECT_EQ(find({"en"}), std::nullopt);
  // Here German stands before English and is found before the search would end.
  EXPECT_NE(find({"es", "de", "en"}), std::nullopt);
}

}  // namespace
}  // namespace ms::engine
