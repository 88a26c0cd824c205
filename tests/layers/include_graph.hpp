#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The layers of src/ and the includes between them. A unit is one library: the
// folders under src/ it is built from and the units it may include.
namespace ms::layers {

struct Unit {
  std::vector<std::string> folders;  // relative to src/, e.g. "platform/engine"
  std::set<std::string> uses;        // names of the units it links
};

using UnitTable = std::map<std::string, Unit>;

// One `#include "..."` line of a file under src/.
struct Include {
  std::string file;  // relative to src/
  int line = 0;
  std::string target;  // the quoted path
};

// Every quoted include of every .cpp and .hpp under `srcRoot`.
std::vector<Include> scanIncludes(const std::filesystem::path& srcRoot);

// The unit that owns a path relative to src/ (the longest matching folder),
// or "" when no unit does.
std::string unitOf(const UnitTable& table, const std::string& path);

// The units a unit may include: itself and everything it links, directly or
// through the units it links.
std::set<std::string> reachable(const UnitTable& table, const std::string& unit);

// A unit on a cycle of `uses`, or "" when the table is a layering.
std::string unitOnCycle(const UnitTable& table);

// One message per include that the table does not allow (also for files and
// targets that belong to no unit).
std::vector<std::string> violations(const UnitTable& table, const std::vector<Include>& includes);

}  // namespace ms::layers
