/*
 * Names and types an attachment. GetFileNameExt splits a path into its last component and the text
 * after its last dot. mimeType lower-cases that extension and scans the fixed table in order for
 * the first entry that matches.
 */
#include "velmar/exchange/mail/attachment_names.h"

#include <string_view>

#include "common/text.h"

namespace velmar {

namespace {

struct MimeEntry {
  std::string_view extension;
  std::string_view type;
};

// The table as the program always sent it, its odd entries (bmp, wmv, mid) included:
// receivers have seen these types for years.
constexpr MimeEntry kMimeTypes[] = {
    {"pdf", "application/pdf"}, {"xls", "application/msexcel"}, {"doc", "application/msword"},
    {"rtf", "application/rtf"}, {"zip", "application/zip"},     {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},     {"gif", "image/gif"},           {"bmp", "image/x-xbitmap"},
    {"mail", "message/RFC822"}, {"txt", "text/plain"},          {"htm", "text/html"},
    {"html", "text/html"},      {"mpg", "video/mpeg"},          {"mpeg", "video/mpeg"},
    {"mov", "video/quicktime"}, {"wmv", "video/x-msvideo"},     {"avi", "video/avi"},
    {"mid", "audio/basic"},     {"wav", "audio/wav"},
};

}  // namespace

void GetFileNameExt(const std::string& fullpathname, std::string& fname, std::string& fextension) {
  const std::size_t slash = fullpathname.rfind('/');
  fname = slash == std::string::npos ? std::string() : fullpathname.substr(slash + 1);
  const std::size_t dot = fullpathname.rfind('.');
  fextension = dot == std::string::npos ? std::string() : fullpathname.substr(dot + 1);
}

std::string mimeType(std::string& fileExt) {
  // Lower-casing first lets "PDF" and "pdf" both match, and the caller's string keeps the
  // lower-case form.
  fileExt = LCase(fileExt);
  for (const MimeEntry& entry : kMimeTypes) {
    if (fileExt == entry.extension)
      return std::string(entry.type);
  }
  // An empty extension also ends here.
  return "application/unknown";
}

}  // namespace velmar
