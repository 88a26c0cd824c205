// The family's children in the book: a book from before them becomes the
// first child's, each child records and reads only their own quizzes and facts,
// and a child set aside keeps every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/progress/sqlite/children_table.hpp"
#include "platform/progress/sqlite/fact_table.hpp"
#include "platform/progress/sqlite/schema.hpp"
#include "platform/progress/sqlite/sqlite_db.hpp"
#include "progress_test_support.hpp"

namespace ms::test {
namespace {

using progress::ChildRecord;
using progress::Database;
using progress::SqliteJournal;

// A book of the version before children, holding two quizzes of x.
void writeBookBeforeChildren(const TempFolder& dir) {
  // The connection closes when this function returns, so the book under test opens a finished file
  // of the older version.
  Database db(bookIn(dir).string());
  progress::createVersion(db, progress::kChildrenVersion - 1);
  // Quiz 1 gets 7 x 8 wrong twice and 6 x 7 right; quiz 2 gets 9 x 9 wrong. The seconds add up to
  // 16.
  db.exec(
      "INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, timeouts, "
      "seconds) VALUES (1, 100, 2, 'x', 1, 2, 0, 12.0);"
      "INSERT INTO question VALUES (1, 1, '7 x 8 = ', 56, 57, 58, 57, 0, 0, 4.0);"
      "INSERT INTO question VALUES (1, 2, '7 x 8 = ', 56, 57, 58, 57, 0, 0, 4.0);"
      "INSERT INTO question VALUES (1, 3, '6 x 7 = ', 42, 43, 44, 42, 1, 0, 4.0);"
      "INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, timeouts, "
      "seconds) VALUES (2, 200, 2, 'x', 1, 0, 0, 4.0);"
      "INSERT INTO question VALUES (2, 1, '9 x 9 = ', 81, 80, 82, 80, 0, 0, 4.0);");
  progress::rebuildFacts(db);  // as that game kept them
  ASSERT_EQ(progress::storedVersion(db), progress::kChildrenVersion - 1);
}

// Sorted, so that a comparison does not depend on the order in which the book returns its facts.
std::vector<std::string> factTexts(const progress::FactSheet& sheet) {
  std::vector<std::string> out;
  for (const progress::FactRecord& r : sheet.facts) out.push_back(r.fact.text());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ChildrenBook, ABookFromBeforeChildrenBecomesTheFirstChildsAndNothingElseChanges) {
  TempFolder dir;
  writeBookBeforeChildren(dir);
  Warnings warnings;
  // Opening the book is what brings the old file up to the current version; the checks on the
  // database below see the result.
  SqliteJournal book(dir.path(), warnings.sink());
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_TRUE(book.children().empty()) << "a family that never named a child has none";
  EXPECT_EQ(book.lastChosenChild(), std::nullopt);
  const progress::Figures first = book.figures(kCharted);
  EXPECT_EQ(first.quizzes, 2);
  EXPECT_DOUBLE_EQ(first.secondsAllTime, 16.0);
  EXPECT_EQ(first.lastRights[2], (std::vector<int>{1, 1}));
  // Each hard fact holds its text, the times it was missed and the times it was asked. 6 x 7 was
  // answered right, so it is not among them.
  EXPECT_EQ(first.hardFacts,
            (std::vector<progress::HardFact>{{"7 x 8 = ", 2, 2}, {"9 x 9 = ", 1, 1}}));
  EXPECT_EQ(factTexts(book.facts('x')), (std::vector<std::string>{"6 x 7", "7 x 8", "9 x 9"}));

  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), progress::kSchemaVersion);
  EXPECT_EQ(db.integer("SELECT count(*) FROM quiz WHERE child = 1"), 2);
  EXPECT_EQ(db.integer("SELECT count(*) FROM child"), 0) << "no child row is made for the first";

