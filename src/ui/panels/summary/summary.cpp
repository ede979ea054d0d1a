// The review summary, drawn with the toolkit.
#include "ui/panels/summary/summary.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/toolkit/cjk_text.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::summary {

namespace {
// The kind decides both how natural measures a cell and how draw_cell paints it. A new kind needs
// a case in both, or the space reserved will not match what is drawn.
enum class Kind : std::uint8_t { Empty, LabelHover, Plain, Wrapped, ClassName, Boxed, Count };

// One table cell, rebuilt on every summary_ui call. hover is a message key, translated only while
// the pointer is over the cell, and null means no tooltip. class_index, player, count and active
// matter to Count cells alone; colour is also used for the dot of a ClassName.
struct Cell {
  Kind kind = Kind::Empty;
  std::string text;
  const char* hover = nullptr;
  toolkit::Color colour{160, 160, 160, 255};
  std::size_t class_index = 0;
  std::uint8_t player = 0;
  std::uint64_t count = 0;
  bool active = false;
};

// An index past the end takes the last colour: with 3 colours, index 5 gets colour 2. The empty
// case has to return first, because size() - 1 would wrap around to a huge number.
toolkit::Color class_colour(std::span<const toolkit::Color> colours, std::size_t i) {
  if (colours.empty()) return toolkit::rgb(160, 160, 160);
  return colours[std::min(i, colours.size() - 1)];
}

// Style values read once per summary_ui call and handed to both measuring and drawing, so the two
// agree. strong may be null, and then the current font is used.
struct Metrics {
  float z = 1;
  float spacing = 0;
  float pad = 0;
  toolkit::Font* strong = nullptr;
};

// Boxed and Count cells are painted in the strong font, so they must be measured in it too, or
// their centring and box width would be off.
toolkit::Vec2 strong_size(const Metrics& m, const std::string& t) {
  if (m.strong) toolkit::push_font(m.strong);
  toolkit::Vec2 s = toolkit::calc_text_size(t.c_str());
  if (m.strong) toolkit::pop_font();
  return s;
}

// The natural size of a cell at the wrap width (0: unlimited).
toolkit::Vec2 natural(const Metrics& m, const Cell& c, float wrap) {
  // Only Wrapped looks at wrap. The other kinds report the same size at whatever width they are
  // offered, which is why their columns need a fixed minimum.
  switch (c.kind) {
    case Kind::Empty:
      return {0, 0};
    case Kind::LabelHover:
    case Kind::ClassName: {
      toolkit::Vec2 t = toolkit::calc_text_size(c.text.c_str());
      // Both kinds reserve the 10-point slot for a dot, though only ClassName paints one, so that
      // all labels start at the same x.
      return {10 * m.z + m.spacing + t.x, std::max(10 * m.z, t.y)};
    }
    case Kind::Plain:
      return toolkit::calc_text_size(c.text.c_str());
    case Kind::Wrapped:
      return toolkit::calc_text_size(c.text.c_str(), nullptr, false, wrap > 0 ? wrap : -1.0F);
    case Kind::Boxed: {
      toolkit::Vec2 t = strong_size(m, c.text);
      // 8 points of padding left and right and 3 above and below, before zoom; draw_cell offsets
      // the text by the same 8 and 3.
      return {t.x + 16 * m.z, t.y + 6 * m.z};
    }
    case Kind::Count: {
      toolkit::Vec2 t = strong_size(m, c.text);
      float w = t.x + 2 * m.pad;
      // Room for the two arrow buttons, each with its own padding and a gap towards the text. At
      // zoom 1 with spacing 8 and pad 4 this adds 2 * (8 + 8 + 12) = 56.
      if (c.active) w += 2 * (m.spacing + 2 * m.pad + 12 * m.z);
      return {w, std::max(t.y, toolkit::frame_height())};
    }
  }
  return {0, 0};
}

// Scales the colour's own opacity instead of replacing it. alpha has to lie between 0 and 1 for
// the result to fit a byte; 255 at 0.35 becomes 89.
toolkit::PackedColor col(toolkit::Color c, float alpha = 1) {
  c.a = static_cast<std::uint8_t>(c.a * alpha);
  return toolkit::to_imgui(c);
}

// Gathers what this frame's clicks ask for. The new filter waits here until all cells are drawn,
// so that every count in a frame is judged against the same filter.
struct Drawn {
  SummaryOutcome out;
  std::optional<review::FindingsFilter> filter;
};

// A count of a class's moves by one player: a button that filters the findings by it, or, while
// it is the filter, the walk through them between its previous and next arrows.
void count_cell(toolkit::Context& ui, const Metrics& m, const Cell& c, toolkit::Vec2 at,
                toolkit::Vec2 size, const SummaryInput& in, Drawn& drawn) {
  toolkit::DrawList list = toolkit::window_draw_list();
  const auto parts = review_panels::class_label(*in.classes, c.class_index);
  const review_panels::PlayerLabel& who = c.player == review::COLOUR_WHITE ? in.white : in.black;
  const bool named = who.name && !who.name->empty();
  // The visible text is a bare number, so the recorded name also carries the player, the class and
  // the count. An empty player name is treated like a missing one and falls back to the colour.
  const std::string access =
      i18n::tr("review-summary-count",
               {{"who", named ? "named" : (c.player == review::COLOUR_WHITE ? "white" : "black")},
                {"player", named ? *who.name : std::string()},
                {"class", parts.key},
                {"name", parts.name},
                {"n", parts.number},
                {"count", static_cast<double>(c.count)}});
  // While a class filter is on, the counts outside it fade to 35% opacity. Filters of other kinds
  // fade nothing.
  const bool fade = in.filter->kind.tag == review::FindingsKindTag::Class && !c.active;
  // A zero count is greyed but stays a button, and a click on it still sets the filter.
  const toolkit::Color tint =
      c.count == 0 ? toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::TextDisabled))
                   : c.colour;
  const float alpha = fade ? 0.35F : 1.0F;
  toolkit::set_cursor_screen_pos(at);
  if (!c.active) {
    const toolkit::Vec2 t = strong_size(m, c.text);
    // The button takes the click and the layout space but shows nothing; the number is then
    // painted over it, centred in the same rectangle.
    if (toolkit::invisible_button("##count", size)) {
      drawn.filter = count_click(*in.filter, c.player, c.class_index);
    }
    // This has to come straight after the button, since it describes the item submitted last.
    toolkit::record_last_item(ui, toolkit::Role::Button, access, true, true);
    if (m.strong) toolkit::push_font(m.strong);
    list.add_text({at.x + (size.x - t.x) * 0.5F, at.y + (size.y - t.y) * 0.5F}, col(tint, alpha),
                  c.text.c_str());
    if (m.strong) toolkit::pop_font();
    return;
  }
  // The active count: previous arrow, the walk text, next arrow.
  const float arrow = 12 * m.z + 2 * m.pad;
  const std::string walk = walk_text(in.at, in.total);
  const toolkit::Vec2 t = strong_size(m, walk);
  // The walk position counts from 1, so 1 and total are its two ends, and each switches off the
  // arrow leading past it. Without a position neither test holds, and both arrows stay usable.
  toolkit::begin_disabled(in.at && *in.at == 1);
  toolkit::set_cursor_screen_pos(at);
  // The arrows only report a step in the outcome; moving the board is left to the caller.
  if (widgets::widgets::icon_button(ui, widgets::Icon::StepBack,
                                    i18n::tr("review-summary-walk-previous"))
          .clicked)
    drawn.out.step = 0;
  toolkit::end_disabled();
  const toolkit::Vec2 wat{at.x + arrow + m.spacing, at.y};
  toolkit::set_cursor_screen_pos(wat);
  const toolkit::Vec2 wsize{t.x + 2 * m.pad, size.y};
  // This count is the one in force, so count_click returns a default filter here and the walk
  // ends.
  if (toolkit::invisible_button("##walk", wsize))
    drawn.filter = count_click(*in.filter, c.player, c.class_index);
  toolkit::record_last_item(ui, toolkit::Role::Button, access, true, true, walk);
  if (m.strong) toolkit::push_font(m.strong);
  list.add_text({wat.x + m.pad, at.y + (size.y - t.y) * 0.5F}, col(c.colour), walk.c_str());
  if (m.strong) toolkit::pop_font();
  toolkit::begin_disabled(in.at && *in.at == in.total);
  toolkit::set_cursor_screen_pos({wat.x + wsize.x + m.spacing, at.y});
  if (widgets::widgets::icon_button(ui, widgets::Icon::StepForward,
                                    i18n::tr("review-summary-walk-next"))
          .clicked)
    drawn.out.step = 1;
  toolkit::end_disabled();
}

