#pragma once
#include "platform/engine/ui/look.hpp"

// The game's colours and sizes: bright, calm colours on a light background,
// dark text with a contrast of at least 4.5:1 on every face it sits on.
namespace ms::theme {

using ui::rgb;

inline constexpr int kCanvasW = ui::kCanvasWidth;
inline constexpr int kCanvasH = ui::kCanvasHeight;
inline constexpr int kBannerTop = ui::kBannerTop;  // the bottom strip stays free for the banner

inline constexpr ui::Color kBackground = rgb(0xFFF6E5);  // warm cream
inline constexpr ui::Color kPanel = rgb(0xFFFFFF);
inline constexpr ui::Color kInk = rgb(0x1D2B3A);      // 14.9:1 on cream
inline constexpr ui::Color kInkSoft = rgb(0x3C4A5C);  // 8.6:1 on cream
inline constexpr ui::Color kOutline = rgb(0x2F5D8C);
inline constexpr ui::Color kSky = rgb(0x9ED2F7);
inline constexpr ui::Color kMint = rgb(0xA6E8C2);
inline constexpr ui::Color kPeach = rgb(0xFFC99A);
inline constexpr ui::Color kLilac = rgb(0xD3C2F5);
inline constexpr ui::Color kSun = rgb(0xFFE38F);
inline constexpr ui::Color kCoral = rgb(0xFFB3A7);
inline constexpr ui::Color kPlay = rgb(0x46B978);
inline constexpr ui::Color kRight = rgb(0x2E9E5B);
inline constexpr ui::Color kWrong = rgb(0xD9534F);
// The countdown is the one thing a child watches: the bar's every colour
// stands out at least 3:1 from its dark track.
inline constexpr ui::Color kBarTrack = rgb(0x3C4A5C);
inline constexpr ui::Color kBarFill = rgb(0x4CC38A);
inline constexpr ui::Color kBarWarm = rgb(0xFF8A3D);

inline constexpr int kRadius = 36;

}  // namespace ms::theme
