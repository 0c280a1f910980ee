// Every text that crosses the main window's Tag: a field holding its own separator is refused
// by the encoder, and a decoder never takes more fields than its grammar has where the extra
// ones would mean that fields moved.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/tag_field.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/exchange/csv/csv_column_request.h"
#include "velmar/exchange/mail/compose_mail.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/reports/posting_options_answer.h"
#include "velmar/reports/printer_dialog_answer.h"
#include "velmar/window/login/authenticate_request.h"

namespace velmar {
namespace {

using namespace std::string_literals;

// A field and the text it is given; refused says whether the encoder must throw.
template <typename T>
struct FieldCase {
  // Field name, streamed into the failure message so a failing case names the field it broke.
  const char* field;
  // Changes a copy of the clean value. Most cases change one field, but the column-choice case
  // replaces the whole value first.
  std::function<void(T&)> set;
  // True when the encoder must throw TagFieldError for the changed value, false when it must
  // encode without throwing.
  bool refused;
};

// Runs each case on a fresh copy of `clean`, so a field broken by one case never carries into the
// next.
template <typename T>
void ExpectEncoder(const std::vector<FieldCase<T>>& cases, const T& clean,
                   const std::function<std::string(const T&)>& encode) {
  for (const FieldCase<T>& c : cases) {
    // The copy keeps every other field valid, so a throw can only come from the field the case
    // changed.
    T value = clean;
    c.set(value);
    if (c.refused) {
      EXPECT_THROW(encode(value), TagFieldError) << c.field;
    } else {
      EXPECT_NO_THROW(encode(value)) << c.field;
    }
  }
}

// A request whose fields hold no CR or LF; the attachments, user64 and password64 keep their
// defaults.
MailSendRequest CleanMailSendRequest() {
  MailSendRequest r;
  r.server = "smtp.uni.test";
  r.auth = "No";
  r.mailFolder = "/home/kq/mailfolder3";
  r.from = "kq <kq@uni.test>";
  r.subject = "Math 101";
  r.contentType = "text/html";
  return r;
}

// Every field is checked with a bare CR, a bare LF and CR LF, at its start, middle or end.
TEST(TagGrammar, MailSendRequestRefusesALineBreakInEveryField) {
  using R = MailSendRequest;
  const std::vector<FieldCase<R>> cases{
      {"server", [](R& r) { r.server = "evil.test\r\nNo/GradeSubmit"; }, true},
      {"auth", [](R& r) { r.auth = "No/GradeSubmit\r\n\r\n\r\n/tmp"; }, true},
      {"user64", [](R& r) { r.user64 = "dXNlcg==\n"; }, true},
      {"password64", [](R& r) { r.password64 = "\rcGFzcw=="; }, true},
      {"mailFolder", [](R& r) { r.mailFolder = "/home/kq/a\nb/mailfolder1"; }, true},
      {"from", [](R& r) { r.from = "kq@uni.test\r\nGrades"; }, true},
      {"subject", [](R& r) { r.subject = "Math\r\n101"; }, true},
      {"contentType", [](R& r) { r.contentType = "text/html\r\n"; }, true},
      {"attachment 1", [](R& r) { r.attachments[0] = "/tmp/a\r\n/home/victim/key"; }, true},
      {"attachment 2", [](R& r) { r.attachments[1] = "/tmp/b\n"; }, true},
      {"attachment 3", [](R& r) { r.attachments[2] = "/tmp/\rc"; }, true},
      // Commas, blanks and "|" are no separators here.
      {"subject with comma", [](R& r) { r.subject = "Marks, term 1 | A"; }, false},
      {"attachment with blank", [](R& r) { r.attachments[0] = "/home/kq/my file.pdf"; }, false},
  };
  // The free function EncodeMailSendRequest converts to the std::function that ExpectEncoder
  // takes.
  ExpectEncoder<R>(cases, CleanMailSendRequest(), EncodeMailSendRequest);

  // What the crafted book's authentication record made before: eighteen fields. The sender
  // takes none of it.
  const std::string shifted =
      "evil.test\r\nNo/GradeSubmit\r\n\r\n\r\n/tmp\r\nProf <p@evil.test>\r\nGrades\r\n"
      "text/html\r\n/home/victim/secret_key\r\n\r\n\r\n/home/kq/mailfolder1\r\nkq <kq@uni.test>"
      "\r\nMath 101\r\ntext/html\r\n\r\n\r\n\r\n";
  // Holds more CR LF separated fields than the request has, so the decoder must refuse it rather
  // than read the first ones.
  EXPECT_THROW(DecodeMailSendRequest(shifted), TagFieldError);
  // Text after the last CR LF counts as one more field, so even a single trailing "x" is refused.
  EXPECT_THROW(DecodeMailSendRequest(EncodeMailSendRequest(CleanMailSendRequest()) + "x"),
               TagFieldError);
  // A clean encoding decodes back with its subject unchanged.
  EXPECT_EQ(DecodeMailSendRequest(EncodeMailSendRequest(CleanMailSendRequest())).subject,
            "Math 101");
}

TEST(TagGrammar, ComposeMailRequestRefusesALineBreakInEveryField) {
  using R = ComposeMailRequest;
  // Members in encoding order: startFolder, auth, from, subject.
  const R clean{"/home/kq/", "No", "kq <kq@uni.test>", "Math 101"};
  const std::vector<FieldCase<R>> cases{
      {"startFolder", [](R& r) { r.startFolder = "/home/kq/x\r\nYes/"; }, true},
      {"auth", [](R& r) { r.auth = "No\nYes"; }, true},
      {"from", [](R& r) { r.from = "kq <kq@uni.test>\r"; }, true},
      {"subject", [](R& r) { r.subject = "Math 101\r\nBcc: all@uni.test"; }, true},
      {"subject with comma", [](R& r) { r.subject = "Math 101, section 2"; }, false},
  };
  ExpectEncoder<R>(cases, clean, [](const R& r) { return r.Encode(); });
  // Each field, the last one too, ends with CR LF, so four fields give four separators.
  EXPECT_EQ(clean.Encode(), "/home/kq/\r\nNo\r\nkq <kq@uni.test>\r\nMath 101\r\n");
  // A CR LF inside startFolder turns four fields into five, and the decoder refuses the surplus.
  EXPECT_THROW(R::Decode("/home/kq/x\r\nYes/\r\nNo\r\nkq\r\nMath 101\r\n"), TagFieldError);
  EXPECT_EQ(R::Decode(clean.Encode()).subject, "Math 101");
}

TEST(TagGrammar, ComposeMailAnswerRefusesTheCharacterOfCodeZeroInEveryField) {
  using A = ComposeMailAnswer;
  A clean;
  clean.from = "kq <kq@uni.test>";
  clean.subject = "Marks";
  clean.postingChoice = " 7, 7";
  clean.message = "Hello\r\nall";
  // Built with std::string(1, '\0') because a "\0" literal used as a C string would give an empty
  // text.
  const std::string nul(1, '\0');
  const std::vector<FieldCase<A>> cases{
      {"user64", [&](A& a) { a.user64 = "dXNlcg==" + nul; }, true},
      {"password64", [&](A& a) { a.password64 = nul; }, true},
      {"from", [&](A& a) { a.from = "kq@uni.test" + nul + "x"; }, true},
      {"subject", [&](A& a) { a.subject = nul + "Marks"; }, true},
      {"gradeChoice", [&](A& a) { a.gradeChoice = "1p52|Select(A" + nul + ")"; }, true},
      {"postingChoice", [&](A& a) { a.postingChoice = " 6," + nul + " 7"; }, true},
      {"attachment 1", [&](A& a) { a.attachments[0] = "/a" + nul; }, true},
      {"attachment 2", [&](A& a) { a.attachments[1] = "/b" + nul; }, true},
      {"attachment 3", [&](A& a) { a.attachments[2] = "/c" + nul; }, true},
      {"message", [&](A& a) { a.message = "Hi" + nul + "/etc/passwd"; }, true},
      {"message with line breaks", [&](A& a) { a.message = "Hi\r\n\r\nthere"; }, false},
  };
  ExpectEncoder<A>(cases, clean, [](const A& a) { return a.Encode(); });
  // Ten fields, each ending in NUL, in the case order; user64, password64, gradeChoice and the
  // three attachments are empty. The s suffix keeps the embedded NULs in the literal.
  EXPECT_EQ(clean.Encode(), "\0\0kq <kq@uni.test>\0Marks\0\0 7, 7\0\0\0\0Hello\r\nall\0"s);
  // An eleventh field, "x" closed by NUL, is refused.
  EXPECT_THROW(A::Decode(clean.Encode() + "x"s + nul), TagFieldError);
  // CR LF is no separator in this grammar, so the message keeps its line breaks through the round
  // trip.
  EXPECT_EQ(A::Decode(clean.Encode()).message, "Hello\r\nall");
}

// Fields are joined by commas, and the last one, oldUsername, takes the rest of the text.
TEST(TagGrammar, AuthenticateRequestRefusesACommaBeforeTheLastField) {
  using R = AuthenticateRequest;
  // In order: prompt, lock, mode, userFlag, oldPin, oldUsername.
  const R clean{"Create/Change Instructor Access PIN (8-12 digits)",
                "NoLock",
                "SetPassword",
                "Username",
                "12345678",
                "kquill"};
  const std::vector<FieldCase<R>> cases{
      {"prompt", [](R& r) { r.prompt = "Enter PIN,Lock"; }, true},
      {"lock", [](R& r) { r.lock = "NoLock,"; }, true},
      {"mode", [](R& r) { r.mode = ",SetPassword"; }, true},
      {"userFlag", [](R& r) { r.userFlag = "Username,1"; }, true},
      {"oldPin", [](R& r) { r.oldPin = "1234,5678"; }, true},
      // The dialog keeps the rest of the text as the user name, so it cannot shift anything.
      {"oldUsername", [](R& r) { r.oldUsername = "k,quill"; }, false},
  };
  ExpectEncoder<R>(cases, clean, [](const R& r) { return r.Encode(); });
  R commaName = clean;
  commaName.oldUsername = "k,quill";
  // The commas after the fifth field stay in the name.
  EXPECT_EQ(R::Decode(commaName.Encode()).oldUsername, "k,quill");
  // The earlier fields keep their places, so oldPin still reads "12345678".
  EXPECT_EQ(R::Decode(commaName.Encode()).oldPin, "12345678");
}

TEST(TagGrammar, AuthenticateAnswerRefusesALineBreakInEveryBox) {
  using A = AuthenticateAnswer;
  // The first member is false, then box0, box1 and box2; box2 is left empty.
  const A clean{false, "kquill", "pass word", ""};
  const std::vector<FieldCase<A>> cases{
      {"box0", [](A& a) { a.box0 = "kquill\r\nother"; }, true},
      {"box1", [](A& a) { a.box1 = "pass\nword"; }, true},
      {"box2", [](A& a) { a.box2 = "kquill\r"; }, true},
      {"box1 with comma", [](A& a) { a.box1 = "pass,word"; }, false},
  };
  ExpectEncoder<A>(cases, clean, [](const A& a) { return a.Encode(); });
  // The empty third box adds nothing, so the text holds just two CR LF ended boxes.
  EXPECT_EQ(clean.Encode(), "kquill\r\npass word\r\n");
  // A cancelled answer is the single word CANCEL, with no separator.
  EXPECT_EQ(A::Cancel().Encode(), "CANCEL");
  // Three boxes plus a trailing "x" are more fields than the answer has, so the decoder refuses
  // them.
  EXPECT_THROW(A::Decode("kquill\r\npass\r\nword\r\nx"), TagFieldError);
  EXPECT_EQ(A::Decode(clean.Encode()).box1, "pass word");
}

TEST(TagGrammar, CsvColumnRequestRefusesACommaInTheKeyAndThePairFile) {
  using R = CsvColumnRequest;
  // In order: keyName, csvPath, pairFilePath.
  const R clean{"STUDENT NUMBER", "/home/kq/marks.csv", "/home/kq/.velmar/vlmclipbrd.tmp"};
  const std::vector<FieldCase<R>> cases{
      {"keyName", [](R& r) { r.keyName = "STUDENT,NUMBER"; }, true},
      {"pairFilePath", [](R& r) { r.pairFilePath = "/home/k,q/vlmclipbrd.tmp"; }, true},
      // The CSV path is whatever lies between the first and the last comma.
      {"csvPath", [](R& r) { r.csvPath = "/home/kq/marks, term 1.csv"; }, false},
  };
  // Compose is the encoder under test here.
  ExpectEncoder<R>(cases, clean, [](const R& r) { return r.Compose(); });
  R commaPath = clean;
  commaPath.csvPath = "/home/kq/a,b,c.csv";
  // The commas inside csvPath survive because only the first and the last comma split the text.
  const R back = R::Parse(commaPath.Compose());
  EXPECT_EQ(back.keyName, "STUDENT NUMBER");
  EXPECT_EQ(back.csvPath, "/home/kq/a,b,c.csv");
  EXPECT_EQ(back.pairFilePath, "/home/kq/.velmar/vlmclipbrd.tmp");
}

TEST(TagGrammar, FormulaDialogRequestRefusesABarInTheOperation) {
  using R = FormulaDialogRequest;
  // A request for operation "Equation" with the preset put column 5.
  const R clean = R::Operation(5, "Equation");
  const std::vector<FieldCase<R>> cases{
      {"op", [](R& r) { r.op = "Final|Equation"; }, true},
      {"column choice op",
       [](R& r) {
         // The whole value is replaced by a column-choice request before its op gets a bar.
         r = R::ColumnChoice(true);
         r.op = " 3|Select";
       },
       true},
      {"formula after an op without one",
       [](R& r) {
         // "Final" takes no formula, so adding one must be refused.
         r.op = "Final";
         r.formula = "(A+B)";
       },
       true},
      // The formula is the rest of the text: a "|" in it stays in it.
      {"formula with bar", [](R& r) { r.formula = "(A+B)/2|x"; }, false},
  };
  ExpectEncoder<R>(cases, clean, [](const R& r) { return r.Text(); });
  R withBar = clean;
  withBar.formula = "(A+B)/2|x";
  // The column has a leading blank and is followed by "|", then the op, with the formula appended
  // right after it.
  EXPECT_EQ(withBar.Text(), " 5|Equation(A+B)/2|x");
  // Read gets back op, formula and column from that text, the formula's own bar included.
  const R back = R::Read(withBar.Text());
  EXPECT_EQ(back.op, "Equation");
  EXPECT_EQ(back.formula, "(A+B)/2|x");
  EXPECT_EQ(back.presetPutCol, 5);
}

TEST(TagGrammar, FormulaDialogAnswerRefusesABarInTheHead) {
  struct Case {
    std::string head;
    std::string formula;
    bool refused;
    std::string text;
  };
  // Compose drops the blanks in the head and puts "|" before the formula: " 3p 9m65.0s10.0"
  // becomes "3p9m65.0s10.0|...".
  const Case cases[] = {
      {" 3p 9m65.0s10.0", "Stan(C,u=65.0,sd=10.0)", false, "3p9m65.0s10.0|Stan(C,u=65.0,sd=10.0)"},
      // A mean box of "65|x": a number to the checks, but the answer would read "xs10.0|..."
      // as the formula.
      {" 3p 9m65|xs10.0", "Stan(C,u=65.0,sd=10.0)", true, ""},
      {" 2p 6", "(A+B)|C", false, "2p6|(A+B)|C"},
  };
  for (const Case& c : cases) {
    if (c.refused) {
      // `continue` skips the text checks, since a refused head produces no text.
      EXPECT_THROW(FormulaDialogAnswer::Compose(c.head, c.formula, false), TagFieldError) << c.head;
      continue;
    }
    const std::string text = FormulaDialogAnswer::Compose(c.head, c.formula, false);
    EXPECT_EQ(text, c.text);
    FormulaDialogAnswer answer;
    // ASSERT ends this case when Read fails, so the formula check below never reads a half-filled
    // answer.
    ASSERT_TRUE(FormulaDialogAnswer::Read(text, answer)) << text;
    EXPECT_EQ(answer.formula, c.formula);
  }
}

TEST(TagGrammar, PrinterAndPostingAnswersHoldOnlyTheirOwnWords) {
  // Built from Booleans: no text of the user's reaches them.
  EXPECT_EQ(PrinterDialogAnswer(true), "True");
  EXPECT_EQ(PrinterDialogAnswer(false), "False");
  // PrinterChosen takes only the exact word "True": a trailing comma or line break, a leading
  // blank, lower case or a following "|x" all read as not chosen.
  for (const char* tag : {"True,", "True\r\n", " True", "true", "True|x"}) {
    EXPECT_FALSE(PrinterChosen(tag)) << tag;
  }
  // true and false give " 6, 7": each part has a leading blank and the two are joined by a comma.
  EXPECT_EQ(PostingOptionsAnswer(true, false), " 6, 7");
  // A third part moves neither of the two.
  const PostingOptionsChoice extra = ReadPostingOptionsAnswer(" 6, 7, 6");
  // The third part " 6" leaves the first two where they were, so they read 6 and 7.
  EXPECT_EQ(extra.SubstituteF, 6);
  EXPECT_EQ(extra.OmitStats, 7);
}

}  // namespace
}  // namespace velmar
