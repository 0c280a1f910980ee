#pragma once

// How an attachment is named and typed in a message.

#include <string>

namespace velmar {

// fname = the text after the last "/" of fullpathname ("" when there is none); fextension =
// the text after the last "." of the whole path, folders included ("" when there is none).
void GetFileNameExt(const std::string& fullpathname, std::string& fname, std::string& fextension);

// The MIME type of an attachment by its extension, "application/unknown" for any other.
// fileExt is lower-cased in place.
std::string mimeType(std::string& fileExt);

}  // namespace velmar
