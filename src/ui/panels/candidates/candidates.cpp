// The Candidates panel, drawn with the toolkit.
#include "ui/panels/candidates/candidates.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "ui/review_panels/shape_help.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::panels::candidates {

namespace {
constexpr toolkit::Color HOVER_FILL = toolkit::rgb(0x44, 0x44, 0x44);
// The dot's colour when the input brings no class palette.
constexpr toolkit::Color NO_CLASS = toolkit::rgb(0xA0, 0xA0, 0xA0);
constexpr toolkit::PackedColor HEADER_LINE = toolkit::packed_color(0x40, 0x40, 0x40, 255);

toolkit::PackedColor im(toolkit::Color c) { return toolkit::to_imgui(c); }

// Bit 16 marks a real point, so the point (0, 0) gives 65536 and stays distinct from a pass, which
// is 0. The point (3, 4) gives 65536 + 768 + 4 = 66308. Coordinates have to stay below 256 for the
// ids to be distinct.
int move_id(const review::Vertex& v) {
  return v.is_pass() ? 0 : (1 << 16) | (static_cast<int>(v.x) << 8) | static_cast<int>(v.y);
}

const std::string& text_of(const CandidateRow& row, CandidateColumn c) {
  return row.texts[static_cast<std::size_t>(c)];
}

// What the drawing functions share during one call of the panel. It holds references to the input,
// the rows and the output, so it must not outlive that call. candidates_panel_ui fills it by
// position, so a field moved or inserted here shifts the values there. `names` stays null until
// candidate_table has chosen its widths.
struct Table {
  toolkit::Context& ui;
  const CandidatesInput& in;
  const std::vector<CandidateRow>& rows;
  CandidatesOutput& out;
  float z = 1;
  toolkit::Font* body = nullptr;
  toolkit::Font* heading = nullptr;
  toolkit::PackedColor text = 0, strong = 0, weak = 0;
  toolkit::Color faint;
  toolkit::Color first_tint;
  game::Color to_play = game::Color::Black;
  const std::vector<std::optional<float>>* names = nullptr;
};

// Widths are kept free of the zoom and multiplied by it again when drawn: a text 60 pixels wide at
// zoom 1.5 counts as 40.
float measure_body(const toolkit::Context& ui, const std::string& t) {
  return ui.measure_text(toolkit::FontRole::Body, t).x / ui.zoom();
}
// Uses the small font because the header is drawn in it; measuring with another font would make
// the columns misfit their headings.
float measure_heading(const toolkit::Context& ui, const std::string& t) {
  return ui.measure_text(toolkit::FontRole::Small, t).x / ui.zoom();
}

// Finds the space each column needs, the least width for the move column and the width of each
// shape name. `names` gets one entry per row, empty for a row without a shape, so that names[i]
// belongs to rows[i].
CandidateWidths measure_with(toolkit::Context& ui, std::span<const CandidateRow> rows,
                             game::Color to_play, float widest) {
  CandidateWidths w;
  // Starts at 1: the entry for column 0 keeps its default.
  for (std::size_t c = 1; c < COLUMN_COUNT; ++c) {
    const auto column = static_cast<CandidateColumn>(c);
    float width = measure_heading(ui, column_heading(column, to_play));
    // The widest text wins, heading included: a heading of 30 over cells of 24 and 41 gives 41.
    for (const auto& r : rows) width = std::max(width, measure_body(ui, text_of(r, column)));
    w.columns[c] = width;
  }
  w.floor = move_floor(measure_heading(ui, column_heading(CandidateColumn::Move, to_play)), rows,
                       widest, [&](const std::string& s) { return measure_body(ui, s); });
  w.names.reserve(rows.size());
  for (const auto& r : rows)
    w.names.push_back(r.shape ? std::optional<float>(measure_body(ui, *r.shape)) : std::nullopt);
  return w;
}

// Draws a text centred vertically on `cy`. `x` is its right edge when `right` is set, so at x =
// 100 a text 30 wide starts at 70. The font is pushed before measuring, as the size depends on it;
// with a null font the current one stays in use.
void text_at(toolkit::DrawList list, toolkit::Font* font, float x, float cy,
             toolkit::PackedColor colour, const std::string& s, bool right) {
  if (font) toolkit::push_font(font);
  const toolkit::Vec2 size = toolkit::calc_text_size(s.c_str());
  list.add_text({right ? x - size.x : x, cy - size.y * 0.5F}, colour, s.c_str());
  if (font) toolkit::pop_font();
}

void header(Table& t, const TableColumns& l, float width, toolkit::Id table) {
  const float h = 18 * t.z;
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  // The invisible button reserves the header's room and provides the hover test. It moves the
  // cursor on, so the position is read before it, and its width is held at 1 or more because the
  // button needs a size above zero.
  toolkit::invisible_button("##candidate-header", {std::max(1.0F, width * t.z), h});
  const bool hovered = toolkit::is_item_hovered();
  toolkit::DrawList list = toolkit::window_draw_list();
  const float cy = at.y + h * 0.5F;
  // The header takes number 0 among the table's cell ids; the candidate rows use their index plus
  // one.
  const toolkit::Id row_id = toolkit::id(toolkit::id(table, "cells"), std::uint64_t{0});
  t.ui.access().add(toolkit::make_node(row_id, toolkit::Role::Row, {}, {},
                                       {{at.x, at.y}, {at.x + width * t.z, at.y + h}}));
  t.ui.access().push_parent(row_id);
  for (const auto& c : l.columns) {
    const std::string s = column_heading(c.column, t.to_play);
    text_at(list, t.heading, at.x + c.anchor * t.z, cy, t.weak, s, c.right);
    t.ui.access().add(toolkit::make_node(
        toolkit::id(toolkit::id(row_id, "cell"), static_cast<std::uint64_t>(c.column)),
        toolkit::Role::Heading, s, {},
        {{at.x + c.left_edge() * t.z, at.y}, {at.x + c.right_edge() * t.z, at.y + h}}));
  }
  t.ui.access().pop_parent();
  // Raised by half its thickness so that the line stays within the header's height.
  list.add_line({at.x, at.y + h - 0.5F * t.z}, {at.x + width * t.z, at.y + h - 0.5F * t.z},
                HEADER_LINE, t.z);
  if (hovered) {
    std::string tip;
    // Brings the pointer into the layout's unzoomed units: with the table at 100 and zoom 1.5, a
    // pointer at 250 is at 100.
    const float x = (toolkit::io().mouse_pos().x - at.x) / t.z;
    if (auto column = column_at(l, x)) {
      if (auto own = column_tooltip(*column, t.to_play)) tip = *own + "\n\n";
    }
    // The ranking note ends the tooltip in either case; a column's own explanation, when it has
    // one, goes above it.
    tip += i18n::tr("board-ranked-by-visits");
    toolkit::set_tooltip("%s", tip.c_str());
  }
}

// Handles one row's input first, then its screen reader entries, then its painting. The order
// matters: rows scrolled out of view return before the painting but still have their entries.
void row_ui(Table& t, const TableColumns& l, std::size_t i, float width, float h,
            toolkit::Id table) {
  const CandidateRow& row = t.rows[i];
  const float z = t.z;
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  toolkit::push_id("candidate-row");
  // The id comes from the move rather than the index, so a row keeps its identity when new results
  // change the ranking.
  toolkit::push_id(move_id(row.move));
  // A press counts as the click (the second press of a double click too), as does the keyboard.
  toolkit::invisible_button("##row", {std::max(1.0F, width * z), h});
  // Activation, hovering and the item id all refer to the button just made, so they are read
  // before another item replaces it.
  bool activated = toolkit::is_item_activated();
  bool hovered = toolkit::is_item_hovered();
  toolkit::set_item_allow_overlap();  // the shape name's label lies over the row
  const toolkit::Id access_id = toolkit::last_item_id();
  toolkit::pop_id();
  toolkit::pop_id();
  // Empty when the row has no shape or the layout gives the names no span; the label is then
  // skipped.
  std::optional<std::pair<float, float>> span = row.shape ? l.name_span() : std::nullopt;
  if (hovered) {
    t.ui.set_cursor(toolkit::Cursor::Hand);
    t.out.hovered = row.move;
    if (row.note) toolkit::set_tooltip("%s", row.note->c_str());
  }
  // The first press pins the move at once; the second press of a double click also plays it.
  if (activated) t.out.pinned = row.move;
  if (hovered && toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left)) {
    t.out.pinned = row.move;
    t.out.played = row.move;
  }
  // For screen readers: the row and its cells.
  toolkit::record_last_item(t.ui, toolkit::Role::Row, text_of(row, CandidateColumn::Move), true,
                            true);
  const toolkit::Id cells =
      toolkit::id(toolkit::id(table, "cells"), static_cast<std::uint64_t>(i + 1));
  t.ui.access().push_parent(access_id);
  for (const auto& c : l.columns) {
    t.ui.access().add(toolkit::make_node(
        toolkit::id(toolkit::id(cells, "cell"), static_cast<std::uint64_t>(c.column)),
        toolkit::Role::Label, text_of(row, c.column), {},
        {{at.x + c.left_edge() * z, at.y}, {at.x + c.right_edge() * z, at.y + h}}));
  }
  t.ui.access().pop_parent();

