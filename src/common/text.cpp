/*
 * Implements the run time's string functions over single-byte code page 1252 text, turning 1-based
 * positions into std::string_view offsets. Each function checks its arguments first and throws
 * through InvalidCall. It then clamps positions so that substr is never given a start beyond the
 * text. Case mapping and control-character tests go byte by byte through local helpers, so UCase
 * and LCase keep the text's length.
 */
#include "common/text.h"

namespace velmar {
namespace {

[[noreturn]] void InvalidCall() {
  throw ConversionError("Invalid procedure call or argument");
}

// It is called only after the caller has refused negative values, so the cast never wraps.
size_t Size(long n) {
  return static_cast<size_t>(n);
}

unsigned char Upper(unsigned char c) {
  // Letters of both Latin blocks move by 0x20; 0xF7, the division sign, has no upper case and is
  // skipped.
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
    return static_cast<unsigned char>(c - 0x20);
  }
  switch (c) {
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
      // These three small letters sit 0x10 above their capitals, and y diaeresis (0xFF) pairs with
      // 0x9F.
      return static_cast<unsigned char>(c - 0x10);
    case 0xFF:  // y diaeresis
      return 0x9F;
    default:
      return c;
  }
}

unsigned char Lower(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
    return static_cast<unsigned char>(c + 0x20);
  }
  switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

}  // namespace

std::string Trim(std::string_view text) {
  return LTrim(RTrim(text));
}

std::string LTrim(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Left(std::string_view text, long length) {
  if (length < 0) {
    InvalidCall();
  }
  return std::string(text.substr(0, Size(length)));
}

std::string Right(std::string_view text, long length) {
  if (length < 0) {
    InvalidCall();
  }
  if (Size(length) >= text.size()) {
    return std::string(text);
  }
  // In Right("abcde", 2), 5 - 2 = 3, so the cut starts at offset 3 and gives "de".
  return std::string(text.substr(text.size() - Size(length)));
}

std::string Mid(std::string_view text, long start) {
  if (start < 1) {
    InvalidCall();
  }
  // A start two or more past the end would make substr throw std::out_of_range; here it gives "",
  // just as a start one past the end does.
  if (Size(start) > text.size()) {
    return {};
  }
  return std::string(text.substr(Size(start) - 1));
}

std::string Mid(std::string_view text, long start, long length) {
  if (start < 1 || length < 0) {
    InvalidCall();
  }
  if (Size(start) > text.size()) {
    return {};
  }
  return std::string(text.substr(Size(start) - 1, Size(length)));
}

long InStr(std::string_view text, std::string_view find) {
  return InStr(1, text, find);
}

long InStr(long start, std::string_view text, std::string_view find) {
  if (start < 1) {
    InvalidCall();
  }
  // These tests come before the empty-find case, so InStr("", "") gives 0, not 1.
  if (text.empty() || Size(start) > text.size()) {
    return 0;
  }
  if (find.empty()) {
    return start;
  }
  // InStr(2, "abcab", "ab") searches from offset 1, finds offset 3 and returns 4.
  size_t at = text.find(find, Size(start) - 1);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

long InStrRev(std::string_view text, std::string_view find, long start) {
  if (start == -1) {
    start = static_cast<long>(text.size());
  }
  // With the default start, an empty text makes start 0. That case, and any start below 1 on an
  // empty text, gives 0 instead of an error.
  if (start < 1) {
    if (text.empty()) {
      return 0;
    }
    InvalidCall();
  }
  if (text.empty() || Size(start) > text.size()) {
    return 0;
  }
  if (find.empty()) {
    return start;
  }
  // The match must lie within the first `start` characters.
  std::string_view head = text.substr(0, Size(start));
  // Searching the cut with rfind keeps the whole match inside it: InStrRev("abcab", "ab", 4)
  // searches "abca" and returns 1.
  size_t at = head.rfind(find);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

std::string Replace(std::string_view text, std::string_view find, std::string_view with,
                    long count) {
  if (find.empty() || count == 0) {
    return std::string(text);
  }
  std::string out;
  size_t pos = 0;
  long done = 0;
  // A negative count means no limit. Matches never overlap: Replace("aaa", "aa", "b") gives "ba".
  while (count < 0 || done < count) {
    size_t at = text.find(find, pos);
    if (at == std::string_view::npos) {
      break;
    }
    out.append(text, pos, at - pos);
    out.append(with);
    pos = at + find.size();
    ++done;
  }
  out.append(text, pos);
  return out;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> fields;
  if (text.empty()) {
    return fields;
  }
  if (delimiter.empty()) {
    fields.emplace_back(text);
    return fields;
  }
  size_t pos = 0;
  while (true) {
    size_t at = text.find(delimiter, pos);
    if (at == std::string_view::npos) {
      fields.emplace_back(text.substr(pos));
      return fields;
    }
    // A trailing delimiter yields a last empty field: Split("a,,b,", ",") gives "a", "", "b" and
    // "". With a nonempty delimiter, Join gives the text back.
    fields.emplace_back(text.substr(pos, at - pos));
    pos = at + delimiter.size();
  }
}

std::string Join(const std::vector<std::string>& fields, std::string_view delimiter) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      out.append(delimiter);
    }
    out.append(fields[i]);
  }
  return out;
}

std::string UCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string LCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string Chr(int code) {
  if (code < 0 || code > 255) {
    InvalidCall();
  }
  return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

int Asc(std::string_view text) {
  if (text.empty()) {
    InvalidCall();
  }
  // The byte is read through unsigned char, so 0xE9 gives 233 rather than a negative code.
  return static_cast<unsigned char>(text[0]);
}

std::string Space(long count) {
  if (count < 0) {
    InvalidCall();
  }
  return std::string(Size(count), ' ');
}

namespace {

bool IsControlCharacter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
  for (const char ch : text) {
    if (IsControlCharacter(ch)) {
      return true;
    }
  }
  return false;
}

std::string BlankControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inRun = false;
  for (const char ch : text) {
    const bool control = IsControlCharacter(ch);
    if (!control) {
      out += ch;
    } else if (!inRun) {
      out += ' ';
    }
    // A blank is written only for the first control character of a run: "a\r\n\tb" gives "a b".
    inRun = control;
  }
  return out;
}

}  // namespace velmar
