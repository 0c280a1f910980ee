// The CSV reader of the imports on any bytes: records hold no line ends and come from the
// file's own bytes; a record splits into at most 500 trimmed fields or is refused; and fields
// written the way the export writes them split back to the same fields.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "velmar/exchange/csv/csv_export.h"
#include "velmar/exchange/csv/csv_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmar::fuzz::Check;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream in(bytes);
  velmar::CsvImport csv(in, static_cast<std::int64_t>(size));
  std::string record;
  std::size_t total = 0;
  std::vector<std::string> fields;
  while (csv.ReadRecord(record)) {
    total += record.size() + 1;
    Check(total <= size + 1, "records longer than the file");
    Check(record.find_first_of("\r\n") == std::string::npos, "a line end inside a record");
    int n = 0;
    bool good = false;
    try {
      good = velmar::MySplit(record, fields, n);
    } catch (const velmar::CsvTooManyFields&) {
      continue;
    }
    if (!good) {
      continue;
    }
    Check(n >= 1 && n <= velmar::kMaxCsvFields, "field count out of range");
    Check(static_cast<int>(fields.size()) == n + 1, "field table out of step");
    std::string written;
    for (int i = 1; i <= n; ++i) {
      const std::string& f = fields[static_cast<std::size_t>(i)];
      Check(f.empty() || (f.front() != ' ' && f.back() != ' '), "blanks around a field");
      written += (i > 1 ? "," : "") + velmar::CsvQuoted(f);
    }
    std::vector<std::string> again;
    int m = 0;
    Check(velmar::MySplit(written, again, m), "an exported record is refused: " + written);
    Check(again == fields, "an exported record reads back otherwise: " + written);
  }
  Check(!csv.ReadRecord(record), "a record after the end");
  return 0;
}
