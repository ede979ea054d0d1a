/*
 * Opens a path, checks through the descriptor that it is a regular file within the size limit,
 * then hands it on to be read in pieces or mapped. Both routes pass through open_regular:
 * read_file goes by way of the header's read_file_into, which calls OpenFile::read until it gives
 * 0, while map_file maps the descriptor and lets OpenFile close it. Failures travel back as
 * ReadError values.
 */
#include "base/file_read.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <utility>

namespace tavro::base::fileio {

namespace {

std::unexpected<ReadError> failure(ReadError::Kind kind, int err) {
  return std::unexpected(ReadError{kind, err});
}

std::unexpected<ReadError> open_failure(int err, bool no_follow) {
  if (err == ENOENT || err == ENOTDIR) return failure(ReadError::Kind::NotFound, err);
  // With no_follow a link is refused as no regular file; otherwise ELOOP is a loop of links, a
  // failure of the system's like any other.
  if (err == ELOOP && no_follow) return failure(ReadError::Kind::NotRegular, err);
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

namespace detail {

OpenFile::~OpenFile() {
  // The move constructor leaves -1 in its source, so each descriptor is closed once, by its last
  // owner.
  if (fd_ >= 0) ::close(fd_);
}

std::expected<std::size_t, ReadError> OpenFile::read(char* out, std::size_t n) const {
  while (true) {
    const ssize_t got = ::read(fd_, out, n);
    if (got >= 0) return static_cast<std::size_t>(got);
    // EINTR means a signal came before any byte was read, so the same call can be repeated without
    // losing data.
    if (errno != EINTR) return failure(ReadError::Kind::Io, errno);
  }
}

std::expected<OpenFile, ReadError> open_regular(const std::filesystem::path& path,
                                                const ReadOptions& options) {
  // O_NONBLOCK keeps the open of a FIFO without a writer from waiting, and O_NOCTTY keeps a
  // terminal from becoming the process's controlling one; both are refused further down.
  int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (options.no_follow) flags |= O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return open_failure(errno, options.no_follow);
  // Nothing owns `fd` until OpenFile takes it, so each failure in between must return through
  // here. `err` is a copy taken before the close, which may change errno.
  auto fail = [fd](ReadError::Kind kind, int err) {
    ::close(fd);
    return failure(kind, err);
  };
  struct stat st {};
  // Asks about the descriptor, not the path, so the checks hold for the file really opened even if
  // the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return fail(ReadError::Kind::Io, errno);
  if (S_ISDIR(st.st_mode)) return fail(ReadError::Kind::NotRegular, EISDIR);
  if (!S_ISREG(st.st_mode)) return fail(ReadError::Kind::NotRegular, EINVAL);
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (size > options.limit && !options.truncate) return fail(ReadError::Kind::TooLarge, EFBIG);
  return OpenFile(fd, size);
}

}  // namespace detail

std::expected<std::string, ReadError> read_file(const std::filesystem::path& path,
                                                const ReadOptions& options) {
  std::string bytes;
  auto done = read_file_into(path, options, bytes);
  if (!done) return std::unexpected(done.error());
  return bytes;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    // `gone` takes the old mapping and unmaps it at the end of this block.
    MappedFile gone(std::move(*this));
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
}

void MappedFile::release_pages() const {
  // The mapping is private and never written: its dropped pages come back from the file.
  if (data_ != nullptr) (void)::madvise(const_cast<char*>(data_), size_, MADV_DONTNEED);
}

std::expected<MappedFile, ReadError> map_file(const std::filesystem::path& path,
                                              const ReadOptions& options) {
  ReadOptions o = options;
  // With `truncate` left on, open_regular would let a longer file through and all of it would be
  // mapped, past the limit.
  o.truncate = false;
  auto file = detail::open_regular(path, o);
  if (!file) return std::unexpected(file.error());
  MappedFile out;
  // mmap refuses a length of zero, so an empty file ends here with a null pointer and size 0.
  if (file->size() == 0) return out;
  if (file->size() > std::numeric_limits<std::size_t>::max())
    return std::unexpected(ReadError{ReadError::Kind::TooLarge, EFBIG});
  const auto size = static_cast<std::size_t>(file->size());
  // A mapping outlives its descriptor, so `file` may close it on return.
  void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file->descriptor(), 0);
  if (at == MAP_FAILED) return std::unexpected(ReadError{ReadError::Kind::Io, errno});
  out.data_ = static_cast<const char*>(at);
  out.size_ = size;
  return out;
}

}  // namespace tavro::base::fileio