  const toolkit::Vec2 b{at.x + width * z, at.y + h};
  // Tested after the entries above are added, so that screen readers get the whole table and not
  // just the visible part.
  if (!toolkit::is_rect_visible(at, b)) return;
  toolkit::DrawList list = toolkit::window_draw_list();
  std::optional<toolkit::Color> fill;
  // The first match decides the fill: hovering, here or on the board, hides the first row's tint,
  // and the tint goes before the stripes, which fall on odd indexes.
  if (hovered || (t.in.board_hovered && *t.in.board_hovered == row.move))
    fill = HOVER_FILL;
  else if (row.first)
    fill = t.first_tint;
  else if ((i & 1) != 0)
    fill = t.faint;
  if (fill) list.add_rect_filled(at, b, im(*fill), 3 * z);
  const float cy = at.y + h * 0.5F;
  const auto& pal = t.in.class_palette;
  // The empty palette is tested first because size() - 1 would wrap around. A class beyond the
  // palette takes its last colour: class 7 of 5 colours uses entry 4.
  const toolkit::Color dot =
      pal.empty() ? NO_CLASS : pal[std::min(row.class_index, pal.size() - 1)];
  list.add_circle_filled({at.x + 9 * z, cy}, 4.5F * z, im(dot), 12);
  for (const auto& c : l.columns) {
    const toolkit::PackedColor colour = c.column == CandidateColumn::Move     ? t.strong
                                        : c.column == CandidateColumn::Visits ? t.weak
                                                                              : t.text;
    text_at(list, t.body, at.x + c.anchor * z, cy, colour, text_of(row, c.column), c.right);
  }
  if (span && row.shape) {
    // The name's label, over the row: a click on it is a click on the row too, and may open the
    // shape help.
    const toolkit::Vec2 n0{at.x + span->first * z, at.y}, n1{at.x + span->second * z, at.y + h};
    const bool on_name = hovered && toolkit::is_mouse_hovering_rect(n0, n1);
    // A prefix of its own keeps the label's id apart from the row's, which is built from the same
    // move number.
    toolkit::push_id("candidate-name");
    toolkit::push_id(move_id(row.move));
    review_panels::NameLabel label{"##name",
                                   {{n0.x, n0.y}, {n1.x, n1.y}},
                                   *row.shape,
                                   toolkit::from_imgui(on_name ? t.strong : t.text),
                                   t.in.shape_help && row.shape_info.has_value(),
                                   (*t.names)[i]};
    // Gives the label something to refer to when the row has no shape information; the help flag
    // passed in the label is false in that case.
    static const review_panels::ShapeInfo NO_SHAPE;
    const auto r =
        review_panels::shape_name_label(t.ui, row.shape_info ? *row.shape_info : NO_SHAPE, label);
    toolkit::pop_id();
    toolkit::pop_id();
    // The label lies over the row, so the hover may be reported by either one; both are accepted.
    if (r.hovered || on_name) t.out.name_hovered = row.move;
    if (r.clicked) t.out.pinned = row.move;
    if (r.double_clicked) {
      t.out.pinned = row.move;
      t.out.played = row.move;
    }
  }
}

