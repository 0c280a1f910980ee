// The directory library's one entry, opened by LazyDirectory.

#include "platform/lazy_directory.h"
#include "platform/ldap/ldap_directory.h"

extern "C" __attribute__((visibility("default"))) velmar::Directory* velmar_make_directory() {
  return new velmar::LdapDirectory;
}
