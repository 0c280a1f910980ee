#pragma once

// What the three charts share: their colours and the first strokes of every chart.

#include <string>

#include "platform/surface.h"
#include "velmar/calc/statistics/charts.h"

namespace velmar {

inline constexpr Color kBlack = 0;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kLightGrey = 0xC0C0C0;
inline constexpr Color kGrey = 0x808080;
inline constexpr Color kDarkGrey = 0x404040;
inline constexpr Color kLighterGrey = 0xE0E0E0;
inline constexpr Color kRed = 0xFF;
inline constexpr Color kBlue = 0xFF0000;

// A screen chart first paints its cell white, a little wider than the box.
void EraseScreenCell(const ChartTarget& t);
// The black outline of the bar and frequency charts on paper.
void DrawPaperFrame(const ChartTarget& t);
// Prints `text` with its top-left at (x, y).
void PrintAt(Surface& surface, double x, double y, const std::string& text);

}  // namespace velmar