// Paints one cell at the screen position and size worked out by summary_ui. Text and shapes added
// through the draw list take no layout space, so a dummy or a button of the same size stands in as
// the item that hovering and the access record refer to.
void draw_cell(toolkit::Context& ui, const Metrics& m, const Cell& c, toolkit::Vec2 at,
               toolkit::Vec2 size, const SummaryInput& in, Drawn& drawn, int cell_id) {
  toolkit::DrawList list = toolkit::window_draw_list();
  const toolkit::PackedColor text_colour = toolkit::color_u32(toolkit::StyleColor::Text);
  // Every count button uses the same string id, so the cell's running number is what keeps them
  // apart.
  toolkit::push_id(cell_id);
  switch (c.kind) {
    case Kind::Empty:
      break;
    case Kind::LabelHover:
    case Kind::ClassName: {
      toolkit::set_cursor_screen_pos(at);
      toolkit::dummy(size);
      if (c.kind == Kind::ClassName) {
        list.add_circle_filled({at.x + 5 * m.z, at.y + size.y * 0.5F}, 5 * m.z, col(c.colour), 16);
      }
      const toolkit::Vec2 t = toolkit::calc_text_size(c.text.c_str());
      list.add_text({at.x + 10 * m.z + m.spacing, at.y + (size.y - t.y) * 0.5F}, text_colour,
                    c.text.c_str());
      toolkit::record_last_item(ui, toolkit::Role::Label, c.text, false, true);
      if (c.hover && toolkit::is_item_hovered())
        toolkit::set_tooltip("%s", i18n::tr(c.hover).c_str());
      break;
    }
    case Kind::Plain:
    case Kind::Wrapped: {
      toolkit::set_cursor_screen_pos(at);
      // at is a screen position, while the wrap position is measured from the window's left edge,
      // hence the subtraction. -1 turns wrapping off for Plain.
      toolkit::push_text_wrap_pos(c.kind == Kind::Wrapped ? at.x - toolkit::window_pos().x + size.x
                                                          : -1.0F);
      toolkit::text_unformatted(c.text.c_str());
      toolkit::pop_text_wrap_pos();
      break;
    }
    case Kind::Boxed: {
      list.add_rect_filled(at, {at.x + size.x, at.y + size.y},
                           toolkit::color_u32(toolkit::StyleColor::FrameBg), 4 * m.z);
      if (m.strong) toolkit::push_font(m.strong);
      list.add_text({at.x + 8 * m.z, at.y + 3 * m.z}, text_colour, c.text.c_str());
      if (m.strong) toolkit::pop_font();
      toolkit::set_cursor_screen_pos(at);
      toolkit::dummy(size);
      toolkit::record_last_item(ui, toolkit::Role::Label, c.text, false, true);
      if (toolkit::is_item_hovered())
        toolkit::set_tooltip("%s", i18n::tr("review-summary-accuracy.tooltip").c_str());
      break;
    }
    case Kind::Count:
      count_cell(ui, m, c, at, size, in, drawn);
      break;
  }
  toolkit::pop_id();
}
}  // namespace

