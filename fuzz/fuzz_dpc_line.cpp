// The id/grade pair line on any bytes: no quote survives, the text carries no blanks at its
// ends, and a separated line's id and value are parts of its text around its separator. An
// exact line reads as its writer's two fields; and the line the CSV import writes from a key
// and a grade that hold no quote, TAB or comma (the grade may hold commas) is always exact.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text.h"
#include "fuzz_support.h"
#include "velmar/exchange/pairs/dpc_file.h"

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
  if (velmar::PairLineIsExact(raw, line)) {
    std::size_t quotes = 0;
    for (char c : raw) {
      quotes += c == '"' ? 1 : 0;
    }
    Check(quotes == 0 || quotes == 2 || quotes == 4, "an exact line with a stray quote");
  }

  // The CSV import's line from this line's own id and value, cleaned as a CSV field would be.
  auto clean = [](const std::string& text, bool key) {
    std::string out;
    for (char c : text) {
      if (c != '"' && c != '\t' && c != '\r' && c != '\n' && (!key || c != ',')) {
        out += c;
      }
    }
    return velmar::Trim(out);
  };
  const std::string key = clean(line.id, true);
  const std::string grade = clean(line.value, false);
  const std::string written = "\"" + key + "\",\"" + grade + "\"";
  const velmar::DpcLine back = velmar::ParseDpcLine(written);
  Check(back.separated && back.id == key && back.value == grade, "a clean pair read back wrong");
  Check(velmar::PairLineIsExact(written, back), "a clean pair was not exact");
  return 0;
}
