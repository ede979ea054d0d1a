/*
 * Keeps login secrets as key and value pairs behind LoginStore, either in memory or in the
 * system's secret store. ChosenLoginStore probes the secret store on first use and forwards its
 * calls to whichever store it settled on. On top of that, the KGS login is packed into a single
 * value, and the training account is split between a small JSON file for the name and the store
 * for the password. The order in which file and store are changed decides what is left after a
 * failure.
 */
#include "servers/logins.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/log.h"

namespace tavro::servers {

// A missing key is a success holding an empty optional, so callers can tell it from a failing
// store.
Result<std::optional<std::string>> MemoryStore::get(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::optional<std::string>{};
  return std::optional<std::string>(it->second);
}

Result<void> MemoryStore::set(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), std::string(value));
  return {};
}

// Removing a key that is not there succeeds, so the call can be repeated.
Result<void> MemoryStore::remove(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  return {};
}

CredentialStore::CredentialStore(std::shared_ptr<base::keyring::SecretStore> secrets)
    : secrets_(std::move(secrets)) {}

// Wraps a backend failure as error::Keychain, the type that the probe in ChosenLoginStore::chosen
// looks for when it judges this store.
Result<std::optional<std::string>> CredentialStore::get(std::string_view key) {
  auto r = secrets_->lookup(LOGIN_SERVICE, key);
  if (!r) return fail(error::Keychain{r.error()});
  return *r;
}

Result<void> CredentialStore::set(std::string_view key, std::string_view value) {
  auto r = secrets_->store(LOGIN_SERVICE, key, value);
  if (!r) return fail(error::Keychain{r.error()});
  return {};
}

Result<void> CredentialStore::remove(std::string_view key) {
  auto r = secrets_->remove(LOGIN_SERVICE, key);
  if (!r) return fail(error::Keychain{r.error()});
  return {};
}

ChosenLoginStore::ChosenLoginStore(std::shared_ptr<LoginStore> credential,
                                   std::chrono::milliseconds probe_limit)
    : credential_(std::move(credential)), probe_limit_(probe_limit) {}

// Decides which store serves this object and keeps that choice for its lifetime. call_once makes
// other threads wait for the one running the probe, so the first use of get, set, remove or
// persistent can block for about probe_limit_.
LoginStore& ChosenLoginStore::chosen() {
  std::call_once(once_, [this] {
    // The probe runs on a thread of its own so that a store that never answers cannot hold this
    // one longer than the limit; a late answer is ignored.
    struct Probe {
      std::mutex m;
      std::condition_variable cv;
      bool done = false;
      bool usable = false;
    };
    // Ownership is shared because the detached thread may finish after this function, or even this
    // object, is gone. The thread holds copies of the probe and store pointers and does not touch
    // `this`.
    auto probe = std::make_shared<Probe>();
    std::thread([probe, store = credential_] {
      auto r = store->get(PROBE_KEY);
      std::lock_guard lock(probe->m);
      probe->done = true;
      // A key that was not found is still a working answer, and so is an error of another kind;
      // only a Keychain error marks the store as unusable.
      probe->usable = r.has_value() || !std::holds_alternative<error::Keychain>(r.error());
      probe->cv.notify_all();
    }).detach();
    std::unique_lock lock(probe->m);
    // The predicate covers spurious wake-ups and an answer that arrived before the wait began. On
    // a timeout `answered` is false and `usable` is not read.
    bool answered = probe->cv.wait_for(lock, probe_limit_, [&] { return probe->done; });
    if (answered && probe->usable) {
      chosen_ = credential_;
    } else {
      base::log::warn("servers",
                      answered ? "the credential store failed; logins are kept in memory"
                               : "the credential store did not answer; logins are kept in memory",
                      {});
      chosen_ = std::make_shared<MemoryStore>();
    }
  });
  return *chosen_;
}

Result<std::optional<std::string>> ChosenLoginStore::get(std::string_view key) {
  return chosen().get(key);
}
Result<void> ChosenLoginStore::set(std::string_view key, std::string_view value) {
  return chosen().set(key, value);
}
Result<void> ChosenLoginStore::remove(std::string_view key) { return chosen().remove(key); }
// Asking may run the probe, which sets members, hence the const_cast; the call can therefore block
// like the others.
bool ChosenLoginStore::persistent() const {
  return const_cast<ChosenLoginStore*>(this)->chosen().persistent();
}

// Does not query the secret store itself; the probe waits for the first use of the returned
// object.
std::shared_ptr<LoginStore> make_login_store(std::shared_ptr<base::keyring::SecretStore> secrets,
                                             std::chrono::milliseconds probe_limit) {
  auto credential = std::make_shared<CredentialStore>(std::move(secrets));
  return std::make_shared<ChosenLoginStore>(std::move(credential), probe_limit);
}

namespace {
bool ascii_alnum(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}
}  // namespace

