/*
 * Checks how a login request travels as one comma-separated tag and how the answer comes back. A
 * request decodes into six fields: prompt, lock, mode, user flag, old PIN and old user name.
 * Missing trailing fields come back empty, and the last field keeps any further commas. Encode
 * always writes all six fields. An answer is either the literal CANCEL or three boxes joined by CR
 * LF, and each case must also survive a decode of its own encoding.
 */
#include "velmar/window/login/authenticate_request.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

TEST(AuthenticateRequest, DecodesTheRequestsInUse) {
  // Each case pairs a tag with the six fields it must decode to and the three flags the decoded
  // request must report.
  struct Case {
    std::string tag;
    AuthenticateRequest fields;
    bool pinMode, lock, asksUsername;
  } cases[] = {
      {"Enter Access PIN,NoLock,GetPassword,",
       {"Enter Access PIN", "NoLock", "GetPassword", "", "", ""},
       true,
       false,
       false},
      {"Create/Change Instructor Access PIN (8-12 digits),NoLock,SetPassword,Username,"
       "12345678,kquill",
       {"Create/Change Instructor Access PIN (8-12 digits)", "NoLock", "SetPassword", "Username",
        "12345678", "kquill"},
       true,
       false,
       true},
      {"Enter your Username and Password for UBM authentication,Lock,,,,",
       {"Enter your Username and Password for UBM authentication", "Lock", "", "", "", ""},
       false,
       true,
       false},
      {"Enter your Username and Password for SMTP authentication,NoLock,,",
       {"Enter your Username and Password for SMTP authentication", "NoLock", "", "", "", ""},
       false,
       false,
       false},
      // Case-sensitive, and "Username" asks only together with SetPassword.
      {"Enter pin,lock,GetPassword,Username",
       {"Enter pin", "lock", "GetPassword", "Username", "", ""},
       false,
       false,
       false},
      {"", {"", "", "", "", "", ""}, false, false, false},
      // An old user name with "," is kept whole.
      {"P PIN,NoLock,SetPassword,Username,1234,a,b,c",
       {"P PIN", "NoLock", "SetPassword", "Username", "1234", "a,b,c"},
       true,
       false,
       true},
  };
  for (const Case& c : cases) {
    AuthenticateRequest r = AuthenticateRequest::Decode(c.tag);
    EXPECT_EQ(r.prompt, c.fields.prompt) << c.tag;
    EXPECT_EQ(r.lock, c.fields.lock) << c.tag;
    EXPECT_EQ(r.mode, c.fields.mode) << c.tag;
    EXPECT_EQ(r.userFlag, c.fields.userFlag) << c.tag;
    EXPECT_EQ(r.oldPin, c.fields.oldPin) << c.tag;
    EXPECT_EQ(r.oldUsername, c.fields.oldUsername) << c.tag;
    EXPECT_EQ(r.PinMode(), c.pinMode) << c.tag;
    EXPECT_EQ(r.ShowsLock(), c.lock) << c.tag;
    EXPECT_EQ(r.AsksUsername(), c.asksUsername) << c.tag;
    // Decoding an encoding and encoding again must give the same text, so nothing Encode writes is
    // lost by Decode.
    EXPECT_EQ(AuthenticateRequest::Decode(r.Encode()).Encode(), r.Encode()) << c.tag;
  }
}

TEST(AuthenticateRequest, EncodesSixFields) {
  AuthenticateRequest r{"Create/Change Department Access PIN (8-12 digits)",
                        "NoLock",
                        "SetPassword",
                        "Username",
                        "",
                        ""};
  // An empty old PIN and an empty old user name still take their commas: five commas for six
  // fields.
  EXPECT_EQ(r.Encode(),
            "Create/Change Department Access PIN (8-12 digits),NoLock,SetPassword,Username,,");
}

// The braced answers list cancelled first, then the three boxes in order.
TEST(AuthenticateAnswer, EncodeDecodeTable) {
  struct Case {
    AuthenticateAnswer answer;
    std::string tag;
  } cases[] = {
      {AuthenticateAnswer::Cancel(), "CANCEL"},
      {{false, "", "12345678", ""}, "\r\n12345678\r\n"},
      {{false, "12345678", "12345678", "kquill"}, "12345678\r\n12345678\r\nkquill"},
      {{false, "", "", ""}, "\r\n\r\n"},
      {{false, "kquill", " pass word ", ""}, "kquill\r\n pass word \r\n"},
  };
  // Two CR LF separators are always written, even around empty boxes, so an empty third box leaves
  // a trailing CR LF; spaces inside a box are kept as typed.
  for (const Case& c : cases) {
    EXPECT_EQ(c.answer.Encode(), c.tag);
    AuthenticateAnswer back = AuthenticateAnswer::Decode(c.tag);
    EXPECT_EQ(back.cancelled, c.answer.cancelled) << c.tag;
    EXPECT_EQ(back.box0, c.answer.box0) << c.tag;
    EXPECT_EQ(back.box1, c.answer.box1) << c.tag;
    EXPECT_EQ(back.box2, c.answer.box2) << c.tag;
  }
  // Missing lines are empty; "cancel" is not the cancel answer.
  AuthenticateAnswer shortAnswer = AuthenticateAnswer::Decode("only");
  EXPECT_FALSE(shortAnswer.cancelled);
  EXPECT_EQ(shortAnswer.box0, "only");
  EXPECT_EQ(shortAnswer.box1, "");
  EXPECT_FALSE(AuthenticateAnswer::Decode("cancel").cancelled);
  // An empty answer is not a cancel either.
  EXPECT_FALSE(AuthenticateAnswer::Decode("").cancelled);
}

}  // namespace
}  // namespace velmar
