// A photo file of any bytes, read as the photo views read it: it is refused (std::runtime_error,
// the missing-photo picture) or read as a picture that fits the box it is drawn in, never one
// that the size limits refuse, whatever its header claims.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "fuzz_support.h"
#include "qt/painter_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmar::fuzz::Check;
  static velmar::fuzz::Scratch scratch;
  const std::string path = scratch.File("photo.jpg");
  velmar::fuzz::WriteBytes(path, velmar::fuzz::Bytes(data, size));
  for (const velmar::PictureFit fit : {velmar::PictureFit{320, 240}, velmar::PictureFit{}}) {
    try {
      const velmar::Picture picture = velmar::ReadPictureFile(path, fit);
      Check(velmar::IsPictureSizeAllowed(picture.width, picture.height),
            "a picture beyond the size limits was read");
      if (fit.width > 0) {
        Check(picture.width <= fit.width && picture.height <= fit.height,
              "a picture larger than its box was kept");
      }
      Check(picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height,
            "the pixels do not match the size");
    } catch (const std::runtime_error&) {
      // Unreadable: the missing-photo picture.
    }
  }
  return 0;
}
