// hushtool: encrypts or decrypts one file per run. It shows nothing and prints only why it
// refused the site configuration; the caller learns the outcome from the output file alone.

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
    const velmar::SiteConfig site = velmar::SiteConfig::Load();
    if (!site.Refusal().empty()) {
      // The one thing hushtool prints: the run cannot do what it was asked without the file.
      std::fprintf(stderr, "hushtool: the site configuration %s is %s; it was not read\n",
                   site.RefusedPath().c_str(), site.Refusal().c_str());
    }
    const auto shared = hushtool::SharedToolValue(site);
    const auto outcome = hushtool::HushtoolMain(*text, shared, hushtool::SecureKeyDigits);
    return outcome == hushtool::Outcome::kEncrypted || outcome == hushtool::Outcome::kDecrypted ? 0
                                                                                                : 1;
  } catch (...) {
    // Nothing is printed (above): the missing output file tells the caller.
    return 1;
  }
}
