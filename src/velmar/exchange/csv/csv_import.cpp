/*
 * Reads CSV records through a 64 KiB buffer within a byte budget, and splits each record into
 * fields. NextByte refills buffer_ only when position_ reaches filled_ and subtracts each block
 * from remaining_. ReadRecord drops CRs, stops at LF or at the end of the input, and strips a
 * UTF-8 byte-order mark from the first record only. GetField takes one quoted or unquoted field at
 * a time, and MySplit calls it until no separator follows, storing the fields from index 1.
 */
#include "velmar/exchange/csv/csv_import.h"

#include <algorithm>

#include "common/input_limits.h"
#include "common/text.h"

namespace velmar {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBlock = 65536;

bool IsSeparator(char c) {
  return c == ',' || c == '\t';
}

void SkipBlanks(std::string_view& text) {
  // A text of blanks only becomes empty.
  std::size_t first = text.find_first_not_of(' ');
  text.remove_prefix(first == std::string_view::npos ? text.size() : first);
}

}  // namespace

CsvImport::CsvImport(std::istream& in, std::int64_t budget)
    : in_(in), remaining_(std::max<std::int64_t>(budget, 0)) {}

bool CsvImport::NextByte(char& byte) {
  if (position_ == filled_) {
    // A short read of the last block sets the stream's failbit, so the call after it stops here.
    if (remaining_ <= 0 || !in_) {
      return false;
    }
    buffer_.resize(kBlock);
    // Never asks for more than the budget left: with 70000 bytes budgeted, the first read asks for
    // 65536 and the second for 4464.
    const auto want = static_cast<std::streamsize>(
        std::min<std::int64_t>(remaining_, static_cast<std::int64_t>(kBlock)));
    in_.read(buffer_.data(), want);
    filled_ = static_cast<std::size_t>(in_.gcount());
    position_ = 0;
    remaining_ -= static_cast<std::int64_t>(filled_);
    if (filled_ == 0) {
      // A file that shrank since its length was taken: what is left of the budget is gone.
      remaining_ = 0;
      return false;
    }
  }
  byte = buffer_[position_++];
  return true;
}

bool CsvImport::ReadRecord(std::string& record) {
  record.clear();
  if (ended_) {
    return false;
  }
  bool any = false;
  char c = 0;
  for (;;) {
    // ended_ makes every later call return false at once, without touching the stream.
    if (!NextByte(c)) {
      ended_ = true;
      // The last line needs no LF: its record counts.
      if (!any) {
        return false;
      }
      break;
    }
    // A CR is dropped before it counts as content, so a lone "\r" after the last LF makes no
    // record.
    if (c == '\r') {
      continue;
    }
    any = true;
    if (c == '\n') {
      break;
    }
    // Checked before the byte is added, so a record may hold exactly kMaxInputLineBytes bytes and
    // the next one throws.
    if (record.size() == kMaxInputLineBytes) {
      throw InputTooLarge::Line();
    }
    record += c;
  }
  // first_ is cleared by the first record returned, so the mark is stripped only at the very start
  // of the file.
  if (first_) {
    first_ = false;
    if (record.starts_with(kByteOrderMark)) {
      record.erase(0, kByteOrderMark.size());
    }
  }
  return true;
}

bool GetField(std::string_view& inrecord, std::string& delimiter, std::string& field) {
  std::string_view rest = inrecord;
  SkipBlanks(rest);
  delimiter.clear();
  field.clear();
  // Nothing but blanks left: an empty field with an empty delimiter, the end of the record.
  if (rest.empty()) {
    inrecord = rest;
    return true;
  }
  std::string text;
  if (rest.front() == '"') {
    std::size_t i = 1;
    bool closed = false;
    while (i < rest.size()) {
      if (rest[i] == '"') {
        // A doubled quote inside the quotes stands for one quote and does not close the field.
        if (i + 1 < rest.size() && rest[i + 1] == '"') {
          text += '"';
          i += 2;
          continue;
        }
        closed = true;
        ++i;
        break;
      }
      text += rest[i++];
    }
    // Only rest has been advanced so far, so inrecord stays as it was on every false return.
    if (!closed) {
      return false;
    }
    rest.remove_prefix(i);
    SkipBlanks(rest);
    if (!rest.empty()) {
      // Only blanks may follow the closing quote before a separator, so "\"a\" x" fails.
      if (!IsSeparator(rest.front())) {
        return false;
      }
      rest.remove_prefix(1);
      delimiter = ",";
    }
  } else {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end])) {
      // A quote inside an unquoted field makes the field bad.
      if (rest[end] == '"') {
        return false;
      }
      ++end;
    }
    text.assign(rest.substr(0, end));
    rest.remove_prefix(end);
    if (!rest.empty()) {
      rest.remove_prefix(1);
      delimiter = ",";
    }
  }
  // Quoted fields are trimmed too, so "\" a \"" gives "a".
  field = Trim(text);
  inrecord = rest;
  return true;
}

bool MySplit(std::string_view inrecord, std::vector<std::string>& splitfields, int& nsplitfields) {
  nsplitfields = 0;
  // Position 0 holds an unused empty string, so the fields sit at 1..nsplitfields.
  splitfields.assign(1, std::string());
  std::string delimiter;
  std::string field;
  for (;;) {
    if (!GetField(inrecord, delimiter, field)) {
      return false;
    }
    // Checked before the field is added, so 500 fields pass and the 501st throws.
    if (nsplitfields == kMaxCsvFields) {
      throw CsvTooManyFields();
    }
    ++nsplitfields;
    splitfields.push_back(std::move(field));
    // An empty delimiter means the record has ended. A separator at the end leaves an empty rest,
    // and the next GetField turns it into an empty field, so "a," gives "a" and "".
    if (delimiter != ",") {
      return true;
    }
  }
}

}  // namespace velmar
