// The review summary, drawn with the toolkit.
#include "ui/panels/summary/summary.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::review_panel {

namespace {
enum class Kind : std::uint8_t { Empty, LabelHover, Plain, Wrapped, ClassName, Boxed, Count };

struct Cell {
  Kind kind = Kind::Empty;
  std::string text;
  const char* hover = nullptr;
  gui::Color colour{160, 160, 160, 255};
  std::size_t class_index = 0;
  std::uint8_t player = 0;
  std::uint64_t count = 0;
  bool active = false;
};

gui::Color class_colour(std::span<const gui::Color> colours, std::size_t i) {
  if (colours.empty()) return gui::rgb(160, 160, 160);
  return colours[std::min(i, colours.size() - 1)];
}

struct Metrics {
  float z = 1;
  float spacing = 0;
  float pad = 0;
  gui::Font* strong = nullptr;
};

gui::Vec2 strong_size(const Metrics& m, const std::string& t) {
  if (m.strong) gui::push_font(m.strong);
  gui::Vec2 s = gui::calc_text_size(t.c_str());
  if (m.strong) gui::pop_font();
  return s;
}

// The natural size of a cell at the wrap width (0: unlimited).
gui::Vec2 natural(const Metrics& m, const Cell& c, float wrap) {
  switch (c.kind) {
    case Kind::Empty:
      return {0, 0};
    case Kind::LabelHover:
    case Kind::ClassName: {
      gui::Vec2 t = gui::calc_text_size(c.text.c_str());
      return {10 * m.z + m.spacing + t.x, std::max(10 * m.z, t.y)};
    }
    case Kind::Plain:
      return gui::calc_text_size(c.text.c_str());
    case Kind::Wrapped:
      return gui::calc_text_size(c.text.c_str(), nullptr, false, wrap > 0 ? wrap : -1.0F);
    case Kind::Boxed: {
      gui::Vec2 t = strong_size(m, c.text);
      return {t.x + 16 * m.z, t.y + 6 * m.z};
    }
    case Kind::Count: {
      gui::Vec2 t = strong_size(m, c.text);
      float w = t.x + 2 * m.pad;
      if (c.active) w += 2 * (m.spacing + 2 * m.pad + 12 * m.z);
      return {w, std::max(t.y, gui::frame_height())};
    }
  }
  return {0, 0};
}

gui::PackedColor col(gui::Color c, float alpha = 1) {
  c.a = static_cast<std::uint8_t>(c.a * alpha);
  return gui::to_imgui(c);
}

struct Drawn {
  SummaryOutcome out;
  std::optional<review::FindingsFilter> filter;
};

// A count of a class's moves by one player: a button that filters the findings by it, or, while
// it is the filter, the walk through them between its previous and next arrows.
void count_cell(gui::Context& ui, const Metrics& m, const Cell& c, gui::Vec2 at, gui::Vec2 size,
                const SummaryInput& in, Drawn& drawn) {
  gui::DrawList list = gui::window_draw_list();
  const auto parts = class_label(*in.classes, c.class_index);
  const PlayerLabel& who = c.player == review::COLOUR_WHITE ? in.white : in.black;
  const bool named = who.name && !who.name->empty();
  const std::string access =
      i18n::tr("review-summary-count",
               {{"who", named ? "named" : (c.player == review::COLOUR_WHITE ? "white" : "black")},
                {"player", named ? *who.name : std::string()},
                {"class", parts.key},
                {"name", parts.name},
                {"n", parts.number},
                {"count", static_cast<double>(c.count)}});
  const bool fade = in.filter->kind.tag == review::FindingsKindTag::Class && !c.active;
  const gui::Color tint =
      c.count == 0 ? gui::from_imgui(gui::color_u32(gui::StyleColor::TextDisabled)) : c.colour;
  const float alpha = fade ? 0.35F : 1.0F;
  gui::set_cursor_screen_pos(at);
  if (!c.active) {
    const gui::Vec2 t = strong_size(m, c.text);
    if (gui::invisible_button("##count", size)) {
      drawn.filter = count_click(*in.filter, c.player, c.class_index);
    }
    gui::record_last_item(ui, gui::Role::Button, access, true, true);
    if (m.strong) gui::push_font(m.strong);
    list.add_text({at.x + (size.x - t.x) * 0.5F, at.y + (size.y - t.y) * 0.5F}, col(tint, alpha),
                  c.text.c_str());
    if (m.strong) gui::pop_font();
    return;
  }
  // The active count: previous arrow, the walk text, next arrow.
  const float arrow = 12 * m.z + 2 * m.pad;
  const std::string walk = walk_text(in.at, in.total);
  const gui::Vec2 t = strong_size(m, walk);
  gui::begin_disabled(in.at && *in.at == 1);
  gui::set_cursor_screen_pos(at);
  if (panels::widgets::icon_button(ui, panels::Icon::StepBack,
                                   i18n::tr("review-summary-walk-previous"))
          .clicked)
    drawn.out.step = 0;
  gui::end_disabled();
  const gui::Vec2 wat{at.x + arrow + m.spacing, at.y};
  gui::set_cursor_screen_pos(wat);
  const gui::Vec2 wsize{t.x + 2 * m.pad, size.y};
  if (gui::invisible_button("##walk", wsize))
    drawn.filter = count_click(*in.filter, c.player, c.class_index);
  gui::record_last_item(ui, gui::Role::Button, access, true, true, walk);
  if (m.strong) gui::push_font(m.strong);
  list.add_text({wat.x + m.pad, at.y + (size.y - t.y) * 0.5F}, col(c.colour), walk.c_str());
  if (m.strong) gui::pop_font();
  gui::begin_disabled(in.at && *in.at == in.total);
  gui::set_cursor_screen_pos({wat.x + wsize.x + m.spacing, at.y});
  if (panels::widgets::icon_button(ui, panels::Icon::StepForward,
                                   i18n::tr("review-summary-walk-next"))
          .clicked)
    drawn.out.step = 1;
  gui::end_disabled();
}

void draw_cell(gui::Context& ui, const Metrics& m, const Cell& c, gui::Vec2 at, gui::Vec2 size,
               const SummaryInput& in, Drawn& drawn, int cell_id) {
  gui::DrawList list = gui::window_draw_list();
  const gui::PackedColor text_colour = gui::color_u32(gui::StyleColor::Text);
  gui::push_id(cell_id);
  switch (c.kind) {
    case Kind::Empty:
      break;
    case Kind::LabelHover:
    case Kind::ClassName: {
      gui::set_cursor_screen_pos(at);
      gui::dummy(size);
      if (c.kind == Kind::ClassName) {
        list.add_circle_filled({at.x + 5 * m.z, at.y + size.y * 0.5F}, 5 * m.z, col(c.colour), 16);
      }
      const gui::Vec2 t = gui::calc_text_size(c.text.c_str());
      list.add_text({at.x + 10 * m.z + m.spacing, at.y + (size.y - t.y) * 0.5F}, text_colour,
                    c.text.c_str());
      gui::record_last_item(ui, gui::Role::Label, c.text, false, true);
      if (c.hover && gui::is_item_hovered()) gui::set_tooltip("%s", i18n::tr(c.hover).c_str());
      break;
    }
    case Kind::Plain:
    case Kind::Wrapped: {
      gui::set_cursor_screen_pos(at);
      gui::push_text_wrap_pos(c.kind == Kind::Wrapped ? at.x - gui::window_pos().x + size.x
                                                      : -1.0F);
      gui::text_unformatted(c.text.c_str());
      gui::pop_text_wrap_pos();
      break;
    }
    case Kind::Boxed: {
      list.add_rect_filled(at, {at.x + size.x, at.y + size.y},
                           gui::color_u32(gui::StyleColor::FrameBg), 4 * m.z);
      if (m.strong) gui::push_font(m.strong);
      list.add_text({at.x + 8 * m.z, at.y + 3 * m.z}, text_colour, c.text.c_str());
      if (m.strong) gui::pop_font();
      gui::set_cursor_screen_pos(at);
      gui::dummy(size);
      gui::record_last_item(ui, gui::Role::Label, c.text, false, true);
      if (gui::is_item_hovered())
        gui::set_tooltip("%s", i18n::tr("review-summary-accuracy.tooltip").c_str());
      break;
    }
    case Kind::Count:
      count_cell(ui, m, c, at, size, in, drawn);
      break;
  }
  gui::pop_id();
}
}  // namespace

