// The run-time conversions on any text and any double: no crash, only their documented errors,
// and Val(Str(x)) == x for every finite x that Str writes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/conversions.h"
#include "fuzz_support.h"

namespace {

using velmar::fuzz::Check;

// x is what Val reads back from a text Str wrote: it must read back again unchanged.
void CheckRoundTrip(double value) {
  if (!std::isfinite(value)) {
    return;
  }
  const std::string written = velmar::Str(value);
  const double x = velmar::Val(written);
  Check(std::isfinite(x), "Val(Str(v)) is not finite: " + written);
  Check(velmar::Str(x) == written, "Str(Val(" + written + ")) != " + written);
  Check(velmar::Val(velmar::Str(x)) == x, "Val(Str(x)) != x for " + written);
  Check(velmar::IsNumeric(written), "Str output is not numeric: " + written);

  // Seven digits do not tell every single apart where singles lie further apart than a unit of
  // the seventh digit (about 1E+28): there "-1E+28" reads back as the single written
  // "-9.999999E+27". The text of a single read from a text must read back unchanged.
  const float f = static_cast<float>(value);
  if (std::isfinite(f)) {
    const float read = static_cast<float>(velmar::Val(velmar::Str(f)));
    if (std::isfinite(read)) {
      const std::string single = velmar::Str(read);
      const float back = static_cast<float>(velmar::Val(single));
      Check(velmar::Str(back) == single, "float Str(Val(" + single + ")) != " + single);
    }
  }
}

void Convert(double value, const std::string& mask) {
  try {
    velmar::Format(value, mask);
  } catch (const velmar::ConversionError&) {
  } catch (const std::invalid_argument&) {
  }
  try {
    velmar::Format(static_cast<float>(value), mask);
  } catch (const velmar::ConversionError&) {
  } catch (const std::invalid_argument&) {
  }
  try {
    velmar::CInt(value);
  } catch (const velmar::ConversionError&) {
  }
  try {
    velmar::CLng(value);
  } catch (const velmar::ConversionError&) {
  }
  try {
    velmar::Str(value);
  } catch (const velmar::ConversionError&) {
    Check(!std::isfinite(value), "Str refused a finite value");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(velmar::fuzz::Bytes(data, size));
  (void)velmar::IsNumeric(text);
  double read = 0;
  try {
    read = velmar::Val(text);
  } catch (const velmar::ConversionError&) {
    return 0;  // too large for a double: its documented error
  }
  Convert(read, text);
  CheckRoundTrip(read);

  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    Convert(raw, text.substr(sizeof raw));
    CheckRoundTrip(raw);
  }
  return 0;
}
