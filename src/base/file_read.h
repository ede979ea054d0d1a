#pragma once

#include <cerrno>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavro::fileio {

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

// Reads the whole of a regular file. The open never blocks (a FIFO or device is refused, not
// waited on), the size is checked before reading and again while reading (the file may grow), and
// interrupted reads are retried. Files whose size the system reports as 0 (such as those in /proc)
// are read to their end all the same, within the limit.
std::expected<std::string, ReadError> read_file(const std::filesystem::path& path,
                                                const ReadOptions& options);
inline std::expected<std::string, ReadError> read_file(const std::filesystem::path& path,
                                                       std::uint64_t limit) {
  return read_file(path, ReadOptions{.limit = limit});
}

std::string_view to_string(ReadError::Kind kind);

}  // namespace tavro::fileio