  // A second child starts from nothing.
  book.useChild(2);
  EXPECT_EQ(book.figures(kCharted).quizzes, 0);
  EXPECT_TRUE(book.figures(kCharted).hardFacts.empty());
  EXPECT_TRUE(book.facts('x').facts.empty());
}

TEST(ChildrenBook, EachChildRecordsAndReadsOnlyTheirOwn) {
  TempFolder dir;
  SqliteJournal book(dir.path(), {});
  // An id of 0 asks for a new child, and the id it was given comes back. Any other id names the
  // child to write.
  const auto ann = book.keepChild({0, "Ann", 3});
  const auto ben = book.keepChild({0, "Ben", 5});
  ASSERT_TRUE(ann && ben);
  EXPECT_NE(*ann, *ben);
  // The child in use decides both whose quizzes are recorded and whose figures and facts are read,
  // so it must be set before either.
  book.useChild(*ann);
  ASSERT_TRUE(book.record(quiz("+", 4, "2 + 3 = ")));
  book.useChild(*ben);
  ASSERT_TRUE(book.record(quiz("x", 9, "7 x 8 = ")));
  ASSERT_TRUE(book.record(quiz("x", 8, "7 x 8 = ")));

  const progress::Figures benFigures = book.figures(kCharted);
  EXPECT_EQ(benFigures.quizzes, 2);
  EXPECT_EQ(benFigures.lastRights[2], (std::vector<int>{9, 8}));
  EXPECT_TRUE(benFigures.lastRights[0].empty());
  // A quiz has ten questions, here all the same one: 9 and 8 right leave 1 + 2 = 3 misses in 20.
  EXPECT_EQ(benFigures.hardFacts, (std::vector<progress::HardFact>{{"7 x 8 = ", 3, 20}}));
  // Asking for operation 0 does not narrow the facts to one operation: it gives Ben his x fact
  // here and Ann her + fact below.
  EXPECT_EQ(factTexts(book.facts(0)), (std::vector<std::string>{"7 x 8"}));

  book.useChild(*ann);
  const progress::Figures annFigures = book.figures(kCharted);
  EXPECT_EQ(annFigures.quizzes, 1);
  EXPECT_EQ(annFigures.lastRights[0], (std::vector<int>{4}));
  EXPECT_EQ(annFigures.hardFacts, (std::vector<progress::HardFact>{{"2 + 3 = ", 6, 10}}));
  EXPECT_EQ(factTexts(book.facts(0)), (std::vector<std::string>{"2 + 3"}));

  // The first child, who never played here, has nothing either.
  book.useChild(progress::kFirstChild);
  EXPECT_EQ(book.figures(kCharted).quizzes, 0);

  // Made again from the questions, every fact stays its child's.
  Database db(bookIn(dir).string());
  EXPECT_EQ(db.integer("SELECT count(*) FROM fact WHERE child = " + std::to_string(*ann)), 1);
  // The rebuild has to carry each question's child over to its fact. Otherwise the counts per
  // child below would no longer be one each.
  progress::rebuildFacts(db);
  EXPECT_EQ(db.integer("SELECT count(*) FROM fact WHERE child = " + std::to_string(*ben) +
                       " AND operation = 'x'"),
            1);
  EXPECT_EQ(db.integer("SELECT count(*) FROM fact WHERE child = " + std::to_string(*ann) +
                       " AND operation = '+'"),
            1);
}

