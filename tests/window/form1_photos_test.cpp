// Student photos on the main window: the single photo, the class photo sheets, the lookup in
// the photo folder with the placeholder, and paging. Pictures come from the recording
// surface of the loading box, so each file's size is chosen by the test.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/key_codes.h"
#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/recording_surface.h"
#include "velmar/model/student_flags.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

Picture Blank(int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<std::size_t>(w) * h, 0xFF336699u);
  return p;
}

class Form1PhotosTest : public Form1Test {
 protected:
  // A window whose program folder holds the placeholder (when `placeholder`), with n students
  // numbered 000000001 ... and the photo folder `photos_`.
  Form1& StartWithClass(int n, bool placeholder = true) {
    const std::string bin = MakeFolder("bin");
    photos_ = MakeFolder("photos");
    if (placeholder)
      Touch(bin + "MissingPhoto.jpg");
    Form1Services services = Services(dialogs);
    services.programFolder = bin;
    Form1& f = StartWith(services);
    if (placeholder)
      Loader().SetPictureFor(bin + "MissingPhoto.jpg", Blank(120, 150));
    for (int r = 1; r <= n; ++r) {
      f.book.StudentInfo[r][Slot::LastName] = "Last" + std::to_string(r);
      f.book.StudentInfo[r][Slot::GivenName] = "Given" + std::to_string(r);
      f.book.StudentInfo[r][Slot::StudentNumber] = Number(r);
    }
    f.book.NumStudents = n;
    f.PhotoFolder = photos_;
    return f;
  }

  static std::string Number(int r) {
    std::string s = std::to_string(r);
    return std::string(9 - s.size(), '0') + s;
  }
  static void Touch(const std::string& path) { std::ofstream(path) << "jpeg"; }
  // A photo file with the size its picture has.
  void Photo(const std::string& name, int w, int h) {
    Touch(photos_ + name);
    Loader().SetPictureFor(photos_ + name, Blank(w, h));
  }

  RecordingSurface& Loader() {
    return static_cast<RecordingSurface&>(form_->Ctl("Picture7", 1).Canvas());
  }
  RecordingSurface& Box(int index) {
    return static_cast<RecordingSurface&>(form_->Ctl("Picture7", index).Canvas());
  }
  std::vector<std::string> Pictures(int index) {
    std::vector<std::string> out;
    for (const std::string& line : Box(index).Log())
      if (line.rfind("picture ", 0) == 0)
        out.push_back(line);
    return out;
  }
  std::vector<std::string> Texts(int index) {
    std::vector<std::string> out;
    for (const auto& t : Box(index).Texts())
      out.push_back(t.text);
    return out;
  }

  // The sheet view on a sheet of w x h pixels, all students or flagged ones only.
  void ShowSheet(int w, int h, bool flaggedOnly = false) {
    Form1& f = *form_;
    ui.ExpectMessage(
        "Class Photo Display Options\r\n\r\nYes...All Students\r\nNo....Flagged Students Only",
        MsgStyle::kYesNoCancel, "Velmar System", flaggedOnly ? MsgAnswer::kNo : MsgAnswer::kYes);
    f.ViewDisplay_Click(3);
    ui.VerifyAndClear();
    Control& sheet = f.Ctl("Picture7", 2);
    sheet.width = w * 15.0;
    sheet.height = h * 15.0;
    Redraw(2);
  }
  void Redraw(int index) {
    Box(index).ClearLog();
    form_->LoadPhoto();
  }
  void Key(int keyCode) {
    Box(2).ClearLog();
    form_->Picture7_KeyDown(2, keyCode, 0);
  }

  std::string photos_;
};

