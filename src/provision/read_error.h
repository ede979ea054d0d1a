#pragma once
// provision/read_error.h: why a catalogue, a launch record, a component's description or a key
// could not be read. The texts of `to_string` serve logs and the catalogue errors' messages.
//
//   auto record = provision::InstalledEngine::parse(bytes);
//   if (!record) log::warn(TARGET, to_string(record.error()));   // "missing field `id`"

#include <cstdint>
#include <string>

namespace tavro::provision {

struct ReadError {
  enum class Kind : std::uint8_t {
    NotJson,      // the text is not JSON: the reader's fault and byte offset in `detail`
    Missing,      // a member the record needs is absent
    Duplicate,    // a member given twice
    WrongType,    // a value of the wrong JSON type (or null where a value is needed)
    OutOfRange,   // a number beyond its member's type
    WrongLength,  // a record in array form with too few or too many values
    NotUtf8,      // a path that cannot be written down as UTF-8
    BadEncoding,  // hexadecimal or Base64 text that does not decode
    NotAKey,      // 32 bytes that are no Ed25519 public key
  };
  Kind kind = Kind::NotJson;
  std::string detail;  // the English text: "missing field `url`", "invalid padding at offset 8"
  friend bool operator==(const ReadError&, const ReadError&) = default;
};

inline ReadError read_error(ReadError::Kind kind, std::string detail) {
  return ReadError{kind, std::move(detail)};
}

inline const std::string& to_string(const ReadError& error) { return error.detail; }

}  // namespace tavro::provision
