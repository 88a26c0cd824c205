#include "platform/progress/sqlite/children_table.hpp"

#include "platform/settings/printable.hpp"

namespace ms::progress {
namespace {

// A name as the book holds it, made safe to show: the file may say anything.
std::string shownName(std::string name) {
  if (name.size() > kMaxChildNameBytes) {
    std::size_t end = kMaxChildNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xc0) == 0x80) --end;
    name.resize(end);
  }
  return settings::printable(name);
}

std::vector<ChildRecord> childrenWhere(Database& db, std::string_view where) {
  Statement s(db, "SELECT id, substr(name, 1, 256), picture FROM child " + std::string(where) +
                      " ORDER BY id");
  std::vector<ChildRecord> children;
  while (s.step()) {
    children.push_back({s.integer(0), shownName(s.text(1)), static_cast<int>(s.integer(2))});
  }
  return children;
}

}  // namespace

std::vector<ChildRecord> readChildren(Database& db) {
  return childrenWhere(db, "WHERE set_aside_at IS NULL AND id > 0");
}

std::vector<ChildRecord> readAllChildren(Database& db) {
  return childrenWhere(db, "WHERE id > 0");
}

std::int64_t writeChild(Database& db, const ChildRecord& child) {
  if (child.id == 0) {
    // A new child never takes the first child's id (who owns every row from
    // before), nor one a child set aside keeps.
    Statement s(db,
                "INSERT INTO child (id, name, picture) "
                "SELECT max(coalesce(max(id), 1), 1) + 1, ?1, ?2 FROM child");
    s.bind(1, child.name).bind(2, std::int64_t{child.picture}).run();
    return db.lastInsertId();
  }
  // The first child is in the book from the start without a row of their own.
  Statement s(db,
              "INSERT INTO child (id, name, picture) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (id) DO UPDATE SET name = excluded.name, picture = excluded.picture");
  s.bind(1, child.id).bind(2, child.name).bind(3, std::int64_t{child.picture}).run();
  return child.id;
}

// A count, not a time: two choices in one second (or a clock set back)
// still leave the later one last.
void markChosen(Database& db, std::int64_t child) {
  Statement s(db,
              "UPDATE child SET chosen_at = (SELECT max(chosen_at) FROM child) + 1 WHERE id = ?1");
  s.bind(1, child).run();
}

std::optional<std::int64_t> lastChosen(Database& db) {
  Statement s(db,
              "SELECT id FROM child WHERE set_aside_at IS NULL AND id > 0 "
              "ORDER BY chosen_at DESC, id LIMIT 1");
  if (!s.step()) return std::nullopt;
  return s.integer(0);
}

void setChildAside(Database& db, std::int64_t child, std::int64_t when) {
  Statement s(db, "UPDATE child SET set_aside_at = ?2 WHERE id = ?1");
  s.bind(1, child).bind(2, when).run();
}

}  // namespace ms::progress
