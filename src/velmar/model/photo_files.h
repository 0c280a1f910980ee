#pragma once

// Where a student's photo is: a JPEG file named after the student number in the photo folder,
// "P" + number + ".jpg" preferred to number + ".jpg". Names are matched without regard to
// letter case, as the photo folders were filled on a file system that ignores it.

#include <map>
#include <set>
#include <string>

namespace velmar {

// The chosen photo folder with "/" added when it lacks one; "./PhotoFolder/" (under the
// current folder) when none is chosen.
std::string PhotoFolderPrefix(const std::string& photoFolder);

// The normal files of one photo folder, read once so that a whole class is checked with one
// listing.
class PhotoFolderListing {
 public:
  // prefix: a folder path ending in "/" (PhotoFolderPrefix).
  explicit PhotoFolderListing(std::string prefix);

  // False when the folder could not be listed (missing, not a folder, no access).
  bool Readable() const { return readable_; }
  const std::string& Prefix() const { return prefix_; }

  // The path of the student's photo, or "" when there is none. A number containing "/" or
  // ".." never has a photo: it would name a file outside the folder.
  std::string PhotoFile(const std::string& studentNumber) const;

 private:
  std::string Find(const std::string& name) const;

  std::string prefix_;
  bool readable_ = false;
  std::set<std::string> names_;
  std::map<std::string, std::string> folded_;  // ASCII lower case -> first name in name order
};

}  // namespace velmar
