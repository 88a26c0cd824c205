#pragma once
#include <array>
#include <string_view>

// The keys of the settings store, as stored on disk.
namespace ms::keys {

inline constexpr std::string_view kEasy = "btn_Easy";
inline constexpr std::string_view kMedium = "btn_Medium";
inline constexpr std::string_view kHard = "btn_Hard";
inline constexpr std::string_view kPlus = "btn+";
inline constexpr std::string_view kMinus = "btn-";
inline constexpr std::string_view kTimes = "btnx";
inline constexpr std::string_view kDivide = "btn/";
inline constexpr std::string_view kAll = "btnAll";
inline constexpr std::string_view kLastLevel = "plus";  // level of the quiz scene entered last
inline constexpr std::string_view kBarLevel = "bar";    // level the countdown bar follows
inline constexpr std::string_view kResume = "Resume";
inline constexpr std::string_view kPausedScene = "PausedScene";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kMusicOn = "musicOn";
inline constexpr std::string_view kMusicOff = "musicOff";
inline constexpr std::string_view kSoundOn = "soundOn";
inline constexpr std::string_view kSoundOff = "soundOff";
// 1: a practice round shows the countdown bar and its number (a parents' choice).
inline constexpr std::string_view kPracticeBar = "practiceBar";
// The seconds of a quiz question's countdown a parent chose: 10 (also when
// never chosen), 20 or 30; -1 for none at all.
inline constexpr std::string_view kQuizCountdown = "quizCountdown";

// Every key above, once: the keys the game itself reads and writes.
inline constexpr std::array kGameKeys = {
    kEasy,     kMedium,    kHard,     kPlus,        kMinus,        kTimes,  kDivide,
    kAll,      kLastLevel, kBarLevel, kResume,      kPausedScene,  kCanvas, kMusicOn,
    kMusicOff, kSoundOn,   kSoundOff, kPracticeBar, kQuizCountdown};

}  // namespace ms::keys
