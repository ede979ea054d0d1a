/*
 * Turns look numbers into board previews and two-letter coordinates into points or stones. An
 * unknown look name or number falls back to entry 0. A coordinate that cannot be parsed is
 * dropped, so a result can be shorter than its input.
 */
#include "ui/help_examples/kit/builders.h"

#include <array>

#include "i18n/localizer.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::kit {

namespace {
// The order must match toolkit::BoardTheme, because board_look_previews casts an index into this
// table to that enum for the label.
constexpr std::array<std::string_view, 6> LOOK_NAMES{"kaya",  "light_wood", "walnut",
                                                     "slate", "paper",      "night"};

std::optional<PointPair> pair_of(std::string_view c) {
  if (c.size() < 2 || c[0] < 'a' || c[1] < 'a') return std::nullopt;
  // Letters count from 'a', so "pd" gives 15 and 3.
  return PointPair{static_cast<std::uint8_t>(c[0] - 'a'), static_cast<std::uint8_t>(c[1] - 'a')};
}
}  // namespace

std::uint8_t board_look_index(std::string_view name) {
  for (std::size_t i = 0; i < LOOK_NAMES.size(); ++i) {
    if (LOOK_NAMES[i] == name) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

std::vector<LookPreview> board_look_previews(std::span<const std::uint8_t> looks,
                                             const board::BoardStyle& in_use,
                                             const std::optional<std::string>& board_image,
                                             std::uint8_t chosen) {
  std::vector<LookPreview> out;
  out.reserve(looks.size());
  for (std::uint8_t look : looks) {
    const std::uint8_t i = look < LOOK_NAMES.size() ? look : 0;
    const board::BoardStyle own = board::style_from_names(LOOK_NAMES[i], "worn", "ring", {});
    LookPreview p;
    // Stones and the rest stay as in use; only the fields set below come from the look.
    p.style = in_use;
    p.style.board = own.board;
    p.style.line = own.line;
    p.style.star_point = own.line;
    p.style.coordinate = own.coordinate;
    p.label = i18n::tr(toolkit::label_message(static_cast<toolkit::BoardTheme>(i)));
    // Compares the look after the fallback, so 9 matches a chosen 0; with a board image none is
    // marked.
    p.chosen = !board_image && i == chosen;
    out.push_back(std::move(p));
  }
  return out;
}

std::vector<PointPair> points(std::initializer_list<std::string_view> coordinates) {
  std::vector<PointPair> out;
  for (std::string_view c : coordinates) {
    if (auto p = pair_of(c)) out.push_back(*p);
  }
  return out;
}

std::vector<StoneAt> black_stones(std::initializer_list<std::string_view> coordinates) {
  std::vector<StoneAt> out;
  for (std::string_view c : coordinates) {
    // y goes in the high byte and x in the low: x 15, y 3 gives 3 * 256 + 15 = 783.
    if (auto p = pair_of(c)) out.push_back({static_cast<std::uint16_t>(p->y << 8 | p->x), 0});
  }
  return out;
}

}  // namespace tavro::ui::help_examples::kit
