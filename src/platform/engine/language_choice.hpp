#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ms::engine {

// Reads one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char* name)>;
EnvironmentLookup processEnvironment();

// The languages the player asked for, most wanted first, as gettext reads
// them: every entry of the colon-separated LANGUAGE list, then the first of
// LC_ALL, LC_MESSAGES and LANG that is set. Each locale name gives itself
// without codeset and modifier, then its bare language: "de_AT.UTF-8@euro"
// gives "de_AT", "de". "C" and "POSIX" mean English ("en"). Only language
// codes count ("de", "pt_BR", "es_419"): a path or anything else is skipped.
std::vector<std::string> preferredLanguages(const EnvironmentLookup& env);

// The catalogue to use: for the first preferred language that has one,
// DIR/<language>/LC_MESSAGES/<domain>.mo in the first folder that holds it.
// Nothing when English comes first (the game's texts are English) or no
// wanted language has a catalogue.
std::optional<std::filesystem::path> findCatalogue(const std::vector<std::string>& languages,
                                                   const std::vector<std::filesystem::path>& dirs,
                                                   const std::string& domain);

}  // namespace ms::engine
