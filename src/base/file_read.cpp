#include "base/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace tavro::fileio {

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

std::unexpected<ReadError> failure(ReadError::Kind kind, int err) {
  return std::unexpected(ReadError{kind, err});
}

std::unexpected<ReadError> from_errno(int err) {
  if (err == ENOENT || err == ENOTDIR) return failure(ReadError::Kind::NotFound, err);
  if (err == ELOOP) return failure(ReadError::Kind::NotRegular, err);  // a link, with no_follow
  return failure(ReadError::Kind::Io, err);
}

}  // namespace

std::string ReadError::message() const { return std::strerror(err); }

std::string_view to_string(ReadError::Kind kind) {
  switch (kind) {
    case ReadError::Kind::NotFound:
      return "not found";
    case ReadError::Kind::NotRegular:
      return "not a regular file";
    case ReadError::Kind::TooLarge:
      return "too large";
    case ReadError::Kind::Io:
      return "read failure";
  }
  return "read failure";
}

std::expected<std::string, ReadError> read_file(const std::filesystem::path& path,
                                                const ReadOptions& options) {
  int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (options.no_follow) flags |= O_NOFOLLOW;
  Fd fd(::open(path.c_str(), flags));
  if (fd.get() < 0) return from_errno(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return failure(ReadError::Kind::Io, errno);
  if (S_ISDIR(st.st_mode)) return failure(ReadError::Kind::NotRegular, EISDIR);
  if (!S_ISREG(st.st_mode)) return failure(ReadError::Kind::NotRegular, EINVAL);
  const std::uint64_t limit = options.limit;
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (size > limit && !options.truncate) return failure(ReadError::Kind::TooLarge, EFBIG);

  // One byte past the limit tells a file that grew over it from one that ends there.
  const std::uint64_t cap = limit == UINT64_MAX ? limit : limit + 1;
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(std::min(size < cap ? size + 1 : cap, cap)));
  std::size_t got = 0;
  while (true) {
    if (got == bytes.size()) {
      if (got >= cap) break;
      const std::uint64_t grown = std::min<std::uint64_t>(cap, bytes.size() * 2 + 4096);
      bytes.resize(static_cast<std::size_t>(grown));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failure(ReadError::Kind::Io, errno);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > limit) {
    if (!options.truncate) return failure(ReadError::Kind::TooLarge, EFBIG);
    got = static_cast<std::size_t>(limit);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace tavro::fileio
