#pragma once

// The pair file of one load (the match paste, the CSV and WebCT imports): a name of its own in
// the private temporary folder, so that two windows of one user never read each other's pairs.
// It is created empty for the user alone (never through a link) and removed when the object
// goes; one still there when the program exits is removed then.
//
//   PairFile pairs(ClipTempFile);
//   pairs.Write(text);
//   LoadPairFile(IdType, pairs.Path());

#include <string>

namespace velmar {

class PairFile {
 public:
  // Creates `stem` + "_" + eight random letters or digits + ".tmp" (O_EXCL, O_NOFOLLOW, mode
  // 0600), in a folder that must exist. Throws std::system_error when it cannot.
  explicit PairFile(const std::string& stem);
  ~PairFile();
  PairFile(const PairFile&) = delete;
  PairFile& operator=(const PairFile&) = delete;

  const std::string& Path() const { return path_; }
  // Replaces the content with `bytes` (see ReplacePrivateFile).
  void Write(const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace velmar
