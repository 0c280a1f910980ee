// hushtool: encrypts or decrypts one file per run. It shows and prints nothing;
// the caller learns the outcome from the output file alone.

#include <cstdio>

#include "common/site_config.h"
#include "hushtool/hushtool.h"
#include "hushtool/shared_tool_value.h"

int main(int argc, char** argv) {
  try {
    const auto text = hushtool::ArgumentText(argc, argv, stdin);
    if (!text) {
      return 1;
    }
    const auto shared = hushtool::SharedToolValue(velmar::SiteConfig::Load());
    const auto outcome = hushtool::HushtoolMain(*text, shared, hushtool::SecureKeyDigits);
    return outcome == hushtool::Outcome::kEncrypted || outcome == hushtool::Outcome::kDecrypted ? 0
                                                                                                : 1;
  } catch (...) {
    // Nothing is printed (above): the missing output file tells the caller.
    return 1;
  }
}
