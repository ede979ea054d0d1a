/*
 * Draws two figures that compare display choices on one small position: a row of four cards for
 * stone themes and a grid of four for last-move marks. Each draw takes the end of the stored
 * game's main line, copies the reader's board style for each card, changes only what that card
 * shows and runs the board painters on it. The card index ties it together: it selects the look or
 * mark, the label and the outlined choice, so those orders must agree. Painting a card leaves its
 * clip pushed, and the figure pops it.
 */
#include "ui/help_examples/kit/looks.h"

#include <algorithm>

#include "base/log.h"
#include "help/figures.h"
#include "ui/board/paint.h"
#include "ui/help_examples/kit/games.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::kit {

// Indexed by the numbers stone_choice returns, so a row cannot move unless that function and the
// label order move with it. The first and last rows share flat rendering and differ only in their
// colours.
const std::array<StoneLook, 4> STONE_LOOKS{{
    {toolkit::hex(0x181818), toolkit::hex(0xF4F4F4), toolkit::hex(0x0A0A0A),
     board::StoneRendering::Flat},
    {toolkit::hex(0x1E1E20), toolkit::hex(0xECEAE4), toolkit::hex(0x0C0C0C),
     board::StoneRendering::Worn},
    {toolkit::hex(0x141417), toolkit::hex(0xEDEBE2), toolkit::hex(0x0C0C0C),
     board::StoneRendering::Glossy},
    {toolkit::hex(0x111113), toolkit::hex(0x898985), toolkit::hex(0x0B0B0B),
     board::StoneRendering::Flat},
}};

std::uint8_t stone_choice(std::string_view name) {
  if (name == "flat") return 0;
  if (name == "glossy") return 2;
  if (name == "night") return 3;
  return 1;
}

// These numbers are compared with the same index that last_move_board casts to
// board::LastMoveMark, so they have to follow that enum's values.
std::uint8_t last_move_choice(std::string_view name) {
  if (name == "corner_flag") return 1;
  if (name == "number") return 2;
  if (name == "none") return 3;
  return 0;
}

namespace {

// `game` refers into the LooksState kept in the example states, so a Position is for use within
// one draw; `board` shares ownership of the position itself.
struct Position {
  const game::Game& game;
  game::NodeKey node;
  std::shared_ptr<const game::Board> board;
};

Position position_of(Region& region, ExampleStates& states) {
  auto [sample, state] = state_for<LooksState>(states, region.key("stones"));
  if (!state.game) state.game = figure_game(STONES_GAME);
  const std::vector<game::NodeKey> line = state.game->main_line();
  if (line.empty()) TAVRO_FATAL("a game has a root");
  return {*state.game, line.back(), state.game->board_at(line.back())};
}

// The frame of both figures; the inner rectangle, clipped until the panel ends.
struct Frame {
  FigurePanel panel;
  Frame(Region& region) : panel(region, LOOKS_HEIGHT * region.zoom) {}
};

// A board whose vertex `centre` lies at the middle of the area, `c` apart.
game::BoardGeometry geometry_at(const toolkit::Rect& area, float c, float cx, float cy,
                                std::uint8_t size) {
  game::BoardGeometry g;
  g.cell = c;
  g.columns = size;
  g.rows = size;
  const float mx = (area.min.x + area.max.x) / 2, my = (area.min.y + area.max.y) / 2;
  // The centre may be fractional: with c = 21 and cx = 2.5 the origin lies 52.5 left of the area's
  // middle, which puts that middle halfway between columns 2 and 3.
  g.origin = {mx - c * cx, my - c * cy};
  // The bounds reach half a cell beyond the outer lines: 9 columns of 21 span 189, from origin -
  // 10.5 to origin + 178.5.
  g.min_x = g.origin.x - 0.5F * c;
  g.min_y = g.origin.y - 0.5F * c;
  g.max_x = g.origin.x + (static_cast<float>(size) - 0.5F) * c;
  g.max_y = g.origin.y + (static_cast<float>(size) - 0.5F) * c;
  return g;
}

// Returns with its clip still pushed, so that the caller can add a mark cut to the same card; each
// call needs one pop_clip after it. The painters run from the bottom layer up, the stones last
// because they cover the grid.
void paint_card(toolkit::Painter& painter, const toolkit::Rect& clip, const toolkit::Rect& area,
                const game::BoardGeometry& g, const board::BoardStyle& style,
                const game::Board& position) {
  // The card cut to the region's visible part. Where the two do not meet, the far corner is raised
  // to the near one, which gives an empty rectangle rather than an inverted one.
  painter.push_clip(
      {{std::max(area.min.x, clip.min.x), std::max(area.min.y, clip.min.y)},
       {std::max(std::min(area.max.x, clip.max.x), std::max(area.min.x, clip.min.x)),
        std::max(std::min(area.max.y, clip.max.y), std::max(area.min.y, clip.min.y))}});
  // Small cells go without the board's body and the stones' detail. At zoom 0.5 the stones figure
  // is 85 high, its cards 41, and a cell at most 41 / 6 = 6.8.
  const bool detailed = g.cell >= 8;
  if (detailed) board::paint_board_body(painter, g);
  board::paint_background(painter, g, style, board::ColourFill{1.0F});
  board::paint_grid(painter, g, style);
  board::paint_star_points(painter, g, style);
  board::paint_stones(painter, g, style, position, detailed);
}

void label(Region& region, std::string_view text, float cx, float y) {
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::Vec2 size = region.ui.measure_text(toolkit::FontRole::Small, text, 12);
  region.painter.text({cx - size.x / 2, y - size.y / 2}, toolkit::FontRole::Small, 12, text,
                      colours.text);
}

toolkit::Rect grown(const toolkit::Rect& r, float by) {
  return {{r.min.x - by, r.min.y - by}, {r.max.x + by, r.max.y + by}};
}

}  // namespace

