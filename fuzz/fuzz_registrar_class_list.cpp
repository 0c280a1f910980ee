// The Registrar class-list reader on any bytes: it always ends, every record it returns is made
// of the file's own bytes, the end of the file stays the end, and a normalised status is one
// of the six kept or "".

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "velmar/exchange/registrar_class_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmar::fuzz::Check;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  velmar::RegistrarClassList list(bytes);
  velmar::RegistrarFields f;
  std::size_t records = 0;
  for (;;) {
    const velmar::RegistrarClassList::Read r = list.Next(f);
    std::size_t length = 0;
    for (const std::string& field : f) {
      length += field.size();
    }
    Check(length <= size, "fields longer than the file");
    if (r != velmar::RegistrarClassList::Read::kRecord) {
      Check(list.Next(f) != velmar::RegistrarClassList::Read::kRecord,
            "a record after the end of the file");
      break;
    }
    ++records;
    // Every record takes at least its 13 separators from the file.
    Check(records * 13 <= size, "more records than the file can hold");
    std::string status = f[12];
    velmar::RegistrarCodeCheck(status);
    Check(status.empty() || status == "SPC" || status == "WDN" || status == "AUD" ||
              status == "INC" || status == "WDF" || status == "IPR",
          "status not normalised: " + status);
  }
  return 0;
}
