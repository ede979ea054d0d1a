#pragma once
// base/file_read.h: reading regular files safely, whole into a string or a reused buffer or mapped
// into memory: never blocking on a FIFO or device, within a size limit checked before and while
// reading, a symbolic link refused on request. Failures are typed and keep their errno.
//
// Not here: writing files (base/atomic_write.h). Tests read their files with tests/support/files.h.
//
//   auto bytes = fileio::read_file(path, 1 << 20);   // TooLarge past 1 MiB
#include <cerrno>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavro::base::fileio {

// Why a file could not be read. `err` is always an errno value, so callers that report system
// errors can keep doing so: ENOENT (or ENOTDIR) for NotFound; EISDIR for a folder, ELOOP for a link
// refused by `no_follow` and EINVAL for anything else that is not a regular file; EFBIG for
// TooLarge; the failing call's errno for Io.
struct ReadError {
  enum class Kind { NotFound, NotRegular, TooLarge, Io };
  Kind kind = Kind::Io;
  int err = 0;

  bool is_directory() const { return kind == Kind::NotRegular && err == EISDIR; }
  // strerror text of `err`.
  std::string message() const;
};

struct ReadOptions {
  // The most bytes the file may hold; a file of exactly `limit` bytes is read.
  std::uint64_t limit = 0;
  // What a longer file gives: TooLarge, or (with `truncate`) its first `limit` bytes.
  bool truncate = false;
  // Refuse a symbolic link as the last component (it counts as not a regular file).
  bool no_follow = false;
};

namespace detail {
// The open file of `read_file_into`, closed on destruction.
class OpenFile {
 public:
  explicit OpenFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  OpenFile(OpenFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile& operator=(OpenFile&&) = delete;
  ~OpenFile();
  std::uint64_t size() const { return size_; }
  int descriptor() const { return fd_; }
  // Up to `n` bytes into `out`; 0 at the end of the file. Interrupted reads are retried.
  std::expected<std::size_t, ReadError> read(char* out, std::size_t n) const;

 private:
  int fd_;
  std::uint64_t size_;
};
std::expected<OpenFile, ReadError> open_regular(const std::filesystem::path& path,
                                                const ReadOptions& options);
}  // namespace detail

// Reads the whole of a regular file into `bytes` (anything with data(), size() and resize(), such
// as a std::string whose buffer is to be reused). The open never blocks (a FIFO or device is
// refused, not waited on), the size is checked before reading and again while reading (the file may
// grow), and interrupted reads are retried. Files whose size the system reports as 0 (such as those
// in /proc) are read to their end all the same, within the limit. On failure `bytes` holds nothing
// of use.
template <class Bytes>
std::expected<void, ReadError> read_file_into(const std::filesystem::path& path,
                                              const ReadOptions& options, Bytes& bytes) {
  auto file = detail::open_regular(path, options);
  if (!file) return std::unexpected(file.error());
  const std::uint64_t limit = options.limit;
  // One byte past the limit tells a file that grew over it from one that ends there.
  const std::uint64_t cap = limit == UINT64_MAX ? limit : limit + 1;
  const std::uint64_t size = file->size();
  bytes.resize(static_cast<std::size_t>(size < cap ? size + 1 : cap));
  std::size_t got = 0;
  while (true) {
    if (got == bytes.size()) {
      if (got >= cap) break;
      const auto grown = static_cast<std::uint64_t>(bytes.size()) * 2 + 4096;
      bytes.resize(static_cast<std::size_t>(grown < cap ? grown : cap));
    }
    auto n = file->read(bytes.data() + got, bytes.size() - got);
    if (!n) return std::unexpected(n.error());
    if (*n == 0) break;
    got += *n;
  }
  if (got > limit) {
    if (!options.truncate) return std::unexpected(ReadError{ReadError::Kind::TooLarge, EFBIG});
    got = static_cast<std::size_t>(limit);
  }
  bytes.resize(got);
  return {};
}

// The same, into a new string.
std::expected<std::string, ReadError> read_file(const std::filesystem::path& path,
                                                const ReadOptions& options);
inline std::expected<std::string, ReadError> read_file(const std::filesystem::path& path,
                                                       std::uint64_t limit) {
  return read_file(path, ReadOptions{.limit = limit});
}

// A regular file mapped read-only into memory, opened as read_file opens it (never blocking, the
// size checked against the limit). Its pages are the system's file cache: they are read when first
// touched, and `release_pages` hands back those read so far without changing what the bytes are
// (they are read again on the next touch). A file must not be cut shorter while it is mapped;
// files replaced by renaming, as installers do, are safe.
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  [[nodiscard]] const char* data() const { return data_; }
  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] std::string_view view() const { return {data_, size_}; }
  void release_pages() const;

 private:
  friend std::expected<MappedFile, ReadError> map_file(const std::filesystem::path& path,
                                                       const ReadOptions& options);
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// The whole regular file mapped; an empty file gives an empty mapping. `truncate` is not honoured
// (a longer file is TooLarge).
std::expected<MappedFile, ReadError> map_file(const std::filesystem::path& path,
                                              const ReadOptions& options);

std::string_view to_string(ReadError::Kind kind);

}  // namespace tavro::base::fileio
