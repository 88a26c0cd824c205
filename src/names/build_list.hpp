#pragma once
#include <string_view>

// The game's scenes in build order; a scene's build index is what the store
// keeps under "PausedScene".
namespace ms::build {

inline constexpr int kIntro = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kPlay1 = 2;
inline constexpr int kPlay2 = 3;
inline constexpr int kPlay3 = 4;
inline constexpr int kScore = 5;
inline constexpr int kProgress = 6;  // the parents' progress book
inline constexpr int kPractice = 7;  // a practice round on the quiz screen
inline constexpr int kPracticeScore = 8;
inline constexpr int kFactGrid = 9;      // the parents' grid of facts, behind the progress book
inline constexpr int kCountdown = 10;    // the parents' choice of the quiz countdown, behind it too
inline constexpr int kChildPicker = 11;  // who is playing: a family's children by picture
inline constexpr int kChildren = 12;     // the parents' list of children, behind the progress book
inline constexpr int kChildName = 13;    // a child's name typed by a parent
inline constexpr int kChildPicture = 14;  // and their picture

inline constexpr std::string_view kIntroName = "Intro";
inline constexpr std::string_view kMainMenuName = "MainMenu";
inline constexpr std::string_view kPlay1Name = "Play1";
inline constexpr std::string_view kPlay2Name = "Play2";
inline constexpr std::string_view kPlay3Name = "Play3";
inline constexpr std::string_view kScoreName = "Score";
inline constexpr std::string_view kProgressName = "Progress";
inline constexpr std::string_view kPracticeName = "Practice";
inline constexpr std::string_view kPracticeScoreName = "PracticeScore";
inline constexpr std::string_view kFactGridName = "FactGrid";
inline constexpr std::string_view kCountdownName = "Countdown";
inline constexpr std::string_view kChildPickerName = "ChildPicker";
inline constexpr std::string_view kChildrenName = "Children";
inline constexpr std::string_view kChildNameName = "ChildName";
inline constexpr std::string_view kChildPictureName = "ChildPicture";

// The quiz level of a build index, or 0 when it is no quiz scene.
constexpr int levelOfScene(int buildIndex) {
  return buildIndex >= kPlay1 && buildIndex <= kPlay3 ? buildIndex - kPlay1 + 1 : 0;
}

}  // namespace ms::build
