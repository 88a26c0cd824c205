/*
 * Checks the quoted includes of a source tree against a table of units. scanIncludes collects the
 * includes, and violations maps both ends of each to a unit with unitOf, then asks reachable
 * whether the first may use the second. unitOnCycle examines the table alone.
 */
#include "layers/include_graph.hpp"

#include <fstream>
#include <functional>
#include <regex>

namespace ms::layers {
namespace fs = std::filesystem;

std::vector<Include> scanIncludes(const fs::path& srcRoot) {
  // Anchored at the line start, so an include behind // does not match, nor does one in angle
  // brackets.
  static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      std::smatch m;
      if (std::regex_search(text, m, quoted)) {
        // Forward slashes on every platform, as the table's folders are written.
        found.push_back({fs::relative(entry.path(), srcRoot).generic_string(), line, m[1].str()});
      }
    }
  }
  return found;
}

std::string unitOf(const UnitTable& table, const std::string& path) {
  std::string best;
  std::size_t bestLength = 0;
  for (const auto& [name, unit] : table) {
    for (const auto& folder : unit.folders) {
      // The slash ends the folder name, so "quiz" does not claim "quizzes/a.cpp". For
      // "platform/sdl/demo/a.cpp", the prefix of 18 characters beats "platform/sdl/" with 13.
      const std::string prefix = folder + "/";
      if (path.starts_with(prefix) && prefix.size() > bestLength) {
        best = name;
        bestLength = prefix.size();
      }
    }
  }
  return best;
}

std::set<std::string> reachable(const UnitTable& table, const std::string& unit) {
  std::set<std::string> seen;
  std::vector<std::string> todo{unit};
  while (!todo.empty()) {
    const std::string next = todo.back();
    todo.pop_back();
    // Expanding each unit once makes the walk end even on a cycle. A name missing from the table
    // stays in the result but leads nowhere.
    if (!seen.insert(next).second) continue;
    const auto it = table.find(next);
    if (it != table.end()) todo.insert(todo.end(), it->second.uses.begin(), it->second.uses.end());
  }
  return seen;
}

std::string unitOnCycle(const UnitTable& table) {
  for (const auto& [name, unit] : table) {
    for (const auto& used : unit.uses) {
      // With A using B and B using A, the walk from B finds A. A unit that lists itself is passed
      // over.
      if (used != name && reachable(table, used).contains(name)) return name;
    }
  }
  return "";
}

std::vector<std::string> violations(const UnitTable& table, const std::vector<Include>& includes) {
  std::vector<std::string> found;
  for (const auto& inc : includes) {
    const std::string where = "src/" + inc.file + ":" + std::to_string(inc.line) + ": ";
    const std::string from = unitOf(table, inc.file);
    // Targets are looked up relative to src/, not to the including file's folder, so a bare
    // "bar.hpp" belongs to no unit.
    const std::string to = unitOf(table, inc.target);
    if (from.empty()) {
      found.push_back(where + "the file is in no layer (add its folder to the table)");
    } else if (to.empty()) {
      found.push_back(where + "\"" + inc.target + "\" is in no layer (write its path under src/)");
    } else if (!reachable(table, from).contains(to)) {
      found.push_back(where + from + " includes " + to + " (\"" + inc.target +
                      "\"), which it does not link");
    }
  }
  return found;
}

}  // namespace ms::layers