void stones_board(Region& region, const FigureContext& context, ExampleStates& states) {
  const Position at = position_of(region, states);
  const Frame frame(region);
  const toolkit::Rect in = frame.panel.inner();
  const toolkit::Color accent = toolkit::theme_chrome(region.ui).accent;
  const std::uint8_t chosen = stone_choice(context.settings.display.stone_theme);
  static constexpr std::array<std::uint8_t, 4> ALL{0, 1, 2, 3};
  const std::vector<std::string> names = tavro::help::stone_theme_labels(ALL);
  const float w = in.width() / 4;
  for (std::uint8_t t = 0; t < 4; ++t) {
    const float cx0 = in.min.x + static_cast<float>(t) * w, cx1 = cx0 + w;
    const toolkit::Rect area{{cx0 + 8, in.min.y + 4}, {cx1 - 8, in.max.y - 24}};
    // At zoom 1 a card is 170 - 16 - 28 = 126 high, so a cell is at most 21, which a card 84 wide
    // also gives. Columns 1 to 4 and rows 1 to 6 then just fit around the centre (2.5, 3.5). A
    // card without room gets 0 and no board, but keeps its label.
    const float c = std::max(0.0F, std::min(area.width() / 4, area.height() / 6));
    board::BoardStyle style = context.theme;
    style.black_stone = STONE_LOOKS[t].black;
    style.white_stone = STONE_LOOKS[t].white;
    style.stone_edge = STONE_LOOKS[t].rim;
    style.rendering = STONE_LOOKS[t].rendering;
    if (c > 0) {
      paint_card(region.painter, region.clip, area,
                 geometry_at(area, c, 2.5F, 3.5F, at.game.width()), style, *at.board);
      region.painter.pop_clip();
    }
    if (t == chosen) region.painter.rect_stroke(grown(area, 3), 4, 2, accent);
    label(region, names[t], (cx0 + cx1) / 2, in.max.y - 11);
  }
}

void last_move_board(Region& region, const FigureContext& context, ExampleStates& states) {
  const Position at = position_of(region, states);
  const game::Node& node = at.game.node(at.node);
  // Tested before the frame is made: after a pass, or at a node without a move, there is no stone
  // to mark and the figure takes no space.
  if (!node.move || !node.move->point) return;
  const game::Point last = *node.move->point;
  const Frame frame(region);
  const toolkit::Rect in = frame.panel.inner();
  const toolkit::Color accent = toolkit::theme_chrome(region.ui).accent;
  const std::uint8_t chosen = last_move_choice(context.settings.display.last_move_mark);
  static constexpr std::array<std::uint8_t, 4> ALL{0, 1, 2, 3};
  const std::vector<std::string> names = tavro::help::last_move_mark_labels(ALL);
  const float w = in.width() / 3, h = in.height() / 2;
  const board::NumberInfo info{true, node.move_number, false};
  for (std::uint8_t t = 0; t < 4; ++t) {
    // Three cards to a row, so card 3 starts the second one: 3 % 3 = 0 and 3 / 3 = 1.
    const float cx0 = in.min.x + static_cast<float>(t % 3) * w, cy0 = in.min.y + (t / 3) * h;
    const float cx1 = cx0 + w, cy1 = cy0 + h;
    const toolkit::Rect area{{cx0 + 8, cy0 + 4}, {cx1 - 8, cy1 - 24}};
    // Two rows leave a card 49 high at zoom 1, so a cell is at most 12.25. Where the width sets
    // the cell, the card shows two cells either side of column 1.5, so its left side falls on the
    // board's edge at -0.5.
    const float c = std::max(0.0F, std::min(area.width() / 4, area.height() / 4));
    board::BoardStyle style = context.theme;
    style.last_move = static_cast<board::LastMoveMark>(t);
    if (c > 0) {
      const game::BoardGeometry g = geometry_at(area, c, 1.5F, 4.5F, at.game.width());
      paint_card(region.painter, region.clip, area, g, style, *at.board);
      // After the stones, so that the mark lies on top of them, and before pop_clip, so that the
      // card still cuts it.
      board::paint_last_move_mark(region.painter, g, style, *at.board, last.x, last.y, info);
      region.painter.pop_clip();
    }
    if (t == chosen) region.painter.rect_stroke(grown(area, 3), 4, 2, accent);
    label(region, names[t], (cx0 + cx1) / 2, cy1 - 11);
  }
}

}  // namespace tavro::ui::help_examples::kit
