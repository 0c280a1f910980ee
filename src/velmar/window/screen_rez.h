#pragma once

#include <string>

namespace velmar {

// What the window knows of the screen, in twips.
struct ScreenMetrics {
  double TwipsPerPixelX = 15;
  double TwipsPerPixelY = 15;
  double Width = 15360;  // 1024 x 768 at 96 dpi
  double Height = 11520;
};

// "640x480" on the small screen (12000 x 9000 twips with large fonts, or
// 9600 x 7200 twips whatever the fonts), else "".
std::string ScreenRez(const ScreenMetrics& screen);

}  // namespace velmar
