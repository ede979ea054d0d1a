#pragma once
// sgf/parser_error.h: why an SGF text cannot be read at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavro::sgf {

enum class SgfErrorKind : std::uint8_t {
  UnterminatedValue = 0,  // a value's opening bracket is never closed
  NoGames = 1,            // the text holds no game tree
};

[[nodiscard]] std::string_view to_string(SgfErrorKind kind);

struct SgfError {
  SgfErrorKind kind;
  std::size_t offset;  // the bracket for UnterminatedValue; 0 for NoGames

  // "UnterminatedValue at byte 3", for logs.
  [[nodiscard]] std::string to_string() const;
  friend bool operator==(SgfError const&, SgfError const&) = default;
};

}  // namespace tavro::sgf
