/*
 * Builds MimeMessage values, runs them through WriteMimeMessage and compares each piece passed to
 * the callback with exact expected text. At gives a fixed clock reading, and Message gives a
 * baseline message that each test edits. Pieces collects the pieces in order, so a test can check
 * both the text and where the writer splits it. kHead is the header block shared by the expected
 * outputs. The tests cover dot-stuffing and the closing point line, the date offset, the charset
 * choice, line ends stripped from headers, encoded-word subjects, base64 attachment parts and an
 * attachment file that cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_file.h"
#include "exchange/temp_home.h"
#include "velmar/exchange/mail/mime_message.h"

namespace velmar {
namespace {

using MimeMessageTest = testing::TempHome;

// Copies each argument into the matching field, so a test can write a date and time in calendar
// order.
ClockReading At(int year, int month, int day, int hour, int minute, int second) {
  ClockReading r;
  r.year = year;
  r.month = month;
  r.day = day;
  r.hour = hour;
  r.minute = minute;
  r.second = second;
  return r;
}

// The body has lines that begin with a dot, so every test built on this message also exercises
// dot-stuffing. contentType "text" comes out as "text/plain".
MimeMessage Message() {
  MimeMessage m;
  m.date = At(2026, 12, 7, 14, 5, 9);
  m.messageIndex = 12;
  m.localAddress = "127.0.0.1";
  m.from = "Kim Quill <kq@uni.test>";
  m.recipient = "s1@uni.test";
  m.subject = "Marks";
  m.contentType = "text";
  m.body = "Hello\r\n.\r\n.x\r\nend\r\n";
  return m;
}

// Each piece becomes one element, in the order the writer emits it. The length of the vector
// therefore shows how the output was split, for example one element per base64 line of an
// attachment.
std::vector<std::string> Pieces(const MimeMessage& m) {
  std::vector<std::string> pieces;
  WriteMimeMessage(m, [&](std::string_view piece) { pieces.emplace_back(piece); });
  return pieces;
}

// The Message-id is the date to the minute followed by messageIndex padded to four digits, so
// index 12 gives "0012" and index 0 gives "0000".
const std::string kHead =
    "DATE: Mon, 7 Dec 2026 14:05:09 -0500 (EST)\r\n"
    "Message-id: <VLM.2026120714050012@127.0.0.1>\r\n"
    "FROM: Kim Quill <kq@uni.test>\r\n"
    "TO: s1@uni.test\r\n"
    "SUBJECT: Marks\r\n"
    "MIME-Version: 1.0\r\n";

// With no attachments everything comes as a single piece. The dotted body lines gain a second dot:
// ".\r\n" becomes "..\r\n" and ".x" becomes "..x". After the body comes an empty line and the lone
// "." line that ends the data.
TEST_F(MimeMessageTest, WithoutAttachmentsOnePieceEndsWithThePointLine) {
  EXPECT_EQ(Pieces(Message()), std::vector<std::string>{
                                   kHead + "Content-Type: text/plain; charset=\"us-ascii\"\r\n\r\n"
                                           "Hello\r\n..\r\n..x\r\nend\r\n\r\n.\r\n"});
}

// December gives -0500 and July gives -0400. At 02:00 on 14 March 2027, the second Sunday of
// March, the offset is already -0400. The label stays "(EST)" in all three cases.
TEST_F(MimeMessageTest, DateOffsetFollowsTheDaylightRuleInEnglish) {
  EXPECT_EQ(DateHeader(At(2026, 12, 7, 14, 5, 9)), "DATE: Mon, 7 Dec 2026 14:05:09 -0500 (EST)");
  EXPECT_EQ(DateHeader(At(2026, 7, 1, 9, 3, 4)), "DATE: Wed, 1 Jul 2026 09:03:04 -0400 (EST)");
  EXPECT_EQ(DateHeader(At(2027, 3, 14, 2, 0, 0)), "DATE: Sun, 14 Mar 2027 02:00:00 -0400 (EST)");
}

// A single byte above 127 in the body switches the charset from us-ascii to windows-1252, and
// "text/html" is used as given. CR and LF are removed from the subject and from the sender, so the
// "Bcc:" text stays inside the subject line instead of starting a header of its own.
TEST_F(MimeMessageTest, AccentedBodyIsLabelledAsCodePage1252AndHeadersLoseLineEnds) {
  MimeMessage m = Message();
  m.contentType = "text/html";
  m.body = "caf\xe9\r\n";
  m.subject = "Marks\r\nBcc: all@uni.test";
  m.from = "kq@uni.test\n";
  m.messageIndex = 0;
  const std::vector<std::string> pieces = Pieces(m);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0],
            "DATE: Mon, 7 Dec 2026 14:05:09 -0500 (EST)\r\n"
            "Message-id: <VLM.2026120714050000@127.0.0.1>\r\n"
            "FROM: kq@uni.test\r\n"
            "TO: s1@uni.test\r\n"
            "SUBJECT: MarksBcc: all@uni.test\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/html; charset=\"windows-1252\"\r\n\r\n"
            "caf\xe9\r\n\r\n.\r\n");
}

TEST_F(MimeMessageTest, ASubjectBeyondAsciiGoesOutAsEncodedWords) {
  struct Case {
    std::string subject;
    std::string header;
  };
  // "Caf=E9_" is 7 characters, and 7 + 38 = 45 fills the first word exactly, so the 12 further x
  // go into a second word. In the last case, "=E9" plus 43 y would make 46, so the first word
  // holds only 42 y.
  const std::string x38(38, 'x');
  const std::string x12(12, 'x');
  // In the encoded text a space becomes "_", while "=", "?", "_" and tab become =3D, =3F, =5F and
  // =09. Line ends are dropped before encoding, just as they are for plain ASCII headers.
  const Case cases[] = {
      {"Marks (A+B)/2, 50%", "Marks (A+B)/2, 50%"},  // ASCII stays byte for byte
      {"Caf\xe9 marks", "=?windows-1252?Q?Caf=E9_marks?="},
      {"a=b?_c \xe9\t", "=?windows-1252?Q?a=3Db=3F=5Fc_=E9=09?="},
      {"Marks\r\nBcc: \xe9", "=?windows-1252?Q?MarksBcc=3A_=E9?="},
      // At most 45 characters a word, an =XX never split, the words folded onto new lines.
      {"Caf\xe9 " + x38 + x12,
       "=?windows-1252?Q?Caf=E9_" + x38 + "?=\r\n =?windows-1252?Q?" + x12 + "?="},
      {"\xe9" + std::string(43, 'y') + "\xe9",
       "=?windows-1252?Q?=E9" + std::string(42, 'y') + "?=\r\n =?windows-1252?Q?y=E9?="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SubjectHeaderText(c.subject), c.header) << c.subject;
  }
  // The full message shows that the encoded text sits right after "SUBJECT: " and just before
  // MIME-Version.
  MimeMessage m = Message();
  m.subject = "Caf\xe9 marks";
  const std::vector<std::string> pieces = Pieces(m);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NE(pieces[0].find("\r\nSUBJECT: =?windows-1252?Q?Caf=E9_marks?=\r\nMIME-Version: 1.0\r\n"),
            std::string::npos)
      << pieces[0];
}

// Builds the expected head of one attachment part, from the boundary line to the empty line that
// ends the part headers. The name appears twice, as name and as filename.
std::string PartHead(const std::string& type, const std::string& name) {
  return "--brisk_mint_parcel_lo_00023\r\nContent-Type: " + type + ";\r\n    name=\"" + name +
         "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment;\r\n"
         "    filename=\"" +
         name + "\"\r\n\r\n";
}

// The temp files already hold base64 text, which is copied out in lines of at most 996 characters,
// so 2668 characters become 996 + 996 + 676. Each part gives its head, one piece per line and then
// "\r\n\r\n". The last part instead ends with the closing boundary and ".". An empty file gives no
// line pieces, and CR LF inside "na\r\nme.zip" is dropped from the name.
TEST_F(MimeMessageTest, AttachmentsGoOutAsPartsOfBase64Lines) {
  MimeMessage m = Message();
  m.body = "See the files.\r\n";
  m.attachments = {
      {Write("a.tmp64", std::string(2668, 'Q')), "marks.pdf", "application/pdf"},
      {Write("b.tmp64", ""), "empty.txt", "text/plain"},
      {Write("c.tmp64", "Zm9v"), "na\r\nme.zip", "application/zip"},
  };
  const std::vector<std::string> expected = {
      kHead +
          "Content-Type: multipart/mixed;\r\n"
          "              boundary=\"brisk_mint_parcel_lo_00023\"\r\n\r\n"
          "--brisk_mint_parcel_lo_00023\r\n"
          "Content-Type: text/plain; charset=\"us-ascii\"\r\n\r\n"
          "See the files.\r\n\r\n\r\n",
      PartHead("application/pdf", "marks.pdf"),
      std::string(996, 'Q') + "\r\n",
      std::string(996, 'Q') + "\r\n",
      std::string(676, 'Q') + "\r\n",
      "\r\n\r\n",
      PartHead("text/plain", "empty.txt"),
      "\r\n\r\n",
      PartHead("application/zip", "name.zip"),
      "Zm9v\r\n",
      "\r\n--brisk_mint_parcel_lo_00023--\r\n.\r\n",
  };
  EXPECT_EQ(Pieces(m), expected);
}

// With a single empty attachment there are exactly three pieces: headers with body, part head and
// closing boundary. The last part's end is merged into the closing piece.
TEST_F(MimeMessageTest, OneEmptyAttachmentHasAPartWithoutLines) {
  MimeMessage m = Message();
  m.body = "";
  m.attachments = {{Write("e.tmp64", ""), "grades_sub_txt", "application/unknown"}};
  const std::vector<std::string> pieces = Pieces(m);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1], PartHead("application/unknown", "grades_sub_txt"));
  EXPECT_EQ(pieces[2], "\r\n--brisk_mint_parcel_lo_00023--\r\n.\r\n");
}

// The second attachment's file does not exist. The writer throws TextFileError before handing over
// any piece, not even the headers, so both files are checked before anything is written.
TEST_F(MimeMessageTest, MissingTempFileSendsNothing) {
  MimeMessage m = Message();
  m.attachments = {{Write("a.tmp64", "Zm9v"), "a.pdf", "application/pdf"},
                   {Files() + "gone.tmp64", "b.pdf", "application/pdf"}};
  std::vector<std::string> pieces;
  EXPECT_THROW(WriteMimeMessage(m, [&](std::string_view p) { pieces.emplace_back(p); }),
               TextFileError);
  EXPECT_TRUE(pieces.empty());
}

}  // namespace
}  // namespace velmar
