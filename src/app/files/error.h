#pragma once
// app/files/error.h: why a stored description (a recovery copy's, a document's source, a sort key
// in the settings) could not be written or read, or a recovery copy could not be written.
//
//   auto meta = files::read_meta(text);
//   if (!meta) log::warn(TARGET, files::to_string(meta.error()));

#include <cstdint>
#include <string>

namespace tavro::app::files {

struct Error {
  enum class Kind : std::uint8_t {
    InvalidPath,  // a path that is not valid UTF-8 cannot be written down
    NotJson,      // the stored text is not JSON at all
    Malformed,    // JSON of the wrong shape: `detail` says where and how
    Io,           // the system refused a read or a write: its words in `detail`
  };
  Kind kind = Kind::Malformed;
  std::string detail;
  friend bool operator==(const Error&, const Error&) = default;
};

inline Error malformed(std::string detail) {
  return Error{Error::Kind::Malformed, std::move(detail)};
}
inline Error io_failure(std::string detail) { return Error{Error::Kind::Io, std::move(detail)}; }

// The untranslated text for the log ("path contains invalid UTF-8 characters", "missing field
// `kind`", the system's words).
std::string to_string(const Error& error);

}  // namespace tavro::app::files
