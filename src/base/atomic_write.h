#pragma once
// base/atomic_write.h: writing a file whole, so that a reader never sees half of it (a temporary
// sibling flushed and renamed over the target); clearing away the temporaries of writers killed
// while saving; IoError, the failure of a file operation.
//
// Not here: reading files (base/file_read.h).
//
//   auto written = app::write_atomically(path, bytes);   // on failure the target is unchanged
#include <cstddef>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace tavro::base {

// The failure of a file operation: what went wrong, the system's error code where there is one,
// and a text for logs.
struct IoError {
  enum class Kind { NotFound, PermissionDenied, AlreadyExists, WriteZero, Other };
  Kind kind = Kind::Other;
  std::error_code code;  // empty when the failure has no system error
  std::string text;

  static IoError from_errno(int err, std::string_view what);
  std::string message() const { return text; }
};

std::string_view to_string(IoError::Kind kind);

// The temporary sibling used while writing `target`: its file name followed by
// ".<pid>.<counter>.tmp", the name cut short (at a character) when the whole would pass 255
// bytes. Touches no file. Fails when the target has no file name.
std::expected<std::filesystem::path, IoError> temp_path_for(const std::filesystem::path& target);

// The temporaries that writers now gone (killed while saving) left in `folder`: siblings named as
// temp_path_for names them whose process no longer runs, regular files of this user only.
// Returns how many were removed. remove_stale_temporaries_of removes only those of `target`.
std::size_t remove_stale_temporaries(const std::filesystem::path& folder);
std::size_t remove_stale_temporaries_of(const std::filesystem::path& target);

// Writes `bytes` as the whole new content of `target`, so that a reader sees either the old content
// or the complete new content. The temporary sibling is created exclusively (never following a
// link), flushed to storage, and renamed over the target; the folder is flushed afterwards. A
// target that existed keeps its permission bits. On failure the target is unchanged.
std::expected<void, IoError> write_atomically(const std::filesystem::path& target,
                                              std::string_view bytes);
inline std::expected<void, IoError> write_atomically(const std::filesystem::path& target,
                                                     std::span<const unsigned char> bytes) {
  return write_atomically(
      target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace tavro::base
