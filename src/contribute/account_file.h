#pragma once
// contribute/account_file.h: the training account file `account.json` of the contribute
// folder, {"name":"..."}. Files of earlier versions may also hold a "password"; it is read, and
// moved into the keyring when one that outlives the run is there (the file is then rewritten
// with the name alone).
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/secret_store.h"
#include "settings/keyring.h"

namespace tavro::contribute {

inline constexpr std::string_view ACCOUNT_FILE = "account.json";

struct AccountRecord {
  std::string name;
  std::optional<std::string> password;
  bool operator==(const AccountRecord&) const = default;
};

// None when the file does not exist; the error text (never holding a password) for a file that
// cannot be read or is not an account record.
std::expected<std::optional<AccountRecord>, std::string> read_account(
    const std::filesystem::path& dir);
// Creates the folder (owner-only), removes an old file, creates the new one exclusively with the
// bits 0600 holding the name alone, and flushes it.
std::expected<void, std::string> write_account(const std::filesystem::path& dir,
                                               std::string_view name);
// Removes the file; a missing one is no error.
std::expected<void, std::string> remove_account(const std::filesystem::path& dir);

// The password of the stored account: the keyring's entry for the name when it is not empty, else
// the one the file holds. When the file holds one, it is stored in the keyring and, if the keyring
// outlives the run, the file is rewritten without it. None when neither has one; the error text
// when the keyring fails.
std::expected<std::optional<std::string>, std::string> account_password(
    const std::filesystem::path& dir, const AccountRecord& account, settings::SecretStore& secrets);

// Creates `dir` and its parents; `dir` itself gets the bits 0700.
std::expected<void, std::string> make_private_dir(const std::filesystem::path& dir);

}  // namespace tavro::contribute
