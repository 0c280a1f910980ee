#pragma once

// The base64 text of an attachment, made once when the file is attached so that sending it
// only copies text. The text lives in the program's private temporary folder, never beside
// the user's file: a name there could replace a file of the user's, and the folder may be
// read-only.

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmar {

class Base64FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The Base64TempFile of the file at path: a file in PrivateTempFolder() whose name is derived
// from the absolute path, so that every dialog finds the same one. Throws std::runtime_error
// when the private folder is unsafe.
std::string Base64TempFile(const std::string& path);

// Writes the base64 text (standard alphabet, "=" padding, no line breaks) of the whole file at
// arg into its Base64TempFile, replacing one that exists. The file is read and the text
// written in blocks, never held whole. An empty file gives an empty temp file. Throws
// Base64FileError when the file cannot be read or the temp file written (no partial temp
// file is left then).
void Encode64(const std::string& arg);

// The base64 text of a few bytes held in memory (a user name, a password).
std::string Base64Text(std::string_view bytes);

}  // namespace velmar