TEST(ChildrenBook, NamesPicturesAndTheOneChosenLastOutliveTheGame) {
  TempFolder dir;
  std::int64_t ben = 0;
  {
    SqliteJournal book(dir.path(), {});
    // The first child gets a row only once named, and keeps the fixed id under which older quizzes
    // are filed.
    ASSERT_EQ(book.keepChild({progress::kFirstChild, "Ann", 0}), progress::kFirstChild);
    // A failed write turns into 0, which the next check refuses because it is not above the first
    // child's id.
    ben = book.keepChild({0, "Ben", 2}).value_or(0);
    ASSERT_GT(ben, progress::kFirstChild);
    // Keeping a child under an id already in use changes the name and picture in place and returns
    // the same id.
    ASSERT_EQ(book.keepChild({ben, "Benjamin", 7}), ben);
    book.markChosen(ben);
    book.writeOnOwnThread();  // a change made beside the writer's own thread
    book.markChosen(progress::kFirstChild);
    // The last mark must win. With the first child marked just before, writes that reached the
    // file out of order would show up as the wrong child after reopening.
    book.markChosen(ben);
  }
  // The first book has been destroyed at the end of its block, so what is read here comes from the
  // file and includes the writes made on the other thread.
  SqliteJournal book(dir.path(), {});
  EXPECT_EQ(book.children(),
            (std::vector<ChildRecord>{{progress::kFirstChild, "Ann", 0}, {ben, "Benjamin", 7}}));
  EXPECT_EQ(book.lastChosenChild(), ben);
}

TEST(ChildrenBook, AChildSetAsideKeepsEveryRowOutOfSightAndTheirIdIsNeverReused) {
  TempFolder dir;
  SqliteJournal book(dir.path(), {});
  const std::int64_t ann = book.keepChild({0, "Ann", 0}).value_or(0);
  const std::int64_t ben = book.keepChild({0, "Ben", 1}).value_or(0);
  book.useChild(ben);
  ASSERT_TRUE(book.record(quiz("+", 7)));
  book.markChosen(ben);
  ASSERT_TRUE(book.setChildAside(ben));
  EXPECT_EQ(book.children(), (std::vector<ChildRecord>{{ann, "Ann", 0}}));
  // Ann was never marked as chosen, yet she is the answer once the marked child is out of sight.
  EXPECT_EQ(book.lastChosenChild(), ann) << "a child set aside is never begun with";
  const std::int64_t cleo = book.keepChild({0, "Cleo", 2}).value_or(0);
  // Ben's quizzes are still filed under his id, so a new child given the same one would inherit
  // them.
  EXPECT_GT(cleo, ben);

  int benRows = 0;
  // Adds 1 for each question row of Ben's; his single quiz accounts for the ten expected.
  book.forEachQuestion([&](const progress::QuestionRow& row) { benRows += row.child == ben; });
  EXPECT_EQ(benRows, 10) << "the export still holds them";
  // Unlike children(), this list includes the child set aside: Ann, Ben and Cleo.
  EXPECT_EQ(book.everyChild().size(), 3u);
  book.useChild(ben);
  EXPECT_EQ(book.figures(kCharted).quizzes, 1) << "their rows are kept, not deleted";
}

// The book is the family's: a name that is no text the game writes (control
// characters, a name of megabytes planted by another program) is shown cut
// and escaped, never as it is.
TEST(ChildrenBook, NamesTheGameNeverWroteAreShownCutAndEscaped) {
  TempFolder dir;
  { SqliteJournal book(dir.path(), {}); }
  {
    // The names go in through a plain connection, past keepChild, so only the reading side is left
    // to deal with them. The block above created the tables first. One name holds an escape
    // character; the other is 100,000 bytes long, as the blob's hex has 200,000 zeros and each
    // pair becomes one b.
    Database db(bookIn(dir).string());
    db.exec(
        "INSERT INTO child (id, name, picture) VALUES (1, 'A' || char(27) || '[2J', 0);"
        "INSERT INTO child (id, name, picture) VALUES (2, replace(hex(zeroblob(100000)), "
        "'00', 'b'), 1)");
  }
  SqliteJournal book(dir.path(), {});
  const std::vector<ChildRecord> children = book.children();
  // Odd names do not cost a child its place: both rows are still listed, and only the text shown
  // is altered.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0].name.find('\x1b'), std::string::npos) << children[0].name;
  EXPECT_LE(children[1].name.size(), progress::kMaxChildNameBytes);
}

}  // namespace
}  // namespace ms::test
