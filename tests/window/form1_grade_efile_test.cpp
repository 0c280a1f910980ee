// File > Registrar Reports > e-file form on the main window, with the real hushtool and with
// stand-ins for it: the golden e-files, the encrypted copy, the time limit, a half-written
// output, the command line, the viewer, and the stops that write nothing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/scrambler.h"
#include "platform/child_process.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/private_temp.h"
#include "support/hold_at_fsync.h"
#include "support/wait_until.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/model/message_box.h"
#include "velmar/window/form1/main_commands.h"
#include "velmar/window/login/pin_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

constexpr int kInfo = MsgStyle::kOk + MsgStyle::kInformation;
constexpr int kStop = MsgStyle::kOk + MsgStyle::kCritical;
constexpr const char* kPin = "24681357";
constexpr const char* kSharedScrambled = "16642232060022623248186355121725";  // "CHANGEME"
constexpr const char* kStamp = "2026_12_16_09_00_00";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  ::chmod(path.c_str(), 0755);
}

class Form1GradeEFileTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    siteFile_ = dir_ + "/site.conf";
    std::ofstream(siteFile_) << "[site]\nSharedToolValue=" << kSharedScrambled << "\n";
    ::setenv("VELMAR_SITE_CONFIG", siteFile_.c_str(), 1);
    site = SiteConfig::Parse(std::string("[site]\nDefaultSmtpServer=127.0.0.1\n"
                                         "CampusAddressPrefix=10.\nSharedToolValue=") +
                             kSharedScrambled + "\n");
  }
  void TearDown() override {
    ::unsetenv("VELMAR_SITE_CONFIG");
    Form1Test::TearDown();
  }

  // The main window with hushtool (real, or a stand-in) in `programFolder`.
  Form1& StartEFile(const std::string& programFolder) {
    Form1Services services = Services(scripted);
    services.programFolder = programFolder;
    StartWith(services);
    Gradebook& b = form_->book;
    b.Settings.RegistrarCode = "09 A DEMO 101 2026F 0001";
    b.Pins.InstructorPIN = Encrypt("E", kPin);
    struct Row {
      const char* last;
      const char* given;
      const char* number;
      const char* career;
      const char* section;
      const char* status;
      const char* a;
      const char* b;
      const char* record;
    };
    const Row rows[] = {
        {"Abara", "Chidi", "301001733", "BSC SCI", "01", "INC", "18", "75", ""},
        {"Albescu", "Ioana", "301003466", "BCOM", "01", "", "15.5", "60", ""},
        {"Carr", "Lee", "301000003", "BA", "01", "", "91", "93", "CHEM 200 2026F 0002"},
        {"Dunn", "Ana", "301000004", "", "02", "WDN", "77", "78", ""},
        {"Eddy", "Bo", "301000005", "BSCH MAJ", "02", "", "EXCU", "80", ""},
    };
    b.NumStudents = 5;
    for (int i = 1; i <= 5; ++i) {
      const Row& r = rows[i - 1];
      auto& info = b.StudentInfo[i];
      info[Slot::LastName] = r.last;
      info[Slot::GivenName] = r.given;
      info[Slot::StudentNumber] = r.number;
      info[Slot::CareerCodes] = r.career;
      info[Slot::Section] = r.section;
      info[Slot::Status] = r.status;
      b.Grades[i][1] = r.a;
      b.Grades[i][2] = r.b;
      b.StudentRegistrarCode[i] = r.record;
    }
    return *form_;
  }

  std::string RealFolder() const { return fs::path(HUSHTOOL_EXE).parent_path().string() + "/"; }

  // A folder holding a stand-in "hushtool" script.
  std::string StandIn(const std::string& body) {
    const std::string folder = MakeFolder("standin");
    WriteScript(folder + "hushtool", body);
    return folder;
  }

  // Decrypts with the real hushtool, as a peer with the same PIN would.
  std::string Decrypt(const std::string& encrypted) {
    const std::string out = dir_ + "/decrypted.txt";
    PosixProcessStarter starter;
    auto child = starter.Start(
        HUSHTOOL_EXE, {},
        std::string("CHANGEME,Decrypt,CHANGEME,") + encrypted + "," + out + "," + kPin + ",,");
    EXPECT_TRUE(child && testing::WaitUntil([&] { return child->Finished(); }))
        << "hushtool did not finish decrypting";
    return ReadFile(out);
  }

  std::string Folder() const { return Cwd() + "gradesubmissions/"; }

  void ExpectSubmissionPrompts() {
    scripted.Expect(2, "SSelect", "1p52|Select(A)");
    ui.ExpectMessage(kDecimalsQuestion, MsgStyle::kYesNo + MsgStyle::kInformation, kMessageBoxTitle,
                     MsgAnswer::kYes);
  }

  // The report of a submission of column A saved as `encrypted`.
  void ExpectSubmissionReport(const std::string& encrypted) {
    ui.ExpectMessage(
        "Grade Submit Created using Column A\r\nTotal Reported:  5\r\n..Number of WDN:  1\r\n"
        "..Number of NGR:  1\r\n..Number of Fails:  1\r\n\r\nEncrypted Copy of File Saved:\r\n" +
            encrypted,
        kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  }

  // "Create file only" of the submission of column A with the real hushtool; the clear-text
  // name beside the encrypted copy.
  std::string CreateSubmission(Form1& f) {
    const std::string plain = Folder() + "2026F_0001_01_DEMO_" + kStamp + "_sub_txt";
    ExpectSubmissionPrompts();
    ExpectSubmissionReport(plain + ".encrypted");
    f.Click("SaveEFileS", 1);
    return plain;
  }

  // The question before a submission from outside the campus addresses, answered `answer`.
  void ExpectOffCampusQuestion(int answer) {
    ui.ExpectMessage(
        std::string("127.0.0.1 is not part of the IP space for UBM\r\n\r\n") + kCampusNote,
        MsgStyle::kOkCancel + MsgStyle::kInformation, kMessageBoxTitle, answer);
  }

  std::string siteFile_;
  ScriptedDialogRunner scripted;
};

