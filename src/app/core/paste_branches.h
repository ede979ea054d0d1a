#pragma once
// app/core/paste_branches.h: a pasted SGF text read as branches to add under the current node.
//
//   auto branches = app::parse_branches("(;B[dd];W[pp])");   // one branch of two moves
//   if (!branches) notice(branches.error().kind_id(), branches.error().line);
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "game/property.h"

namespace tavro::app::core {

struct BranchError {
  enum class Kind : std::uint8_t { NoGames, Unterminated };
  Kind kind = Kind::NoGames;
  std::size_t offset = 0;  // where reading stopped (Unterminated)
  std::size_t line = 0;    // 1 + the line feeds before `offset` (Unterminated); 0 for NoGames

  // "no-games" or "unterminated", the notice's `kind`.
  [[nodiscard]] std::string_view kind_id() const;
  // "no game tree" / "a value or tree is not closed at byte 12", for logs.
  [[nodiscard]] std::string to_string() const;
  bool operator==(const BranchError&) const = default;
};

// Every game tree of the text, in order, as a branch (a record's game-level root properties are
// dropped, and a root left empty gives its children instead). Fails when the text holds no game
// tree, or when a value or a tree is left unclosed.
std::expected<std::vector<game::SgfNode>, BranchError> parse_branches(std::string_view text);

}  // namespace tavro::app::core
