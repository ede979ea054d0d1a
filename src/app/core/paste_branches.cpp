// Pasted SGF text as branches: the SGF reader repairs a tree left open, a branch paste refuses it
// (the text was cut short, and adding what is left would add a different line).
#include "app/core/paste_branches.h"

#include <fmt/format.h>

#include <variant>

#include "app/files/places.h"
#include "sgf/parser.h"

namespace tavro::app::core {

std::string_view BranchError::kind_id() const {
  return kind == Kind::NoGames ? "no-games" : "unterminated";
}

std::string BranchError::to_string() const {
  if (kind == Kind::NoGames) return "no game tree";
  return fmt::format("a value or tree is not closed at byte {}", offset);
}

std::expected<std::vector<game::SgfNode>, BranchError> parse_branches(std::string_view text) {
  auto parsed = sgf::parse(text);
  if (!parsed) {
    if (parsed.error().kind == sgf::SgfErrorKind::NoGames) return std::unexpected(BranchError{});
    auto at = parsed.error().offset;
    return std::unexpected(
        BranchError{BranchError::Kind::Unterminated, at, sgf::line_of_offset(text, at)});
  }
  for (const auto& w : parsed->warnings) {
    if (std::holds_alternative<sgf::UnexpectedEnd>(w.detail)) {
      return std::unexpected(BranchError{BranchError::Kind::Unterminated, w.offset,
                                         sgf::line_of_offset(text, w.offset)});
    }
  }
  // Game-level properties of a record's root are dropped, and an emptied root gives its children.
  auto fragments = files::paste::record_fragments(text);
  if (!fragments) return std::unexpected(BranchError{});
  std::vector<game::SgfNode> out;
  for (auto& tree : *fragments) {
    if (!tree.properties.empty() || tree.children.empty()) {
      out.push_back(std::move(tree));
      continue;
    }
    for (auto& child : tree.children) out.push_back(std::move(child));
  }
  if (out.empty()) return std::unexpected(BranchError{});
  return out;
}

}  // namespace tavro::app::core
