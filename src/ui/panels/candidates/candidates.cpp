// The Candidates panel, drawn with the toolkit.
#include "ui/panels/candidates/candidates.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "ui/review_panels/shape_help.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::move_info {

namespace {
constexpr gui::Color HOVER_FILL = gui::rgb(0x44, 0x44, 0x44);
constexpr gui::Color NO_CLASS = gui::rgb(0xA0, 0xA0, 0xA0);
constexpr gui::PackedColor HEADER_LINE = gui::packed_color(0x40, 0x40, 0x40, 255);

gui::PackedColor im(gui::Color c) { return gui::to_imgui(c); }

int move_id(const review::Vertex& v) {
  return v.is_pass() ? 0 : (1 << 16) | (static_cast<int>(v.x) << 8) | static_cast<int>(v.y);
}

const std::string& text_of(const CandidateRow& row, CandidateColumn c) {
  return row.texts[static_cast<std::size_t>(c)];
}

struct Table {
  gui::Context& ui;
  const CandidatesInput& in;
  const std::vector<CandidateRow>& rows;
  CandidatesOutput& out;
  float z = 1;
  gui::Font* body = nullptr;
  gui::Font* heading = nullptr;
  gui::PackedColor text = 0, strong = 0, weak = 0;
  gui::Color faint;
  gui::Color first_tint;
  game::Color to_play = game::Color::Black;
  const std::vector<std::optional<float>>* names = nullptr;
};

float measure_body(const gui::Context& ui, const std::string& t) {
  return ui.measure_text(gui::FontRole::Body, t).x / ui.zoom();
}
float measure_heading(const gui::Context& ui, const std::string& t) {
  return ui.measure_text(gui::FontRole::Small, t).x / ui.zoom();
}

CandidateWidths measure_with(gui::Context& ui, std::span<const CandidateRow> rows,
                             game::Color to_play, float widest) {
  CandidateWidths w;
  for (std::size_t c = 1; c < COLUMN_COUNT; ++c) {
    const auto column = static_cast<CandidateColumn>(c);
    float width = measure_heading(ui, column_heading(column, to_play));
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

void text_at(gui::DrawList list, gui::Font* font, float x, float cy, gui::PackedColor colour,
             const std::string& s, bool right) {
  if (font) gui::push_font(font);
  const gui::Vec2 size = gui::calc_text_size(s.c_str());
  list.add_text({right ? x - size.x : x, cy - size.y * 0.5F}, colour, s.c_str());
  if (font) gui::pop_font();
}

void header(Table& t, const TableColumns& l, float width, gui::Id table) {
  const float h = 18 * t.z;
  const gui::Vec2 at = gui::cursor_screen_pos();
  gui::invisible_button("##candidate-header", {std::max(1.0F, width * t.z), h});
  const bool hovered = gui::is_item_hovered();
  gui::DrawList list = gui::window_draw_list();
  const float cy = at.y + h * 0.5F;
  const gui::Id row_id = gui::id(gui::id(table, "cells"), std::uint64_t{0});
  t.ui.access().add(gui::make_node(row_id, gui::Role::Row, {}, {},
                                   {{at.x, at.y}, {at.x + width * t.z, at.y + h}}));
  t.ui.access().push_parent(row_id);
  for (const auto& c : l.columns) {
    const std::string s = column_heading(c.column, t.to_play);
    text_at(list, t.heading, at.x + c.anchor * t.z, cy, t.weak, s, c.right);
    t.ui.access().add(gui::make_node(
        gui::id(gui::id(row_id, "cell"), static_cast<std::uint64_t>(c.column)), gui::Role::Heading,
        s, {}, {{at.x + c.left_edge() * t.z, at.y}, {at.x + c.right_edge() * t.z, at.y + h}}));
  }
  t.ui.access().pop_parent();
  list.add_line({at.x, at.y + h - 0.5F * t.z}, {at.x + width * t.z, at.y + h - 0.5F * t.z},
                HEADER_LINE, t.z);
  if (hovered) {
    std::string tip;
    const float x = (gui::io().mouse_pos().x - at.x) / t.z;
    if (auto column = column_at(l, x)) {
      if (auto own = column_tooltip(*column, t.to_play)) tip = *own + "\n\n";
    }
    tip += i18n::tr("board-ranked-by-visits");
    gui::set_tooltip("%s", tip.c_str());
  }
}

void row_ui(Table& t, const TableColumns& l, std::size_t i, float width, float h, gui::Id table) {
  const CandidateRow& row = t.rows[i];
  const float z = t.z;
  const gui::Vec2 at = gui::cursor_screen_pos();
  gui::push_id("candidate-row");
  gui::push_id(move_id(row.move));
  // A press counts as the click (the second press of a double click too), as does the keyboard.
  gui::invisible_button("##row", {std::max(1.0F, width * z), h});
  bool activated = gui::is_item_activated();
  bool hovered = gui::is_item_hovered();
  gui::set_item_allow_overlap();  // the shape name's label lies over the row
  const gui::Id access_id = gui::last_item_id();
  gui::pop_id();
  gui::pop_id();
  std::optional<std::pair<float, float>> span = row.shape ? l.name_span() : std::nullopt;
  if (hovered) {
    t.ui.set_cursor(gui::Cursor::Hand);
    t.out.hovered = row.move;
  }
  if (activated) t.out.pinned = row.move;
  if (hovered && gui::is_mouse_double_clicked(gui::MouseButton::Left)) {
    t.out.pinned = row.move;
    t.out.played = row.move;
  }
  // For screen readers: the row and its cells.
  gui::record_last_item(t.ui, gui::Role::Row, text_of(row, CandidateColumn::Move), true, true);
  const gui::Id cells = gui::id(gui::id(table, "cells"), static_cast<std::uint64_t>(i + 1));
  t.ui.access().push_parent(access_id);
  for (const auto& c : l.columns) {
    t.ui.access().add(
        gui::make_node(gui::id(gui::id(cells, "cell"), static_cast<std::uint64_t>(c.column)),
                       gui::Role::Label, text_of(row, c.column), {},
                       {{at.x + c.left_edge() * z, at.y}, {at.x + c.right_edge() * z, at.y + h}}));
  }
  t.ui.access().pop_parent();

  const gui::Vec2 b{at.x + width * z, at.y + h};
  if (!gui::is_rect_visible(at, b)) return;
  gui::DrawList list = gui::window_draw_list();
  std::optional<gui::Color> fill;
  if (hovered || (t.in.board_hovered && *t.in.board_hovered == row.move))
    fill = HOVER_FILL;
  else if (row.first)
    fill = t.first_tint;
  else if ((i & 1) != 0)
    fill = t.faint;
  if (fill) list.add_rect_filled(at, b, im(*fill), 3 * z);
  const float cy = at.y + h * 0.5F;
  const auto& pal = t.in.class_palette;
  const gui::Color dot = pal.empty() ? NO_CLASS : pal[std::min(row.class_index, pal.size() - 1)];
  list.add_circle_filled({at.x + 9 * z, cy}, 4.5F * z, im(dot), 12);
  for (const auto& c : l.columns) {
    const gui::PackedColor colour = c.column == CandidateColumn::Move     ? t.strong
                                    : c.column == CandidateColumn::Visits ? t.weak
                                                                          : t.text;
    text_at(list, t.body, at.x + c.anchor * z, cy, colour, text_of(row, c.column), c.right);
  }
  if (span && row.shape) {
    // The name's label, over the row: a click on it is a click on the row too, and may open the
    // shape help.
    const gui::Vec2 n0{at.x + span->first * z, at.y}, n1{at.x + span->second * z, at.y + h};
    const bool on_name = hovered && gui::is_mouse_hovering_rect(n0, n1);
    gui::push_id("candidate-name");
    gui::push_id(move_id(row.move));
    shape_help::NameLabel label{"##name",
                                {{n0.x, n0.y}, {n1.x, n1.y}},
                                *row.shape,
                                gui::from_imgui(on_name ? t.strong : t.text),
                                t.in.shape_help && row.shape_info.has_value(),
                                (*t.names)[i]};
    static const shape_help::ShapeInfo NO_SHAPE;
    const auto r =
        shape_help::shape_name_label(t.ui, row.shape_info ? *row.shape_info : NO_SHAPE, label);
    gui::pop_id();
    gui::pop_id();
    if (r.hovered || on_name) t.out.name_hovered = row.move;
    if (r.clicked) t.out.pinned = row.move;
    if (r.double_clicked) {
      t.out.pinned = row.move;
      t.out.played = row.move;
    }
  }
}

void candidate_table(Table& t) {
  const float width = std::max(1.0F, gui::content_region_avail().x / t.z - TABLE_INSET);
  CandidateWidths own;
  if (t.in.widths == nullptr || t.in.widths->names.size() != t.rows.size())
    own = measure_with(t.ui, t.rows, t.to_play, t.in.widest_coordinate);
  const CandidateWidths& w =
      t.in.widths != nullptr && t.in.widths->names.size() == t.rows.size() ? *t.in.widths : own;
  t.names = &w.names;
  const TableColumns l = lay_out_columns(w.columns, w.floor, w.names, width);
  const gui::Id table = gui::id(t.in.area_id, "candidate-table");
  gui::begin_child("candidate_table", {0, 0}, false, gui::WindowFlags::NoBackground);
  const gui::Vec2 at = gui::cursor_screen_pos();
  const gui::Vec2 size = gui::content_region_avail();
  t.ui.access().add(gui::make_node(table, gui::Role::Grid, i18n::tr("board-candidates-table"), {},
                                   {{at.x, at.y}, {at.x + size.x, at.y + size.y}}));
  t.ui.access().push_parent(table);
  header(t, l, width, table);
  const gui::Vec2 spacing = gui::style().item_spacing();
  gui::push_style_var(gui::StyleVar::ItemSpacing, {spacing.x, 0});
  // The rows touch: each is as tall as a row and the spacing it gave up.
  const float pitch = 20 * t.z + spacing.y;
  for (std::size_t i = 0; i < t.rows.size(); ++i) row_ui(t, l, i, width, pitch, table);
  gui::pop_style_var();
  t.ui.access().pop_parent();
  gui::end_child();
}

void faint(gui::Context& ui, const std::string& s) { gui::weak_label(ui, s); }
}  // namespace

CandidatesOutput candidates_panel_ui(gui::Context& ui, const CandidatesInput& in,
                                     const std::vector<CandidateRow>* rows) {
  CandidatesOutput out;
  if (in.guess_line) {
    gui::push_font(ui.font(gui::FontRole::Strong));
    gui::label(ui, *in.guess_line);
    gui::pop_font();
  }
  if (in.tally_line) faint(ui, *in.tally_line);
  if (in.game != nullptr && in.game->is_attached(in.node)) {
    gui::push_font(ui.font(gui::FontRole::Small));
    faint(ui, turn_line(*in.game, in.node));
    gui::pop_font();
  }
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
      if (in.empty_state->button && in.empty_state->action &&
          gui::button(ui, *in.empty_state->button))
        out.action = in.empty_state->action;
      break;
    case PanelState::Table: {
      const auto colours = gui::theme_colors(ui);
      const gui::Color accent = gui::theme_chrome(ui).accent;
      const auto tint = first_row_tint({accent.r, accent.g, accent.b, accent.a});
      Table t{ui,
              in,
              *rows,
              out,
              ui.zoom(),
              ui.font(gui::FontRole::Body),
              ui.font(gui::FontRole::Small),
              gui::color_u32(gui::StyleColor::Text),
              gui::to_imgui(colours.text),
              gui::color_u32(gui::StyleColor::TextDisabled),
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

CandidateWidths measure_rows(gui::Context& ui, std::span<const CandidateRow> rows,
                             game::Color to_play, float widest_coordinate) {
  return measure_with(ui, rows, to_play, widest_coordinate);
}

void candidates_menu(gui::Context& ui, docking::CandidatesOptions& options) {
  (void)ui;
  auto check = [](const char* id, bool& value) {
    if (gui::menu_item(i18n::tr(id).c_str(), nullptr, value)) value = !value;
    if (gui::is_item_hovered())
      gui::set_tooltip("%s", i18n::tr(std::string(id) + ".tooltip").c_str());
  };
  check("board-candidates-shape-help", options.shape_help);
  check("board-candidates-hover-moves", options.hover_moves);
}

}  // namespace tavro::move_info
