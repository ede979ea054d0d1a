#include "base/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "base/utf8.h"

namespace tavro::base {
namespace {

std::atomic<unsigned long long> g_counter{0};

// Paths are bytes; invalid UTF-8 shows as replacement characters.
std::string path_text(const std::filesystem::path& p) {
  return ::tavro::base::text::replace_invalid_utf8(p.native(),
                                                   ::tavro::base::text::Replacement::EachByte);
}

// The longest file name most file systems take.
constexpr std::size_t NAME_LIMIT = 255;

// The start of `name` that leaves room for a suffix of `room` bytes within the name limit, cut
// where no UTF-8 sequence is split.
std::string fitting_stem(const std::string& name, std::size_t room) {
  if (name.size() + room <= NAME_LIMIT) return name;
  std::size_t keep = NAME_LIMIT > room ? NAME_LIMIT - room : 1;
  while (keep > 1 && (static_cast<unsigned char>(name[keep]) & 0xC0U) == 0x80U) --keep;
  return name.substr(0, keep);
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A temporary sibling's name split as "<stem>.<pid>.<counter>.tmp"; nullopt for any other name.
struct TempName {
  std::string_view stem;
  pid_t pid = 0;
};
std::optional<TempName> parse_temp_name(std::string_view name) {
  if (!name.ends_with(".tmp")) return std::nullopt;
  name.remove_suffix(4);
  const auto counter_dot = name.rfind('.');
  if (counter_dot == std::string_view::npos || !all_digits(name.substr(counter_dot + 1)))
    return std::nullopt;
  name = name.substr(0, counter_dot);
  const auto pid_dot = name.rfind('.');
  if (pid_dot == std::string_view::npos || pid_dot == 0) return std::nullopt;
  const auto pid_text = name.substr(pid_dot + 1);
  if (!all_digits(pid_text) || pid_text.size() > 9) return std::nullopt;
  return TempName{name.substr(0, pid_dot), static_cast<pid_t>(std::stol(std::string(pid_text)))};
}

// Whether the process that made a temporary is gone (a live process, even another program's
// that took the number over, keeps its files).
bool writer_gone(pid_t pid) {
  if (pid <= 0 || pid == ::getpid()) return false;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes the regular files of `folder`, owned by this user, that are temporaries of a writer
// that is gone and whose stem `wanted` accepts.
template <class Wanted>
std::size_t remove_leftovers(const std::filesystem::path& folder, Wanted wanted) {
  std::size_t removed = 0;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    const auto temp = parse_temp_name(name);
    if (!temp || !wanted(temp->stem) || !writer_gone(temp->pid)) continue;
    const auto path = folder / std::string(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
      continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

IoError::Kind kind_of(int err) {
  switch (err) {
    case ENOENT:
      return IoError::Kind::NotFound;
    case EACCES:
    case EPERM:
      return IoError::Kind::PermissionDenied;
    case EEXIST:
      return IoError::Kind::AlreadyExists;
    default:
      return IoError::Kind::Other;
  }
}

void fsync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

IoError IoError::from_errno(int err, std::string_view what) {
  IoError e;
  e.kind = kind_of(err);
  e.code = std::error_code(err, std::generic_category());
  e.text = std::string(what) + ": " + std::strerror(err);
  return e;
}

std::string_view to_string(IoError::Kind kind) {
  switch (kind) {
    case IoError::Kind::NotFound:
      return "not found";
    case IoError::Kind::PermissionDenied:
      return "permission denied";
    case IoError::Kind::AlreadyExists:
      return "already exists";
    case IoError::Kind::WriteZero:
      return "write zero";
    case IoError::Kind::Other:
      return "other";
  }
  return "other";
}

std::expected<std::filesystem::path, IoError> temp_path_for(const std::filesystem::path& target) {
  std::filesystem::path name = target.filename();
  if (name.empty() || name == "." || name == "..") {
    IoError e;
    e.kind = IoError::Kind::Other;
    e.text = path_text(target) + " has no file name";
    return std::unexpected(e);
  }
  unsigned long long n = g_counter.fetch_add(1, std::memory_order_relaxed);
  const std::string suffix = "." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp";
  return target.parent_path() / (fitting_stem(name.native(), suffix.size()) + suffix);
}

std::size_t remove_stale_temporaries(const std::filesystem::path& folder) {
  return remove_leftovers(folder, [](std::string_view) { return true; });
}

std::size_t remove_stale_temporaries_of(const std::filesystem::path& target) {
  const std::string name = target.filename().native();
  if (name.empty()) return 0;
  return remove_leftovers(target.parent_path(), [&](std::string_view stem) {
    // A long name's temporaries carry only its start (the shortest suffix is ".1.0.tmp").
    return stem == name ||
           (stem.size() < name.size() && name.size() + 8 > NAME_LIMIT && name.starts_with(stem));
  });
}

std::expected<void, IoError> write_atomically(const std::filesystem::path& target,
                                              std::string_view bytes) {
  auto tmp = temp_path_for(target);
  if (!tmp) return std::unexpected(tmp.error());

  // Keep the permission bits of a target that exists (a link is not followed for this).
  mode_t mode = 0666;
  bool keep_mode = false;
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    mode = st.st_mode & 07777;
    keep_mode = true;
  }

  int fd = ::open(tmp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return std::unexpected(IoError::from_errno(errno, "create " + path_text(*tmp)));

  auto fail = [&](IoError e) -> std::expected<void, IoError> {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp->c_str());
    return std::unexpected(std::move(e));
  };

  if (keep_mode && ::fchmod(fd, mode) != 0) {
    // The umask narrowed the bits; restoring them is best effort.
  }
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(IoError::from_errno(errno, "write " + path_text(*tmp)));
    }
    if (n == 0) {
      IoError e;
      e.kind = IoError::Kind::WriteZero;
      e.text = "failed to write whole buffer";
      return fail(e);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(IoError::from_errno(errno, "flush " + path_text(*tmp)));
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(IoError::from_errno(errno, "close " + path_text(*tmp)));

  if (::rename(tmp->c_str(), target.c_str()) != 0) {
    return fail(IoError::from_errno(errno, "rename to " + path_text(target)));
  }
  fsync_folder(target.parent_path());
  // The temporaries an earlier, killed writer of this file left behind.
  remove_stale_temporaries_of(target);
  return {};
}

}  // namespace tavro::base