TEST_F(Form1PhotosTest, TheSinglePhotoIsFittedCentredAndNamed) {
  Form1& f = StartWithClass(3);
  Photo("P000000001.jpg", 640, 480);
  f.ViewDisplay_Click(2);
  Redraw(0);
  EXPECT_EQ(f.Ctl("Frame1").caption, "Last1, Given1");
  EXPECT_EQ(Pictures(0), (std::vector<std::string>{"picture 0,0 4800x3600 (640x480 px)"}));
  const Control& box = f.Ctl("Picture7", 0);
  const Control& frame = f.Ctl("Frame1");
  EXPECT_EQ(box.width, 4860);
  EXPECT_EQ(box.height, 3660);
  EXPECT_EQ(box.left, (frame.width - 4860) / 2);
  EXPECT_EQ(box.top, (frame.height - 3660) / 2 + 100);
  // The names in white over the photo's lower edge: 240 - 24 and 240 - 12 pixels.
  const auto& texts = Box(0).Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Given1");
  EXPECT_EQ(texts[0].top, 216 * 15);
  EXPECT_EQ(texts[0].color, 0xFFFFFF);
  EXPECT_EQ(texts[1].text, "Last1");
  EXPECT_EQ(texts[1].top, 228 * 15);

  // A small portrait grows to 237 high; a screen of 12 twips a pixel lifts the names.
  f.screen.twipsPerPixelX = 12;
  Photo("P000000001.jpg", 100, 150);
  Redraw(0);
  EXPECT_EQ(Pictures(0), (std::vector<std::string>{"picture 0,0 2370x3555 (100x150 px)"}));
  EXPECT_EQ(box.width, 158 * 12 + 60);
  EXPECT_EQ(box.height, 237 * 12 + 60);
  EXPECT_EQ(Box(0).Texts()[0].top, (237 - 30) * 15);
  EXPECT_EQ(Box(0).Texts()[1].top, (237 - 15) * 15);
}

TEST_F(Form1PhotosTest, ThePhotoLookup) {
  struct Case {
    std::vector<const char*> files;
    const char* shown;  // the picture drawn, by its size
  };
  // P file 640 x 480, plain file 200 x 100, the placeholder 120 x 150.
  const Case cases[] = {
      {{"P000012345.jpg", "000012345.jpg"}, "(640x480 px)"},
      {{"000012345.jpg"}, "(200x100 px)"},
      {{"P000012345.JPG"}, "(640x480 px)"},
      {{"p000012345.Jpg", "000012345.jpg"}, "(640x480 px)"},
      {{}, "(120x150 px)"},
      {{"000012345.jpeg", "P000012345.jpg.bak"}, "(120x150 px)"},
  };
  for (const Case& c : cases) {
    Form1& f = StartWithClass(1);
    f.book.StudentInfo[1][Slot::StudentNumber] = "000012345";
    for (const char* name : c.files)
      Photo(name, name[0] == 'P' || name[0] == 'p' ? 640 : 200,
            name[0] == 'P' || name[0] == 'p' ? 480 : 100);
    f.ViewDisplay_Click(2);
    Redraw(0);
    ASSERT_EQ(Pictures(0).size(), 1u) << c.shown;
    EXPECT_NE(Pictures(0)[0].find(c.shown), std::string::npos) << Pictures(0)[0];
    std::filesystem::remove_all(photos_);
  }
}

TEST_F(Form1PhotosTest, BadInputsShowThePlaceholderWithoutAMessage) {
  Form1& f = StartWithClass(2);
  f.ViewDisplay_Click(2);
  // A student number that would reach outside the folder.
  std::filesystem::create_directories(photos_ + "sub");
  Photo("sub/x.jpg", 640, 480);
  Touch(dir_ + "/x.jpg");
  Loader().SetPictureFor(photos_ + "../x.jpg", Blank(640, 480));
  for (const char* number : {"../x", "sub/x"}) {
    f.book.StudentInfo[1][Slot::StudentNumber] = number;
    Redraw(0);
    EXPECT_EQ(Pictures(0), (std::vector<std::string>{"picture 0,0 2844x3555 (120x150 px)"}))
        << number;
  }
  // A folder that cannot be reached.
  f.PhotoFolder = dir_ + "/no such folder";
  Redraw(0);
  EXPECT_EQ(Pictures(0), (std::vector<std::string>{"picture 0,0 2844x3555 (120x150 px)"}));
  EXPECT_TRUE(ui.Shown().empty());
}

// The loading box's surface, failing as `fail` does on the first student's photo and reading
// every other file as the recording surface it replaces.
class FailingLoader : public RecordingSurface {
 public:
  FailingLoader(std::shared_ptr<Surface> recording, std::function<void()> fail)
      : recording_(std::move(recording)), fail_(std::move(fail)) {}
  Picture LoadPicture(const std::string& path, const PictureFit& fit) override {
    if (path.find("P000000001") != std::string::npos)
      fail_();
    return recording_->LoadPicture(path, fit);
  }

