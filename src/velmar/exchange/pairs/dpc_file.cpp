/*
 * Parses one id/value pair line and checks whether the raw line spells exactly that pair, which
 * ParseDpcLine alone cannot tell once it has dropped every quote.
 */
#include "velmar/exchange/pairs/dpc_file.h"

#include "common/text.h"

namespace velmar {

DpcLine ParseDpcLine(std::string_view raw) {
  DpcLine line;
  // Quotes go before the separator is sought, so "\"1,2\",A" reads as id "1" and value "2,A".
  line.text = Trim(Replace(raw, "\"", ""));
  std::size_t at = line.text.find('\t');
  if (at == std::string::npos) {
    at = line.text.find(',');
  }
  if (at == std::string::npos) {
    return line;
  }
  line.separated = true;
  line.id = Trim(std::string_view(line.text).substr(0, at));
  line.value = Trim(std::string_view(line.text).substr(at + 1));
  return line;
}

namespace {

void SkipBlanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') {
    ++at;
  }
}

// `field` at `at`, bare or in one pair of quotes with blanks inside them; `at` moves past it.
bool TakeField(std::string_view text, std::size_t& at, std::string_view field) {
  SkipBlanks(text, at);
  const bool quoted = at < text.size() && text[at] == '"';
  if (quoted) {
    ++at;
    SkipBlanks(text, at);
  }
  // The field must appear verbatim; substr near the end only yields shorter text, so a raw line
  // that ends early gives false.
  if (text.substr(at, field.size()) != field) {
    return false;
  }
  at += field.size();
  if (quoted) {
    SkipBlanks(text, at);
    if (at >= text.size() || text[at] != '"') {
      return false;
    }
    ++at;
  }
  SkipBlanks(text, at);
  return true;
}

}  // namespace

bool PairLineIsExact(std::string_view raw, const DpcLine& line) {
  if (!line.separated) {
    return false;
  }
  // The separator is chosen again from the parsed text, by the same rule ParseDpcLine used.
  const char separator = line.text.find('\t') != std::string::npos ? '\t' : ',';
  std::size_t at = 0;
  // For "\"1,2\",A" the quoted field is "1", but a "," follows instead of the closing quote, so
  // the line is refused.
  if (!TakeField(raw, at, line.id) || at >= raw.size() || raw[at] != separator) {
    return false;
  }
  ++at;
  // The trailing SkipBlanks in TakeField lets blanks end the line; any other text after the value
  // makes it inexact.
  return TakeField(raw, at, line.value) && at == raw.size();
}

}  // namespace velmar
