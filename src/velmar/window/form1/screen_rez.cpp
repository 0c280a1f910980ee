/*
 * Tells whether the screen is the 640 x 480 one by matching its size and scale, rounded to whole
 * twips, against two known sizes.
 */
#include "velmar/window/form1/screen_rez.h"

#include <cmath>

namespace velmar {

std::string ScreenRez(const ScreenInfo& screen) {
  const long tx = std::lround(screen.twipsPerPixelX);
  const long ty = std::lround(screen.twipsPerPixelY);
  const bool largeFonts = tx == 12 && ty == 12;
  const long w = std::lround(screen.width);
  const long h = std::lround(screen.height);
  if ((largeFonts && w == 12000 && h == 9000) || (w == 9600 && h == 7200))
    return "640x480";
  return "";
}

}  // namespace velmar
