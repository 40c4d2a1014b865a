#pragma once

#include <array>

#include "engine/math/Color.h"

namespace game::style {

// One palette and one type scale for every screen.
inline constexpr engine::Color kBackground = engine::Color::Rgb(24, 32, 56);
inline constexpr engine::Color kPanel = engine::Color::Rgb(40, 52, 88);
inline constexpr engine::Color kAccent = engine::Color::Rgb(255, 196, 64);
// Fills that carry white text are dark enough for a contrast of at least 4.5 : 1.
inline constexpr engine::Color kButton = engine::Color::Rgb(44, 110, 196);
inline constexpr engine::Color kGoButton = engine::Color::Rgb(24, 128, 64);
inline constexpr engine::Color kStopButton = engine::Color::Rgb(190, 40, 40);
inline constexpr engine::Color kButtonText = engine::Color::Rgb(255, 255, 255);
inline constexpr engine::Color kText = engine::Color::Rgb(240, 244, 255);
inline constexpr engine::Color kTabText = engine::Color::Rgb(24, 32, 56);
inline constexpr engine::Color kSwitchOff = engine::Color::Rgb(92, 104, 136);
inline constexpr engine::Color kMutedText = engine::Color::Rgb(160, 172, 204);
inline constexpr engine::Color kGood = engine::Color::Rgb(80, 200, 120);
inline constexpr engine::Color kBad = engine::Color::Rgb(240, 100, 100);
// Dims the screen below a panel that stands over it (the leaderboard, the statistics).
inline constexpr engine::Color kShade = engine::Color::Rgb(0, 0, 0, 0.82f);

// The operators' own colours (plus, minus, times, divide), wherever they appear: the quiz's buttons, the
// title's emblem, the icon.
inline constexpr std::array<engine::Color, 4> kOperatorColors{
    engine::Color::Rgb(28, 128, 66), engine::Color::Rgb(44, 110, 196), engine::Color::Rgb(176, 78, 0),
    engine::Color::Rgb(120, 60, 190)};

inline constexpr float kTitleSize = 120;
inline constexpr float kHeadingSize = 72;
inline constexpr float kBodySize = 48;
inline constexpr float kSmallSize = 36;
inline constexpr float kCorner = 36;
// The banner ads take this much of the top and the bottom of the screen; controls stay out of it.
inline constexpr float kBannerBand = 150;
// The card board's centre, low enough that its tallest board (six rows of 208) clears the pause button and
// the chain label above it; the points popup is placed in the same frame as the cards.
inline constexpr float kCardBoardCentre = 1140;
inline constexpr float kGap = 24;
inline constexpr float kCardWidth = 1000;
inline constexpr float kCardInset = 40;
inline constexpr float kCardInnerWidth = kCardWidth - 2 * kCardInset;  // what a card's rows may span

}  // namespace game::style
