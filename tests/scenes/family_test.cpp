// A family's children on the real scenes: the parents' gate in front of the
// list, naming, renaming and removing a child (removing asks first), the
// picker a family of two sees, each child's settings and progress apart,
// and names refused with a clear message.
#include "menu/family.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/screen_targets.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::test {
namespace {

class FamilyTest : public GameFixture {
 protected:
  FamilyTest()
      : stores(
            [this](std::int64_t child) {
              auto own = std::make_unique<settings::MemoryStore>();
              perChild[child] = own.get();
              return settings::ChildStore{std::move(own), {}};
            },
            progress::kFirstChild) {
    journal = &book;
    children = &stores;
  }

  // Through the parents' two-second hold to the progress book, then its
  // Children button.
  void openChildren() {
    toMainMenu();
    h->run(0.3);
    const ui::Rect r = h->object("btnParents")->rect;
    h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
    ASSERT_TRUE(runUntilScene(build::kProgress, 3.0));
    h->engine().pointerUp();
    settle();
    go("btnChildren", build::kChildren);
  }
  // A new screen takes no press for its first moments.
  void settle() { h->run(0.3); }
  void go(const std::string& button, int scene) {
    tapShown(button);
    ASSERT_TRUE(runUntilScene(scene, 1.0)) << "after " << button;
    settle();
  }
  void typeKeys(std::string_view letters) {
    for (const char c : letters) {
      tapShown(c == ' ' ? std::string("key_space") : std::string("key_") + c);
    }
  }
  // From the list: a new child named on the keys, with a picture.
  void addChild(std::string_view capitals, int picture) {
    go("btnAddChild", build::kChildName);
    typeKeys(capitals);
    go("btnNext", build::kChildPicture);
    go("picture" + std::to_string(picture), build::kChildren);
  }
  std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const engine::ScreenTarget& t : engine::screenTargets(h->engine())) {
      names.push_back(t.name);
    }
    return names;
  }

  progress::SqliteJournal book;
  std::map<std::int64_t, settings::MemoryStore*> perChild;
  settings::ChildStores stores;
};

TEST_F(FamilyTest, AFamilyOfOneSeesNoPickerAndTheListIsBehindTheParentsHold) {
  toMainMenu();
  EXPECT_TRUE(h->shown("title"));
  EXPECT_FALSE(h->exists("btnChild"));
  // A short press on Parents opens nothing.
  settle();
  tapShown("btnParents");
  h->run(1.0);
  EXPECT_EQ(scene(), build::kMainMenu);
  openChildren();
  EXPECT_TRUE(h->shown("lblNoChild"));
  addChild("ANN", 3);
  EXPECT_EQ(h->text("rename0Name"), "Ann") << "capitals begin the name, small letters follow";
  EXPECT_FALSE(h->exists("remove0")) << "the one child always stays";
  EXPECT_EQ(book.children(),
            (std::vector<progress::ChildRecord>{{progress::kFirstChild, "Ann", 3}}))
      << "the first name is the child who played so far";
  go("back", build::kProgress);
  go("back", build::kMainMenu);
  EXPECT_TRUE(h->shown("title")) << "one named child: still no picker";
  EXPECT_FALSE(h->exists("btnChild"));
}

TEST_F(FamilyTest, TwoChildrenPickByPictureAndKeepTheirOwnSettingsAndProgress) {
  openChildren();
  addChild("ANN", 3);
  addChild("BEN", 5);
  go("back", build::kProgress);
  go("back", build::kMainMenu);
  ASSERT_TRUE(h->shown("btnChild"));
  EXPECT_FALSE(h->exists("title"));
  EXPECT_EQ(h->text("btnChildName"), "Ann");
  tapShown("medium");  // Ann's choice
  h->step();
  go("btnChild", build::kChildPicker);
  EXPECT_EQ(targetNames(), (std::vector<std::string>{"Ann", "Ben", "Back"}));
  go("child1", build::kMainMenu);
  EXPECT_EQ(h->text("btnChildName"), "Ben");
  EXPECT_EQ(book.currentChild(), book.children()[1].id);
  h->step();
  EXPECT_EQ(key(keys::kMedium), 0) << "the fixture's own store is untouched";
  EXPECT_EQ(stores.read(keys::kMedium), 0) << "Ben starts from his own settings";
  EXPECT_EQ(stores.read(keys::kEasy), 1);
  tapShown("hard");
  h->step();

  // Ben's quiz is his alone.
  startQuiz("hard", "btn_x");
  for (int i = 0; i < 10; ++i) answer(3, true);
  ASSERT_TRUE(runUntilScene(build::kScore));
  EXPECT_EQ(book.figures().quizzes, 1);
  book.useChild(progress::kFirstChild);
  EXPECT_EQ(book.figures().quizzes, 0);
  book.useChild(book.children()[1].id);

  tapShown("back");
  ASSERT_TRUE(runUntilScene(build::kMainMenu));
  settle();
  go("btnChild", build::kChildPicker);
  go("child0", build::kMainMenu);
  h->step();
  EXPECT_EQ(stores.read(keys::kMedium), 1) << "Ann's choice is where she left it";
  EXPECT_EQ(stores.read(keys::kHard), 0);
  EXPECT_EQ(perChild.at(book.children()[1].id)->read(keys::kHard), 1);
}

