#pragma once
// settings/keyring.h: where secrets (passwords of accounts) are kept: the desktop keyring through
// the Secret Service (libsecret), or memory for the rest of the run when no keyring answers.
// Secrets are never written to a file of the program and never logged.
#include <expected>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/secret_store.h"

namespace tavro::settings {

using base::keyring::SecretStore;

// Secrets in memory only (the fallback, and the fake for tests).
class MemorySecretStore final : public SecretStore {
 public:
  std::expected<void, std::string> store(std::string_view service, std::string_view account,
                                         std::string_view secret) override;
  std::expected<std::optional<std::string>, std::string> lookup(std::string_view service,
                                                                std::string_view account) override;
  std::expected<void, std::string> remove(std::string_view service,
                                          std::string_view account) override;
  bool persistent() const override { return false; }

 private:
  std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, std::string> secrets_;
};

// The desktop keyring (Secret Service over D-Bus). Calls block; run them off the interface thread.
class DesktopKeyring final : public SecretStore {
 public:
  std::expected<void, std::string> store(std::string_view service, std::string_view account,
                                         std::string_view secret) override;
  std::expected<std::optional<std::string>, std::string> lookup(std::string_view service,
                                                                std::string_view account) override;
  std::expected<void, std::string> remove(std::string_view service,
                                          std::string_view account) override;
  bool persistent() const override { return true; }
};

// Uses `primary` until it fails once; from then on (with a log line) memory for the rest of the
// run. Secrets kept in memory before are looked up there first.
class KeyringWithFallback final : public SecretStore {
 public:
  explicit KeyringWithFallback(std::unique_ptr<SecretStore> primary);

  std::expected<void, std::string> store(std::string_view service, std::string_view account,
                                         std::string_view secret) override;
  std::expected<std::optional<std::string>, std::string> lookup(std::string_view service,
                                                                std::string_view account) override;
  std::expected<void, std::string> remove(std::string_view service,
                                          std::string_view account) override;
  bool persistent() const override;

 private:
  void give_up(const std::string& why);

  mutable std::mutex mutex_;
  std::unique_ptr<SecretStore> primary_;
  bool primary_failed_ = false;
  MemorySecretStore memory_;
};

// The desktop keyring with the in-memory fallback.
std::unique_ptr<SecretStore> make_secret_store();

}  // namespace tavro::settings
