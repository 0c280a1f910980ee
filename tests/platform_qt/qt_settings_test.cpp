#include "platform/qt/qt_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class QtSettingsTest : public Form1Test {
 protected:
  std::string Ini() const { return dir_ + "/VLM.ini"; }
};

TEST_F(QtSettingsTest, ValuesRoundTripThroughTheFile) {
  {
    QtSettings s(Ini());
    s.SaveSetting("FilesLastUsed", " 1", "/data/b, second.vlm");
    s.SaveSetting("FilesLastUsed", " 2", "/data/caf\xE9 \"x\";#=.vlm");  // 1252 e acute
    s.SaveSetting("LastView", "1", "True");
    s.SaveSetting("GraphView", "1", "3");
  }
  QtSettings s(Ini());
  EXPECT_EQ(s.GetSetting("FilesLastUsed", " 1", "?"), "/data/b, second.vlm");
  EXPECT_EQ(s.GetSetting("FilesLastUsed", " 2", "?"), "/data/caf\xE9 \"x\";#=.vlm");
  // The blank is part of the key.
  EXPECT_EQ(s.GetSetting("FilesLastUsed", "1", "missing"), "missing");
  EXPECT_EQ(s.GetSetting("LastView", "1", "?"), "True");
  EXPECT_EQ(s.GetSetting("LastView", "2", "False"), "False");
  EXPECT_EQ(s.GetSetting("NoSuchSection", "1", ""), "");

  // Written at once, one INI section per settings section, text in UTF-8.
  const std::string text = FileText(Ini());
  EXPECT_NE(text.find("[LastView]"), std::string::npos) << text;
  EXPECT_NE(text.find("[FilesLastUsed]"), std::string::npos) << text;
  EXPECT_NE(text.find("caf\xC3\xA9"), std::string::npos) << text;
}

TEST_F(QtSettingsTest, HandWrittenListValueReadsAsText) {
  std::ofstream(Ini()) << "[FilesLastUsed]\n%201=/data/a, b.vlm\n";
  QtSettings s(Ini());
  EXPECT_EQ(s.GetSetting("FilesLastUsed", " 1", ""), "/data/a, b.vlm");
}

TEST_F(QtSettingsTest, MainWindowSettingsSurviveARestart) {
  QtSettings first(Ini());
  {
    Form1Services services{ui,     dialogs,   first,  launcher, authenticator,     clock,
                           digits, clipboard, &login, site,     "/opt/velmar/bin/"};
    Form1 f(services, "");
    f.Form_Initialize();
    f.Form_Load();
    f.Commands().files.UpdateMenu("/data/a.vlm");
    f.Commands().files.UpdateMenu("/data/b.vlm");
    f.ViewDisplay_Click(1);
    f.GraphView = 3;
    int cancel = 0;
    f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
    ASSERT_EQ(cancel, 0);
  }
  QtSettings second(Ini());
  Form1Services services{ui,     dialogs,   second, launcher, authenticator,     clock,
                         digits, clipboard, &login, site,     "/opt/velmar/bin/"};
  Form1 f(services, "");
  f.Form_Initialize();
  f.Form_Load();
  EXPECT_EQ(f.NumLastUsed, 2);
  EXPECT_EQ(f.Menu("LastUsed", 1).caption, "/data/b.vlm");
  EXPECT_EQ(f.Menu("LastUsed", 2).caption, "/data/a.vlm");
  EXPECT_TRUE(f.Menu("ViewDisplay", 1).checked);
  EXPECT_FALSE(f.Menu("ViewDisplay", 0).checked);
  EXPECT_EQ(f.GraphView, 3);
  EXPECT_EQ(second.GetSetting("LastUsedPath", "1", ""), dir_ + "/");
}

}  // namespace
}  // namespace velmar
