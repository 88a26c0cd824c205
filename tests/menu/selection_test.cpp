// The selection screen: it redraws the choice from the store every frame,
// supplies the default on a fresh store, and its actions read the choice back
// from the greyed buttons.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "selection_scene.hpp"

namespace ms {
namespace {

using menutest::kSelectionButtons;
using menutest::kSelectionObjects;
using KeyValues = std::vector<std::pair<std::string_view, int>>;

// The store outlives each harness, so a test can fill it before open, or open the screen again on
// the same store. It is declared before the harness and therefore destroyed after it.
class MenuSelection : public ::testing::Test {
 protected:
  // Builds the screen without running a frame, so each test decides when the first refresh
  // happens. The choice groups stay unwired by default, since the action tests grey the buttons by
  // hand and call the methods directly.
  void open(bool wired = false) {
    harness = std::make_unique<headless::Harness>(menutest::selectionScene(wired), store, random);
  }
  // Keys that are not listed stay unwritten, and the expected key lists count them as 0.
  void preset(const KeyValues& values) {
    for (const auto& [key, value] : values) store.write(key, value);
  }
  // Looks the component up in the current harness, so open must have been called, and a reference
  // obtained before another open must not be used after it.
  DifficultySet& set() const {
    return *harness->object("selection")->getComponent<DifficultySet>();
  }
  // Names of the greyed buttons and of the shown Play and Continue objects.
  std::string greyed() const {
    std::string out;
    for (const auto& [name, key] : kSelectionButtons) {
      if (!harness->interactable(name)) out += (out.empty() ? "" : " ") + std::string(name);
    }
    return out;
  }
  // Joins the names in the order of kSelectionObjects, so "resume" can only come last and the
  // expected strings must keep that order.
  std::string shownObjects() const {
    std::string out;
    for (std::string_view name : kSelectionObjects) {
      if (harness->shown(name)) out += (out.empty() ? "" : " ") + std::string(name);
    }
    return out;
  }
  // The eight choice keys, in button order: three levels, then five operations.
  std::vector<int> choiceKeys() const {
    std::vector<int> out;
    for (const auto& [name, key] : kSelectionButtons) out.push_back(store.read(key));
    return out;
  }

  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> harness;
};

// There is one key list for both frames, because only the first may write to the store. Greying
// and shown objects are listed for each frame, since a default written in the first is not drawn
// until the second.
struct RefreshCase {
  // Also used as the test name's suffix, which GoogleTest requires to be unique and free of
  // spaces.
  const char* name;
  KeyValues stored;
  // After the first frame:
  const char* greyed1;
  const char* shown1;
  std::vector<int> keys1;
  // After the second:
  const char* greyed2;
  const char* shown2;
};
void PrintTo(const RefreshCase& c, std::ostream* os) {
  *os << c.name;
}

class MenuSelectionRefresh : public MenuSelection,
                             public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(MenuSelectionRefresh, FirstTwoFrames) {
  const RefreshCase& c = GetParam();
  preset(c.stored);
  open();
  // A refresh draws from the store before it writes the default. On a fresh store this frame greys
  // nothing and shows no Play, yet the keys already read 1, 0, 0, 1 and four zeros; the second
  // frame then greys easy and btn_plus and shows play1_plus.
  harness->step();
  EXPECT_EQ(greyed(), c.greyed1);
  EXPECT_EQ(shownObjects(), c.shown1);
  EXPECT_EQ(choiceKeys(), c.keys1);
  harness->step();
  EXPECT_EQ(greyed(), c.greyed2);
  EXPECT_EQ(shownObjects(), c.shown2);
  EXPECT_EQ(choiceKeys(), c.keys1) << "a refresh writes only the default";
}

// The default depends on the operations alone: medium without an operation still gets Easy and
// plus added, while a divide key of 2 is enough to prevent it. A Play object needs its level at
// exactly 1 and an operation at exactly 1, so HardWithMix shows play3_plus, but an easy key of 2
// with times at 1 shows none.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuSelectionRefresh,
    ::testing::Values(RefreshCase{"FreshStoreGetsEasyAddition",
                                  {},
                                  "",
                                  "",
                                  {1, 0, 0, 1, 0, 0, 0, 0},
                                  "easy btn_plus",
                                  "play1_plus"},
                      // The default writes Easy without clearing the other levels.
                      RefreshCase{"DefaultKeepsMedium",
                                  {{keys::kMedium, 1}},
                                  "medium",
                                  "",
                                  {1, 1, 0, 1, 0, 0, 0, 0},
                                  "easy medium btn_plus",
                                  "play1_plus play2_plus"},
                      RefreshCase{"HardWithMix",
                                  {{keys::kHard, 1}, {keys::kAll, 1}},
                                  "hard btn_all",
                                  "play3_plus",
                                  {0, 0, 1, 0, 0, 0, 0, 1},
                                  "hard btn_all",
                                  "play3_plus"},
                      RefreshCase{"TwoLevelsShowTwoPlays",
                                  {{keys::kEasy, 1}, {keys::kHard, 1}, {keys::kTimes, 1}},
                                  "easy hard btn_x",
                                  "play1_plus play3_plus",
                                  {1, 0, 1, 0, 0, 1, 0, 0},
                                  "easy hard btn_x",
                                  "play1_plus play3_plus"},
                      // Edited stores: any non-zero value greys, only exactly 1 chooses.
                      RefreshCase{"LevelTwoGreysButStartsNothing",
                                  {{keys::kEasy, 2}, {keys::kTimes, 1}},
                                  "easy btn_x",
                                  "",
                                  {2, 0, 0, 0, 0, 1, 0, 0},
                                  "easy btn_x",
                                  ""},
                      RefreshCase{"OperationTwoGreysAndBlocksTheDefault",
                                  {{keys::kEasy, 1}, {keys::kDivide, 2}},
                                  "easy btn_divide",
                                  "",
                                  {1, 0, 0, 0, 0, 0, 2, 0},
                                  "easy btn_divide",
                                  ""},
                      RefreshCase{"NegativeFlagGreys",
                                  {{keys::kMedium, -1}, {keys::kMinus, 1}},
                                  "medium btn_minus",
                                  "",
                                  {0, -1, 0, 0, 1, 0, 0, 0},
                                  "medium btn_minus",
                                  ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MenuSelection, ContinueShownWhileResumeIsOneOrMore) {
  // Continue follows a threshold, not the exact match used for levels: 2 still shows it, whereas a
  // level key of 2 shows no Play object.
  const std::vector<std::pair<int, bool>> cases{{1, true}, {2, true}, {0, false}, {-1, false}};
  for (const auto& [resume, shown] : cases) {
    store.write(keys::kResume, resume);
    // A new harness on the same store, so no round depends on what the previous screen had shown
    // or hidden.
    open();
    harness->step();
    EXPECT_EQ(harness->shown("resume"), shown) << "Resume = " << resume;
  }
}

TEST_F(MenuSelection, SavesEveryFrame) {
  open();
  harness->step();
  EXPECT_EQ(store.saveCount(), 1u) << "the default is saved in the frame that writes it";
  store.write(keys::kCanvas, 1);  // written by some other screen
  // This frame has no default left to write and still saves, so a value put in the store by
  // another screen is saved along with it.
  harness->step();
  EXPECT_EQ(store.saveCount(), 2u);
}

TEST_F(MenuSelection, QuitWithdrawsTheContinueOffer) {
  store.write(keys::kResume, 1);
  open();
  harness->step();
  // No step follows, so the key must be cleared inside quit itself; a later refresh would come too
  // late.
  harness->engine().quit();
  EXPECT_EQ(store.read(keys::kResume), 0);
}

// Each row names a method, the buttons greyed when it is called and the keys it must leave behind.
// The method is held as a member pointer, so one test body serves ToggleDiff, ToggleBtn and
// SetOffBtn.
struct ActionCase {
  const char* name;
  void (DifficultySet::*action)();
  std::vector<std::string_view> greyed;  // every other button is pressable
  std::vector<int> keys;                 // afterwards; 7 = left as it was
};
void PrintTo(const ActionCase& c, std::ostream* os) {
  *os << c.name;
}

class MenuSelectionAction : public MenuSelection,
                            public ::testing::WithParamInterface<ActionCase> {};

TEST_P(MenuSelectionAction, ReadsTheGreyedButtons) {
  const ActionCase& c = GetParam();
  open();
  harness->step();
  // Puts every key and button in a known state, whatever the first frame wrote or greyed. The
  // actions write only 0 or 1, so a 7 read back marks a key that was not written. No step may come
  // between this loop and the action, because a refresh would grey all eight buttons from these
  // non-zero values.
  for (const auto& [name, key] : kSelectionButtons) {
    store.write(key, 7);
    harness->object(name)->button()->setInteractable(true);
  }
  for (std::string_view name : c.greyed) harness->object(name)->button()->setInteractable(false);
  (set().*c.action)();
  EXPECT_EQ(choiceKeys(), c.keys);
}

// The last greyed button in button order takes the 1 and the rest of its group gets 0: easy with
// medium gives 0, 1, 0. With no button of the group greyed nothing is written, so the 7s remain.
// ToggleDiff touches only the first three keys and ToggleBtn only the last five. SetOffBtn does
// not go by the buttons: btn_plus is greyed, and its key still becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuSelectionAction,
    ::testing::Values(
        ActionCase{"LevelEasy", &DifficultySet::ToggleDiff, {"easy"}, {1, 0, 0, 7, 7, 7, 7, 7}},
        ActionCase{"LevelLaterOfEasyMediumWins",
                   &DifficultySet::ToggleDiff,
                   {"easy", "medium"},
                   {0, 1, 0, 7, 7, 7, 7, 7}},
        ActionCase{"LevelLaterOfMediumHardWins",
                   &DifficultySet::ToggleDiff,
                   {"medium", "hard"},
                   {0, 0, 1, 7, 7, 7, 7, 7}},
        ActionCase{"LevelNoneGreyed", &DifficultySet::ToggleDiff, {}, {7, 7, 7, 7, 7, 7, 7, 7}},
        ActionCase{"LevelIgnoresOperations",
                   &DifficultySet::ToggleDiff,
                   {"btn_plus"},
                   {7, 7, 7, 7, 7, 7, 7, 7}},
        ActionCase{
            "OperationMinus", &DifficultySet::ToggleBtn, {"btn_minus"}, {7, 7, 7, 0, 1, 0, 0, 0}},
        ActionCase{"OperationLaterOfPlusAllWins",
                   &DifficultySet::ToggleBtn,
                   {"btn_plus", "btn_all"},
                   {7, 7, 7, 0, 0, 0, 0, 1}},
        ActionCase{"OperationLaterOfTimesDivideWins",
                   &DifficultySet::ToggleBtn,
                   {"btn_x", "btn_divide"},
                   {7, 7, 7, 0, 0, 0, 1, 0}},
        ActionCase{"OperationNoneGreyed", &DifficultySet::ToggleBtn, {}, {7, 7, 7, 7, 7, 7, 7, 7}},
        ActionCase{"OperationIgnoresLevels",
                   &DifficultySet::ToggleBtn,
                   {"hard"},
                   {7, 7, 7, 7, 7, 7, 7, 7}},
        ActionCase{"SetOffClearsEveryOperation",
                   &DifficultySet::SetOffBtn,
                   {"btn_plus"},
                   {7, 7, 7, 0, 0, 0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ms
