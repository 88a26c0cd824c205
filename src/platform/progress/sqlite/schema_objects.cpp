#include "platform/progress/sqlite/schema_objects.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/progress/sqlite/schema.hpp"

namespace ms::progress {
namespace {

struct SchemaObject {
  std::string_view type;  // table, index, trigger or view
  std::string_view name;
};

// Every object a game of this version or an earlier one creates in its book
// (SQLite's own index of a primary key among them). A migration that adds an
// object adds it here; the exact SQL of each is the migrations' own.
constexpr std::array<SchemaObject, 11> kGameObjects{{
    {"table", "schema_version"},
    {"table", "quiz"},
    {"table", "question"},
    {"index", "sqlite_autoindex_question_1"},
    {"index", "quiz_by_operation"},
    {"index", "quiz_by_end"},  // version 2 only
    {"index", "question_by_prompt"},
    {"table", "fact_tally"},
    {"index", "fact_tally_by_missed"},
    {"trigger", "question_tallied"},
    {"index", "quiz_by_end_with_seconds"},
}};

// Tables SQLite itself makes when asked to study the book (ANALYZE): they
// guide its choice of index and run nothing.
constexpr std::array<std::string_view, 2> kStatistics{"sqlite_stat1", "sqlite_stat4"};

using Row = std::tuple<std::string, std::string, std::string, std::string>;

std::vector<Row> schemaRows(Database& db) {
  Statement s(db, "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_schema");
  std::vector<Row> rows;
  while (s.step()) rows.emplace_back(s.text(0), s.text(1), s.text(2), s.text(3));
  std::erase_if(rows, [](const Row& row) {
    return std::get<0>(row) == "table" &&
           std::find(kStatistics.begin(), kStatistics.end(), std::get<1>(row)) != kStatistics.end();
  });
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool isGameObject(std::string_view type, std::string_view name) {
  return std::any_of(kGameObjects.begin(), kGameObjects.end(),
                     [&](const SchemaObject& o) { return o.type == type && o.name == name; });
}

}  // namespace

bool namesForeignObjects(Database& db) {
  const std::vector<Row> rows = schemaRows(db);
  return std::any_of(rows.begin(), rows.end(), [](const Row& row) {
    return !isGameObject(std::get<0>(row), std::get<1>(row));
  });
}

bool onlyGameObjects(Database& db, std::int64_t version) {
  if (version < 1 || version > kSchemaVersion) return false;
  Database reference(":memory:");
  createVersion(reference, static_cast<int>(version));
  const std::vector<Row> found = schemaRows(db);
  const bool known = std::all_of(found.begin(), found.end(), [](const Row& row) {
    return isGameObject(std::get<0>(row), std::get<1>(row));
  });
  return known && found == schemaRows(reference);
}

}  // namespace ms::progress
