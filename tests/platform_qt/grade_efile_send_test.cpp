// "create and send file to Registrar" from the campus network: the scripted login, the
// directory check against a real slapd, the real hushtool and the real mail sender over the Qt
// socket to aiosmtpd. One message reaches the Registrar with the encrypted file, byte for byte.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/scrambler.h"
#include "ldap/test_slapd.h"
#include "platform/fake/scripted_ui.h"
#include "platform/ldap/ldap_directory.h"
#include "platform_qt/qt_test_app.h"
#include "platform_qt/test_smtp_server.h"
#include "qt/smtp/qt_smtp_socket.h"
#include "velmar/exchange/mail/smtp_settings.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/model/message_box.h"
#include "velmar/window/form1/main_commands.h"
#include "velmar/window/mail/form4.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Goes into the site text below as SharedToolValue; the test passes it through and checks nothing
// else about it.
constexpr const char* kShared = "16642232060022623248186355121725";  // "CHANGEME"

// The column choice, and the real mail sender run to its end.
class SendingDialogs : public DialogRunner {
 public:
  // The clock is held by reference, so it must outlive this runner; the settings are copied,
  // including the 30-second timeouts the test sets.
  SendingDialogs(Clock& clock, SmtpSettings settings) : clock_(clock), settings_(settings) {}
  // Form 2 gets the column choice, the mail sender form runs for real, and every other form is
  // cancelled; shown records each form number asked for, in order.
  void ShowForm(int formNumber, std::string& tag) override {
    shown.push_back(formNumber);
    if (formNumber == 2) {
      tag = "1p52|Select(A)";
      return;
    }
    if (formNumber != kMailSenderForm) {
      tag = "CANCEL";
      return;
    }
    // Builds the real sender on Qt sockets with the shared clock, so its exchange with the test
    // server goes over the network.
    Form4 form(Form4Services{clock_, QtSmtpSockets(), settings_, "Velmar System"});
    form.tag = tag;
    form.Form_Load();
    form.Form_Activate();
    QElapsedTimer timer;
    timer.start();
    // qWait runs the event loop between checks, which is what delivers the socket's replies to the
    // form; after 90 seconds the loop gives up, and report then holds whatever Label2 shows.
    while (!form.RunEnded() && timer.elapsed() < 90000) {
      QTest::qWait(5);
    }
    // The test later requires this caption to begin with "Finished..".
    report = form.Ctl("Label2").caption;
  }
  std::vector<int> shown;
  std::string report;

 private:
  Clock& clock_;
  SmtpSettings settings_;
};

// Answers the login prompt with the prof entry added to slapd and counts the calls, so the test
// can require exactly one.
class OneLogin : public RemoteAuthenticator {
 public:
  bool RemoteAuthenticate(std::string& username, std::string& password,
                          const std::string& note) override {
    ++calls;
    EXPECT_EQ(note, kCampusNote);
    username = "prof";
    password = "secret";
    return true;
  }
  int calls = 0;
};

// Reads in binary mode so the comparison with the decoded attachment is byte for byte.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

class GradeEFileSendTest : public Form1Test {};

