/*
 * Checks the texts a mail compose step works with: line wrapping with CR LF line ends, HTML
 * detection, and base64 of single-byte passwords. It also covers the sender's display text and the
 * request and answer records that must round-trip through Encode and Decode.
 */
#include <gtest/gtest.h>

#include <string>

#include "velmar/exchange/mail/compose_mail.h"
#include "velmar/exchange/mail/mail_text.h"

namespace velmar {
namespace {

using namespace std::string_literals;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += piece;
  return out;
}

TEST(WrapLinesTest, BreaksAtTheFirstBlankFromColumnSixty) {
  struct Case {
    const char* what;
    std::string text;
    std::string wrapped;
  };
  // Fifty-nine characters: thirty one-letter words.
  const std::string line59 = Repeat("a ", 29) + "a";
  // "61 one-letter words" is 121 characters: its 30th blank falls in column 60 and becomes CR LF,
  // leaving 59 characters. The next 61 characters break the same way, leaving "a". A blank in
  // column 59 does not break, and a word longer than 60 is never split.
  const Case cases[] = {
      {"61 one-letter words", Repeat("a ", 60) + "a", line59 + "\r\n" + line59 + "\r\na"},
      {"a word of 70 letters", Repeat("x", 70) + " b", Repeat("x", 70) + "\r\nb"},
      {"a blank in column 59 stays", Repeat("x", 58) + " yz", Repeat("x", 58) + " yz"},
      {"a blank in column 60 breaks", Repeat("x", 59) + " yz", Repeat("x", 59) + "\r\nyz"},
      {"TAB is no blank", Repeat("x", 59) + "\ty z", Repeat("x", 59) + "\ty\r\nz"},
      {"CR LF stays", "one\r\ntwo", "one\r\ntwo"},
      {"LF becomes CR LF", "one\ntwo\n", "one\r\ntwo\r\n"},
      {"a lone CR keeps the next letter", "one\rtwo", "one\r\ntwo"},
      {"a line end restarts the count", Repeat("x", 30) + "\n" + Repeat("x", 58) + " y",
       Repeat("x", 30) + "\r\n" + Repeat("x", 58) + " y"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapLines(c.text, 60), c.wrapped) << c.what;
  }
}

TEST(WrapLinesTest, HtmlIsFoundInAnyCase) {
  EXPECT_TRUE(HoldsHtml("<html><b>Marks</b></html>"));
  EXPECT_TRUE(HoldsHtml("see <HTML>"));
  EXPECT_FALSE(HoldsHtml("<htm l>"));
  EXPECT_FALSE(HoldsHtml(""));
}

// Servers that know the users' passwords as code page 1252 bytes expect exactly those bytes.
TEST(StrEncode64Test, EncodesTheCodePage1252Bytes) {
  EXPECT_EQ(str_Encode64(""), "");
  EXPECT_EQ(str_Encode64("user"), "dXNlcg==");
  EXPECT_EQ(str_Encode64("pass word "), "cGXvvpN5s5NmHG==");
  EXPECT_EQ(str_Encode64("\xe9"), "6Q==");  // e acute
  // The literal is split in two because "\xe9e" would be read as one longer hex escape, not "\xe9"
  // followed by "e".
  EXPECT_EQ(str_Encode64("ren\xe9"
                         "e"),
            "cmVu6WU=");                        // renee with an acute e
  EXPECT_EQ(str_Encode64("\x80\xff"), "gP8=");  // euro sign, y diaeresis
}

TEST(ComposeMailTextsTest, RequestIsFourCrLfFields) {
  const ComposeMailRequest request{"/home/kq/", "Yes", "kq <kq@uni.example.org>", "Math 101"};
  const std::string text = "/home/kq/\r\nYes\r\nkq <kq@uni.example.org>\r\nMath 101\r\n";
  EXPECT_EQ(request.Encode(), text);
  const ComposeMailRequest read = ComposeMailRequest::Decode(text);
  EXPECT_EQ(read.startFolder, "/home/kq/");
  EXPECT_EQ(read.auth, "Yes");
  EXPECT_EQ(read.from, "kq <kq@uni.example.org>");
  EXPECT_EQ(read.subject, "Math 101");
  // A record without a trailing CR LF still yields its last field, and fields that are absent
  // decode as empty.
  const ComposeMailRequest shortRequest = ComposeMailRequest::Decode("/tmp/\r\n\r\nx");
  EXPECT_EQ(shortRequest.auth, "");
  EXPECT_EQ(shortRequest.from, "x");
  EXPECT_EQ(shortRequest.subject, "");
}

TEST(ComposeMailTextsTest, FromTextNamesTheMailbox) {
  // The text before the first @ becomes the display name; without an @ the address is returned
  // unchanged, and empty stays empty.
  EXPECT_EQ(ComposeFromText("kq@uni.example.org"), "kq <kq@uni.example.org>");
  EXPECT_EQ(ComposeFromText("a@b@c"), "a <a@b@c>");
  EXPECT_EQ(ComposeFromText("noreply"), "noreply");
  EXPECT_EQ(ComposeFromText(""), "");
}

TEST(ComposeMailTextsTest, AnswerIsTenFieldsEachEndedByNul) {
  ComposeMailAnswer fromOnly;
  fromOnly.from = "kq <kq@x.example.org>";
  fromOnly.subject = "Math";
  fromOnly.postingChoice = " 7, 7";
  // The s suffix makes a std::string of the literal's full length, so the embedded NULs are kept.
  // The fields read user, password, from, subject, grade choice and posting choice, then four
  // empty fields.
  const std::string text = "\0\0kq <kq@x.example.org>\0Math\0\0 7, 7\0\0\0\0\0"s;
  EXPECT_EQ(fromOnly.Encode(), text);

  ComposeMailAnswer full;
  full.user64 = "dXNlcg==";
  full.password64 = "cGXvvpN5s5NmHG==";
  full.from = "f@x";
  full.subject = "s";
  full.gradeChoice = "1p52|Select(A,C)";
  full.postingChoice = " 6, 7";
  // An empty attachment between two others must keep its slot through the round trip.
  full.attachments = {"/a.pdf", "", "/c.txt"};
  full.message = "line 1\r\nline 2";
  const ComposeMailAnswer back = ComposeMailAnswer::Decode(full.Encode());
  EXPECT_EQ(back.user64, full.user64);
  EXPECT_EQ(back.password64, full.password64);
  EXPECT_EQ(back.from, full.from);
  EXPECT_EQ(back.subject, full.subject);
  EXPECT_EQ(back.gradeChoice, full.gradeChoice);
  EXPECT_EQ(back.postingChoice, full.postingChoice);
  EXPECT_EQ(back.attachments, full.attachments);
  EXPECT_EQ(back.message, full.message);

  // Decoding empty text gives empty fields, as for a cancelled dialog.
  const ComposeMailAnswer cancelled = ComposeMailAnswer::Decode("");
  EXPECT_EQ(cancelled.from, "");
  EXPECT_EQ(cancelled.message, "");
}

}  // namespace
}  // namespace velmar
