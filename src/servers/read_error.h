#pragma once
// servers/read_error.h: why a record, a reply or one of the cache's documents could not be read.
//
//   auto sources = servers::read_sources(text);
//   if (!sources) log::warn(TARGET, "sources unreadable", {{"error", to_string(sources.error())}});

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro::servers {

struct ReadError {
  enum class Kind : std::uint8_t {
    Syntax,       // not JSON: the syntax, invalid UTF-8, text after the value, a number overflowing
    TooDeep,      // nesting deeper than the readers allow
    Duplicate,    // a member given twice in one object
    Missing,      // a member the record needs is absent
    WrongType,    // a value of the wrong JSON type
    OutOfRange,   // an integer beyond its member's width
    WrongLength,  // a record in array form with too few or too many values
    UnknownValue,  // a value outside the known set (an unknown server)
    TooLarge,      // more text than the packed form can hold
  };
  Kind kind = Kind::Syntax;
  // The records that hold the faulty one, outermost first, each followed by ": " ("element 3: ").
  std::string where;
  // The problem itself ("missing field `name`").
  std::string detail;
  friend bool operator==(const ReadError&, const ReadError&) = default;
};

inline ReadError read_error(ReadError::Kind kind, std::string detail) {
  return ReadError{kind, {}, std::move(detail)};
}

// The error seen from the record that holds it: `holder` ("black", "element 3") goes in front.
inline ReadError inside(std::string_view holder, ReadError error) {
  error.where.insert(0, std::string(holder) + ": ");
  return error;
}

// The untranslated English text for the log and the error's message: where, then the detail
// ("element 0: player: missing field `name`").
inline std::string to_string(const ReadError& error) { return error.where + error.detail; }

}  // namespace tavro::servers