// Lays out and draws the whole table inside a scrolling child. The widths must be settled before
// the layout, and `t.names` set before the rows, because row_ui reads it without a check.
void candidate_table(Table& t) {
  // Built on the area's id, so that tables in different areas keep separate ids and a separate
  // remembered node.
  const toolkit::Id table = toolkit::id(t.in.area_id, "candidate-table");
  toolkit::begin_child("candidate_table", {0, 0}, false, toolkit::WindowFlags::NoBackground);
  // Measured inside the scroll area, so that its scroll bar, when the rows overflow, takes its
  // room from the table rather than covering the last column.
  const float width = std::max(1.0F, toolkit::content_region_avail().x / t.z - TABLE_INSET);
  // Declared at this level because `w` may refer to it until the function ends. Widths handed in
  // are used only when they have one name entry per row: 5 entries for 8 rows cause a new
  // measurement, as names[i] would otherwise run past the end.
  CandidateWidths own;
  if (t.in.widths == nullptr || t.in.widths->names.size() != t.rows.size())
    own = measure_with(t.ui, t.rows, t.to_play, t.in.widest_coordinate);
  const CandidateWidths& w =
      t.in.widths != nullptr && t.in.widths->names.size() == t.rows.size() ? *t.in.widths : own;
  t.names = &w.names;
  const TableColumns l = lay_out_columns(w.columns, w.floor, w.names, width);
  // Another position (Next Finding, a click in the tree) shows its best rows, from the top, not
  // the scroll the last position's table was left at.
  {
    const toolkit::Id shown = toolkit::id(t.in.area_id, "candidate-table-node");
    const game::NodeKey* last = t.ui.memory().get<game::NodeKey>(shown);
    // The comparison has to come before the put, which replaces the remembered node. On the first
    // showing nothing is remembered and the scroll is left alone.
    if (last != nullptr && !(*last == t.in.node)) toolkit::set_scroll_y(0.0F);
    t.ui.memory().put(shown, t.in.node);
  }
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  const toolkit::Vec2 size = toolkit::content_region_avail();
  t.ui.access().add(toolkit::make_node(table, toolkit::Role::Grid,
                                       i18n::tr("board-candidates-table"), {},
                                       {{at.x, at.y}, {at.x + size.x, at.y + size.y}}));
  t.ui.access().push_parent(table);
  header(t, l, width, table);
  // Read before the push below sets the vertical spacing to zero, since the row height needs the
  // old value: at zoom 1 with a spacing of 4, rows are 24 high.
  const toolkit::Vec2 spacing = toolkit::style().item_spacing();
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {spacing.x, 0});
  // The rows touch: each is as tall as a row and the spacing it gave up.
  const float pitch = 20 * t.z + spacing.y;
  for (std::size_t i = 0; i < t.rows.size(); ++i) row_ui(t, l, i, width, pitch, table);
  toolkit::pop_style_var();
  t.ui.access().pop_parent();
  // The child must be ended whatever begin_child returned.
  toolkit::end_child();
}

