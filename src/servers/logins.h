#pragma once
// servers/logins.h: where the program keeps the KGS login and the training account's password:
// the desktop credential store under the service "tavro", or memory for the rest of the run when
// that store does not answer. Every operation may block; run them on a blocking thread.

#include <chrono>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/secret_store.h"
#include "servers/error.h"

namespace tavro::servers {

inline constexpr std::string_view LOGIN_SERVICE = "tavro";
inline constexpr std::string_view KGS_LOGIN_KEY = "kgs:login";
inline constexpr std::string_view PROBE_KEY = "probe";
inline constexpr std::string_view TRAINING_KEY = "contribute:account";

class LoginStore {
 public:
  virtual ~LoginStore() = default;
  virtual Result<std::optional<std::string>> get(std::string_view key) = 0;
  virtual Result<void> set(std::string_view key, std::string_view value) = 0;
  // An absent entry is no error.
  virtual Result<void> remove(std::string_view key) = 0;
  // True when values outlive the run.
  virtual bool persistent() const = 0;
};

class MemoryStore final : public LoginStore {
 public:
  Result<std::optional<std::string>> get(std::string_view key) override;
  Result<void> set(std::string_view key, std::string_view value) override;
  Result<void> remove(std::string_view key) override;
  bool persistent() const override { return false; }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> values_;
};

// Entries of a secret store (the desktop keyring) under the service "tavro", user = key.
class CredentialStore final : public LoginStore {
 public:
  explicit CredentialStore(std::shared_ptr<base::keyring::SecretStore> secrets);
  Result<std::optional<std::string>> get(std::string_view key) override;
  Result<void> set(std::string_view key, std::string_view value) override;
  Result<void> remove(std::string_view key) override;
  bool persistent() const override { return true; }

 private:
  std::shared_ptr<base::keyring::SecretStore> secrets_;
};

// Chooses once, on its first use (so never on the interface thread): it reads "probe" through the
// credential store, allowing it `probe_limit`; a failure or no answer in time selects a new empty
// MemoryStore for the rest of the run, any answer the credential store.
class ChosenLoginStore final : public LoginStore {
 public:
  ChosenLoginStore(std::shared_ptr<LoginStore> credential, std::chrono::milliseconds probe_limit);
  Result<std::optional<std::string>> get(std::string_view key) override;
  Result<void> set(std::string_view key, std::string_view value) override;
  Result<void> remove(std::string_view key) override;
  bool persistent() const override;
  // The chosen store (probing now when not chosen yet).
  LoginStore& chosen();

 private:
  std::shared_ptr<LoginStore> credential_;
  std::chrono::milliseconds probe_limit_;
  std::once_flag once_;
  std::shared_ptr<LoginStore> chosen_;
};

// The program's store: the caller's secret store (the desktop keyring), probed with a short time
// limit.
std::shared_ptr<LoginStore> make_login_store(
    std::shared_ptr<base::keyring::SecretStore> secrets,
    std::chrono::milliseconds probe_limit = std::chrono::milliseconds(3000));

namespace secrets {

struct KgsLogin {
  std::string name;
  std::string password;
  bool operator==(const KgsLogin&) const = default;
};

// "kgs:login" split at its first line feed.
Result<std::optional<KgsLogin>> kgs_login(LoginStore& store);
// The name must be ASCII letters and digits; the password is stored as it is.
Result<void> store_kgs_login(LoginStore& store, std::string_view name, std::string_view password);

}  // namespace secrets

namespace training_account {

inline constexpr std::string_view FILE_NAME = "account.json";

struct Account {
  std::string name;
  std::string password;
  bool operator==(const Account&) const = default;
};

struct AccountError {
  enum class Kind { Io, InvalidData, Store } kind = Kind::Io;
  std::error_code code;  // for Io
  std::string message;
};

// The account of `folder`/account.json with its password from the store. A password found in the
// file itself (written by older versions) is moved into the store and the file rewritten without
// it; when the store keeps nothing between runs the file is left as it is.
std::expected<std::optional<Account>, AccountError> load(LoginStore& store,
                                                         const std::filesystem::path& folder);
// The password to the store, then account.json anew (owner-only), holding the name only.
std::expected<void, AccountError> save(LoginStore& store, const std::filesystem::path& folder,
                                       std::string_view name, std::string_view password);
std::expected<void, AccountError> forget(LoginStore& store, const std::filesystem::path& folder);

}  // namespace training_account

}  // namespace tavro::servers