// A parent gives Ben 20 seconds a question behind the parents' hold; Ann's
// quizzes keep counting down from 10.
TEST_F(FamilyTest, TheCountdownAParentSetsIsTheCurrentChildsAlone) {
  openChildren();
  addChild("ANN", 3);
  addChild("BEN", 5);
  go("back", build::kProgress);
  go("back", build::kMainMenu);
  go("btnChild", build::kChildPicker);
  go("child1", build::kMainMenu);
  ASSERT_EQ(h->text("btnChildName"), "Ben");
  openChildren();
  go("back", build::kProgress);
  go("btnCountdown", build::kCountdown);
  go("countdown20", build::kCountdown);
  go("back", build::kProgress);
  go("back", build::kMainMenu);

  startQuiz("easy", "btn_plus");
  EXPECT_EQ(h->text("txtTime"), "20s") << "Ben's quiz";
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  settle();
  go("btnChild", build::kChildPicker);
  go("child0", build::kMainMenu);
  ASSERT_EQ(h->text("btnChildName"), "Ann");
  startQuiz("easy", "btn_plus");
  EXPECT_EQ(h->text("txtTime"), "10s") << "Ann's quiz keeps the default";
  EXPECT_EQ(perChild.at(book.children()[1].id)->read(keys::kQuizCountdown), 20);
  EXPECT_EQ(perChild.at(progress::kFirstChild)->read(keys::kQuizCountdown), 0);
}

TEST_F(FamilyTest, RenamingKeepsTheChildAndRemovingAsksFirstAndKeepsTheirRows) {
  openChildren();
  addChild("ANN", 3);
  addChild("BEN", 5);
  const std::int64_t ben = book.children()[1].id;
  book.useChild(ben);
  ASSERT_TRUE(book.record(progress::QuizRow{1, "+", 10, 0, {}}));
  book.useChild(progress::kFirstChild);

  go("rename1", build::kChildName);
  EXPECT_EQ(h->text("txtName"), "Ben_");
  for (int i = 0; i < 3; ++i) tapShown("key_erase");
  typeKeys("BOB");
  go("btnNext", build::kChildPicture);
  go("picture7", build::kChildren);
  EXPECT_EQ(book.children()[1], (progress::ChildRecord{ben, "Bob", 7}));

  // Remove asks; Keep leaves everything as it was.
  tapShown("remove1");
  h->step();
  EXPECT_NE(h->text("lblQuestion").find("Bob"), std::string::npos) << h->text("lblQuestion");
  EXPECT_EQ(targetNames(), (std::vector<std::string>{"Remove", "Keep"}))
      << "only the question's answers can be pressed";
  tapShown("btnKeep");
  h->step();
  EXPECT_EQ(book.children().size(), 2u);
  EXPECT_TRUE(h->shown("remove1"));

  tapShown("remove1");
  h->step();
  go("btnRemove", build::kChildren);
  EXPECT_EQ(book.children(),
            (std::vector<progress::ChildRecord>{{progress::kFirstChild, "Ann", 3}}));
  EXPECT_FALSE(h->exists("rename1"));
  book.useChild(ben);
  EXPECT_EQ(book.figures().quizzes, 1) << "Bob's quiz is set aside, not deleted";
}

// A quiz left through Menu is continued by the child who left it, never by
// another: choosing another child takes its Continue away.
TEST_F(FamilyTest, AQuizLeftByOneChildIsNotContinuedByAnother) {
  openChildren();
  addChild("ANN", 3);
  addChild("BEN", 5);
  go("back", build::kProgress);
  go("back", build::kMainMenu);
  startQuiz("easy", "btn_plus");
  settle();
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu));
  settle();
  ASSERT_TRUE(h->shown("resume")) << "Ann may continue her quiz";
  go("btnChild", build::kChildPicker);
  go("child1", build::kMainMenu);
  h->step();
  EXPECT_FALSE(h->shown("resume")) << "Ben has no quiz to continue";
  go("btnChild", build::kChildPicker);
  go("child0", build::kMainMenu);
  h->step();
  EXPECT_FALSE(h->shown("resume")) << "nor has Ann once another child played";
}