TEST_F(GradeEFileSendTest, OnCampusOneMessageCarriesTheEncryptedFile) {
  TestApp();
  TestSlapd slapd;
  ASSERT_TRUE(slapd.Ok());
  ASSERT_TRUE(
      slapd.Add("dn: uid=prof,ou=people,dc=example,dc=test\nobjectClass: inetOrgPerson\ncn: prof\n"
                "sn: Quill\ngivenName: Ada\nphysicalDeliveryOfficeName: B 101\nbusinessCategory: "
                "Faculty\n"));
  // A port of 0 means the test mail server did not start.
  testing::TestSmtpServer server(dir_ + "/server", {});
  ASSERT_NE(server.Port(), 0);
  const std::string siteText = std::string("[site]\nDefaultSmtpServer=127.0.0.1\n") +
                               "CampusAddressPrefix=127.\nSharedToolValue=" + kShared +
                               "\nDirectoryHost=" + slapd.Host() +
                               "\nDirectoryBaseDn=dc=example,dc=test\n"
                               "InstitutionMailDomain=uni.test\n"
                               "GradeSubmitRecipient=registrar@uni.test\nSmtpPort=" +
                               std::to_string(server.Port()) + "\n";
  // The file is written as well as parsed, because the environment variable set next points the
  // code under test at it.
  std::ofstream(dir_ + "/site.conf") << siteText;
  ::setenv("VELMAR_SITE_CONFIG", (dir_ + "/site.conf").c_str(), 1);
  site = SiteConfig::Parse(siteText);
  SmtpSettings smtp = SmtpSettingsFrom(site);
  smtp.socket.connectTimeoutSeconds = 30;
  smtp.socket.replyTimeoutSeconds = 30;
  SendingDialogs sending(clock, smtp);
  OneLogin login1;
  LdapDirectory directory;
  // The hushtool folder ends in a slash, and the directory is the real LDAP client that queries
  // the slapd above.
  Form1Services services{ui,
                         sending,
                         settings,
                         launcher,
                         login1,
                         clock,
                         digits,
                         clipboard,
                         &login,
                         site,
                         std::filesystem::path(HUSHTOOL_EXE).parent_path().string() + "/",
                         nullptr,
                         nullptr,
                         &directory};
  form_ = std::make_unique<Form1>(services, "");
  Form1& f = *form_;
  f.Form_Initialize();
  f.Form_Load();
  // The expected file name below contains 2026F, 0001 and DEMO, which match this code.
  f.book.Settings.RegistrarCode = "09 A DEMO 101 2026F 0001";
  f.book.Pins.InstructorPIN = Encrypt("E", "24681357");
  // One student with 88 in column 1 gives the message's counts: 1 reported, and 0 WDN, 0 NGR and 0
  // fails.
  f.book.NumStudents = 1;
  f.book.StudentInfo[1][Slot::LastName] = "Abara";
  f.book.StudentInfo[1][Slot::StudentNumber] = "301001733";
  f.book.StudentInfo[1][Slot::Section] = "01";
  f.book.Grades[1][1] = "88";

  const std::string plain =
      Cwd() + "gradesubmissions/2026F_0001_01_DEMO_2026_12_16_09_00_00_prof_sub_txt";
  ui.ExpectMessage(
      "Grade Submit Created using Column A\r\nTotal Reported:  1\r\n..Number of WDN:  0\r\n"
      "..Number of NGR:  0\r\n..Number of Fails:  0\r\n\r\nEncrypted Copy of File Saved:\r\n" +
          plain + ".encrypted",
      MsgStyle::kOk + MsgStyle::kInformation, kMessageBoxTitle, MsgAnswer::kOk);
  // Runs the whole flow. The variable is cleared afterwards so that later tests do not read this
  // site file.
  f.Click("SaveEFileS", 2);
  ::unsetenv("VELMAR_SITE_CONFIG");

  EXPECT_EQ(login1.calls, 1);
  EXPECT_TRUE(f.GradeSubmit().OnCampus);
  EXPECT_TRUE(f.GradeSubmit().Authenticated);
  // An rfind at position 0 is a prefix test.
  EXPECT_EQ(sending.report.rfind("Finished..", 0), 0u) << sending.report;
  const auto messages = server.Messages();
  ASSERT_EQ(messages.size(), 1u) << server.Log();
  EXPECT_EQ(messages[0]["from"].toString(), "prof@uni.test");
  EXPECT_EQ(messages[0]["to"].toArray(), QJsonArray{"registrar@uni.test"});
  const QJsonArray parts = messages[0]["parts"].toArray();
  ASSERT_GE(parts.size(), 1);
  // The attachment is taken as the last part of the message.
  const QJsonObject attachment = parts[parts.size() - 1].toObject();
  EXPECT_EQ(attachment["name"].toString().toStdString(),
            "2026F_0001_01_DEMO_2026_12_16_09_00_00_prof_sub_txt.encrypted");
  EXPECT_EQ(QByteArray::fromBase64(attachment["data"].toString().toLatin1()).toStdString(),
            ReadFile(plain + ".encrypted"));
  // Only the encrypted copy stays on disk; the plain text is gone.
  EXPECT_FALSE(std::filesystem::exists(plain));
}

}  // namespace
}  // namespace velmar
