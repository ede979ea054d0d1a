/*
 * Loads, saves and forgets one account whose name sits in a small JSON file and whose password
 * sits in a SecretStore under that name. The name is the key to the secret, so loading reads the
 * file first and forgetting loads before it deletes. A password found in the file itself is handed
 * to the store, and write_name then replaces the file, but only when the store took the password
 * and is persistent. Until then the file keeps its copy.
 */
#include "settings/account.h"

#include <cerrno>
#include <sstream>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/log.h"
#include "settings/json_codec.h"

namespace tavro::settings {

namespace {

constexpr std::string_view LOG_TARGET = "tavro_settings::account";
constexpr std::size_t MAX_ACCOUNT_FILE = 64U << 10U;

// The file's own form: the name, and (only in files of earlier versions) the password.
struct AccountFile {
  std::string name;
  std::optional<std::string> password;
};

}  // namespace

namespace detail {
template <>
struct Record<AccountFile> {
  static constexpr std::string_view name = "Account";
  static constexpr auto fields() {
    // The order counts: in the array form the name is element 0 and the password element 1. Only
    // the name is required, so an object without a password is accepted.
    return std::tuple{required("name", &AccountFile::name),
                      field("password", &AccountFile::password)};
  }
};
}  // namespace detail

namespace {

// For the name bob the text is three lines, the middle one indented by two spaces, and a final
// line end, which dump_pretty does not add itself.
std::string name_only_text(const std::string& name) {
  detail::J doc = detail::J::object();
  doc["name"] = name;
  return detail::dump_pretty(doc) + "\n";
}

std::expected<void, AccountError> write_name(const std::filesystem::path& file,
                                             const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    return std::unexpected(AccountError{AccountError::Kind::Io, ec.message()});
  }
  auto written = base::write_atomically(file, name_only_text(name));
  if (!written) {
    return std::unexpected(AccountError{AccountError::Kind::Io, written.error().text});
  }
  return {};
}

}  // namespace

std::expected<std::optional<StoredAccount>, AccountError> load_account(
    const std::filesystem::path& contribute_dir, SecretStore& secrets) {
  const auto file = contribute_dir / ACCOUNT_FILE_NAME;
  auto bytes = base::fileio::read_file(file, MAX_ACCOUNT_FILE);
  if (!bytes) {
    switch (bytes.error().kind) {
      case base::fileio::ReadError::Kind::NotFound:
        // No file means no account, which is a success with an empty value and not an error.
        return std::optional<StoredAccount>();
      case base::fileio::ReadError::Kind::NotRegular:
        return std::unexpected(
            AccountError{AccountError::Kind::Io, file.string() + " is not a regular file"});
      case base::fileio::ReadError::Kind::TooLarge:
        return std::unexpected(
            AccountError{AccountError::Kind::Malformed, file.string() + " is too large"});
      case base::fileio::ReadError::Kind::Io:
        break;
    }
    return std::unexpected(AccountError{AccountError::Kind::Io, "could not read " + file.string()});
  }
  const std::string& text = *bytes;
  // Repeated keys are kept so that the Strict reader can refuse them; merging them here would hide
  // a second name or password.
  auto parsed =
      detail::parse_json(text, detail::ParseOptions{.keep_duplicates = true, .max_depth = 16});
  if (!parsed) {
    return std::unexpected(AccountError{AccountError::Kind::Malformed, parsed.error()});
  }
  auto read = detail::read_from<AccountFile>(*parsed, detail::Mode::Strict);
  // The path is "password" in the object form and "[1]" in the array form. The whole message is
  // replaced for both, because the usual one quotes the refused value.
  if (!read) {
    // A refused password value must not reach the logs.
    const bool about_password = read.error().path == "password" || read.error().path == "[1]";
    return std::unexpected(
        AccountError{AccountError::Kind::Malformed,
                     about_password ? std::string("password: not a string") : read.error().text()});
  }
  StoredAccount account{read->name, std::nullopt};
  if (read->password) {
    // A file of an earlier version: move the password into the keyring.
    account.password = read->password;
    // The load succeeds with the file's password whatever happens here; a failed move is only
    // logged and is tried again at the next load.
    if (auto stored = secrets.store(TRAINING_SECRET_SERVICE, read->name, *read->password);
        stored && secrets.persistent()) {
      if (auto rewritten = write_name(file, read->name); !rewritten) {
        base::log::warn(LOG_TARGET, "could not remove the password from the account file",
                        {base::log::field("reason", rewritten.error().text)});
      }
    } else {
      base::log::warn(LOG_TARGET, "no lasting keyring; the account file still holds its password");
    }
    return std::optional<StoredAccount>(std::move(account));
  }
  // A name without a stored password still loads, with none set; only a failing lookup is an
  // error.
  auto password = secrets.lookup(TRAINING_SECRET_SERVICE, read->name);
  if (!password) {
    return std::unexpected(AccountError{AccountError::Kind::Keyring, password.error()});
  }
  account.password = std::move(*password);
  return std::optional<StoredAccount>(std::move(account));
}

std::expected<void, AccountError> save_account(const std::filesystem::path& contribute_dir,
                                               const Account& account, SecretStore& secrets) {
  // The secret goes first, so that a refusal by the store leaves the account file as it was.
  if (auto stored = secrets.store(TRAINING_SECRET_SERVICE, account.name, account.password);
      !stored) {
    return std::unexpected(AccountError{AccountError::Kind::Keyring, stored.error()});
  }
  return write_name(contribute_dir / ACCOUNT_FILE_NAME, account.name);
}

std::expected<void, AccountError> forget_account(const std::filesystem::path& contribute_dir,
                                                 SecretStore& secrets) {
  auto existing = load_account(contribute_dir, secrets);
  if (existing && *existing) {
    (void)secrets.remove(TRAINING_SECRET_SERVICE, (*existing)->name);
  }
  std::error_code ec;
  // Removing an absent file sets no error, so forgetting twice succeeds.
  std::filesystem::remove(contribute_dir / ACCOUNT_FILE_NAME, ec);
  if (ec) {
    return std::unexpected(AccountError{AccountError::Kind::Io, ec.message()});
  }
  return {};
}

}  // namespace tavro::settings
