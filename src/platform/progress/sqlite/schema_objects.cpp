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

// How an object of the book must match the game's own.
enum class Match {
  // Exactly the SQL the migrations write.
  Exactly,
  // A table whose columns the journal checks itself, and makes again from
  // the questions when another program changed them: only its name and
  // kind are held here. A table runs nothing.
  CheckedByTheJournal,
  // Tables the journal set aside under this name and a number.
  SetAside,
};

struct SchemaObject {
  std::string_view type;  // table, index, trigger or view
  std::string_view name;
  Match match = Match::Exactly;
};

// Every object a game of this version or an earlier one creates in its book
// (SQLite's own index of a primary key among them). A migration that adds an
// object adds it here; the exact SQL of each is the migrations' own.
constexpr std::array<SchemaObject, 20> kGameObjects{{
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
    {"index", "quiz_by_end_with_seconds"},  // versions 3 and 4 only
    {"index", "quiz_by_end_with_times"},
    {"table", "fact", Match::CheckedByTheJournal},
    {"table", "fact_set_aside", Match::SetAside},
    {"table", "child"},
    {"index", "quiz_by_child"},
    {"index", "quiz_by_child_end"},
    {"table", "child_fact_tally"},
    {"index", "child_fact_tally_by_missed"},
    {"trigger", "question_tallied_by_child"},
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

const SchemaObject* gameObject(std::string_view type, std::string_view name) {
  for (const SchemaObject& o : kGameObjects) {
    if (o.type != type) continue;
    if (o.name == name) return &o;
    if (o.match == Match::SetAside && name.starts_with(o.name)) return &o;
  }
  return nullptr;
}

bool isGameObject(std::string_view type, std::string_view name) {
  return gameObject(type, name) != nullptr;
}

// The rows to hold against the migrations': tables the journal checks
// itself without their SQL, set-aside tables left out.
std::vector<Row> comparable(std::vector<Row> rows) {
  std::erase_if(rows, [](const Row& row) {
    const SchemaObject* o = gameObject(std::get<0>(row), std::get<1>(row));
    return o && o->match == Match::SetAside;
  });
  for (Row& row : rows) {
    const SchemaObject* o = gameObject(std::get<0>(row), std::get<1>(row));
    if (o && o->match == Match::CheckedByTheJournal) std::get<3>(row).clear();
  }
  return rows;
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
  return known && comparable(found) == comparable(schemaRows(reference));
}

}  // namespace ms::progress
