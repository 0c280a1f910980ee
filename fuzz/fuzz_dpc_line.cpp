// The id/grade pair line on any bytes: no quote survives, the text carries no blanks at its
// ends, and a separated line's id and value are parts of its text around its separator.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "velmar/exchange/dpc_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmar::fuzz::Check;
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const velmar::DpcLine line = velmar::ParseDpcLine(raw);
  Check(line.text.find('"') == std::string::npos, "a quote survived");
  Check(line.text.empty() || (line.text.front() != ' ' && line.text.back() != ' '),
        "blanks around the line");
  Check(line.text.size() <= size, "the line grew");
  if (!line.separated) {
    Check(line.id.empty() && line.value.empty(), "an id without a separator");
    Check(line.text.find('\t') == std::string::npos && line.text.find(',') == std::string::npos,
          "a separator was missed");
    return 0;
  }
  Check(line.id.size() + line.value.size() < line.text.size(), "id and value longer than the line");
  Check(line.id.find('\t') == std::string::npos, "a TAB inside the id");
  if (line.text.find('\t') == std::string::npos) {
    Check(line.id.find(',') == std::string::npos, "a comma inside the id");
  }
  return 0;
}
