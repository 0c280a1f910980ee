#pragma once

#include <string>

#include "forms/form.h"

namespace velmar {

// "640x480" on the small screen (12000 x 9000 twips with large fonts, or
// 9600 x 7200 twips whatever the fonts), else "".
std::string ScreenRez(const ScreenInfo& screen);

}  // namespace velmar
