/*
 * Checks FlagCommands: toggling the "*" prefix that flags a student's section, flagging a block
 * between two chosen rows, whole-class flag operations picked by index, flagging students with no
 * photo in the photo folder, and editing a student's e-mail address. The fixture builds an
 * eight-student class whose fourth column is the section. One recording window is shared as both
 * window arguments. Select sets the row the window reports as current, and Sections reads the
 * section column in row order. Some tests give the commands a fresh or copied book, so each case
 * starts from the same sections.
 */
#include "velmar/window/commands/flag_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "velmar/model/photo_files.h"
#include "velmar/model/student_flags.h"
#include "window/student_commands_fixture.h"

namespace velmar {
namespace {

struct FlagTest : ::testing::Test {
  std::unique_ptr<Gradebook> book = ClassOf({
      {"A", "a", "1", "01"},
      {"B", "b", "2", "*02"},
      {"C", "c", "3", ""},
      {"D", "d", "4", "**04"},
      {"E", "e", "5", "05"},
      {"F", "f", "6", "06"},
      {"G", "g", "7", "07"},
      {"H", "h", "8", "08"},
  });
  RecordingStudentWindow window;
  ScriptedUi ui;
  // The same recording window is passed for both window roles, so all calls land in one log.
  FlagCommands flags{*book, window, window, ui};