TEST_F(Form1GradeEFileTest, ASubmissionIsEncryptedToTheGoldenFileAndLeavesNoPlainCopy) {
  Form1& f = StartEFile(RealFolder());
  EXPECT_EQ(f.Menu("SaveEFileS", 1).caption, "create file only");
  EXPECT_EQ(f.Menu("SaveEFileS", 2).caption, "create and send file to Registrar");
  EXPECT_EQ(f.Menu("SaveEFileR", 3).caption, "view encrypted files...");
  // A login earlier in the run names the user in every later file.
  f.GradeSubmit().Authenticated = true;
  f.GradeSubmit().AuthUsername = "jdoe";
  const std::string plain = Folder() + "2026F_0001_01_DEMO_" + kStamp + "_jdoe_sub_txt";
  ExpectSubmissionPrompts();
  ExpectSubmissionReport(plain + ".encrypted");
  f.Click("SaveEFileS", 1);

  const std::string golden =
      "\"09\",\"A\",\"CHEM\",\"200\",\"BA\",\"2026F\",\"0002\",\"01\",\"301000003\",\"091\"\r\n"
      "\"09\",\"A\",\"DEMO\",\"101\",\"BSC\",\"2026F\",\"0001\",\"01\",\"301001733\",\"INC\"\r\n"
      "\"09\",\"A\",\"DEMO\",\"101\",\"BCOM\",\"2026F\",\"0001\",\"01\",\"301003466\",\"016\"\r\n"
      "\"09\",\"A\",\"DEMO\",\"101\",\"\",\"2026F\",\"0001\",\"02\",\"301000004\",\"WDN\"\r\n"
      "\"09\",\"A\",\"DEMO\",\"101\",\"BSCH\",\"2026F\",\"0001\",\"02\",\"301000005\",\"NGR\"\r\n";
  EXPECT_FALSE(fs::exists(plain));
  ASSERT_TRUE(fs::exists(plain + ".encrypted"));
  EXPECT_EQ(fs::file_size(plain + ".encrypted"), golden.size() + 199);
  EXPECT_EQ(Decrypt(plain + ".encrypted"), golden);
}

