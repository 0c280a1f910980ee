/*
 * Converts the book's column headers to and from clipboard text. The writer passes each piece
 * through StringToASCII "E" and ends it with CR LF. The reader splits at CR LF, decodes each piece
 * with "D" and checks the begin line, the end line and every column number before it fills the
 * headers; any decoding exception becomes no result.
 */
#include "velmar/model/headers_clipboard.h"

#include <stdexcept>
#include <vector>

#include "common/conversions.h"
#include "common/text.h"

namespace velmar {

namespace {

constexpr const char* kBegin = "begin colheaders";
constexpr const char* kEnd = "end colheaders";
// One begin line, five lines for each of the 52 columns and one end line make 262. The empty piece
// after the final CR LF makes 263.
constexpr int kPieces = 263;

}  // namespace

std::string StringToASCII(const std::string& action, const std::string& argument) {
  std::string result;
  if (action == "E") {
    result.reserve(argument.size() * 3);
    for (unsigned char c : argument) {
      result += Format(static_cast<int>(c), "000");
    }
  } else if (action == "D") {
    // substr clips the last group, so a length that is not a multiple of three leaves a shorter
    // final group.
    for (std::size_t i = 0; i < argument.size(); i += 3) {
      const std::string_view group = std::string_view(argument).substr(i, 3);
      if (!IsNumeric(group)) {
        throw std::invalid_argument("not a character code");
      }
      const int code = CInt(Val(group));
      if (code < 0 || code > 255) {
        throw std::invalid_argument("not a character code");
      }
      result += static_cast<char>(code);
    }
  }
  return result;
}

std::string ColumnHeadersClipboardText(const Gradebook& book) {
  std::string text;
  auto line = [&text](const std::string& piece) {
    text += StringToASCII("E", piece);
    text += "\r\n";
  };
  line(kBegin);
  for (int k = 1; k <= kNumColumns; ++k) {
    for (int row = HeaderRow::Title; row <= HeaderRow::Formula; ++row) {
      line(book.ColHeaders[row][k]);
    }
    line(Format(k, "00"));
  }
  line(kEnd);
  return text;
}

std::optional<PastedHeaders> ReadColumnHeadersClipboard(const std::string& text) {
  const std::vector<std::string> pieces = Split(text, "\r\n");
  if (pieces.size() != kPieces) {
    return std::nullopt;
  }
  try {
    if (StringToASCII("D", pieces[0]) != kBegin || StringToASCII("D", pieces[261]) != kEnd) {
      return std::nullopt;
    }
    PastedHeaders headers;
    for (int k = 1; k <= kNumColumns; ++k) {
      // Column k's header rows sit at pieces 5k-4 to 5k-1, with its number at 5k. For k = 2 the
      // rows are pieces 6 to 9 and "02" is piece 10.
      if (StringToASCII("D", pieces[5 * k]) != Format(k, "00")) {
        return std::nullopt;
      }
      for (int row = HeaderRow::Title; row <= HeaderRow::Formula; ++row) {
        headers[row][k] = StringToASCII("D", pieces[5 * k - 5 + row]);
      }
    }
    return headers;
  } catch (const std::exception&) {
    // A group that is no number a character can have: not our text.
    return std::nullopt;
  }
}

}  // namespace velmar
