// The Moves list, drawn with the toolkit.
#include "ui/panels/moves/moves.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "ui/review_panels/shape_help.h"
#include "ui/toolkit/access.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::moves {

namespace {
constexpr toolkit::Color AMBER = toolkit::rgb(214, 150, 40);
constexpr toolkit::Color MATCH = toolkit::rgb(130, 95, 175);
constexpr toolkit::Color NEXT_FRAME = toolkit::rgb(170, 90, 255);
constexpr toolkit::Color HOVER_FILL = toolkit::rgb(0x44, 0x44, 0x44);
const char* const DASH = "\u2014";

// Scales alpha along with the colour channels, so a fill fades as a whole, as premultiplied
// colours need. Adding 0.5 before the floor rounds to nearest: 214 at 0.35 is 74.9 and becomes 75.
// The clamp keeps the value within a byte before the cast.
toolkit::Color times(toolkit::Color c, float k) {
  auto ch = [&](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(std::floor(v * k + 0.5F), 0.0F, 255.0F));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
toolkit::PackedColor im(toolkit::Color c) { return toolkit::to_imgui(c); }

// What the helpers share during one call of moves_panel_ui. It holds references to that call's
// input and output, so it must not outlive the call. Layout figures are in points and are
// multiplied by `z` to get screen pixels. `heading` may be null, and then the current font stays
// in use.
struct Context {
  toolkit::Context& ui;
  const MovesInput& in;
  MovesOutput& out;
  float z = 1;
  toolkit::PackedColor text, strong, weak;
  toolkit::Color faint;
  toolkit::Color accent;
  toolkit::Font* heading = nullptr;
};

// Draws a stone of 5.5 points radius around `c`, a screen position. The outline contrasts with the
// fill, so that a black stone still shows on a dark row and a white one on a light fill.
void stone(toolkit::DrawList list, toolkit::Vec2 c, game::Color colour, float z) {
  const bool white = colour == game::Color::White;
  list.add_circle_filled(c, 5.5F * z,
                         white ? toolkit::packed_color(0xEC, 0xEC, 0xEC, 255)
                               : toolkit::packed_color(0x12, 0x12, 0x12, 255),
                         16);
  list.add_circle(c, 5.5F * z,
                  white ? toolkit::packed_color(0x14, 0x14, 0x14, 255)
                        : toolkit::packed_color(0x78, 0x78, 0x78, 255),
                  16, z);
}

// Centres the text vertically on `cy`. `x` is its left edge, or its right edge when `right` is
// set. The size is measured in the font in force at the call.
void text_at(toolkit::DrawList list, float x, float cy, toolkit::PackedColor colour,
             const std::string& t, bool right = false) {
  const toolkit::Vec2 s = toolkit::calc_text_size(t.c_str());
  list.add_text({right ? x - s.x : x, cy - s.y * 0.5F}, colour, t.c_str());
}

// One cell of an entry (or of the heading) for screen readers: its text and its span in points
// from the entry's left edge.
struct AccessCell {
  std::string text;
  float left = 0, right = 0;
};

// The cells a screen reader reads of an entry, or of the heading when there is no row: the number,
// the player, the point, the change, the visit share and, when shown, the engine's choice.
std::vector<AccessCell> row_cells(const MovesLayout& l, const MoveRow* row) {
  const auto or_dash = [](const std::optional<std::string>& s) { return s.value_or(DASH); };
  std::vector<AccessCell> cells;
  cells.reserve(6);
  if (row == nullptr) {
    cells.push_back({i18n::tr("board-details-column-number"), 0, l.number_end});
    cells.push_back({i18n::tr("board-details-column-player"), l.stone_x, l.stone_x + 16});
    cells.push_back({i18n::tr("board-position-move-name"), l.point_x, l.point_x + l.move_width});
  } else {
    // A move without a number still gets an empty cell. Dropping it would shift the column index
    // of each cell after it away from its heading.
    cells.push_back({row->number ? std::to_string(*row->number) : std::string(), 0, l.number_end});
    const char* player = row->color == game::Color::White ? "white" : "black";
    cells.push_back(
        {i18n::tr("board-details-player", {{"player", player}}), l.stone_x, l.stone_x + 16});
    cells.push_back({row->point_text, l.point_x, l.point_x + l.move_width});
  }
  // The visits cell runs up to the 10-point gap before the engine's choice, or to the cell's edge
  // when that column is hidden.
  const float visits_end = l.show_best ? l.best_x - 10 : l.cell_width;
  if (row == nullptr) {
    cells.push_back({i18n::tr("board-position-column-loss"), l.change_x, l.visits_x - 10});
    cells.push_back({i18n::tr("board-position-column-visits"), l.visits_x, visits_end});
    if (l.show_best)
      cells.push_back({i18n::tr("board-position-column-best"), l.best_x, l.best_x + l.move_width});
  } else {
    // A change text alone is not enough: until the change is known the reader hears a dash, by the
    // same test paint_row_cells uses for the screen.
    const std::string change =
        row->change_text && row->change_known ? *row->change_text : std::string(DASH);
    cells.push_back({change, l.change_x, l.visits_x - 10});
    cells.push_back({or_dash(row->visits_text), l.visits_x, visits_end});
    if (l.show_best) cells.push_back({or_dash(row->best_text), l.best_x, l.best_x + l.move_width});
  }
  return cells;
}

// Hands the cells to screen readers under the row node `row_id`: column headers for the heading,
// plain cells for an entry. `first_column` numbers the cells of the right half on from the left
// half's. Only while a reader listens.
void accessible_cells(Context& c, toolkit::Id row_id, std::uint32_t row_index,
                      std::uint32_t first_column, const std::vector<AccessCell>& cells,
                      toolkit::Vec2 at, float height, bool header) {
  toolkit::AccessTree& access = c.ui.access();
  access.push_parent(row_id);
  std::uint32_t column = first_column;
  for (const auto& cell : cells) {
    // The id comes from the row and the column number, so the two halves of the heading, which
    // share one row node, get distinct cells: with five columns the left half takes 0 to 4 and the
    // right half 5 to 9. The max keeps a span from turning inside out when its right end falls
    // before its left.
    auto node = toolkit::make_node(
        toolkit::id(toolkit::id(row_id, "cell"), static_cast<std::uint64_t>(column)),
        header ? toolkit::Role::Heading : toolkit::Role::Label, cell.text, {},
        {{at.x + cell.left * c.z, at.y},
         {at.x + std::max(cell.left, cell.right) * c.z, at.y + height}});
    node.row_index = row_index;
    node.column_index = column++;
    access.add(std::move(node));
  }
  access.pop_parent();
}

// Draws the column titles once, or once per half in the two-column layout, then reports them to
// screen readers. The heading is drawn outside the scrolling child, so it stays in place while the
// entries scroll vertically.
void heading_row(Context& c, const MovesLayout& l, bool two, float width) {
  const float h = 18 * c.z;
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  // One invisible item covers the whole heading: it moves the layout cursor past it and gives the
  // hover test for the tooltips. The width is held at 1 or more because Dear ImGui does not accept
  // an invisible button of zero size.
  toolkit::invisible_button("##moves_heading", {std::max(1.0F, width), h});
  const bool hovered = toolkit::is_item_hovered();
  toolkit::DrawList list = toolkit::window_draw_list();
  const float cy = at.y + h * 0.5F;
  // Pushed before the titles are measured, so that their size and the tooltip rectangles fit the
  // font they are drawn in. The pop after the loop is under the same condition.
  if (c.heading) toolkit::push_font(c.heading);
  struct Head {
    const char* id;
    float x;
    const char* tip;
  };
  for (int half = 0; half < (two ? 2 : 1); ++half) {
    const float ox = at.x + half * l.cell_width * c.z;
    std::vector<Head> heads{
        {"board-position-move-name", l.point_x, nullptr},
        {"board-position-column-loss", l.change_x, "board-position-column-loss.tooltip"},
        {"board-position-column-visits", l.visits_x, "board-position-column-visits.tooltip"}};
    if (l.show_best)
      heads.push_back(
          {"board-position-column-best", l.best_x, "board-position-column-best.tooltip"});
    for (const auto& hd : heads) {
      const std::string t = i18n::tr(hd.id);
      const toolkit::Vec2 s = toolkit::calc_text_size(t.c_str());
      const toolkit::Vec2 p{ox + hd.x * c.z, cy - s.y * 0.5F};
      list.add_text(p, c.weak, t.c_str());
      // The tooltip belongs to the words of the title only, not to the full column width. The text
      // goes through "%s" so that a percent sign in a translation is not read as a format.
      if (hovered && hd.tip && toolkit::is_mouse_hovering_rect(p, {p.x + s.x, p.y + s.y}))
        toolkit::set_tooltip("%s", i18n::tr(hd.tip).c_str());
    }
    // The half's number is cast straight to a colour, so this relies on the enum's values 0 and 1
    // following the order of the halves: Black's entries left, White's right.
    if (two) stone(list, {ox + (l.stone_x + 8) * c.z, cy}, static_cast<game::Color>(half), c.z);
  }
  if (c.heading) toolkit::pop_font();
  list.add_line({at.x, at.y + h - 0.5F}, {at.x + width, at.y + h - 0.5F},
                toolkit::packed_color(0x40, 0x40, 0x40, 255), c.z);
  // For screen readers: row 0 of the table, each half's headings as column headers.
  if (c.ui.access().listening()) {
    const toolkit::Id row_id = toolkit::id(c.in.area_id, "moves-heading-row");
    auto row = toolkit::make_node(row_id, toolkit::Role::Row, {}, {},
                                  {{at.x, at.y}, {at.x + width, at.y + h}});
    row.row_index = 0;
    c.ui.access().add(std::move(row));
    const auto cells = row_cells(l, nullptr);
    for (int half = 0; half < (two ? 2 : 1); ++half)
      accessible_cells(c, row_id, 0, static_cast<std::uint32_t>(half * cells.size()), cells,
                       {at.x + half * l.cell_width * c.z, at.y}, h, true);
  }
}

// A shape name's cell over an entry: the name's label (it opens the help when the area's option
// says so), cut to the span; nothing when the span is empty.
review_panels::LabelResponse name_cell(Context& c, std::size_t index, int key, toolkit::Vec2 a,
                                       toolkit::Vec2 b, const review_panels::ShapeInfo& shape,
                                       const std::string& name, std::optional<float> width,
                                       bool entry_hovered) {
  // Written as a negated comparison so that a NaN edge also counts as empty. The span is empty
  // when the coordinate takes up the whole Move column and leaves no room for a name.
  if (!(b.x > a.x)) return {};
  const bool over = entry_hovered && toolkit::is_mouse_hovering_rect(a, b);
  // Both labels of an entry use the id "##name". The row index and `key` (0 for the move played, 1
  // for the engine's choice) keep them apart, and the three pushes need the three pops below.
  toolkit::push_id("moves-name");
  toolkit::push_id(static_cast<int>(index));
  toolkit::push_id(key);
  review_panels::NameLabel label{"##name",
                                 {{a.x, a.y}, {b.x, b.y}},
                                 name,
                                 toolkit::from_imgui(over ? c.strong : c.text),
                                 c.in.shape_help,
                                 width};
  auto r = review_panels::shape_name_label(c.ui, shape, label);
  toolkit::pop_id();
  toolkit::pop_id();
  toolkit::pop_id();
  // The pointer counts as on the name whether the label or the entry beneath it reports the hover.
  r.hovered = r.hovered || over;
  return r;
}

// What the entry stands for in the list this frame.
struct RowMarks {
  bool current = false, next = false, hovered = false, matched = false, odd = false;
};

// The entry's background: filled when current, the next match, hovered, a match, in a
// variation or odd; framed when current or the next match; a branch mark for a variation.
void paint_row_background(toolkit::DrawList list, const Context& c, const MoveRow& row,
                          toolkit::Vec2 at, toolkit::Vec2 b, float height, const RowMarks& marks) {
  const float z = c.z;
  const bool current = marks.current, next = marks.next, hovered = marks.hovered;
  const bool matched = marks.matched, odd = marks.odd;
  const toolkit::Color frame = row.in_variation ? AMBER : c.accent;
  // The first state that holds decides the fill, so hovering the current row does not change its
  // colour. The weaker tints are a little stronger on odd rows, which keeps the striping visible
  // through runs of matches or variation moves.
  std::optional<toolkit::Color> fill;
  if (current)
    fill = times(frame, 0.35F);
  else if (next)
    fill = toolkit::premultiply(170, 90, 255, 153);
  else if (hovered)
    fill = HOVER_FILL;
  else if (matched)
    fill = times(MATCH, odd ? 0.24F : 0.17F);
  else if (row.in_variation)
    fill = times(AMBER, odd ? 0.20F : 0.13F);
  else if (odd)
    fill = c.faint;
  if (fill) list.add_rect_filled(at, b, im(*fill), 3 * z);
  if (current) list.add_rect(at, b, im(frame), 3 * z, toolkit::DrawFlags::None, 1.5F * z);
  if (next) list.add_rect(at, b, im(NEXT_FRAME), 3 * z, toolkit::DrawFlags::None, 1.5F * z);
  const float cy = at.y + height * 0.5F;
  // The branch mark lies in the first 11 points or so of the row, the room widths_of adds to the
  // number column when some row is in a variation.
  if (row.in_variation) {
    const toolkit::PackedColor a = im(AMBER);
    list.add_line({at.x + 3.5F * z, cy - 5 * z}, {at.x + 3.5F * z, cy + 5 * z}, a, 1.3F * z);
    list.add_line({at.x + 3.5F * z, cy + 2 * z}, {at.x + 8.5F * z, cy - 4 * z}, a, 1.3F * z);
    list.add_circle_filled({at.x + 8.5F * z, cy - 4 * z}, 1.7F * z, a, 8);
  }
}

// The number's tooltip: a branch, a match of the find bar or its next one.
void number_tooltip(const MoveRow& row, bool next, bool matched) {
  // Both reasons can hold at once and then take a line each. With neither, the text stays empty
  // and no tooltip opens.
  std::string tip;
  if (row.in_variation) tip = i18n::tr("board-position-branch");
  if (next || matched) {
    if (!tip.empty()) tip += "\n";
    tip += i18n::tr(next ? "board-position-next-match" : "board-position-match");
  }
  if (!tip.empty()) toolkit::set_tooltip("%s", tip.c_str());
}

// The entry's cells: the number, the stone, the point, the change with its class's dot, the
// visits and the engine's choice.
void paint_row_cells(toolkit::DrawList list, const Context& c, const MovesLayout& l,
                     const MoveRow& row, toolkit::Vec2 at, float cy) {
  const float z = c.z;
  if (row.number)
    text_at(list, at.x + l.number_end * z, cy, c.weak, std::to_string(*row.number), true);
  // Adding 8 centres the stone in its 16-point slot. With a number column of 20 points the slot
  // starts at 26, the centre is at 34 and the point text starts at 52.
  stone(list, {at.x + (l.stone_x + 8) * z, cy}, row.color, z);
  text_at(list, at.x + l.point_x * z, cy, c.strong, row.point_text);
  if (row.change_text && row.change_known) {
    const auto& pal = c.in.class_palette;
    // The empty palette is tested first because `size() - 1` would wrap around on it. A class
    // beyond the palette takes the last colour: class 9 of five colours uses entry 4.
    const toolkit::Color dot = pal.empty() ? toolkit::rgb(0xA0, 0xA0, 0xA0)
                                           : pal[std::min(row.class_index, pal.size() - 1)];
    list.add_circle_filled({at.x + (l.change_x + 5) * z, cy}, 4 * z, im(dot), 12);
    text_at(list, at.x + (l.change_x + 16) * z, cy, c.text, *row.change_text);
  } else {
    // The dash starts where the change text would, 16 points in, and has no dot, so that an
    // unknown change does not look like a graded one.
    text_at(list, at.x + (l.change_x + 16) * z, cy, c.weak, DASH);
  }
  if (row.visits_text)
    text_at(list, at.x + l.visits_x * z, cy, c.text, *row.visits_text);
  else
    text_at(list, at.x + l.visits_x * z, cy, c.weak, DASH);
  // A missing choice is left blank on screen, while row_cells gives the reader a dash for it.
  if (l.show_best && row.best_text) text_at(list, at.x + l.best_x * z, cy, c.text, *row.best_text);
}

// Draws one entry at `at` and writes its click and hover to the shared output. The order matters:
// the button comes first because the background depends on its hover, and the name labels come
// last because they lie over the painted text. `height` is the full pitch, so neighbouring entries
// touch and the hover has no gaps between them.
void move_row(Context& c, const MovesLayout& l, std::size_t index, toolkit::Vec2 at, float height,
              bool odd, bool right_half) {
  // Held by reference to the end of the function, so what the `row` callback returns must stay
  // valid for that long.
  const MoveRow& row = c.in.row(index);
  const float z = c.z;
  const float w = l.cell_width * z;
  const bool current = c.in.current_row == index;
  const bool matched = c.in.filter_matches && c.in.filter_matches->contains(row.node);
  // The current row is never also marked as the next match, so only one of the two frames is
  // drawn.
  const bool next = !current && c.in.next_match && *c.in.next_match == row.node;
  toolkit::set_cursor_screen_pos(at);
  // The button's id follows the node's index and version, not the position in the list, so an
  // entry keeps its identity when rows are added before it.
  toolkit::push_id(static_cast<int>(row.node.index));
  toolkit::push_id(static_cast<int>(row.node.version));
  bool clicked = toolkit::invisible_button("##moves-row", {w, height});
  const bool hovered = toolkit::is_item_hovered();
  toolkit::set_item_allow_overlap();  // the shape names' labels lie over the entry
  toolkit::pop_id();
  toolkit::pop_id();
  if (hovered) c.ui.set_cursor(toolkit::Cursor::Hand);
  toolkit::DrawList list = toolkit::window_draw_list();
  const toolkit::Vec2 b{at.x + w, at.y + height};
  paint_row_background(list, c, row, at, b, height, {current, next, hovered, matched, odd});
  const float cy = at.y + height * 0.5F;
  // The hover already bounds the left side and the height, so testing the right end of the number
  // column is enough.
  if (hovered && toolkit::io().mouse_pos().x <= at.x + l.number_end * z)
    number_tooltip(row, next, matched);
  paint_row_cells(list, c, l, row, at, cy);

  // For screen readers: the entry as one row of cells.
  std::string name = row.number ? std::to_string(*row.number) + " " : std::string();
  name += row.point_text;
  // Has to be read before the name labels are added, since each of them would become the last
  // item. The id ties the cells below to this entry's node.
  const toolkit::Id row_id = toolkit::last_item_id();
  toolkit::record_last_item(c.ui, toolkit::Role::Row, name, true, true,
                            row.change_text.value_or(DASH));
  if (c.ui.access().listening()) {
    // Row 0 is the heading, so entry 0 is row 1. The node may be absent from the tree, hence the
    // test.
    if (auto* node = c.ui.access().find(row_id)) node->row_index = index + 1;
    const auto cells = row_cells(l, &row);
    accessible_cells(c, row_id, static_cast<std::uint32_t>(index + 1),
                     right_half ? static_cast<std::uint32_t>(cells.size()) : 0, cells, at, height,
                     false);
  }

  // The shape names, over the entry.
  bool on_name = false, on_best_name = false;
  // The name gets what is left of the Move column after the coordinate. A click the label reports
  // back is treated as a click on the entry.
  if (c.in.shape_names && row.shape && row.shape_name) {
    const auto r = name_cell(c, index, 0, {at.x + (l.point_x + l.name_offset) * z, at.y},
                             {at.x + (l.point_x + l.move_width) * z, at.y + height}, *row.shape,
                             *row.shape_name, row.shape_name_width, hovered);
    on_name = r.hovered;
    clicked = clicked || r.clicked;
  }
  if (c.in.shape_names && l.show_best && row.best_move && row.best_shape && row.best_shape_name) {
    const auto r = name_cell(c, index, 1, {at.x + (l.best_x + l.best_name_offset) * z, at.y},
                             {at.x + (l.best_x + l.move_width) * z, at.y + height}, *row.best_shape,
                             *row.best_shape_name, row.best_shape_name_width, hovered);
    on_best_name = r.hovered;
    clicked = clicked || r.clicked;
  }

  // The engine's choice starts 5 points left of its text, halfway into the 10-point gap. With
  // `best_x` at 300 and a zoom of 2 that is 590 pixels from the entry's left edge.
  const bool in_best = l.show_best && row.best_move && hovered &&
                       toolkit::io().mouse_pos().x >= at.x + (l.best_x - 5) * z;
  if (clicked) {
    // The position is tested again without `hovered`, because the click may have come through a
    // name label. One click yields either play_best or goto_node for an entry, not both. play_best
    // carries the entry's node together with the move to play.
    if (l.show_best && row.best_move && toolkit::io().mouse_pos().x >= at.x + (l.best_x - 5) * z)
      c.out.play_best = std::make_pair(row.node, *row.best_move);
    else
      c.out.goto_node = row.node;
  }
  if (hovered || on_name || on_best_name) {
    // The side of the entry is decided first and the name second. The engine's move goes into the
    // hover even when the pointer is on the move played.
    const MoveHoverPart part = in_best
                                   ? (on_best_name ? MoveHoverPart::BestName : MoveHoverPart::Best)
                               : on_name ? MoveHoverPart::MoveName
                                         : MoveHoverPart::Move;
    c.out.hover = MoveHover{index, part, row.best_move};
  }
}
}  // namespace

// Builds the list for one frame: it chooses the layout, draws the heading, scrolls to the current
// row if the board has moved, draws the rows in view and finally applies the hover guard. What
// lasts between frames is in `ui.memory()`: the node last centred on and the pointer's position at
// that time.
MovesOutput moves_panel_ui(toolkit::Context& ui, const MovesInput& in) {
  MovesOutput out;
  // Returns before the scroll memory is touched, so a recentring that is due stays due until there
  // are rows to scroll.
  if (in.row_count == 0 || in.widths == nullptr || !in.row) {
    toolkit::dummy({1, 4 * ui.zoom()});
    toolkit::weak_label(ui, i18n::tr("board-move-details-none"));
    return out;
  }
  const auto colours = toolkit::theme_colors(ui);
  Context c{ui,
            in,
            out,
            ui.zoom(),
            toolkit::color_u32(toolkit::StyleColor::Text),
            toolkit::to_imgui(colours.text),
            toolkit::color_u32(toolkit::StyleColor::TextDisabled),
            colours.faint,
            toolkit::theme_chrome(ui).accent,
            ui.font(toolkit::FontRole::Small)};
  const auto& w = *in.widths;
  // Divided by the zoom because the column widths and the layout are in points. An area of 1200
  // pixels at zoom 2 gives 600 points, or a span of 300 for each half. `row_width` goes back to
  // pixels and can exceed the area when the columns do not fit.
  const float avail = toolkit::content_region_avail().x / c.z;
  const bool two = two_columns(w, avail);
  const MovesLayout l = layout_for(w, two ? avail * 0.5F : avail, two);
  const float row_width = (two ? 2 : 1) * l.cell_width * c.z;
  // For screen readers the heading and the entries are one table.
  const toolkit::Id table = toolkit::id(in.area_id, "moves-table");
  {
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    const toolkit::Vec2 size = toolkit::content_region_avail();
    auto grid = toolkit::make_node(table, toolkit::Role::Grid, i18n::tr("board-details-table"), {},
                                   {{at.x, at.y}, {at.x + size.x, at.y + size.y}});
    grid.row_count = static_cast<std::uint32_t>(in.row_count + 1);
    // Must agree with the number of cells row_cells returns, which is five, or six with the
    // engine's choice.
    grid.column_count = static_cast<std::uint32_t>((two ? 2 : 1) * (l.show_best ? 6 : 5));
    ui.access().add(std::move(grid));
  }
  ui.access().push_parent(table);
  heading_row(c, l, two, row_width);

  const auto pairs = in.pairs;
  const std::size_t n = two ? pairs.size() : in.row_count;
  const float s = toolkit::style().item_spacing().y;
  const float row_h = 20 * c.z;
  // The distance from one row's top to the next, in pixels: 20 points and a spacing of 4 at zoom 1
  // give 24. Centring, blank rows and the clipper all have to use this same figure.
  const float pitch = row_h + s;
  const float view_h = toolkit::content_region_avail().y - s;
  const std::optional<std::size_t> current =
      two ? current_pair(pairs, in.current_row) : in.current_row;

  // Both keys include the area's id, so two Moves areas keep their own scroll state.
  const toolkit::Id centred_id = toolkit::id(in.area_id, "moves_centered");
  const toolkit::Id pointer_id = toolkit::id(in.area_id, "moves_pointer_at_center");
  // Also true on the first frame, when nothing is stored. While the board stays on the same node
  // the list is not scrolled from here, so the user can scroll away from the current row.
  const bool recentre = ui.memory().copy<game::NodeKey>(centred_id) != in.board_node;
  const toolkit::Vec2 mouse = toolkit::io().mouse_pos();
  const bool have_mouse = toolkit::is_mouse_pos_valid(&mouse);

  toolkit::begin_child("moves_scroll", {0, 0}, false, toolkit::WindowFlags::HorizontalScrollbar);
  if (recentre) {
    // Has to come after begin_child, because the scroll applies to the current window.
    toolkit::set_scroll_y(centring_offset(current, pitch, view_h));
    ui.memory().put(centred_id, in.board_node);
    ui.memory().put(pointer_id, have_mouse
                                    ? std::optional<toolkit::Vec2>(toolkit::Vec2{mouse.x, mouse.y})
                                    : std::optional<toolkit::Vec2>());
  }
  // Without vertical spacing each row advances by exactly `pitch`, as the clipper is told. Leaving
  // the style's spacing on would make rows drift from their computed positions.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {toolkit::style().item_spacing().x, 0});
  // Blank rows after the last entry let even that one scroll up to the middle. A view of 480
  // pixels with a pitch of 24 gets 10 of them.
  const std::size_t total = n + blank_rows(view_h, pitch);
  toolkit::ListClipper clipper;
  clipper.begin(static_cast<int>(total), pitch);
  while (clipper.step()) {
    for (int i = clipper.display_start(); i < clipper.display_end(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      const toolkit::Vec2 at = toolkit::cursor_screen_pos();
      if (k < n) {
        const bool odd = (k & 1) != 0;
        if (!two) {
          move_row(c, l, k, at, pitch, odd, false);
        } else {
          // Either half may be missing, for instance when a line starts with White, and its place
          // then stays empty. White's half is shifted by one cell width.
          if (auto black = pairs[k].black_row()) move_row(c, l, *black, at, pitch, odd, false);
          if (auto white = pairs[k].white_row())
            move_row(c, l, *white, {at.x + l.cell_width * c.z, at.y}, pitch, odd, true);
        }
      }
      // move_row leaves the cursor wherever its last item put it. Going back to the row's start
      // and adding one dummy of full size advances by exactly one row, for blank rows too, and
      // sets the width for horizontal scrolling.
      toolkit::set_cursor_screen_pos(at);
      toolkit::dummy({row_width, pitch});
    }
  }
  toolkit::pop_style_var();
  toolkit::end_child();
  ui.access().pop_parent();
  // The hover guard: while the list scrolls under a pointer that has not moved, nothing counts
  // as hovered. Once the pointer has moved (or left), the guard is over, even when it comes back
  // to the same spot.
  if (auto stored = ui.memory().copy<std::optional<toolkit::Vec2>>(pointer_id); stored && *stored) {
    if (have_mouse && stored->value() == toolkit::Vec2{mouse.x, mouse.y}) {
      // Only the hover is dropped; a click made in this frame still reaches the caller.
      out.hover.reset();
    } else {
      ui.memory().put(pointer_id, std::optional<toolkit::Vec2>());
    }
  }
  return out;
}

}  // namespace tavro::ui::panels::moves
