#include "base/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace tavro::app {
namespace {

std::atomic<unsigned long long> g_counter{0};

std::string path_text(const std::filesystem::path& p) {
  // Paths are bytes; show invalid UTF-8 as replacement characters.
  const std::string& raw = p.native();
  std::string out;
  out.reserve(raw.size());
  size_t i = 0;
  auto cont = [&](size_t k) {
    return k < raw.size() && (static_cast<unsigned char>(raw[k]) & 0xC0) == 0x80;
  };
  while (i < raw.size()) {
    auto c = static_cast<unsigned char>(raw[i]);
    size_t len = c < 0x80           ? 1
                 : (c >> 5) == 0x6  ? 2
                 : (c >> 4) == 0xE  ? 3
                 : (c >> 3) == 0x1E ? 4
                                    : 0;
    bool ok = len > 0;
    for (size_t k = 1; ok && k < len; ++k) ok = cont(i + k);
    if (ok && len == 2 && c < 0xC2) ok = false;
    if (ok) {
      out.append(raw, i, len);
      i += len;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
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
  std::string tmp =
      name.native() + "." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp";
  return target.parent_path() / tmp;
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
  return {};
}

}  // namespace tavro::app