void faint(toolkit::Context& ui, const std::string& s) { toolkit::weak_label(ui, s); }
}  // namespace

// Draws the lines above the table, then the one body that the panel's state calls for. The output
// starts empty in each call, so a field set in it tells of something that happened in this frame.
CandidatesOutput candidates_panel_ui(toolkit::Context& ui, const CandidatesInput& in,
                                     const std::vector<CandidateRow>* rows) {
  CandidatesOutput out;
  if (in.guess_line) {
    toolkit::push_font(ui.font(toolkit::FontRole::Strong));
    toolkit::label(ui, *in.guess_line);
    toolkit::pop_font();
  }
  if (in.tally_line) faint(ui, *in.tally_line);
  if (in.game != nullptr && in.game->is_attached(in.node)) {
    toolkit::push_font(ui.font(toolkit::FontRole::Small));
    faint(ui, turn_line(*in.game, in.node));
    toolkit::pop_font();
  }
  // The cases below read the hidden note, the empty state or the rows without testing them again,
  // so panel_state must return a state only when what that state needs is present.
  const auto state = panel_state(in.hidden_note.has_value(), rows != nullptr,
                                 rows ? rows->size() : 0, in.empty_state.has_value());
  switch (state) {
    case PanelState::Hidden:
      faint(ui, *in.hidden_note);
      break;
    case PanelState::RowsAbsent:
      faint(ui, i18n::tr("board-candidates-hidden"));
      break;
    case PanelState::NoCandidates:
      faint(ui, i18n::tr("board-candidates-none"));
      break;
    case PanelState::EmptyNote:
      faint(ui, in.empty_state->text);
      // The button appears only when it has both a label and an action, so a click has something
      // to hand back.
      if (in.empty_state->button && in.empty_state->action &&
          toolkit::button(ui, *in.empty_state->button))
        out.action = in.empty_state->action;
      break;
    case PanelState::Table: {
      const auto colours = toolkit::theme_colors(ui);
      const toolkit::Color accent = toolkit::theme_chrome(ui).accent;
      const auto tint = first_row_tint({accent.r, accent.g, accent.b, accent.a});
      // The side to move falls back to Black when there is no game or the node is not attached to
      // it; here it affects the column headings.
      Table t{ui,
              in,
              *rows,
              out,
              ui.zoom(),
              ui.font(toolkit::FontRole::Body),
              ui.font(toolkit::FontRole::Small),
              toolkit::color_u32(toolkit::StyleColor::Text),
              toolkit::to_imgui(colours.text),
              toolkit::color_u32(toolkit::StyleColor::TextDisabled),
              colours.faint,
              {tint[0], tint[1], tint[2], tint[3]},
              in.game != nullptr && in.game->is_attached(in.node) ? in.game->to_play(in.node)
                                                                  : game::Color::Black};
      candidate_table(t);
      break;
    }
  }
  return out;
}

// Uses the same measuring as the table itself, so a result passed back in the input's `widths`
// gives the same layout without measuring again in each frame. It fits as long as the number of
// rows is unchanged.
CandidateWidths measure_rows(toolkit::Context& ui, std::span<const CandidateRow> rows,
                             game::Color to_play, float widest_coordinate) {
  return measure_with(ui, rows, to_play, widest_coordinate);
}

void candidates_menu(toolkit::Context& ui, docking::CandidatesOptions& options) {
  (void)ui;
  // Each entry shows its flag as a tick and flips it in place when chosen, so the caller's options
  // change directly and no output is returned. The tooltip's text is looked up under the entry's
  // id with ".tooltip" added.
  auto check = [](const char* id, bool& value) {
    if (toolkit::menu_item(i18n::tr(id).c_str(), nullptr, value)) value = !value;
    if (toolkit::is_item_hovered())
      toolkit::set_tooltip("%s", i18n::tr(std::string(id) + ".tooltip").c_str());
  };
  check("board-candidates-shape-help", options.shape_help);
  check("board-candidates-hover-moves", options.hover_moves);
}

}  // namespace tavro::ui::panels::candidates