SummaryOutcome summary_ui(gui::Context& ui, const SummaryInput& in) {
  Drawn drawn;
  const auto& r = *in.report;
  if (!r.black.present && !r.white.present) {
    gui::dummy({1, 4 * ui.zoom()});
    gui::weak_label(ui, i18n::tr(in.engine ? "report-no-analysis" : "board-empty-no-engine"));
    return drawn.out;
  }
  Metrics m;
  m.z = ui.zoom();
  m.spacing = gui::style().item_spacing().x;
  m.pad = gui::style().frame_padding().x;
  m.strong = ui.font(gui::FontRole::Strong);

  // The rows: players, accuracy, mean loss, then one per class, best first.
  std::vector<std::array<Cell, 3>> rows;
  rows.push_back({Cell{}, Cell{Kind::Wrapped, player_line(in.black)},
                  Cell{Kind::Wrapped, player_line(in.white)}});
  auto figure = [&](const review::PlayerReview& p, bool accuracy) {
    if (!p.present) return Cell{accuracy ? Kind::Boxed : Kind::Plain, "\u2014"};
    return Cell{accuracy ? Kind::Boxed : Kind::Plain,
                figure_text(accuracy ? p.accuracy : p.mean_loss)};
  };
  rows.push_back({Cell{Kind::LabelHover, i18n::tr("review-summary-accuracy"),
                       "review-summary-accuracy.tooltip"},
                  figure(r.black, true), figure(r.white, true)});
  rows.push_back({Cell{Kind::LabelHover, i18n::tr("review-summary-mean-loss"),
                       "review-summary-mean-loss.tooltip"},
                  figure(r.black, false), figure(r.white, false)});
  const std::size_t n = r.class_counts.size();
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t index = n - 1 - j;
    const gui::Color colour = class_colour(in.class_colours, index);
    Cell name{Kind::ClassName, class_label(*in.classes, index).name};
    name.colour = colour;
    std::array<Cell, 3> row{name, Cell{}, Cell{}};
    for (std::uint8_t p = 0; p < 2; ++p) {
      Cell& c = row[1 + p];
      c.kind = Kind::Count;
      c.count = p == 0 ? r.class_counts[j].first : r.class_counts[j].second;
      c.text = i18n::units::decimal(static_cast<double>(c.count), 0);
      c.colour = colour;
      c.class_index = index;
      c.player = p;
      c.active = count_active(*in.filter, p, index);
    }
    rows.push_back(row);
  }

  // Measure, lay the columns out, measure again at the column widths.
  ColumnNeeds needs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    needs.label = std::max(needs.label, natural(m, rows[i][0], 0).x);
    const float b = natural(m, rows[i][1], 0).x, w = natural(m, rows[i][2], 0).x;
    needs.black = std::max(needs.black, b);
    needs.white = std::max(needs.white, w);
    if (i > 0) {
      needs.black_fixed = std::max(needs.black_fixed, b);
      needs.white_fixed = std::max(needs.white_fixed, w);
    }
  }
  const gui::Vec2 avail = gui::content_region_avail();
  const Columns cols = summary_columns(needs, avail.x);
  const float widths[3] = {cols.label, cols.black, cols.white};
  std::vector<float> heights;
  float table_h = 0;
  float vspace = gui::style().item_spacing().y;
  for (const auto& row : rows) {
    float h = gui::frame_height();
    for (int c = 0; c < 3; ++c) h = std::max(h, natural(m, row[c], widths[c]).y);
    heights.push_back(h);
    table_h += h;
  }
  // In a short area the rows close up, the gaps between them first, then each row to its own
  // contents' height, so that every class stays in view without scrolling.
  const float gaps = static_cast<float>(rows.size() - 1);
  if (table_h + vspace * gaps > avail.y && gaps > 0) {
    if (table_h > avail.y) {
      table_h = 0;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        float h = 0;
        for (int c = 0; c < 3; ++c) h = std::max(h, natural(m, rows[i][c], widths[c]).y);
        heights[i] = h;
        table_h += h;
      }
    }
    vspace = std::clamp((avail.y - table_h) / gaps, 0.0F, vspace);
  }
  table_h += vspace * gaps;
  const float table_w = cols.label + cols.black + cols.white + 24 * m.z;

  gui::begin_child("summary_scroll", {0, 0}, false, gui::WindowFlags::HorizontalScrollbar);
  const gui::Vec2 origin = gui::cursor_screen_pos();
  const gui::Vec2 room = gui::content_region_avail();
  const float ox = origin.x + std::max(0.0F, (room.x - table_w) * 0.5F);
  float y = origin.y + std::max(0.0F, (room.y - table_h) * 0.5F);
  const float xs[3] = {ox, ox + cols.label + 12 * m.z, ox + cols.label + cols.black + 24 * m.z};
  int id = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (int c = 0; c < 3; ++c) {
      const Cell& cell = rows[i][c];
      gui::Vec2 size = natural(m, cell, widths[c]);
      if (cell.kind == Kind::Wrapped) size.x = std::min(size.x, widths[c]);
      const float x = c == 0 ? xs[0] : xs[c] + (widths[c] - size.x) * 0.5F;
      draw_cell(ui, m, cell, {x, y + (heights[i] - size.y) * 0.5F}, size, in, drawn, id++);
    }
    y += heights[i] + vspace;
  }
  // The table's whole extent, so the scroll area knows it.
  gui::set_cursor_screen_pos(origin);
  gui::dummy({std::max(table_w, room.x), std::max(table_h, 1.0F)});
  gui::end_child();
  if (drawn.filter) *in.filter = *drawn.filter;
  return drawn.out;
}

}  // namespace tavro::review_panel