// Builds the rows, measures them, fits the columns and heights, then draws, all within one call
// per frame. report, classes and filter are used without a null test, so the caller must set them.
SummaryOutcome summary_ui(toolkit::Context& ui, const SummaryInput& in) {
  Drawn drawn;
  const auto& r = *in.report;
  // The table is left out only when neither player has a review; with one present, the other's
  // figures show dashes. This early return leaves the filter untouched and step at 2, no step.
  if (!r.black.present && !r.white.present) {
    toolkit::dummy({1, 4 * ui.zoom()});
    // Wrapped at the area's edge: a narrow Summary shows the whole sentence on more lines.
    const std::string note = i18n::tr(in.engine ? "report-no-analysis" : "board-empty-no-engine");
    toolkit::push_style_color(toolkit::StyleColor::Text,
                              toolkit::color_u32(toolkit::StyleColor::TextDisabled));
    toolkit::push_text_wrap_pos(0.0F);
    if (!toolkit::cjk_wrapped_text(note, true)) toolkit::text_unformatted(note.c_str());
    toolkit::pop_text_wrap_pos();
    toolkit::pop_style_color();
    ui.access().add(toolkit::make_node(0, toolkit::Role::Label, note));
    return drawn.out;
  }
  Metrics m;
  m.z = ui.zoom();
  m.spacing = toolkit::style().item_spacing().x;
  m.pad = toolkit::style().frame_padding().x;
  m.strong = ui.font(toolkit::FontRole::Strong);

  // The rows: players, accuracy, mean loss, then one per class, best first.
  std::vector<std::array<Cell, 3>> rows;
  // Every row is ordered label, black, white, and the measuring and placing below rely on that.
  // This first row holds the only cells that wrap.
  rows.push_back({Cell{}, Cell{Kind::Wrapped, review_panels::player_line(in.black)},
                  Cell{Kind::Wrapped, review_panels::player_line(in.white)}});
  // A player without a review gets a dash in a cell of the usual kind, so the row keeps its shape.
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
    // class_counts runs best first, while the classes and colours are indexed worst first. With 5
    // classes, row j = 0 reads class_counts[0] but takes its name and colour from index 4.
    const std::size_t index = n - 1 - j;
    const toolkit::Color colour = class_colour(in.class_colours, index);
    Cell name{Kind::ClassName, review_panels::class_label(*in.classes, index).name};
    name.colour = colour;
    std::array<Cell, 3> row{name, Cell{}, Cell{}};
    // p is both the column offset and the player code kept in the cell, so 1 has to mean
    // COLOUR_WHITE for count_cell to pick the right name.
    for (std::uint8_t p = 0; p < 2; ++p) {
      Cell& c = row[1 + p];
      c.kind = Kind::Count;
      c.count = p == 0 ? r.class_counts[j].first : r.class_counts[j].second;
      c.text = i18n::units::decimal(static_cast<double>(c.count), 0);
      c.colour = colour;
      c.class_index = index;
      c.player = p;
      // A filter names one player and one class, so at most one cell in the table is active and
      // widens for the arrows.
      c.active = count_active(*in.filter, p, index);
    }
    rows.push_back(row);
  }

  // The note keeps its lines under the table.
  float note_h = 0;
  // The note is drawn last but measured now, because the scroll area has to be opened with that
  // much height left free beneath it.
  if (in.note) {
    note_h =
        toolkit::calc_text_size(in.note->c_str(), nullptr, false, toolkit::content_region_avail().x)
            .y +
        toolkit::style().item_spacing().y;
  }
  // The table is laid out in the room its scroll area leaves (less the scroll bar it has when the
  // rows do not fit), so that its last column is not cut by the bar or pushed out of view.
  toolkit::begin_child("summary_scroll", {0, in.note ? -note_h : 0.0F}, false,
                       toolkit::WindowFlags::HorizontalScrollbar);
  // Measure, lay the columns out, measure again at the column widths.
  ColumnNeeds needs;
  // A wrap width of 0 yields each cell's width on unwrapped lines, the most it could use.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    needs.label = std::max(needs.label, natural(m, rows[i][0], 0).x);
    const float b = natural(m, rows[i][1], 0).x, w = natural(m, rows[i][2], 0).x;
    needs.black = std::max(needs.black, b);
    needs.white = std::max(needs.white, w);
    // The names in row 0 can wrap, so they count towards the wanted width but not the minimum. A
    // name of 150 above counts of 40 gives a column that wants 150 and may shrink to 40.
    if (i > 0) {
      needs.black_fixed = std::max(needs.black_fixed, b);
      needs.white_fixed = std::max(needs.white_fixed, w);
    }
  }
  const toolkit::Vec2 avail = toolkit::content_region_avail();
  const Columns cols = summary_columns(needs, avail.x);
  const float widths[3] = {cols.label, cols.black, cols.white};
  std::vector<float> heights;
  float table_h = 0;
  float vspace = toolkit::style().item_spacing().y;
  for (const auto& row : rows) {
    float h = toolkit::frame_height();
    // At its final width a long name may take several lines, so the heights can only be settled
    // after the columns.
    for (int c = 0; c < 3; ++c) h = std::max(h, natural(m, row[c], widths[c]).y);
    heights.push_back(h);
    table_h += h;
  }
  // In a short area the rows close up, the gaps between them first, then each row to its own
  // contents' height, so that every class stays in view without scrolling.
  const float gaps = static_cast<float>(rows.size() - 1);
  if (table_h + vspace * gaps > avail.y && gaps > 0) {
    // For 8 rows of 20 with gaps of 4, the table needs 160 + 28 = 188. In 170 points the rows keep
    // their height and the gaps shrink to 10 / 7, about 1.4. In 150 points the rows themselves no
    // longer fit, so each first drops its frame-height minimum.
    if (table_h > avail.y) {
      table_h = 0;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        float h = 0;
        for (int c = 0; c < 3; ++c) h = std::max(h, natural(m, rows[i][c], widths[c]).y);
        heights[i] = h;
        table_h += h;
      }
    }
    // The gap never grows beyond the usual spacing or below zero. If the rows alone are still too
    // tall, it is 0 and the area scrolls.
    vspace = std::clamp((avail.y - table_h) / gaps, 0.0F, vspace);
  }
  table_h += vspace * gaps;
  // The 24 is the two gaps of 12 between the three columns, the same ones that xs leaves below.
  const float table_w = cols.label + cols.black + cols.white + 24 * m.z;

  const toolkit::Vec2 origin = toolkit::cursor_screen_pos();
  const toolkit::Vec2 room = avail;
  // Centres the table when there is room to spare. A larger table starts at the origin, because a
  // negative offset would put its left edge where scrolling cannot reach.
  const float ox = origin.x + std::max(0.0F, (room.x - table_w) * 0.5F);
  float y = origin.y + std::max(0.0F, (room.y - table_h) * 0.5F);
  const float xs[3] = {ox, ox + cols.label + 12 * m.z, ox + cols.label + cols.black + 24 * m.z};
  int id = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (int c = 0; c < 3; ++c) {
      const Cell& cell = rows[i][c];
      toolkit::Vec2 size = natural(m, cell, widths[c]);
      // draw_cell wraps a name at the right edge of this size, so the cap keeps the text inside
      // its column.
      if (cell.kind == Kind::Wrapped) size.x = std::min(size.x, widths[c]);
      // Labels are aligned left and the players' cells centred: a cell of 40 in a column of 90
      // starts 25 in.
      const float x = c == 0 ? xs[0] : xs[c] + (widths[c] - size.x) * 0.5F;
      // Ids are handed out row by row, so a cell keeps its id between frames while the rows stay
      // the same, which a press and release in different frames depends on.
      draw_cell(ui, m, cell, {x, y + (heights[i] - size.y) * 0.5F}, size, in, drawn, id++);
    }
    y += heights[i] + vspace;
  }
  // The table's whole extent, so the scroll area knows it.
  toolkit::set_cursor_screen_pos(origin);
  toolkit::dummy({std::max(table_w, room.x), std::max(table_h, 1.0F)});
  toolkit::end_child();
  if (in.note) {
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::weak_label(ui, *in.note);
    toolkit::pop_text_wrap_pos();
  }
  // Written only after the last cell, so the table shows the new filter from the next call on.
  if (drawn.filter) *in.filter = *drawn.filter;
  return drawn.out;
}

}  // namespace tavro::ui::panels::summary
