/*
 * Cuts a trimmed path just after its last "/", the same cut ChangeDefaultDir makes on an untrimmed
 * path.
 */
#include "velmar/model/extract_path.h"

#include "common/text.h"

namespace velmar {

std::string ExtractPath(const std::string& arg) {
  const std::string s = Trim(arg);
  const std::string::size_type slash = s.rfind('/');
  if (slash == std::string::npos) {
    return "";
  }
  return s.substr(0, slash + 1);
}

}  // namespace velmar