 private:
  std::shared_ptr<Surface> recording_;
  std::function<void()> fail_;
};

TEST_F(Form1PhotosTest, OnlyAnUnreadablePictureGivesThePlaceholder) {
  Form1& f = StartWithClass(1);
  Photo("P000000001.jpg", 640, 480);
  f.ViewDisplay_Click(2);
  Control& loader = f.Ctl("Picture7", 1);
  const std::shared_ptr<Surface> recording = loader.surface;

  // What the picture reader throws for a file it cannot read.
  loader.surface = std::make_shared<FailingLoader>(
      recording, [] { throw std::runtime_error("cannot read picture"); });
  Redraw(0);
  EXPECT_EQ(Pictures(0), (std::vector<std::string>{"picture 0,0 2844x3555 (120x150 px)"}));
  EXPECT_TRUE(ui.Shown().empty());

  // A fault of the program is no unreadable file: it is not hidden behind the placeholder.
  loader.surface =
      std::make_shared<FailingLoader>(recording, [] { throw std::logic_error("out of step"); });
  Box(0).ClearLog();
  EXPECT_THROW(f.LoadPhoto(), std::logic_error);
}

TEST_F(Form1PhotosTest, WithoutThePlaceholderTheCellsStayEmpty) {
  Form1& f = StartWithClass(9, false);
  Photo("P000000004.jpg", 200, 100);
  ShowSheet(400, 500);
  EXPECT_EQ(f.SheetNext, 10);
  // Only the one photo, every name.
  EXPECT_EQ(Pictures(2).size(), 1u);
  EXPECT_EQ(Texts(2).size(), 18u);
  EXPECT_EQ(ui.Shown().size(), 1u);  // the sheet question only
}

TEST_F(Form1PhotosTest, TheSheetGridAndItsNames) {
  Form1& f = StartWithClass(40);
  f.book.StudentInfo[1][Slot::GivenName] = "MARIA-FERNANDA ISABEL";
  f.book.StudentInfo[1][Slot::LastName] = "Vanderberghe-Oosterhuis";
  Photo("P000000002.jpg", 200, 100);
  ShowSheet(1000, 700);
  EXPECT_EQ(f.SheetCols, 9);
  EXPECT_EQ(f.SheetRows, 4);
  EXPECT_EQ(f.SheetNext, 37);
  const std::vector<std::string> pictures = Pictures(2);
  ASSERT_EQ(pictures.size(), 36u);
  // gx 8.2 and the first top 14.53 pixels; the next cell 110.2 pixels on; the second row
  // 171.6 pixels lower.
  EXPECT_EQ(pictures[0], "picture 123,218 1536x1920 (120x150 px)");
  EXPECT_EQ(pictures[1], "picture 1776,218 1530x765 (200x100 px)");
  EXPECT_EQ(pictures[9], "picture 123,2792 1536x1920 (120x150 px)");
  const auto& texts = Box(2).Texts();
  EXPECT_EQ(texts[0].text, "MARIA-FERNAND");
  EXPECT_EQ(texts[0].top, 218 + (128 + 2) * 15);
  EXPECT_EQ(texts[1].text, "Vanderberghe-Oost");
  EXPECT_EQ(texts[1].top, 218 + (128 + 13) * 15);
  EXPECT_EQ(texts[2].text, "Given2");
  EXPECT_EQ(texts[2].top, 218 + (51 + 2) * 15);
}

TEST_F(Form1PhotosTest, PagingTenStudentsOnSheetsOfNine) {
  Form1& f = StartWithClass(10);
  ShowSheet(400, 500);  // 3 x 3 cells
  EXPECT_EQ(Pictures(2).size(), 9u);
  EXPECT_EQ(f.SheetNext, 10);
  Key(Key::kPageDown);
  EXPECT_EQ(f.SheetFirst, 10);
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"Given10", "Last10"}));
  EXPECT_EQ(f.SheetNext, 11);
  Key(Key::kDown);  // nothing after the last sheet
  EXPECT_EQ(f.SheetFirst, 10);
  Key(Key::kUp);
  EXPECT_EQ(f.SheetFirst, 1);
  Key(Key::kEnd);  // the last nine
  EXPECT_EQ(f.SheetFirst, 2);
  Key(16);  // a lone Shift
  EXPECT_EQ(f.SheetFirst, 1);
  Box(2).ClearLog();
  f.Click("Picture7", 2);  // a click pages on as Down
  EXPECT_EQ(f.SheetFirst, 10);
  EXPECT_EQ(Pictures(2).size(), 1u);
}

