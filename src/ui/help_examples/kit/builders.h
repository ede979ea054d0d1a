#pragma once
// ui/help_examples/kit/builders.h: small builders that turn the manual's compact literals into
// what boards and figures draw: a preview of each board look, points and black stones from
// two-letter coordinates ("a" = 0). The class colours of the settings' colour texts are the board
// style's own (board::class_colours).
//
//   auto looks = kit::board_look_previews(ALL_LOOKS, style, std::nullopt, chosen);
//   auto marks = kit::points({"bc", "hg", "hh"});

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/board/style.h"

namespace tavro::ui::help_examples::kit {

struct LookPreview {
  std::string label;
  board::BoardStyle style;  // the style in use with the look's board, line and label colours
  bool chosen = false;      // the reader's look (never with a board picture set)
};
// One preview per look index (0 kaya .. 5 night), in the order given.
std::vector<LookPreview> board_look_previews(std::span<const std::uint8_t> looks,
                                             const board::BoardStyle& in_use,
                                             const std::optional<std::string>& board_image,
                                             std::uint8_t chosen);
// The look index of a stored name; kaya for an unknown one.
std::uint8_t board_look_index(std::string_view name);

struct PointPair {
  std::uint8_t x = 0, y = 0;
  bool operator==(const PointPair&) const = default;
};
struct StoneAt {
  std::uint16_t point = 0;  // column in the low byte, row in the high byte
  std::uint8_t colour = 0;  // 0 black, 1 white
  bool operator==(const StoneAt&) const = default;
};
// Coordinates shorter than two letters are passed over.
std::vector<PointPair> points(std::initializer_list<std::string_view> coordinates);
std::vector<StoneAt> black_stones(std::initializer_list<std::string_view> coordinates);

}  // namespace tavro::ui::help_examples::kit
