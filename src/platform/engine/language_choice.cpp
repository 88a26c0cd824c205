/*
 * Turns the locale variables of the environment into an ordered list of language names and finds
 * the first catalogue file for them. preferredLanguages() passes every raw locale through forms(),
 * which drops what languageCode() rejects; findCatalogue() then uses the names as folder names.
 * The order of the list is the order of preference.
 */
#include "platform/engine/language_choice.hpp"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace ms::engine {
namespace {

bool lowercase(char c) {
  return c >= 'a' && c <= 'z';
}

// "de", "pt_BR", "es_419": a language of two or three letters and maybe a
// territory. Anything else ("/home/x", "../../tmp") would name a catalogue
// outside the game's folders, so it names none.
bool languageCode(const std::string& name) {
  // A name without an underscore is measured whole, since min() turns npos into the size: "de"
  // gives 2, "english" gives 7 and is refused.
  const std::size_t underscore = std::min(name.find('_'), name.size());
  if (underscore < 2 || underscore > 3) return false;
  for (std::size_t i = 0; i < underscore; ++i) {
    if (!lowercase(name[i])) return false;
  }
  if (underscore == name.size()) return true;
  const std::string territory = name.substr(underscore + 1);
  const bool letters = territory.size() == 2 && std::all_of(territory.begin(), territory.end(),
                                                            [](char c) { return c >= 'A' && c <= 'Z'; });
  const bool digits = territory.size() == 3 && std::all_of(territory.begin(), territory.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
  return letters || digits;
}

// "de_AT.UTF-8@euro" -> {"de_AT", "de"}; "C.UTF-8" -> {"en"}; a name that is
// no language code -> {}.
std::vector<std::string> forms(const std::string& locale) {
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {"en"};
  if (!languageCode(name)) return {};
  std::vector<std::string> out{name};
  const auto underscore = name.find('_');
  if (underscore != std::string::npos && underscore > 0) out.push_back(name.substr(0, underscore));
  return out;
}

// The first place in the list wins: "de_AT:de_DE" gives de_AT, de, de_DE, as the second "de" is
// dropped.
void addUnique(std::vector<std::string>& list, const std::vector<std::string>& more) {
  for (const std::string& one : more) {
    if (std::find(list.begin(), list.end(), one) == list.end()) list.push_back(one);
  }
}

}  // namespace

EnvironmentLookup processEnvironment() {
  return [](const char* name) {
    const char* value = std::getenv(name);
    // getenv() returns null for an unset variable, and a std::string must not be built from null.
    return std::string(value ? value : "");
  };
}

std::vector<std::string> preferredLanguages(const EnvironmentLookup& env) {
  std::vector<std::string> out;
  const std::string list = env("LANGUAGE");
  // The last entry has no colon, so its end is the list's size and `from` becomes size + 1, which
  // ends the loop. An empty list runs once and adds nothing.
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t colon = std::min(list.find(':', from), list.size());
    addUnique(out, forms(list.substr(from, colon - from)));
    from = colon + 1;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = env(name);
    if (value.empty()) continue;
    addUnique(out, forms(value));
    // The first variable that is set ends the search even if its value names no language:
    // LC_ALL=/x hides LANG=de.
    break;
  }
  return out;
}

std::optional<std::filesystem::path> findCatalogue(const std::vector<std::string>& languages,
                                                   const std::vector<std::filesystem::path>& dirs,
                                                   const std::string& domain) {
  for (const std::string& language : languages) {
    // English needs no catalogue, so it ends the search: for de, en, fr without a German file the
    // answer is nothing, not French.
    if (language == "en" || language.rfind("en_", 0) == 0) return std::nullopt;
    for (const std::filesystem::path& dir : dirs) {
      const auto file = dir / language / "LC_MESSAGES" / (domain + ".mo");
      std::error_code ec;
      // With the error_code overload, a folder that cannot be examined counts as having no
      // catalogue instead of throwing.
      if (std::filesystem::is_regular_file(file, ec)) return file;
    }
  }
  return std::nullopt;
}

}  // namespace ms::engine
