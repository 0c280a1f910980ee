/*
 * Reads one directory entry over LDAP with libldap. ReadDirectoryEntry does the blocking work: it
 * connects, binds anonymously, searches dn at base scope and keeps the first value of each asked
 * attribute. ReadEntry runs it on a detached worker and polls for the result until the time-out
 * passes, calling whileWaiting between polls.
 */
#include "platform/ldap/ldap_directory.h"

#include <ldap.h>
#include <strings.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace velmar {

namespace {

using Entry = std::optional<std::map<std::string, std::string>>;

}  // namespace

Entry ReadDirectoryEntry(const std::string& host, const std::string& dn,
                         const std::vector<std::string>& attributes, int timeoutSeconds) {
  // The host is a site setting; the name of the entry (with the user in it) never reaches the
  // URL.
  const std::string uri = "ldap://" + host + "/";
  LDAP* ld = nullptr;
  if (ldap_initialize(&ld, uri.c_str()) != LDAP_SUCCESS || !ld) {
    return std::nullopt;
  }
  // Unbinds the handle on every return below, failures included.
  std::unique_ptr<LDAP, void (*)(LDAP*)> guard(
      ld, [](LDAP* l) { ldap_unbind_ext_s(l, nullptr, nullptr); });
  // A reply's length comes from the server: without a limit the library makes room for
  // whatever a hostile one claims (4 GiB) before it reads a byte of it.
  Sockbuf* connection = nullptr;
  ber_len_t most = kMaxDirectoryReplyBytes;
  // The incoming-size limit must be in place before the bind sends anything. If it cannot be set,
  // no look-up is made.
  if (ldap_get_option(ld, LDAP_OPT_SOCKBUF, &connection) != LDAP_OPT_SUCCESS || !connection ||
      ber_sockbuf_ctrl(connection, LBER_SB_OPT_SET_MAX_INCOMING, &most) != 1) {
    return std::nullopt;
  }
  const int version = LDAP_VERSION3;
  ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
  ldap_set_option(ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
  timeval limit{timeoutSeconds, 0};
  ldap_set_option(ld, LDAP_OPT_NETWORK_TIMEOUT, &limit);
  ldap_set_option(ld, LDAP_OPT_TIMEOUT, &limit);
  berval empty{0, nullptr};
  if (ldap_sasl_bind_s(ld, "", LDAP_SASL_SIMPLE, &empty, nullptr, nullptr, nullptr) !=
      LDAP_SUCCESS) {
    return std::nullopt;
  }
  std::vector<char*> names;
  for (const std::string& a : attributes) {
    names.push_back(const_cast<char*>(a.c_str()));
  }
  names.push_back(nullptr);
  LDAPMessage* result = nullptr;
  // Base scope with a filter that any entry passes reads only dn itself. The size limit of 2
  // allows at most two entries.
  const int rc = ldap_search_ext_s(ld, dn.c_str(), LDAP_SCOPE_BASE, "(objectClass=*)", names.data(),
                                   0, nullptr, nullptr, &limit, 2, &result);
  std::unique_ptr<LDAPMessage, int (*)(LDAPMessage*)> resultGuard(result, ldap_msgfree);
  if (rc != LDAP_SUCCESS || !result) {
    return std::nullopt;
  }
  LDAPMessage* entry = ldap_first_entry(ld, result);
  if (!entry) {
    return std::nullopt;
  }
  std::map<std::string, std::string> found;
  for (const std::string& a : attributes) {
    berval** values = ldap_get_values_len(ld, entry, a.c_str());
    // Only the first value is kept, and an attribute the entry lacks is left out of the map.
    // Asking for mail and cn of an entry with only cn gives one key.
    if (values && values[0]) {
      found[a] = std::string(values[0]->bv_val, values[0]->bv_len);
    }
    ldap_value_free_len(values);
  }
  return found;
}

Entry LdapDirectory::ReadEntry(const std::string& host, const std::string& dn,
                               const std::vector<std::string>& attributes, int timeoutSeconds,
                               const std::function<void()>& whileWaiting) {
  // Shared with the worker so it can still set the result after this call has returned. The worker
  // copies its arguments for the same reason.
  auto promise = std::make_shared<std::promise<Entry>>();
  std::future<Entry> result = promise->get_future();
  std::thread([promise, host, dn, attributes, timeoutSeconds] {
    try {
      promise->set_value(ReadDirectoryEntry(host, dn, attributes, timeoutSeconds));
    } catch (...) {
      // Kept for the caller, whose boundary decides what a failed look-up means.
      promise->set_exception(std::current_exception());
    }
  }).detach();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    // With a time-out of 5, the caller gets nothing once about 5 seconds pass, checked every 10
    // ms. The worker keeps running and its result is dropped.
    if (std::chrono::steady_clock::now() > deadline) {
      return std::nullopt;
    }
    if (whileWaiting) {
      whileWaiting();
    }
  }
  return result.get();
}

}  // namespace velmar