TEST_F(Form1PhotosTest, FlaggedOnlySheets) {
  Form1& f = StartWithClass(30);
  for (int r : {2, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
    FlagStudent(f.book, r);
  ShowSheet(400, 500, true);
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"Given2", "Last2", "Given5", "Last5", "Given11",
                                                "Last11", "Given12", "Last12", "Given13", "Last13",
                                                "Given14", "Last14", "Given15", "Last15", "Given16",
                                                "Last16", "Given17", "Last17"}));
  EXPECT_EQ(f.SheetNext, 18);
  Key(Key::kDown);
  EXPECT_EQ(f.SheetFirst, 18);
  EXPECT_EQ(Texts(2).size(), 6u);
  EXPECT_EQ(f.SheetNext, 31);
  for (int key : {Key::kUp, Key::kEnd}) {
    Key(Key::kDown);
    f.SheetFirst = 18;
    Key(key);
    EXPECT_EQ(f.SheetFirst, 1) << key;
  }
  // After the last flagged student the sheet is empty.
  f.SheetFirst = 21;
  Redraw(2);
  EXPECT_TRUE(Texts(2).empty());
  EXPECT_EQ(f.SheetNext, 31);
}

}  // namespace
}  // namespace velmar

namespace velmar {
namespace {

class Form1PhotoCommandsTest : public Form1PhotosTest {
 protected:
  // The same window with recording printers and a scripted printer dialog.
  Form1& StartPrinting(int n) {
    Form1& f = StartWithClass(n);
    const std::string bin = dir_ + "/bin/";
    Form1Services services = Services(scripted, &printers);
    services.programFolder = bin;
    const std::string folder = f.PhotoFolder;
    Gradebook book = f.book;
    StartWith(services);
    form_->book = book;
    form_->PhotoFolder = folder;
    Loader().SetPictureFor(bin + "MissingPhoto.jpg", Blank(120, 150));
    return *form_;
  }
  RecordingSurface& Paper() { return printers.Recorder("Recorder"); }
  std::vector<std::string> PaperLog() {
    std::vector<std::string> out;
    for (const std::string& line : Paper().Log())
      if (line.rfind("picture", 0) == 0 || line.rfind("newpage", 0) == 0 ||
          line.rfind("enddoc", 0) == 0)
        out.push_back(line);
    return out;
  }