TEST_F(Form1GradeEFileTest, ARevisionWritesCAndBothGradesOfTheFlaggedStudents) {
  Form1& f = StartEFile(RealFolder());
  for (int i : {1, 3, 4}) {
    f.book.StudentInfo[i][Slot::Section] = "*" + f.book.StudentInfo[i][Slot::Section];
  }
  const std::string plain = Folder() + "2026F_0001_01_DEMO_" + kStamp + "_rev_txt";
  scripted.Expect(2, "Select", "1p52|Select(A,B)");
  ui.ExpectMessage(
      "Grade Revision Created using Original Column A, Revision Column B\r\nTotal Reported:  3\r\n"
      "..Number of WDN:  1\r\n..Number of NGR:  0\r\n..Number of Fails:  0\r\n\r\nEncrypted Copy "
      "of File Saved:\r\n" +
          plain + ".encrypted",
      kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileR", 1);
  EXPECT_EQ(Decrypt(plain + ".encrypted"),
            "\"09\",\"C\",\"CHEM\",\"200\",\"BA\",\"2026F\",\"0002\",\"01\",\"301000003\",\"091\","
            "\"093\"\r\n"
            "\"09\",\"C\",\"DEMO\",\"101\",\"BSC\",\"2026F\",\"0001\",\"01\",\"301001733\",\"INC\","
            "\"075\"\r\n"
            "\"09\",\"C\",\"DEMO\",\"101\",\"\",\"2026F\",\"0001\",\"02\",\"301000004\",\"WDN\","
            "\"WDN\"\r\n");
  EXPECT_EQ(f.book.StudentInfo[1][Slot::LastName], "Carr");
  EXPECT_EQ(f.book.StudentInfo[1][Slot::Section], "*01");
}

TEST_F(Form1GradeEFileTest, TheViewerShowsTheLinesWithMatchingPinsAndTheRefusalWithOthers) {
  Form1& f = StartEFile(RealFolder());
  const std::string plain = CreateSubmission(f);
  const std::string expected = Decrypt(plain + ".encrypted");
  ASSERT_FALSE(expected.empty());

  const std::string name = "2026F_0001_01_DEMO_" + std::string(kStamp) + "_sub_txt.encrypted";
  ui.ExpectOpenFile("Open", plain + ".encrypted");
  scripted.Expect(kTextViewerForm, name + "\r\n" + expected, "");
  f.Click("SaveEFileS", 3);
  EXPECT_EQ(ui.Shown().back().request.initialFolder, Folder());
  for (const auto& entry : fs::directory_iterator(PrivateTempFolder())) {
    EXPECT_NE(entry.path().extension(), ".txt") << entry.path();
  }

  f.book.Pins.InstructorPIN = Encrypt("E", "11112222");
  f.book.Pins.EnteredPIN = "";
  ui.ExpectOpenFile("Open", plain + ".encrypted");
  scripted.Expect(kTextViewerForm,
                  name +
                      "\r\n*** Instructor and Department PINs Do Not Grant Access to this "
                      "File ***",
                  "");
  f.Click("SaveEFileR", 3);

  ui.ExpectOpenFile("Open", plain);
  ui.ExpectMessage(kNotAnEncryptedGradeFile, kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 3);
}

// One changed byte fails hushtool's check: the viewer says so and shows none of what came out
// (a grade of "091" could read "09!"), and no decrypted copy stays.
TEST_F(Form1GradeEFileTest, TheViewerWarnsOfAFileThatFailsItsCheckAndShowsNothingOfIt) {
  Form1& f = StartEFile(RealFolder());
  const std::string plain = CreateSubmission(f);
  const std::string whole = ReadFile(plain + ".encrypted");
  ASSERT_EQ(whole.size(), 333u + 199);  // the golden file's five lines
  struct Case {
    const char* name;
    std::size_t at;  // 0-based
  };
  // The data begin at byte 168, with the first line, whose grade "091" begins at its 61st
  // byte ("081" then); the nine check digits are bytes N-31 to N-23.
  const Case cases[] = {{"a grade's digit", 167 + 61}, {"a check digit", whole.size() - 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string damaged = whole;
    damaged[c.at] = static_cast<char>(damaged[c.at] ^ 1);
    std::ofstream(plain + ".encrypted", std::ios::binary | std::ios::trunc) << damaged;
    ui.ExpectOpenFile("Open", plain + ".encrypted");
    ui.ExpectMessage("This file failed its check and may be damaged; it is not shown:\r\n" + plain +
                         ".encrypted",
                     MsgStyle::kOk + MsgStyle::kExclamation, kMessageBoxTitle, MsgAnswer::kOk);
    f.Click("SaveEFileS", 3);
    for (const auto& shown : scripted.ShownForms()) {
      EXPECT_NE(shown.formNumber, kTextViewerForm);
    }
    EXPECT_TRUE(fs::is_empty(PrivateTempFolder()));
  }
}

TEST_F(Form1GradeEFileTest, AToolPastItsLimitIsKilledAndBothFilesAreGone) {
  // Says who it is first, so that even a tool the limit stops at once leaves its process id;
  // then writes part of the output and never ends.
  Form1& f = StartEFile(StandIn("echo $$ > \"" + dir_ +
                                "/pid\"\nIFS=, read -r a b c d e rest\nprintf partial > \"$e\"\n"
                                "exec sleep 60\n"));
  f.GradeSubmit().EncryptLimit = std::chrono::seconds(1);
  const std::string plain = Folder() + "2026F_0001_01_DEMO_" + kStamp + "_sub_txt";
  ExpectSubmissionPrompts();
  ui.ExpectMessage("File Error..creating:\r\n" + plain +
                       "\r\n\r\nThe encryption did not finish within 1 second and was stopped.",
                   kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  EXPECT_FALSE(fs::exists(plain));
  EXPECT_FALSE(fs::exists(plain + ".encrypted"));
  const std::string pid = ReadFile(dir_ + "/pid");
  ASSERT_FALSE(pid.empty());
  EXPECT_FALSE(fs::exists("/proc/" + pid.substr(0, pid.size() - 1)));
}

// The real hushtool held at the end of its output past the limit: it is stopped, its copy (the
// grades in the clear, or encrypted) is removed, and the user is told.
TEST_F(Form1GradeEFileTest, ARealToolStoppedAtItsLimitLeavesNoCopyAndTheUserIsTold) {
  Form1& f = StartEFile(RealFolder());
  const std::string plain = CreateSubmission(f);

  f.GradeSubmit().DecryptLimit = std::chrono::seconds(2);
  f.GradeSubmit().EncryptLimit = std::chrono::seconds(2);
  const testing::HoldAtFsync hold(dir_ + "/at-fsync");
  // The limit runs out only once the tool holds its whole output: the first time the window's
  // events run while the tool is running, the test waits for that.
  bool reached = false;
  const auto holdWhile = [&](const std::function<bool()>& toolRunning) {
    reached = false;
    hold.Reset();
    ui.OnPendingEvents([&, toolRunning] {
      if (!reached && toolRunning()) {
        reached = hold.WaitReached();
        ASSERT_TRUE(reached) << "hushtool never came to the end of its output";
      }
    });
  };
  // The viewer's hourglass is on only while the tool runs.
  holdWhile([&] { return ui.Busy(); });
  ui.ExpectOpenFile("Open", plain + ".encrypted");
  ui.ExpectMessage(
      "The decryption did not finish within 2 seconds and was stopped.\r\n" + plain + ".encrypted",
      MsgStyle::kOk + MsgStyle::kExclamation, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 3);
  EXPECT_TRUE(reached);
  EXPECT_TRUE(fs::is_empty(PrivateTempFolder()));

  // The grades in the clear wait for the tool under the program's own name only while it runs.
  fs::remove(plain + ".encrypted");
  holdWhile([&] {
    for (const auto& entry : fs::directory_iterator(Folder())) {
      if (entry.path().filename().string().rfind(".vlmefile-", 0) == 0) {
        return true;
      }
    }
    return false;
  });
  ExpectSubmissionPrompts();
  ui.ExpectMessage("File Error..creating:\r\n" + plain +
                       "\r\n\r\nThe encryption did not finish within 2 seconds and was stopped.",
                   kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  EXPECT_TRUE(reached);
  EXPECT_TRUE(fs::is_empty(Folder()));
  ui.OnPendingEvents(nullptr);
}

// What a killed hushtool left in the private temporary folder (the grades in the clear, no
// longer locked) the next view removes; a copy that a running hushtool holds, a link and
// other names stay.
TEST_F(Form1GradeEFileTest, TheViewerRemovesWhatAKilledToolLeftAndNothingElse) {
  Form1& f = StartEFile(RealFolder());
  const std::string plain = CreateSubmission(f);
  const std::string expected = Decrypt(plain + ".encrypted");
  const std::string temp = PrivateTempFolder();
  {
    const testing::HoldAtFsync hold(dir_ + "/at-fsync");
    PosixProcessStarter starter;
    auto child = starter.Start(
        HUSHTOOL_EXE, {},
        "CHANGEME,Decrypt,CHANGEME," + plain + ".encrypted," + temp + "killed.txt," + kPin + ",,");
    ASSERT_TRUE(child && hold.WaitReached());
    child->Kill();
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(temp)) {
    left.push_back(entry.path().filename().string());
  }
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(left[0].rfind(".hushtool.", 0), 0u);
  EXPECT_EQ(ReadFile(temp + left[0]), expected);
  std::ofstream(temp + ".hushtool.heLd01") << expected;
  std::ofstream(temp + ".hushtool.toolong") << expected;
  fs::create_symlink(dir_ + "/victim.txt", temp + ".hushtool.link01");
  const int held = ::open((temp + ".hushtool.heLd01").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

  ui.ExpectOpenFile("Open", plain + ".encrypted");
  scripted.Expect(kTextViewerForm,
                  "2026F_0001_01_DEMO_" + std::string(kStamp) + "_sub_txt.encrypted\r\n" + expected,
                  "");
  f.Click("SaveEFileS", 3);
  ::close(held);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(temp)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hushtool.heLd01", ".hushtool.link01",
                                             ".hushtool.toolong"}));
}

TEST_F(Form1GradeEFileTest, AHalfWrittenOutputIsRefusedAndNoPinReachesTheCommandLine) {
  // Records its command line, its input and what the folder holds while it runs, writes half
  // an output and ends.
  Form1& f = StartEFile(StandIn("tr '\\0' ' ' < /proc/$$/cmdline > \"" + dir_ +
                                "/cmdline\"\nIFS= read -r line\nprintf '%s' \"$line\" > \"" + dir_ +
                                "/input\"\nls -A gradesubmissions > \"" + dir_ +
                                "/listing\"\nIFS=, read -r a b c d e rest <<EOF\n$line\nEOF\n"
                                "head -c 100 \"$d\" > \"$e\"\n"));
  const std::string plain = Folder() + "2026F_0001_01_DEMO_" + kStamp + "_sub_txt";
  ExpectSubmissionPrompts();
  ui.ExpectMessage("File Error..creating:\r\n" + plain, kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  EXPECT_FALSE(fs::exists(plain));
  EXPECT_FALSE(fs::exists(plain + ".encrypted"));
  const std::string cmdline = ReadFile(dir_ + "/cmdline");
  EXPECT_NE(cmdline.find("hushtool"), std::string::npos) << cmdline;
  EXPECT_EQ(cmdline.find(kPin), std::string::npos) << cmdline;
  // The grades in the clear lie under a name only the program makes while the tool reads
  // them, so that a kill then leaves no e-file behind; none is left after the run.
  const std::string listing = ReadFile(dir_ + "/listing");
  ASSERT_EQ(listing.size(), std::string(".vlmefile-123456\n").size()) << listing;
  EXPECT_EQ(listing.substr(0, 10), ".vlmefile-") << listing;
  const std::string clear = Folder() + listing.substr(0, listing.size() - 1);
  EXPECT_EQ(ReadFile(dir_ + "/input"),
            "CHANGEME,Encrypt,CHANGEME," + clear + "," + plain + ".encrypted," + kPin + ",,");
  EXPECT_TRUE(fs::is_empty(Folder()));
}

// A link put under the e-file's foreseeable name, in a folder others can write, is never
// followed: the grades never reach its target, whether the e-file is made whole or abandoned.
TEST_F(Form1GradeEFileTest, APlantedLinkUnderTheEFileNameIsNeverWrittenThrough) {
  Form1& f = StartEFile(RealFolder());
  const std::string plain = Folder() + "2026F_0001_01_DEMO_" + kStamp + "_sub_txt";
  const std::string victim = dir_ + "/victim.txt";
  fs::create_directories(Folder());
  std::ofstream(victim) << "the user's own file";
  fs::create_symlink(victim, plain);
  ExpectSubmissionPrompts();
  ExpectSubmissionReport(plain + ".encrypted");
  f.Click("SaveEFileS", 1);
  EXPECT_EQ(ReadFile(victim), "the user's own file");
  EXPECT_TRUE(fs::is_symlink(plain));
  EXPECT_FALSE(Decrypt(plain + ".encrypted").empty());

  // Abandoned at a letter grade: what was written takes the name for itself, for the owner
  // alone, and the link's target stays as it was.
  fs::remove(plain + ".encrypted");
  ASSERT_EQ(f.book.StudentInfo[3][Slot::LastName], "Albescu");
  f.book.Grades[3][1] = "A";
  scripted.Expect(2, "SSelect", "1p52|Select(A)");
  ui.ExpectMessage(
      "Student with a grade that is not a number encountered:\r\nAlbescu,Ioana\r\n"
      "Process abandoned..incomplete print",
      kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  EXPECT_EQ(ReadFile(victim), "the user's own file");
  EXPECT_FALSE(fs::is_symlink(plain));
  EXPECT_EQ(
      ReadFile(plain),
      "\"09\",\"A\",\"CHEM\",\"200\",\"BA\",\"2026F\",\"0002\",\"01\",\"301000003\",\"091\"\r\n"
      "\"09\",\"A\",\"DEMO\",\"101\",\"BSC\",\"2026F\",\"0001\",\"01\",\"301001733\",\"INC\"\r\n");
  struct stat st {};
  ASSERT_EQ(::lstat(plain.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A "gradesubmissions" that is a link (to a folder, or dangling) or a file is refused and left
// as it is: neither the grades in the clear nor their encrypted copy go where it leads.
TEST_F(Form1GradeEFileTest, AGradeFileFolderThatIsALinkOrAFileIsRefused) {
  Form1& f = StartEFile(RealFolder());
  const std::string elsewhere = MakeFolder("elsewhere");
  const std::string folder = Cwd() + "gradesubmissions";
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a link to a folder", [&] { fs::create_directory_symlink(elsewhere, folder); }},
      {"a dangling link", [&] { fs::create_symlink(elsewhere + "missing", folder); }},
      {"a file", [&] { std::ofstream(folder) << "the user's own file"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.plant();
    ExpectSubmissionPrompts();
    ui.ExpectMessage(
        "Grade File NOT Created\r\n\r\nA link or a file, not a folder, has the name:\r\n" + folder,
        kStop, kMessageBoxTitle, MsgAnswer::kOk);
    f.Click("SaveEFileS", 1);
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_FALSE(fs::exists(elsewhere + "missing"));
    const auto planted = fs::symlink_status(folder).type();
    EXPECT_TRUE(planted == fs::file_type::symlink || planted == fs::file_type::regular);
    fs::remove(folder);
  }
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

// What a killed run leaves (the grades in the clear under the program's own name, nobody
// holding them) the next run in that folder removes; anything else stays.
TEST_F(Form1GradeEFileTest, TheNextRunRemovesWhatAKilledRunLeft) {
  Form1& f = StartEFile(RealFolder());
  fs::create_directories(Folder());
  const auto write = [this](const std::string& name, const std::string& bytes) {
    std::ofstream(Folder() + name) << bytes;
  };
  write(".vlmefile-k1LLed", "\"09\",\"A\",\"DEMO\"\r\n");  // left by a killed run
  write(".vlmefile-empty1", "");                           // killed before it wrote
  write(".vlmefile-heLd01", "\"09\",\"A\"\r\n");           // another run's, held
  write(".vlmefile-notes1", "the user's notes");           // not an e-file
  write(".vlmefile-toolong", "\"09\"\r\n");                // not a name the program makes
  write(".hushtool.k1LLed", "Hushcrateware Encrypted");    // a killed hushtool's
  write(".hushtool.heLd02", "Hushcrateware Encrypted");    // a running hushtool's, held
  write("mine.txt", "\"09\"\r\n");
  fs::create_symlink(dir_ + "/victim.txt", Folder() + ".vlmefile-link01");
  const int held = ::open((Folder() + ".vlmefile-heLd01").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const int heldByTool = ::open((Folder() + ".hushtool.heLd02").c_str(), O_RDONLY);
  ASSERT_GE(heldByTool, 0);
  ASSERT_EQ(::flock(heldByTool, LOCK_EX | LOCK_NB), 0);
  const std::string plain = Folder() + "2026F_0001_01_DEMO_" + kStamp + "_sub_txt";
  ExpectSubmissionPrompts();
  ExpectSubmissionReport(plain + ".encrypted");
  f.Click("SaveEFileS", 1);
  ::close(held);
  ::close(heldByTool);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{".hushtool.heLd02", ".vlmefile-heLd01", ".vlmefile-link01",
                                      ".vlmefile-notes1", ".vlmefile-toolong",
                                      "2026F_0001_01_DEMO_2026_12_16_09_00_00_sub_txt"
                                      ".encrypted",
                                      "mine.txt"}));
}

TEST_F(Form1GradeEFileTest, BadInputsGetTheirMessageAndWriteNothing) {
  const std::string standin = StandIn("touch \"" + dir_ + "/started\"\n");
  Form1& f = StartEFile(standin);
  // No PIN: the PIN note with the grade file's header.
  f.book.Pins.InstructorPIN = "";
  PinSet noted = f.book.Pins;
  noted.PinNoteHeader = kGradeFileNoPinHeader;
  ui.ExpectMessage(PinReadMeNote(noted), MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  EXPECT_EQ(ui.Shown().back().text.rfind("************ Grade File NOT Created", 0), 0u);
  EXPECT_EQ(f.book.Pins.PinNoteHeader, "");
  f.book.Pins.DepartmentPIN = Encrypt("E", kPin);

  // A revision without flagged students.
  scripted.Expect(2, "Select", "1p52|Select(A,B)");
  ui.ExpectMessage(kNoFlaggedText, kInfo, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileR", 1);

  // A grade of 100.4, a letter grade (row 3 is Albescu, who has no status).
  ASSERT_EQ(f.book.StudentInfo[3][Slot::LastName], "Albescu");
  f.book.Grades[3][1] = "100.4";
  ExpectSubmissionPrompts();
  ui.ExpectMessage(kGradeAbove100Text, kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  f.book.Grades[3][1] = "A";
  scripted.Expect(2, "SSelect", "1p52|Select(A)");
  ui.ExpectMessage("Student with a grade that is not a number encountered:\r\n" +
                       f.book.StudentInfo[3][Slot::LastName] + "," +
                       f.book.StudentInfo[3][Slot::GivenName] +
                       "\r\nProcess abandoned..incomplete print",
                   kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  f.book.Grades[3][1] = "60";

  // A blank section (sorted to the top).
  f.book.StudentInfo[5][Slot::Section] = " ";
  scripted.Expect(2, "SSelect", "1p52|Select(A)");
  ui.ExpectMessage(kBlankSectionFileText, kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  f.book.StudentInfo[1][Slot::Section] = "02";
  EXPECT_FALSE(fs::exists(dir_ + "/started"));

  // A folder with a comma: at once, without starting the tool.
  const std::string comma = MakeFolder("a,b");
  fs::current_path(comma);
  const std::string plain =
      comma + "gradesubmissions/2026F_0001_01_DEMO_" + std::string(kStamp) + "_sub_txt";
  scripted.Expect(2, "SSelect", "1p52|Select(A)");
  ui.ExpectMessage("File Error..creating:\r\n" + plain, kStop, kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  EXPECT_FALSE(fs::exists(plain));
  EXPECT_FALSE(fs::exists(dir_ + "/started"));

  // No tool beside the program: the message, and no file.
  fs::remove(standin + "hushtool");
  fs::current_path(MakeFolder("fresh"));
  scripted.Expect(2, "SSelect", "1p52|Select(A)");
  ui.ExpectMessage(
      "File Error..creating:\r\n" + Folder() + "2026F_0001_01_DEMO_" + kStamp + "_sub_txt", kStop,
      kMessageBoxTitle, MsgAnswer::kOk);
  f.Click("SaveEFileS", 1);
  EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(Form1GradeEFileTest, OffCampusCancelStopsAndOkCreatesWithoutSending) {
  Form1& f = StartEFile(RealFolder());
  ExpectSubmissionPrompts();
  ExpectOffCampusQuestion(MsgAnswer::kCancel);
  f.Click("SaveEFileS", 2);
  EXPECT_FALSE(fs::exists(Folder()));

  const std::string plain = Folder() + "2026F_0001_01_DEMO_" + kStamp + "_sub_txt";
  ExpectSubmissionPrompts();
  ExpectOffCampusQuestion(MsgAnswer::kOk);
  ExpectSubmissionReport(plain + ".encrypted");
  f.Click("SaveEFileS", 2);
  EXPECT_TRUE(fs::exists(plain + ".encrypted"));
  EXPECT_FALSE(f.GradeSubmit().OnCampus);
  // No mail sender was shown.
  for (const auto& shown : scripted.ShownForms()) {
    EXPECT_NE(shown.formNumber, kGradeMailSenderForm);
  }
}

}  // namespace
}  // namespace velmar
