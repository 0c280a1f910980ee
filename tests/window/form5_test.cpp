/*
 * Tests Form5, the compose dialog. Load writes a four-field request into tag and runs Form_Load
 * then Form_Activate. Setting a Check1 value and raising Click opens a file dialog, and an
 * accepted file is encoded at once into a base64 temp file. Send checks the texts, asks for a
 * login when the request says Yes, writes the NUL-separated answer into tag and requests an
 * unload. Cancel, or a cancelled login, clears tag and removes the temp files. ScriptedUi and
 * ScriptedDialogRunner supply each dialog's answer in the order the clicks ask for them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/temp_home.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/window/mail/form5.h"

namespace velmar {
namespace {

using namespace std::string_literals;

constexpr const char* kOwner = "Velmar System";

class Form5Test : public testing::TempHome {
 protected:
  // The four fields are the start folder, the auth choice, the from text and the subject, and auth
  // defaults to "No", which skips the login dialog.
  void Load(const std::string& auth = "No") {
    form.tag = ComposeMailRequest{Files(), auth, "kq <kq@uni.example.org>", "Math 101"}.Encode();
    form.Form_Load();
    form.Form_Activate();
  }
  // The host sets the value, then raises Click.
  void Check(int k, int value) {
    form.Ctl("Check1", k).value = value;
    form.Click("Check1", k);
  }
  void Attach(int k, const std::string& path) {
    // The Open answer is queued before the click, so the file dialog raised by Check receives this
    // path.
    ui.ExpectOpenFile("Open", path);
    Check(k, 1);
  }
  bool TempExists(const std::string& path) const {
    return std::filesystem::exists(Base64TempFile(path));
  }
  void Send() { form.Click("Command1", 0); }
  bool Unloading() { return form.TakeRequests().unloadRequested; }
  const std::string& Shown(int k) const { return form.Ctl("Text2", k).text; }

  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  Form5 form{Form5Services{ui, dialogs, kOwner}};
};

TEST_F(Form5Test, LoadsTheRequestAndFocusesTheMessageOnce) {
  Load();
  EXPECT_EQ(form.caption, kOwner);
  EXPECT_EQ(form.StartFolder, Files());
  EXPECT_EQ(form.ComposeAuth, "No");
  EXPECT_EQ(Shown(4), "kq <kq@uni.example.org>");
  EXPECT_EQ(Shown(5), "Math 101");
  // " 7, 7" is the posting choice used when no grades are chosen.
  EXPECT_EQ(form.PostingChoice, " 7, 7");
  EXPECT_FALSE(form.closeBox);
  Form::HostState first = form.TakeRequests();
  // Only the first activation asks for focus on Text1; activating again asks for none.
  EXPECT_EQ(first.focusRequest, &form.Ctl("Text1"));
  form.Form_Activate();
  EXPECT_EQ(form.TakeRequests().focusRequest, nullptr);
}

TEST_F(Form5Test, AnswerWithOnlyAFromText) {
  Load();
  Send();
  // With no login, the two credential fields at the front are empty, followed by the from text,
  // the subject and the default posting choice, all separated by NUL.
  EXPECT_EQ(form.tag, "\0\0kq <kq@uni.example.org>\0Math 101\0\0 7, 7\0\0\0\0\0"s);
  EXPECT_TRUE(Unloading());
}

// A pasted character of code 0 would end its field of the answer early; a request whose
// fields moved is not shown at all.
TEST_F(Form5Test, RefusesWhatWouldMoveTheFieldsOfItsTexts) {
  Load();
  // An embedded NUL would split its answer field, so Send refuses it with a message and the form
  // stays open.
  form.Ctl("Text1").text = "Hi\0/etc/passwd"s;
  ui.ExpectMessage("The message may not contain the character of code 0", MsgStyle::kOk, kOwner,
                   MsgAnswer::kOk);
  Send();
  EXPECT_FALSE(Unloading());

  // A request with five fields is refused at load: a message is shown, tag is cleared, and the
  // form unloads.
  form.tag = Files() + "x\r\nYes\r\nNo\r\nkq\r\nMath 101\r\n";
  ui.ExpectMessage("The compose request holds more than four fields", MsgStyle::kOk, kOwner,
                   MsgAnswer::kOk);
  form.Form_Load();
  EXPECT_TRUE(Unloading());
  EXPECT_EQ(form.tag, "");
}

TEST_F(Form5Test, LogsInAndEncodesTheCredentialsAsTyped) {
  Load("Yes");
  // An empty user name, and a password with blanks at both ends.
  dialogs.Expect(8, kSmtpLoginRequest, "\r\n pw \r\n");
  Send();
  // The empty user name gives an empty first field, and the password is encoded with both blanks
  // kept.
  EXPECT_EQ(form.tag, "\0IHB3IA==\0kq <kq@uni.example.org>\0Math 101\0\0 7, 7\0\0\0\0\0"s);
  dialogs.VerifyAndClear();

  Load("Yes");
  dialogs.Expect(8, kSmtpLoginRequest, "user\r\npass word \r\n");
  Send();
  EXPECT_EQ(ComposeMailAnswer::Decode(form.tag).user64, "dXNlcg==");
  EXPECT_EQ(ComposeMailAnswer::Decode(form.tag).password64, "cGXvvpN5s5NmHG==");
}

TEST_F(Form5Test, RefusesAFromTextWithoutAtOrWithALineBreak) {
  Load();
  // Each from text lacking @, or carrying a line break or a tab, is refused, leaving tag unchanged
  // and the form open.
  for (const std::string from :
       {"", "abc", "kq@x.example.org\r\nBcc: all@x.example.org", "kq@x.example.org\n", "kq@x\tz"}) {
    form.Ctl("Text2", 4).text = from;
    const std::string before = form.tag;
    ui.ExpectMessage(kInvalidFromAddress, MsgStyle::kOk, kOwner, MsgAnswer::kOk);
    Send();
    EXPECT_EQ(form.tag, before) << ScriptedUi::Visible(from);
    EXPECT_FALSE(Unloading());
  }
}

TEST_F(Form5Test, WrapsThePlainMessageAndLeavesHtmlAlone) {
  struct Case {
    std::string message;
    std::string sent;
  };
  std::string words;
  // 61 one-letter words make 121 characters. Plain text wraps into two lines of 30 words, 59
  // characters each, with the last word alone, while the html text stays whole and a lone LF
  // becomes CRLF.
  for (int i = 0; i < 61; ++i)
    words += i ? " a" : "a";
  std::string line59;
  for (int i = 0; i < 30; ++i)
    line59 += i ? " a" : "a";
  const Case cases[] = {
      {words, line59 + "\r\n" + line59 + "\r\na"},
      {"<html>" + words + "</html>", "<html>" + words + "</html>"},
      {"first\nsecond", "first\r\nsecond"},
      {"", ""},
  };
  for (const Case& c : cases) {
    Load();
    form.Ctl("Text1").text = c.message;
    Send();
    EXPECT_EQ(ComposeMailAnswer::Decode(form.tag).message, c.sent);
  }
}

TEST_F(Form5Test, ChoosesGradesAndPostingOptions) {
  Load();
  // The first scripted dialog answers the grade formula and the second the posting choice; Text2
  // box 3 shows only the part after the bar.
  dialogs.Expect(2, "Select", "1p52|Select(A,C)").Expect(6, "", " 6, 7");
  Check(kGradesBox, 1);
  EXPECT_EQ(Shown(3), "Select(A,C)");
  EXPECT_EQ(form.GradeChoice, "1p52|Select(A,C)");
  EXPECT_EQ(form.PostingChoice, " 6, 7");
  // Unchecking clears the grade choice and restores the default posting choice.
  Check(kGradesBox, 0);
  EXPECT_EQ(Shown(3), "");
  EXPECT_EQ(form.GradeChoice, "");
  EXPECT_EQ(form.PostingChoice, " 7, 7");

  // Cancel in the formula builder unchecks the box; Form6 is not shown.
  dialogs.Expect(2, "Select", "CANCEL");
  Check(kGradesBox, 1);
  EXPECT_EQ(form.Ctl("Check1", kGradesBox).value, 0);
  EXPECT_EQ(form.GradeChoice, "");
  Send();
  EXPECT_EQ(ComposeMailAnswer::Decode(form.tag).postingChoice, " 7, 7");
}

TEST_F(Form5Test, AnAttachmentIsEncodedAtOnceAndItsTempFileGoesWithIt) {
  const std::string first = Write("first.pdf", "foo");
  const std::string second = Write("second.txt", "fooba");
  Load();
  Attach(0, first);
  EXPECT_EQ(Shown(0), first);
  // The temp file exists as soon as the box is checked, and the busy state is already cleared.
  EXPECT_EQ(Read(Base64TempFile(first)), "Zm9v");
  EXPECT_FALSE(ui.Busy());
  Check(0, 0);
  EXPECT_EQ(Shown(0), "");
  EXPECT_FALSE(TempExists(first));
  Attach(0, second);
  // Unchecking removed the first file's temp copy, and attaching another file does not bring it
  // back.
  EXPECT_FALSE(TempExists(first));
  EXPECT_EQ(Read(Base64TempFile(second)), "Zm9vYmE=");
  EXPECT_EQ(form.Ctl("Check1", 0).value, 1);
  Send();
  // On Send the temp file stays for the sender.
  EXPECT_EQ(ComposeMailAnswer::Decode(form.tag).attachments[0], second);
  EXPECT_TRUE(TempExists(second));
  std::filesystem::remove(Base64TempFile(second));
}

TEST_F(Form5Test, TheSameFileInTwoBoxesKeepsItsTempFileWhileOneHoldsIt) {
  const std::string file = Write("notes.txt", "foo");
  Load();
  Attach(0, file);
  Attach(2, file);
  // The shared temp file stays while box 2 still holds the file and goes only when the last box
  // holding it is unchecked.
  Check(0, 0);
  EXPECT_TRUE(TempExists(file));
  Check(2, 0);
  EXPECT_FALSE(TempExists(file));
}

TEST_F(Form5Test, RefusedOrCancelledChoicesClearTheBox) {
  const std::string missing = Files() + "gone.pdf";
  Load();
  // A path that is not absolute.
  ui.ExpectOpenFile("Open", "notes.txt")
      .ExpectMessage(kRejectUncPathMessage, MsgStyle::kOk, kApplicationTitle, MsgAnswer::kOk);
  Check(1, 1);
  // Cancel in the file dialog, and a file that cannot be read.
  ui.ExpectOpenFile("Open", "");
  Check(0, 1);
  ui.ExpectOpenFile("Open", missing);
  Check(2, 1);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(form.Ctl("Check1", k).value, 0) << k;
    EXPECT_EQ(Shown(k), "") << k;
  }
  // The unreadable file leaves no temp file and no box checked. The first file dialog opened in
  // the request's folder and required an existing file.
  EXPECT_FALSE(TempExists(missing));
  EXPECT_FALSE(ui.Busy());
  const FileDialogRequest& request = ui.Shown()[0].request;
  EXPECT_EQ(request.initialFolder, Files());
  EXPECT_TRUE(request.mustExist);
}

TEST_F(Form5Test, CancelAndACancelledLoginRemoveTheTempFiles) {
  const std::string a = Write("a.pdf", "foo");
  const std::string b = Write("b.pdf", "bar");
  Load();
  Attach(0, a);
  Attach(1, b);
  ui.ExpectMessage(kMailSendCancelled, MsgStyle::kOk, kOwner, MsgAnswer::kOk);
  // Esc presses Cancel.
  ASSERT_TRUE(form.Ctl("Command1", 1).isCancel);
  form.Click("Command1", 1);
  EXPECT_EQ(form.tag, "");
  EXPECT_TRUE(Unloading());
  EXPECT_FALSE(TempExists(a));
  EXPECT_FALSE(TempExists(b));

  // A second form with auth "Yes" checks that cancelling the login also removes the temp files.
  Form5 again{Form5Services{ui, dialogs, kOwner}};
  again.tag = ComposeMailRequest{Files(), "Yes", "kq@x.example.org", "Math"}.Encode();
  again.Form_Load();
  ui.ExpectOpenFile("Open", a);
  again.Ctl("Check1", 2).value = 1;
  again.Click("Check1", 2);
  ASSERT_TRUE(TempExists(a));
  // "CANCEL" from the login dialog ends the send just as the Cancel button does.
  dialogs.Expect(8, kSmtpLoginRequest, "CANCEL");
  ui.ExpectMessage(kMailSendCancelled, MsgStyle::kOk, kOwner, MsgAnswer::kOk);
  again.Click("Command1", 0);
  EXPECT_EQ(again.tag, "");
  EXPECT_TRUE(again.TakeRequests().unloadRequested);
  EXPECT_FALSE(TempExists(a));
}

}  // namespace
}  // namespace velmar