  ScriptedDialogRunner scripted;
  FakePrinters printers;
};

TEST_F(Form1PhotoCommandsTest, TheFolderMenu) {
  Form1& f = StartWithClass(1);
  MenuItem& standard = f.Menu("mnuPhotoFolderLocation", 0);
  MenuItem& chosen = f.Menu("mnuPhotoFolderLocation", 1);
  EXPECT_TRUE(standard.checked);
  EXPECT_EQ(chosen.caption, "Browse...");

  // Cancel changes nothing and stores nothing.
  ui.ExpectBrowseFolder("Select Directory", "");
  f.Click("mnuPhotoFolderLocation", 1);
  ui.VerifyAndClear();
  EXPECT_EQ(f.PhotoFolder, photos_);
  EXPECT_TRUE(standard.checked);
  EXPECT_FALSE(chosen.checked);
  EXPECT_EQ(chosen.caption, "Browse...");
  EXPECT_FALSE(settings.Has("PhotoFolderLibrary", "1"));

  ui.ExpectBrowseFolder("Select Directory", "/srv/class photos/");
  f.Click("mnuPhotoFolderLocation", 1);
  ui.VerifyAndClear();
  EXPECT_EQ(f.PhotoFolder, "/srv/class photos");
  EXPECT_FALSE(standard.checked);
  EXPECT_TRUE(chosen.checked);
  EXPECT_EQ(chosen.caption, "Change.../srv/class photos");
  EXPECT_EQ(settings.GetSetting("PhotoFolderLibrary", "1", "?"), "/srv/class photos");

  f.Click("mnuPhotoFolderLocation", 0);
  EXPECT_EQ(f.PhotoFolder, "");
  EXPECT_TRUE(standard.checked);
  EXPECT_FALSE(chosen.checked);
  EXPECT_EQ(chosen.caption, "Browse...");
  EXPECT_EQ(settings.GetSetting("PhotoFolderLibrary", "1", "?"), "");
}

TEST_F(Form1PhotoCommandsTest, PrintEntriesInTheWrongViewSayWhich) {
  Form1& f = StartPrinting(3);
  ui.ExpectMessage("Change the View to Grid with Photo or Class Photos", MsgStyle::kOk,
                   "Velmar System", MsgAnswer::kOk);
  f.mnuPrintPhotos_Click(0);
  ui.ExpectMessage("Change the View to Class Photos", MsgStyle::kOk, "Velmar System",
                   MsgAnswer::kOk);
  f.mnuPrintPhotos_Click(1);
  f.ViewDisplay_Click(2);
  ui.ExpectMessage("Change the View to Class Photos", MsgStyle::kOk, "Velmar System",
                   MsgAnswer::kOk);
  f.mnuPrintPhotos_Click(1);
  ui.VerifyAndClear();
  EXPECT_TRUE(scripted.ShownForms().empty());
  EXPECT_TRUE(PaperLog().empty());
}

TEST_F(Form1PhotoCommandsTest, CancelInThePrinterDialogPrintsNothing) {
  Form1& f = StartPrinting(3);
  f.ViewDisplay_Click(2);
  scripted.Expect(3, "", "False");
  f.mnuPrintPhotos_Click(0);
  scripted.VerifyAndClear();
  EXPECT_TRUE(PaperLog().empty());
}

TEST_F(Form1PhotoCommandsTest, PrintScreenPhotoOfTheSinglePhoto) {
  Form1& f = StartPrinting(1);
  f.ViewDisplay_Click(2);
  scripted.Expect(3, "", "True");
  f.mnuPrintPhotos_Click(0);
  scripted.VerifyAndClear();
  // The placeholder's box (120 x 150 grown to 189.6 x 237, + 4 pixels) is higher than wide:
  // upright, half the page's height, a quarter of it in.
  EXPECT_EQ(Paper().Orientation(), 1);
  const std::vector<std::string> log = PaperLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("picture ", 0), 0u) << log[0];
  EXPECT_EQ(log[1], "enddoc 1 pages");
}

TEST_F(Form1PhotoCommandsTest, PrintAllOfTenStudentsOnSheetsOfNine) {
  Form1& f = StartPrinting(10);
  ShowSheet(400, 500);
  Key(Key::kPageDown);
  ASSERT_EQ(f.SheetFirst, 10);
  scripted.Expect(3, "", "True");
  f.mnuPrintPhotos_Click(1);
  scripted.VerifyAndClear();
  const std::vector<std::string> log = PaperLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], "newpage 2");
  EXPECT_EQ(log[3], "enddoc 2 pages");
  // The last sheet stays on screen.
  EXPECT_EQ(f.SheetFirst, 10);
  EXPECT_EQ(f.SheetNext, 11);
}

// With flagged students only, printing stops after the sheet of the last flagged student, even
// where unflagged students follow: no empty page at the end.
TEST_F(Form1PhotoCommandsTest, PrintFlaggedEndsWithTheLastFlaggedStudent) {
  for (const std::vector<int>& flagged :
       {std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9},
        std::vector<int>{2, 11, 12, 13, 14, 15, 16, 17, 18, 19}}) {
    Form1& f = StartPrinting(30);
    for (int r : flagged)
      FlagStudent(f.book, r);
    ShowSheet(400, 500, true);  // 3 x 3 cells
    scripted.Expect(3, "", "True");
    f.mnuPrintPhotos_Click(1);
    scripted.VerifyAndClear();
    const std::size_t pages = flagged.size() <= 9 ? 1 : 2;
    EXPECT_EQ(PaperLog().back(), "enddoc " + std::to_string(pages) + " pages") << flagged.size();
  }
}

TEST_F(Form1PhotoCommandsTest, PrintAllEndsOnATinySheet) {
  Form1& f = StartPrinting(3);
  ShowSheet(20, 20);
  scripted.Expect(3, "", "True");
  f.mnuPrintPhotos_Click(1);
  EXPECT_EQ(PaperLog().back(), "enddoc 3 pages");
  EXPECT_EQ(f.SheetFirst, 3);
}

}  // namespace
}  // namespace velmar
