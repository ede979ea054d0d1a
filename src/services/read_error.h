#pragma once
// services/read_error.h: why a service's reply, the release feed or the game feed's snapshot
// could not be read.
//
//   auto reply = coach::parse_reply(body);
//   if (!reply) log::warn(TARGET, to_string(reply.error()));   // "missing field `advice`"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro::services {

struct ReadError {
  enum class Kind : std::uint8_t {
    NotJson,       // not JSON: the reader's fault and byte offset
    Missing,       // a member the reply needs is absent
    Duplicate,     // a member given twice
    WrongType,     // a value of the wrong JSON type
    OutOfRange,    // a number beyond its member's type
    Unsupported,   // a manifest version this build does not read
    Unresolvable,  // an address that does not resolve against the document's own
  };
  Kind kind = Kind::NotJson;
  // What holds the faulty value, followed by ": " (the feed's address), or empty.
  std::string where;
  std::string detail;  // "missing field `version`"
  friend bool operator==(const ReadError&, const ReadError&) = default;
};

inline ReadError read_error(ReadError::Kind kind, std::string detail) {
  return ReadError{kind, {}, std::move(detail)};
}

// The untranslated English text: where, then the detail.
inline std::string to_string(const ReadError& error) { return error.where + error.detail; }

}  // namespace tavro::services
