#pragma once
// base/secret_store.h: a store of secrets (passwords of accounts) by service and account: the
// desktop keyring in the program (settings/keyring.h), memory in tests. Components that keep a
// secret take the store from their caller.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::base::keyring {

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // Keeps `secret` for (service, account), replacing an earlier one. The error is a text for
  // logs (never containing the secret).
  virtual std::expected<void, std::string> store(std::string_view service, std::string_view account,
                                                 std::string_view secret) = 0;
  // The secret for (service, account), or none when there is none.
  virtual std::expected<std::optional<std::string>, std::string> lookup(
      std::string_view service, std::string_view account) = 0;
  virtual std::expected<void, std::string> remove(std::string_view service,
                                                  std::string_view account) = 0;
  // True when what is stored outlives this run.
  virtual bool persistent() const = 0;
};

}  // namespace tavro::base::keyring
