#pragma once
// game/node.h: the keys and nodes of a game tree.
// A node keeps the SGF properties it was read with, in record order and as raw text, plus
// values derived from them (move, move number, setup lists, PL) that the game recomputes after
// every edit; nobody else writes the derived fields. The lists keep their first element inside
// the node (game/small_list.h): most nodes have one child and no setup, so a node read from a
// record takes no memory beyond its slot.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/drawing.h"
#include "game/markup.h"
#include "game/point.h"
#include "game/property.h"
#include "game/small_list.h"

namespace tavro::game {

// A node of one game: slot index and slot version (never 0). Meaningful only in the game that
// issued it.
struct NodeKey {
  std::uint32_t index = 0;
  std::uint32_t version = 0;
  friend constexpr bool operator==(const NodeKey&, const NodeKey&) = default;
};

struct Node {
  PropertyList properties;
  SmallList<NodeKey> children;  // the first child continues the main line

  // Derived from the properties; the parent sits among them, where the fields pack without gaps.
  SmallList<Point> setup_black;  // AB
  SmallList<Point> setup_white;  // AW
  SmallList<Point> setup_empty;  // AE
  std::uint32_t move_number = 0;
  std::optional<NodeKey> parent;  // none at the root and at the top of a detached branch
  std::optional<Move> move;       // B (or else W) as a playable point or a pass; none otherwise
  std::optional<Color> player;    // PL

  // Property access.
  const ValueList* get(std::string_view id) const { return props::get(properties, id); }
  bool has(std::string_view id) const { return props::has(properties, id); }
  std::optional<std::string_view> first_value(std::string_view id) const {
    return props::first_value(properties, id);
  }

  // Root readers.
  std::pair<std::uint8_t, std::uint8_t> board_size() const { return props::board_size(properties); }
  bool has_valid_komi() const { return props::has_valid_komi(properties); }
  std::optional<std::uint32_t> handicap() const { return props::handicap(properties); }

  // Markup and texts.
  Markup markup() const { return props::markup(properties); }
  std::optional<std::string> name() const { return props::name(properties); }
  std::optional<std::string> comment() const { return props::comment(properties); }
  std::optional<std::uint32_t> moves_left() const { return props::moves_left(properties, move); }
  SetupLists read_setup(std::uint8_t width, std::uint8_t height) const {
    return props::read_setup(properties, width, height);
  }
  std::vector<Drawing> drawings() const { return props::drawings(properties); }
};

}  // namespace tavro::game

template <>
struct std::hash<tavro::game::NodeKey> {
  std::size_t operator()(const tavro::game::NodeKey& k) const noexcept {
    return (static_cast<std::size_t>(k.version) << 32) ^ k.index;
  }
};