// What a parent may type and what is refused, each with a message on the
// screen; nothing already kept changes.
TEST_F(FamilyTest, NamesThatCannotBeKeptAreRefusedSayingWhy) {
  openChildren();
  addChild("ANN", 0);
  go("btnAddChild", build::kChildName);
  tapShown("btnNext");
  EXPECT_EQ(scene(), build::kChildName);
  EXPECT_EQ(h->text("lblMessage"), "Type a name first");
  typeKeys("   ");
  EXPECT_EQ(h->text("txtName"), "_") << "no space begins a name";
  typeKeys("ANN");
  tapShown("btnNext");
  EXPECT_EQ(h->text("lblMessage"), "Another child has this name");
  for (int i = 0; i < 3; ++i) tapShown("key_erase");
  typeKeys("ABCDEFGHIJKLMNOP");  // sixteen letters
  typeKeys("Q");
  EXPECT_EQ(h->text("txtName"), "Abcdefghijklmnop_") << "the seventeenth is not typed";
  EXPECT_EQ(h->text("lblMessage"), "A name has at most 16 letters");
  go("back", build::kChildren);

  // Seven more make eight; the ninth is refused.
  for (const char* name : {"B", "C", "D", "E", "F", "G", "H"}) addChild(name, 1);
  ASSERT_EQ(book.children().size(), 8u);
  tapShown("btnAddChild");
  h->run(0.5);
  EXPECT_EQ(scene(), build::kChildren);
  EXPECT_EQ(h->text("lblMessage"), "A family has at most 8 children");
  EXPECT_EQ(book.children().size(), 8u);
}

// The room between two rectangles (0 when they touch or overlap).
int gapBetween(const ui::Rect& a, const ui::Rect& b) {
  const int dx = std::max(a.x - (b.x + b.w), b.x - (a.x + a.w));
  const int dy = std::max(a.y - (b.y + b.h), b.y - (a.y + a.h));
  return std::max({dx, dy, 0});
}

// A family of eight fills every screen of theirs to the last row: each
// target stays big, pressable where drawn and clear of its neighbours.
TEST_F(FamilyTest, EveryScreenOfAFullFamilyKeepsItsTargetsBigAndApart) {
  for (int i = 0; i < family::kMostChildren; ++i) {
    ASSERT_TRUE(book.keepChild(
        {i == 0 ? progress::kFirstChild : 0, "Child Number " + std::to_string(i), i}));
  }
  toMainMenu();
  settle();
  struct Screen {
    const char* reachedBy;  // pressed on the screen before, or null for where it is
    int scene;
  };
  const Screen screens[] = {
      {nullptr, build::kMainMenu}, {"btnChild", build::kChildPicker}, {"back", build::kMainMenu}};
  auto check = [this](const std::string& where) {
    std::vector<engine::GameObject*> all;
    for (engine::GameObject* o : h->engine().liveObjects()) {
      if (o->pressable() && o->shown()) all.push_back(o);
    }
    ASSERT_FALSE(all.empty()) << where;
    for (engine::GameObject* o : all) {
      const ui::Rect& r = o->rect;
      EXPECT_GE(std::min(r.w, r.h), 150) << where << ": " << o->name();
      EXPECT_EQ(h->engine().hitTest(r.x + r.w / 2, r.y + r.h / 2), o) << where << ": " << o->name();
      EXPECT_EQ(h->engine().hitTest(r.x, r.y), o) << where << ": " << o->name();
      EXPECT_LE(r.x + r.w, 1080) << o->name();
      EXPECT_LE(r.y + r.h, ui::kBannerTop) << where << ": " << o->name();
      for (engine::GameObject* other : all) {
        if (other == o) continue;
        EXPECT_GE(gapBetween(r, other->rect), 35)
            << where << ": " << o->name() << " and " << other->name();
      }
    }
  };
  for (const Screen& s : screens) {
    if (s.reachedBy) go(s.reachedBy, s.scene);
    check("scene " + std::to_string(s.scene));
  }
  openChildren();
  check("children");
  tapShown("remove3");
  h->step();
  check("the question");
  tapShown("btnKeep");
  h->step();
  go("rename2", build::kChildName);
  check("name");
  go("btnNext", build::kChildPicture);
  check("picture");
}

}  // namespace
}  // namespace ms::test