namespace secrets {

// Ends in one of three ways: an error when the store fails or the value has no separator, an empty
// optional when no login is saved, or the login. The split is at the first line feed, so a
// password may itself contain one: "alice\na\nb" gives the name "alice" and the password "a\nb".
Result<std::optional<KgsLogin>> kgs_login(LoginStore& store) {
  auto value = store.get(KGS_LOGIN_KEY);
  if (!value) return fail(value.error());
  if (!*value) return std::optional<KgsLogin>{};
  const std::string& v = **value;
  auto lf = v.find('\n');
  if (lf == std::string::npos) return malformed("stored KGS login has no separator");
  return std::optional<KgsLogin>(KgsLogin{v.substr(0, lf), v.substr(lf + 1)});
}

Result<void> store_kgs_login(LoginStore& store, std::string_view name, std::string_view password) {
  // Keeps line feeds out of the name, which is what lets kgs_login split at the first one.
  if (!ascii_alnum(name)) return malformed("KGS name is not [A-Za-z0-9]+");
  std::string value(name);
  value.push_back('\n');
  value += password;
  return store.set(KGS_LOGIN_KEY, value);
}

}  // namespace secrets

namespace training_account {

namespace {

AccountError io(std::error_code code) { return {AccountError::Kind::Io, code, code.message()}; }
AccountError store_error(const Error& e) { return {AccountError::Kind::Store, {}, to_string(e)}; }

// Writes {"name": ...} as a new owner-only file (the old one removed first, so that its mode goes
// with it), flushed to storage.
std::expected<void, AccountError> write_file(const std::filesystem::path& path,
                                             std::string_view name) {
  std::error_code ec;
  // Removing a file that does not exist sets no error, so a first save passes here.
  std::filesystem::remove(path, ec);
  if (ec) return std::unexpected(io(ec));
  // O_EXCL makes the open fail if something has reappeared at the path since the removal, so an
  // existing file and its mode are never reused.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::unexpected(io(std::error_code(errno, std::generic_category())));
  std::string bytes = nlohmann::json{{"name", std::string(name)}}.dump();
  ::fchmod(fd, 0600);
  // write may take fewer bytes than asked, so the loop goes on from `done`; a call interrupted by
  // a signal is retried.
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, because close may overwrite errno.
      int err = errno;
      ::close(fd);
      return std::unexpected(io(std::error_code(err, std::generic_category())));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return std::unexpected(io(std::error_code(err, std::generic_category())));
  }
  ::close(fd);
  return {};
}

}  // namespace

// The file decides whether an account exists: without it the result is empty, even if the store
// still holds a password. A name whose password is found neither in the file nor in the store also
// counts as no account.
std::expected<std::optional<Account>, AccountError> load(LoginStore& store,
                                                         const std::filesystem::path& folder) {
  auto path = folder / FILE_NAME;
  std::error_code ec;
  // exists returns false for an absent file and for a failed check alike; `ec` is set only in the
  // second case.
  if (!std::filesystem::exists(path, ec)) {
    if (ec) return std::unexpected(io(ec));
    return std::optional<Account>{};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::unexpected(io(std::error_code(errno ? errno : EIO, std::generic_category())));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(AccountError{AccountError::Kind::InvalidData, {}, e.what()});
  }
  if (!doc.is_object() || !doc.contains("name") || !doc["name"].is_string())
    return std::unexpected(
        AccountError{AccountError::Kind::InvalidData, {}, "not an account object with a name"});
  std::string name = doc["name"].get<std::string>();
  // A password in the file takes precedence over the one in the store. It is returned whether or
  // not the move below succeeds, and with a store that is not persistent it stays in the file,
  // since it would otherwise be lost with the process.
  if (auto it = doc.find("password"); it != doc.end() && it->is_string()) {
    std::string password = it->get<std::string>();
    // A password kept in the clear by an older version: into the store, out of the file.
    if (store.persistent()) {
      // The file is rewritten only once the store has accepted the password, so a failed set
      // leaves the file's copy for the next load.
      if (auto r = store.set(TRAINING_KEY, password); r) {
        if (auto w = write_file(path, name); !w)
          base::log::warn("servers", "the account file could not be rewritten without its password",
                          {{"error", w.error().message}});
      }
    }
    return std::optional<Account>(Account{std::move(name), std::move(password)});
  }
  auto secret = store.get(TRAINING_KEY);
  if (!secret) return std::unexpected(store_error(secret.error()));
  if (!*secret) return std::optional<Account>{};
  return std::optional<Account>(Account{std::move(name), std::move(**secret)});
}

// The password goes into the store before the file is touched, so a store that refuses it leaves
// any earlier file as it was.
std::expected<void, AccountError> save(LoginStore& store, const std::filesystem::path& folder,
                                       std::string_view name, std::string_view password) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return std::unexpected(io(ec));
  if (auto r = store.set(TRAINING_KEY, password); !r)
    return std::unexpected(store_error(r.error()));
  return write_file(folder / FILE_NAME, name);
}

// The file goes first: from then on load reports no account, even if the store then fails to drop
// the password. A repeated call gets past the absent file and tries the store again.
std::expected<void, AccountError> forget(LoginStore& store, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove(folder / FILE_NAME, ec);
  if (ec) return std::unexpected(io(ec));
  if (auto r = store.remove(TRAINING_KEY); !r) return std::unexpected(store_error(r.error()));
  return {};
}

}  // namespace training_account

}  // namespace tavro::servers