  void Select(int row) {
    window.selected = true;
    window.current = row;
  }
  std::vector<std::string> Sections() const { return SlotColumn(*book, Slot::Section); }
};

// Flagging adds one leading "*" and a second click takes it off. An empty section becomes "*" and
// then empty again.
TEST_F(FlagTest, FlagUnflagTwiceRestoresTheSection) {
  Select(1);
  flags.FlagUnflag_Click();
  EXPECT_EQ(book->StudentInfo[1][Slot::Section], "*01");
  EXPECT_EQ(window.calls, (std::vector<std::string>{"TurnOffText1and4", "GridRefresh(1)"}));
  EXPECT_TRUE(book->Modified);
  Select(1);
  flags.FlagUnflag_Click();
  EXPECT_EQ(book->StudentInfo[1][Slot::Section], "01");

  Select(3);  // empty section
  flags.FlagUnflag_Click();
  EXPECT_EQ(book->StudentInfo[3][Slot::Section], "*");
  Select(3);
  flags.FlagUnflag_Click();
  EXPECT_EQ(book->StudentInfo[3][Slot::Section], "");
}

// Before any Select, each single-student command shows its own message and leaves the book and
// window untouched.
TEST_F(FlagTest, CommandsOnOneStudentNeedASelectedStudent) {
  ui.ExpectMessage(kSelectStudentToFlag, MsgStyle::kOk, kBoxTitle, MsgAnswer::kOk);
  flags.FlagUnflag_Click();
  ui.ExpectMessage(kFlagBlockLimits, MsgStyle::kOk, kBoxTitle, MsgAnswer::kOk);
  flags.BlockFromTo_Click(0);
  ui.ExpectMessage(kSelectStudentToEdit, MsgStyle::kOk, kBoxTitle, MsgAnswer::kOk);
  flags.MailEditAddress_Click();
  EXPECT_TRUE(window.calls.empty());
  EXPECT_FALSE(book->Modified);
}

// Index 0 marks the block's start and index 1 its end; an end with no start only shows the limits
// message.
TEST_F(FlagTest, BlockEndWithoutBegin) {
  Select(3);
  ui.ExpectMessage(kFlagBlockLimits, MsgStyle::kOk, kBoxTitle, MsgAnswer::kOk);
  flags.BlockFromTo_Click(1);
  EXPECT_TRUE(window.calls.empty());
  EXPECT_EQ(book->StudentInfo[3][Slot::Section], "");
}

// Either order flags rows 2 to 5 and reports them lowest first. "*02" and "**04" stay as they are,
// "" becomes "*" and "05" becomes "*05". Both marks return to 0 afterwards.
TEST_F(FlagTest, BlockInEitherDirection) {
  struct Case {
    int begin;
    int end;
  } cases[] = {{2, 5}, {5, 2}};
  for (const Case& c : cases) {
    auto fresh = ClassOf({{"A", "", "", "01"},
                          {"B", "", "", "*02"},
                          {"C", "", "", ""},
                          {"D", "", "", "**04"},
                          {"E", "", "", "05"},
                          {"F", "", "", "06"}});
    FlagCommands commands(*fresh, window, window, ui);
    Select(c.begin);
    commands.BlockFromTo_Click(0);
    EXPECT_EQ(fresh->FlagBlockBegin, c.begin);
    Select(c.end);
    ui.ExpectMessage("Students 2 thru 5 flagged", MsgStyle::kOk, kBoxTitle, MsgAnswer::kOk);
    commands.BlockFromTo_Click(1);
    EXPECT_EQ(SlotColumn(*fresh, Slot::Section),
              (std::vector<std::string>{"01", "*02", "*", "**04", "*05", "06"}));
    EXPECT_EQ(fresh->FlagBlockBegin, 0);
    EXPECT_EQ(fresh->FlagBlockEnd, 0);
    EXPECT_TRUE(fresh->Modified);
  }
}

// Traced: index 1 flags students with any note, even a blank one, so rows 5 and 6. Index 3 flags
// every unflagged student and leaves "**04" alone. Index 4 toggles, so "*02" becomes "02" and
// "**04" becomes "*04". Index 5 removes one "*" from each flagged student.
TEST_F(FlagTest, WholeClassOperations) {
  book->StudentNotes[5] = " ";  // blanks count as a note
  book->StudentNotes[6] = "late";
  struct Case {
    int index;
    std::vector<std::string> sections;
  } cases[] = {
      {1, {"01", "*02", "", "**04", "*05", "*06", "07", "08"}},
      {3, {"*01", "*02", "*", "**04", "*05", "*06", "*07", "*08"}},
      {4, {"*01", "02", "*", "*04", "*05", "*06", "*07", "*08"}},
      {5, {"01", "02", "", "*04", "05", "06", "07", "08"}},
  };
  for (const Case& c : cases) {
    // Each case works on a copy, so every case starts from the same sections.
    auto copy = std::make_unique<Gradebook>(*book);
    FlagCommands commands(*copy, window, window, ui);
    window.calls.clear();
    commands.SetAllFlag_Click(c.index);
    EXPECT_EQ(SlotColumn(*copy, Slot::Section), c.sections) << "index " << c.index;
    EXPECT_EQ(window.calls, (std::vector<std::string>{"TurnOffText1and4", "GridRefresh(1)"}));
    EXPECT_TRUE(copy->Modified);
  }
}

class PhotoFolderTest : public FlagTest {
 protected:
  // The folder name holds the process id and test name, so parallel runs do not collide. It is
  // emptied before and after each test.
  void SetUp() override {
    folder = std::filesystem::path(::testing::TempDir()) /
             ("photos_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sub");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Touch(const std::string& name) { std::ofstream(folder / name) << "x"; }

  std::filesystem::path folder;
};

TEST_F(PhotoFolderTest, FlagsStudentsWithoutAPhoto) {
  // Only rows 1 to 3 find a photo: a P-prefixed or plain name, in any case. Row 4 has none.
  // Numbers holding "/" or "..", and "sub" whose match is a folder, are flagged even where a file
  // of that name exists.
  const char* numbers[] = {"000012345", "222", "333", "444", "../x", "5/6", "7..8", "sub"};
  for (int r = 1; r <= 8; ++r) {
    book->StudentInfo[r][Slot::StudentNumber] = numbers[r - 1];
    book->StudentInfo[r][Slot::Section] = "S";
  }
  Touch("P000012345.JPG");  // upper-case name and extension
  Touch("222.jpg");         // plain file
  Touch("p333.Jpg");
  // 444: none
  std::ofstream(folder.parent_path() / "x.jpg") << "x";  // outside the folder
  Touch("7..8.jpg");
  std::filesystem::create_directories(folder / "sub.jpg");  // a folder is no photo
  window.photoFolder = folder.string();                     // without the final "/"

  flags.SetAllFlag_Click(2);
  EXPECT_EQ(Sections(), (std::vector<std::string>{"S", "S", "S", "*S", "*S", "*S", "*S", "*S"}));
  std::filesystem::remove(folder.parent_path() / "x.jpg");

  // PhotoFile returns the full path spelled as it is on disk.
  const PhotoFolderListing listing(PhotoFolderPrefix(window.photoFolder));
  EXPECT_EQ(listing.PhotoFile("000012345"), folder.string() + "/P000012345.JPG");
  EXPECT_EQ(listing.PhotoFile("222"), folder.string() + "/222.jpg");
}

// A P-prefixed file wins over the bare number, "P" is chosen over "p", and a number with no file
// gives "".
TEST_F(PhotoFolderTest, PFilePreferredAndExactNameFirst) {
  Touch("P9.jpg");
  Touch("9.jpg");
  Touch("p8.JPG");
  Touch("P8.jpg");
  const PhotoFolderListing listing(folder.string() + "/");
  EXPECT_EQ(listing.PhotoFile("9"), folder.string() + "/P9.jpg");
  EXPECT_EQ(listing.PhotoFile("8"), folder.string() + "/P8.jpg");
  EXPECT_EQ(listing.PhotoFile("7"), "");
}

// An unreadable folder shows one message naming it and changes no section.
TEST_F(PhotoFolderTest, UnreadableFolderChangesNothing) {
  window.photoFolder = (folder / "missing").string() + "/";
  ui.ExpectMessage(std::string(kPhotoLibraryUnreachable) + "\r\n" + window.photoFolder,
                   MsgStyle::kOk, kBoxTitle, MsgAnswer::kOk);
  const auto before = Sections();
  flags.SetAllFlag_Click(2);
  EXPECT_EQ(Sections(), before);
  EXPECT_FALSE(book->Modified);
}

TEST(PhotoFolderPrefixTest, DefaultAndSlash) {
  EXPECT_EQ(PhotoFolderPrefix(""), "./PhotoFolder/");
  EXPECT_EQ(PhotoFolderPrefix("/srv/photos"), "/srv/photos/");
  EXPECT_EQ(PhotoFolderPrefix("/srv/photos/"), "/srv/photos/");
}

// Cases run in order, so a refused address keeps the value stored by the case before it. An empty
// answer or blanks keep the old address, and any other text is trimmed and stored. Without a
// change only one window call is expected, two with one.
TEST_F(FlagTest, MailEditAddress) {
  const std::string prompt = "Edit E-mail Address for:\r\n\r\nC,c";
  book->StudentInfo[3][Slot::EMail] = "old@x.ca";
  struct Case {
    std::string answer;
    std::string stored;
    bool refused;
    bool modified;
  } cases[] = {
      {"", "old@x.ca", false, false},                     // Cancel
      {"   ", "old@x.ca", false, false},                  // blanks only
      {"  new@y.ca ", "new@y.ca", false, true},           // trimmed
      {"not an address", "not an address", false, true},  // taken as typed
      {"a@b.ca\r\nRCPT TO:<x@y>", "not an address", true, false},
      {"a@b.ca\n", "not an address", true, false},
      {"a\t@b.ca", "not an address", true, false},
  };
  for (const Case& c : cases) {
    Select(3);
    ui.ExpectInput(prompt, kApplicationTitle, book->StudentInfo[3][Slot::EMail], c.answer);
    if (c.refused) {
      ui.ExpectMessage(kMailAddressControlCharacter, MsgStyle::kExclamation, kBoxTitle,
                       MsgAnswer::kOk);
    }
    book->Modified = false;
    window.calls.clear();
    flags.MailEditAddress_Click();
    EXPECT_EQ(book->StudentInfo[3][Slot::EMail], c.stored) << ScriptedUi::Visible(c.answer);
    EXPECT_EQ(book->Modified, c.modified) << ScriptedUi::Visible(c.answer);
    EXPECT_EQ(window.calls.size(), c.modified ? 2U : 1U) << ScriptedUi::Visible(c.answer);
  }
}

// Plain addresses and accented letters in code page 1252 pass. Each listed code, including several
// above 0x7F, is refused.
TEST(ControlCharacterTest, Codes) {
  EXPECT_FALSE(HasControlCharacter("jo.smith+x@dept.example.ca"));
  EXPECT_FALSE(HasControlCharacter("\xE9l\xE8ve@x.ca"));  // accented letters of 1252
  for (const int code : {0, 9, 10, 13, 27, 31, 127, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_TRUE(HasControlCharacter("a" + std::string(1, static_cast<char>(code)) + "@b")) << code;
  }
}

}  // namespace
}  // namespace velmar
