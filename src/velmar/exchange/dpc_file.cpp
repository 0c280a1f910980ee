/*
 * Splits one pair-file line, with all its double quotes removed, into id and value; a line with
 * neither a TAB nor a comma leaves separated false and id and value empty.
 */
#include "velmar/exchange/dpc_file.h"

#include "common/text.h"

namespace velmar {

DpcLine ParseDpcLine(std::string_view raw) {
  DpcLine line;
  line.text = Trim(Replace(raw, "\"", ""));
  // A TAB anywhere wins over an earlier comma.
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

}  // namespace velmar
