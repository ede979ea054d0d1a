/*
 * Keeps the training account on disk as a small JSON object and moves a password found there into
 * the keyring. Writing goes through make_private_dir and then write_private_file, so the folder is
 * owner-only before the file appears in it. Reading yields an AccountRecord, which
 * account_password then weighs against the keyring's entry for the same name. Failures come back
 * as text in std::expected, while a file that does not exist counts as no account.
 */
#include "contribute/account_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "base/file_read.h"
#include "base/log.h"
#include "contribute/config.h"
#include "settings/keyring.h"

namespace tavro::contribute {

namespace {

constexpr std::string_view LOG_TARGET = "tavro_app::app::training";
constexpr std::size_t MAX_ACCOUNT_BYTES = 64U << 10U;

std::string errno_text(int err) { return std::strerror(err); }

// Writes `text` to a new file created exclusively with owner-only bits, flushed to the disk.
std::expected<void, std::string> write_private_file(const std::filesystem::path& path,
                                                    std::string_view text) {
  // The mode 0600 takes effect only when open creates the file, and O_EXCL refuses an existing
  // one, so an old file has to go first. ENOENT is the normal case of a first write.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    return std::unexpected(fmt::format("removing {}: {}", path.string(), errno_text(errno)));
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return std::unexpected(fmt::format("creating {}: {}", path.string(), errno_text(errno)));
  std::size_t done = 0;
  // write may take fewer bytes than asked: with 20 bytes and a first result of 12, the next round
  // starts at offset 12 with 8 left. EINTR means nothing was written, so the same piece is tried
  // again.
  while (done < text.size()) {
    auto n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first because close may overwrite errno.
      int err = errno;
      ::close(fd);
      return std::unexpected(fmt::format("writing {}: {}", path.string(), errno_text(err)));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return std::unexpected(fmt::format("writing {}: {}", path.string(), errno_text(err)));
  }
  if (::close(fd) != 0)
    return std::unexpected(fmt::format("writing {}: {}", path.string(), errno_text(errno)));
  return {};
}

}  // namespace

std::expected<void, std::string> make_private_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return std::unexpected(fmt::format("creating {}: {}", dir.string(), ec.message()));
  struct stat st {};
  // lstat looks at the entry itself, so a link to a folder is refused below as not a folder.
  if (::lstat(dir.c_str(), &st) != 0)
    return std::unexpected(fmt::format("{}: {}", dir.string(), errno_text(errno)));
  if (!S_ISDIR(st.st_mode)) return std::unexpected(fmt::format("{} is not a folder", dir.string()));
  // The mask includes the set-id and sticky bits, so 0755 and 02700 are both reset to 0700; a
  // folder already at 0700 needs no chmod.
  if ((st.st_mode & 07777) != 0700 && ::chmod(dir.c_str(), 0700) != 0)
    return std::unexpected(fmt::format("{}: {}", dir.string(), errno_text(errno)));
  return {};
}

std::expected<std::optional<AccountRecord>, std::string> read_account(
    const std::filesystem::path& dir) {
  const auto path = dir / ACCOUNT_FILE;
  auto read = base::fileio::read_file(path, MAX_ACCOUNT_BYTES);
  if (!read) {
    const base::fileio::ReadError& e = read.error();
    if (e.err == ENOENT) return std::optional<AccountRecord>();
    if (e.kind == base::fileio::ReadError::Kind::NotRegular)
      return std::unexpected(fmt::format("{} is not a regular file", path.string()));
    if (e.kind == base::fileio::ReadError::Kind::TooLarge)
      return std::unexpected(fmt::format("{} is too large", path.string()));
    return std::unexpected(fmt::format("reading {}: {}", path.string(), errno_text(e.err)));
  }
  const std::string& text = *read;
  // The messages below never quote the file, which may hold a password.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  // Parsing runs without exceptions, so bad syntax arrives as a discarded value. Valid JSON that
  // is not an object, such as an array, is refused too.
  if (doc.is_discarded() || !doc.is_object())
    return std::unexpected(fmt::format("{}: not an account record", path.string()));
  AccountRecord account;
  auto name = doc.find("name");
  if (name == doc.end() || !name->is_string())
    return std::unexpected(fmt::format("{}: the account has no name", path.string()));
  account.name = name->get<std::string>();
  // A null password counts as absent, but one of another type, such as a number, fails the whole
  // read.
  if (auto pw = doc.find("password"); pw != doc.end() && !pw->is_null()) {
    if (!pw->is_string())
      return std::unexpected(fmt::format("{}: password: not a string", path.string()));
    account.password = pw->get<std::string>();
  }
  return std::optional<AccountRecord>(std::move(account));
}

std::expected<void, std::string> write_account(const std::filesystem::path& dir,
                                               std::string_view name) {
  if (auto made = make_private_dir(dir); !made) return made;
  nlohmann::json doc = nlohmann::json::object();
  doc["name"] = std::string(name);
  return write_private_file(dir / ACCOUNT_FILE, doc.dump());
}

std::expected<void, std::string> remove_account(const std::filesystem::path& dir) {
  const auto path = dir / ACCOUNT_FILE;
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    return std::unexpected(fmt::format("removing {}: {}", path.string(), errno_text(errno)));
  return {};
}

std::expected<std::optional<std::string>, std::string> account_password(
    const std::filesystem::path& dir, const AccountRecord& account,
    settings::SecretStore& secrets) {
  auto stored = secrets.lookup(TRAINING_PASSWORD_KEY, account.name);
  if (!stored) return std::unexpected(stored.error());
  if (*stored && !(*stored)->empty()) {
    // The keyring's entry wins even if the file's password differs. The result is ignored because
    // the password is already known, and the next call tries the rewrite again.
    if (account.password && secrets.persistent()) (void)write_account(dir, account.name);
    return *stored;
  }
  if (!account.password || account.password->empty()) return std::optional<std::string>();
  // A file of an earlier version: the keyring takes the password over.
  if (auto kept = secrets.store(TRAINING_PASSWORD_KEY, account.name, *account.password);
      kept && secrets.persistent()) {
    // A failed rewrite is only logged: the keyring has the password by now, so the caller still
    // gets it.
    if (auto rewritten = write_account(dir, account.name); !rewritten)
      base::log::warn(LOG_TARGET, "could not remove the password from the account file",
                      {base::log::field("reason", rewritten.error())});
  } else {
    // Reached when storing failed or the keyring does not outlive the run. The file keeps the
    // password, since rewriting it would lose the only lasting copy.
    base::log::warn(LOG_TARGET, "no lasting keyring; the account file still holds its password");
  }
  return account.password;
}

}  // namespace tavro::contribute
