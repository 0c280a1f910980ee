#include "velmar/window/form1/screen_rez.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

TEST(ScreenRez, SmallScreenOnly) {
  struct Case {
    ScreenInfo screen;
    const char* expected;
  } cases[] = {
      {{15, 15, 9600, 7200}, "640x480"},           // 640 x 480 with small fonts
      {{12, 12, 9600, 7200}, "640x480"},           // whatever the fonts
      {{12, 12, 12000, 9000}, "640x480"},          // 1000 x 750 with large fonts
      {{15, 15, 12000, 9000}, ""},                 // 800 x 600 with small fonts
      {{15, 15, 15360, 11520}, ""},                // 1024 x 768
      {{12.2, 11.9, 12000.4, 8999.6}, "640x480"},  // rounded to whole numbers
      {{12, 15, 12000, 9000}, ""},                 // fonts neither small nor large
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenRez(c.screen), c.expected)
        << c.screen.twipsPerPixelX << " " << c.screen.width << "x" << c.screen.height;
  }
}

}  // namespace
}  // namespace velmar
