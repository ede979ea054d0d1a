/*
 * Turns the theme settings into the record of colours and choices the board is drawn with. Names
 * select a table row or a branch, and one that matches nothing lands on a default, so building a
 * style has no error path. The class colours are parsed entry by entry. Ownership and policy
 * colours are not touched here and keep the defaults of BoardStyle.
 */
#include "ui/board/style.h"

#include <array>

#include "app/analysis/saturate.h"
#include "settings/settings.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::board {

namespace {

// The rows of LOOKS are picked by the theme's enum value with no bounds check, so their order and
// number must follow toolkit::BoardTheme.
struct Look {
  std::uint32_t board, line, coordinate;
};
// Indexed by gui::BoardTheme.
constexpr std::array<Look, 6> LOOKS{{
    {0xdcb35c, 0x3c2a18, 0x503c24},  // kaya
    {0xecce96, 0x543e24, 0x604a2e},  // light_wood
    {0x8c603a, 0x261a10, 0xecd8bc},  // walnut
    {0x707c84, 0x22282e, 0xe2e8ec},  // slate
    {0xf7f5ee, 0x464646, 0x646464},  // paper
    {0x2e323a, 0x848c96, 0xaab2be},  // night
}};

// Static storage keeps the span from default_class_colours valid for the whole run.
constexpr std::array<toolkit::Color, 6> DEFAULT_CLASSES{
    toolkit::hex(0xd82d2d), toolkit::hex(0xe88c28), toolkit::hex(0xe2c828),
    toolkit::hex(0xa0d56c), toolkit::hex(0x46aa50), toolkit::hex(0x1c968c)};

std::uint8_t channel(double v) { return app::analysis::saturating_round<std::uint8_t>(v); }

}  // namespace

toolkit::Color BoardStyle::class_colour(std::size_t index) const {
  // A default-constructed style has an empty list; leaving here keeps size() - 1 below from
  // wrapping round. With six colours, index 9 gives the one at 5.
  if (class_colours.empty()) return DEFAULT_CLASSES[std::min(index, DEFAULT_CLASSES.size() - 1)];
  return class_colours[std::min(index, class_colours.size() - 1)];
}

std::span<const toolkit::Color> default_class_colours() { return DEFAULT_CLASSES; }

toolkit::Color times(toolkit::Color c, double k) {
  if (std::isnan(k)) k = 0;
  // Alpha is scaled too, so a premultiplied colour stays premultiplied: 200 becomes 80 at k = 0.4
  // and stops at 255 at k = 2.
  return {channel(c.r * k), channel(c.g * k), channel(c.b * k), channel(c.a * k)};
}

std::vector<toolkit::Color> class_colours(std::span<const std::string> entries) {
  if (entries.empty()) return {DEFAULT_CLASSES.begin(), DEFAULT_CLASSES.end()};
  std::vector<toolkit::Color> out;
  out.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (auto c = settings::parse_hex_color(entries[i])) {
      out.push_back(toolkit::premultiply(c->r, c->g, c->b, c->a));
    } else {
      // A bad entry still fills its slot, because position decides the class: an unreadable second
      // entry becomes 0xe88c28 and the third stays third.
      out.push_back(i < DEFAULT_CLASSES.size() ? DEFAULT_CLASSES[i] : toolkit::hex(0xa0a0a0));
    }
  }
  return out;
}

BoardStyle style_from_names(std::string_view board_look, std::string_view stones,
                            std::string_view last_move,
                            std::span<const std::string> class_entries) {
  BoardStyle s;
  const auto theme = toolkit::board_theme_from_name(board_look).value_or(toolkit::BoardTheme::Kaya);
  const Look& look = LOOKS[static_cast<std::size_t>(theme)];
  s.board = toolkit::hex(look.board);
  s.line = toolkit::hex(look.line);
  s.star_point = s.line;
  s.coordinate = toolkit::hex(look.coordinate);
  if (stones == "flat") {
    s.black_stone = toolkit::hex(0x181818);
    s.white_stone = toolkit::hex(0xf4f4f4);
    s.stone_edge = toolkit::hex(0x0a0a0a);
    s.rendering = StoneRendering::Flat;
  } else if (stones == "night") {
    // Shares the Flat rendering, and with it the 0.48 cell radius.
    s.black_stone = toolkit::hex(0x111113);
    s.white_stone = toolkit::hex(0x898985);
    s.stone_edge = toolkit::hex(0x0b0b0b);
    s.rendering = StoneRendering::Flat;
  } else if (stones == "glossy") {
    s.black_stone = toolkit::hex(0x141417);
    s.white_stone = toolkit::hex(0xedebe2);
    s.stone_edge = toolkit::hex(0x0c0c0c);
    s.rendering = StoneRendering::Glossy;
  } else {
    s.black_stone = toolkit::hex(0x1e1e20);
    s.white_stone = toolkit::hex(0xeceae4);
    s.stone_edge = toolkit::hex(0x0c0c0c);
    s.rendering = StoneRendering::Worn;
  }
  if (last_move == "corner_flag") {
    s.last_move = LastMoveMark::CornerFlag;
  } else if (last_move == "number") {
    s.last_move = LastMoveMark::Number;
  } else if (last_move == "none") {
    s.last_move = LastMoveMark::None;
  } else {
    s.last_move = LastMoveMark::Ring;
  }
  s.class_colours = class_colours(class_entries);
  return s;
}

BoardStyle theme_from_settings(const settings::DisplaySection& display,
                               const settings::AnalysisSection& analysis) {
  return style_from_names(display.board_theme, display.stone_theme, display.last_move_mark,
                          analysis.class_colors);
}

}  // namespace tavro::ui::board
