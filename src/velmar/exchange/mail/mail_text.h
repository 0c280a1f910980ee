#pragma once

// Texts of the compose dialog: the message re-wrapped for the mail and the encoded
// credentials.

#include <string>

namespace velmar {

// The message re-wrapped at lngth columns: a blank at column lngth or later becomes a line
// end, so with lngth 60 a line of one-letter words holds 59 characters. A run without blanks
// is never broken; TAB is no blank. CR LF, a lone LF and a lone CR all end a line (text boxes
// give LF only) and restart the count; every line end written is CR LF.
std::string WrapLines(const std::string& text, int lngth);

// True when the upper-case form of the message holds "<HTML>": such a message is sent as
// written.
bool HoldsHtml(const std::string& message);

// The base64 form (standard alphabet, "=" padding, no line breaks) of the code page 1252 bytes
// of a short text, as they are held: servers check the users' passwords in those bytes. ""
// gives "".
std::string str_Encode64(const std::string& arg);

}  // namespace velmar
