#pragma once
// settings/account.h: the training-contribution account of the contribute folder. The file
// "account.json" holds only the user name ({"name": "..."}); the password is kept in the keyring
// under TRAINING_SECRET_SERVICE and the name. A file written by an earlier version that still holds
// the password is rewritten without it once the password is safely in a keyring that outlives the
// run.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/keyring.h"
#include "settings/records.h"

namespace tavro::settings {

inline constexpr std::string_view ACCOUNT_FILE_NAME = "account.json";
inline constexpr std::string_view TRAINING_SECRET_SERVICE = "training contribution";

struct AccountError {
  enum class Kind : unsigned char { Io, Malformed, Keyring };
  Kind kind = Kind::Io;
  std::string text;  // for logs; never holds the password
};

// The account as stored: the name, and the password when the keyring has one for it.
struct StoredAccount {
  std::string name;
  std::optional<std::string> password;

  bool operator==(const StoredAccount&) const = default;
};

// None when the folder holds no account file.
std::expected<std::optional<StoredAccount>, AccountError> load_account(
    const std::filesystem::path& contribute_dir, SecretStore& secrets);

// Writes the name to the account file and the password to the keyring.
std::expected<void, AccountError> save_account(const std::filesystem::path& contribute_dir,
                                               const Account& account, SecretStore& secrets);

// Removes the account file and the password.
std::expected<void, AccountError> forget_account(const std::filesystem::path& contribute_dir,
                                                 SecretStore& secrets);

}  // namespace tavro::settings
