/*
 * Paints the Files chapter's pictures at offsets from a panel's inner rectangle, or from a
 * rectangle the caller gives in the case of the games table. Only the copy figure takes input: it
 * submits toolkit widgets and the tree area, and writes the reader's choice back through the
 * references in ClipView. The others just paint, later shapes over earlier ones, so the order of
 * the calls decides what covers what. Several functions return what they laid out, such as part
 * rectangles, swatch edges or a point to click, so those positions need not be worked out again
 * elsewhere. Nothing is kept here between calls.
 */
#include "ui/help_examples/files/mocks.h"

#include <algorithm>
#include <string>

#include "app/tree_layout/geometry.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "i18n/units.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/panels/tree/tree.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::help_examples::files_figures {

namespace icons = ::tavro::ui::widgets::icons;

namespace {

// A text with its left edge at x and its vertical centre at y.
void left_centred(toolkit::Painter& painter, const kit::TextWidth& /*width*/, toolkit::Vec2 at,
                  float size, std::string_view text, toolkit::Color colour,
                  toolkit::FontRole role = toolkit::FontRole::Body) {
  // The text starts 0.65 of its size above the centre line: at size 11 that is 7.15 higher. The
  // width argument is not used, so callers must shorten the text themselves.
  painter.text({at.x, at.y - size * 0.65F}, role, size, text, colour);
}

void icon_at(toolkit::Painter& painter, Icon icon, toolkit::Vec2 c, float side,
             toolkit::Color colour) {
  widgets::icons::paint(
      painter, {{c.x - side / 2, c.y - side / 2}, {c.x + side / 2, c.y + side / 2}}, icon, colour);
}

// Long text is cut at the box's edge by the clip, not shortened with fit_text as the table cells
// are.
void text_box(toolkit::Painter& painter, const toolkit::Rect& r, std::string_view text,
              toolkit::Color colour, const FilesColours& c) {
  painter.rect_filled(r, 3, c.field);
  painter.rect_stroke(r, 3, 1, c.border);
  toolkit::TextLayout clip;
  clip.clip = r;
  painter.text({r.min.x + 5, (r.min.y + r.max.y) / 2 - 7}, toolkit::FontRole::Body, 11, text,
               colour, clip);
}

std::string record_date(std::string_view date) { return i18n::units::record_date(date); }

}  // namespace

std::string browser_facts(const Demo& demo, std::string_view file) {
  const game::GameInfo info = demo.game.info();
  // The main line's size is one more than the move count, so 121 positions read as 120 moves. An
  // empty line is tested for below, because subtracting 1 from an unsigned 0 would wrap to a huge
  // number.
  const std::size_t positions = demo.game.main_line().size();
  const std::vector<std::string> items{
      std::string(file), i18n::tr("files-details-komi", {{"komi", i18n::units::points(info.komi)}}),
      i18n::tr("files-details-handicap", {{"stones", 0}}),
      i18n::tr("files-details-size",
               {{"width", std::to_string(info.width)}, {"height", std::to_string(info.height)}}),
      i18n::tr("units-moves",
               {{"count", static_cast<std::int64_t>(positions > 0 ? positions - 1 : 0)}})};
  return i18n::render::details(items);
}

// The cursor is both input and output: 16 for the heading, 17 for each entry and 4 after the last.
// A section with one entry takes 37, so the next call with the same cursor starts right below it.
// The height of the column is not checked.
void places_section(toolkit::Painter& painter, const kit::TextWidth& width,
                    const toolkit::Rect& column, const FilesColours& colours,
                    std::string_view heading, std::span<const std::pair<Icon, std::string>> entries,
                    float& cursor) {
  painter.text({column.min.x + 6, cursor}, toolkit::FontRole::Body, 10.5F, heading, colours.weak);
  cursor += 16;
  for (const auto& [icon, name] : entries) {
    icon_at(painter, icon, {column.min.x + 14, cursor + 7}, 12, colours.text);
    // The 30 is the text's left offset of 26 plus 4 free at the right: a column 118 wide leaves 88
    // for the name.
    const std::string shown =
        kit::fit_text(width, name, 11, kit::size_or_zero(column.width() - 30));
    left_centred(painter, width, {column.min.x + 26, cursor + 7}, 11, shown, colours.text);
    cursor += 17;
  }
  cursor += 4;
}

// Works inward from the dialog's content rectangle: the top bar hangs from its top, the buttons
// and details strip from its bottom, and the places and list fill what is left between. The frames
// and labels of the four parts come last so that they lie over the contents. The returned parts
// hold the same rectangles that were painted.
BrowserParts browser_mock(Region& region, const BrowserInputs& in, float height) {
  BrowserParts parts;
  const kit::FigurePanel panel(region, height);
  toolkit::Painter& p = region.painter;
  const FilesColours& c = in.colours;
  const kit::TextWidth width = width_of(region.ui);
  const toolkit::Rect W = panel.inner();
  const toolkit::Rect C = paint_dialog(p, W, i18n::tr("files-browser-title-record"), c);
  const float x0 = C.min.x, y0 = C.min.y, x1 = C.max.x, y1 = C.max.y;

  // Top bar.
  const std::array<std::pair<Icon, float>, 4> nav{
      {{Icon::Back, 10}, {Icon::Forward, 32}, {Icon::Up, 54}, {Icon::ActualSize, 76}}};
  for (const auto& [icon, dx] : nav) icon_at(p, icon, {x0 + dx, y0 + 11}, 14, c.text);
  // The path box takes what the fixed parts leave and ends 8 short of the search box. Below a
  // content width of 336 (98 + 238) the max gives it zero width instead of letting its right edge
  // pass its left.
  parts.path_box = {{x0 + 98, y0 + 1}, {std::max(x0 + 98, x1 - 238), y0 + 21}};
  text_box(p, parts.path_box, "~/" + in.folder, c.text, c);
  parts.search_box = {{x1 - 230, y0 + 1}, {x1 - 110, y0 + 21}};
  text_box(p, parts.search_box, i18n::tr("files-browser-search"), c.weak, c);
  // Centred at x1 - 94, the offset of the list icon in the row below, so that icon looks switched
  // on. It is painted before the icons to stay behind them.
  p.rect_filled({{x1 - 103, y0 + 2}, {x1 - 85, y0 + 20}}, 3, strength(c.accent, 60));
  const std::array<std::pair<Icon, float>, 5> views{{{Icon::ListView, 94},
                                                     {Icon::GridView, 74},
                                                     {Icon::Filter, 54},
                                                     {Icon::ActualSize, 34},
                                                     {Icon::Preferences, 14}}};
  // These offsets count leftward from the right edge, unlike those of the navigation icons, so the
  // group stays at the right at any width.
  for (const auto& [icon, dx] : views) icon_at(p, icon, {x1 - dx, y0 + 11}, 13, c.text);

  // Buttons.
  toolkit::Rect open{{x1 - 80, y1 - 22}, {x1, y1}};
  paint_button(p, open, i18n::tr("files-browser-open"), true, false, c);
  // Same 80 width as the open button, with a gap of 6 between them (86 - 80).
  toolkit::Rect cancel{{x1 - 166, y1 - 22}, {x1 - 86, y1}};
  paint_button(p, cancel, i18n::tr("files-browser-cancel"), false, false, c);

  // Places.
  parts.places = {{x0, y0 + 28}, {x0 + 118, std::max(y0 + 28, y1 - 90)}};
  // One cursor runs through both sections: the first ends 37 lower, at y0 + 69, and the second
  // starts there.
  float cursor = y0 + 32;
  const std::array<std::pair<Icon, std::string>, 1> recent{{{Icon::Folder, in.folder}}};
  places_section(p, width, parts.places, c, i18n::tr("files-places-recent"), recent, cursor);
  const std::array<std::pair<Icon, std::string>, 4> system{
      {{Icon::Home, i18n::tr("files-place-home")},
       {Icon::Folder, i18n::tr("files-place-desktop")},
       {Icon::Folder, i18n::tr("files-place-documents")},
       {Icon::Folder, i18n::tr("files-place-downloads")}}};
  places_section(p, width, parts.places, c, i18n::tr("files-places-system"), system, cursor);
  p.line({x0 + 121, y0 + 28}, {x0 + 121, parts.places.max.y}, 1, c.border);

  // The list.
  const float L = x0 + 126, T = y0 + 28, R = x1, B = std::max(T, y1 - 90);
  parts.list = {{L, T}, {std::max(L, R), B}};
  // The shares add up to 1; in a list 400 wide the name column gets 104. The same array gives both
  // the column positions and the widths the cells are fitted to, so the two can't drift apart.
  constexpr std::array<float, 5> FRACTIONS{0.26F, 0.2F, 0.2F, 0.14F, 0.2F};
  const std::vector<float> col = kit::column_lefts(FRACTIONS, kit::size_or_zero(R - L), L + 4);
  const std::array<std::string, 5> headings{
      i18n::tr("files-column-name"), i18n::tr("files-column-black"), i18n::tr("files-column-white"),
      i18n::tr("files-column-result"), i18n::tr("files-column-date")};
  auto column_width = [&](std::size_t k) { return FRACTIONS[k] * kit::size_or_zero(R - L); };
  // Rows are not counted against the height, so the clip is what keeps the lower ones out of the
  // details strip. It must be popped before that strip is painted.
  p.push_clip(parts.list);
  for (std::size_t k = 0; k < 5; ++k)
    left_centred(p, width, {col[k], T + 8}, 10.5F,
                 kit::fit_text(width, headings[k], 10.5F, kit::size_or_zero(column_width(k) - 8)),
                 c.weak);
  p.line({L, T + 17}, {R, T + 17}, 1, c.border);
  // The folder takes the 19 high row from T + 20 to T + 39, and the game rows go on from there.
  icon_at(p, Icon::Folder, {col[0] + 6, T + 29.5F}, 12, c.text);
  left_centred(p, width, {col[0] + 16, T + 29.5F}, 11, "2025", c.text);
  for (std::size_t k = 0; k < SAMPLE_GAMES.size(); ++k) {
    const SampleGame& g = SAMPLE_GAMES[k];
    // The rows touch, 19 apart: row 2 starts at T + 77 and has its centre at T + 86.5.
    const float top = T + 39 + 19.0F * static_cast<float>(k);
    const float cy = top + 9.5F;
    // The first game row is painted as the selected one, before its icon and text so that they
    // stay on top.
    if (k == 0) p.rect_filled({{L, top}, {R, top + 19}}, 3, strength(c.accent, 45));
    icon_at(p, Icon::RecordFile, {col[0] + 6, cy}, 12, c.text);
    // A sample row without a file name of its own takes the caller's, which is also the name the
    // details strip shows.
    const std::string name = g.file.empty() ? in.file : std::string(g.file);
    const std::string fitted =
        kit::fit_text(width, name, 11, kit::size_or_zero(column_width(0) - 24));
    // Keeps the fitted text, which may be shorter than the file's name, and includes rows the clip
    // hides.
    parts.list_names.push_back(fitted);
    left_centred(p, width, {col[0] + 16, cy}, 11, fitted, c.text);
    const std::array<std::string, 4> cells{player_cell(g.black, g.black_rank),
                                           player_cell(g.white, g.white_rank),
                                           std::string(g.result), record_date(g.date)};
    // Column 0 holds the name, so cell j goes in column j + 1. Fitting to 8 less than the column
    // keeps neighbours apart.
    for (std::size_t j = 0; j < cells.size(); ++j)
      left_centred(p, width, {col[j + 1], cy}, 11,
                   kit::fit_text(width, cells[j], 11, kit::size_or_zero(column_width(j + 1) - 8)),
                   c.text);
  }
  p.pop_clip();

  // Details strip.
  p.line({x0, y1 - 87}, {x1, y1 - 87}, 1, c.border);
  parts.details = {{x0, y1 - 84}, {x1, y1 - 28}};
  // The small board shows the end of the main line. An empty line falls back to the root, since
  // back() needs at least one element.
  const game::NodeKey last =
      in.demo.main_line.empty() ? in.demo.game.root() : in.demo.main_line.back();
  const board_area::Example board = kit::plain_view(in.demo, last);
  (void)board_area::paint_example_board(p, {{x0 + 4, y1 - 82}, {x0 + 56, y1 - 30}}, board,
                                        in.board);
  parts.facts = browser_facts(in.demo, in.file);
  toolkit::TextLayout clip;
  clip.clip = parts.details;
  // The text starts 10 right of the 52 wide board, and the clip cuts a long line at the strip's
  // edge.
  p.text({x0 + 66, y1 - 78}, toolkit::FontRole::Body, 11, parts.facts, c.text, clip);

  // The parts' labels.
  parts.bar = {{x0, y0}, {x1, y0 + 22}};
  const kit::Measure measure = kit::measure_of(region.ui);
  // Each entry holds the part to frame, its text key and the point its label is placed by. Three
  // use a point 2 inside the part's lower right corner; the bar's point lies just left of the
  // search box instead.
  const std::array<std::tuple<toolkit::Rect, const char*, toolkit::Vec2>, 4> labels{{
      {parts.bar, "help-files-browser-part-bar", {x1 - 240, y0 + 20}},
      {parts.places,
       "help-files-browser-part-places",
       {parts.places.max.x - 2, parts.places.max.y - 2}},
      {parts.list, "help-files-browser-part-list", {parts.list.max.x - 2, parts.list.max.y - 2}},
      {parts.details,
       "help-files-browser-part-details",
       {parts.details.max.x - 2, parts.details.max.y - 2}},
  }};
  for (const auto& [r, id, corner] : labels) {
    p.rect_stroke({{r.min.x - 2, r.min.y - 2}, {r.max.x + 2, r.max.y + 2}}, 4, 1.5F,
                  strength(c.accent, 80));
    (void)kit::pill_label(p, measure, i18n::tr(id), c.accent, corner);
  }
  return parts;
}

// A row counts while its centre lies within the rectangle, so the last one may reach a little past
// the bottom. With a height of 70 the centres at 30, 49 and 68 fit and 87 does not, giving 3.
// games_table_mock uses the same 30 and 19, which must change together with these.
std::size_t games_rows_shown(const toolkit::Rect& rect) {
  std::size_t n = 0;
  for (std::size_t k = 0; k < SAMPLE_GAMES.size(); ++k) {
    if (rect.min.y + 30 + 19.0F * static_cast<float>(k) > rect.max.y) break;
    ++n;
  }
  return n;
}

// The factor fades the texts and dots only; the rule under the headings and the selection bar keep
// their strength. Cells are not fitted or clipped here, so a long text can run into the next
// column.
toolkit::Vec2 games_table_mock(toolkit::Painter& p, const kit::Measure& /*measure*/,
                               const toolkit::Rect& rect, const FilesColours& c, bool selected,
                               float factor) {
  const float x0 = rect.min.x, y0 = rect.min.y, x1 = rect.max.x;
  // The centre is the answer unless the selected second row is really painted below.
  toolkit::Vec2 point{(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2};
  // std::clamp would pass NaN through, so NaN is turned into 0 first.
  const float f = std::clamp(factor == factor ? factor : 0.0F, 0.0F, 1.0F);
  const float w = kit::size_or_zero(x1 - x0 - 12);
  // Six shares place seven columns; they add up to 0.9, and the last column gets the remaining
  // 0.1. With w at 500 the columns start 12, 112, 212, 312, 382, 432 and 462 right of x0.
  constexpr std::array<float, 6> WIDTHS{0.2F, 0.2F, 0.2F, 0.14F, 0.1F, 0.06F};
  std::array<float, 7> col{};
  col[0] = x0 + 12;
  for (std::size_t k = 1; k < col.size(); ++k) col[k] = col[k - 1] + WIDTHS[k - 1] * w;
  const std::array<const char*, 7> headings{"servers-column-date",  "servers-column-black",
                                            "servers-column-white", "servers-column-result",
                                            "servers-column-size",  "servers-column-handicap",
                                            "servers-column-komi"};
  const kit::TextWidth none;
  const toolkit::Color weak = toolkit::scaled(c.weak, f), text = toolkit::scaled(c.text, f),
                       strong = toolkit::scaled(c.strong, f),
                       dot = toolkit::scaled({80, 150, 240, 255}, f);
  for (std::size_t k = 0; k < col.size(); ++k)
    left_centred(p, none, {col[k], y0 + 8}, 10.5F, i18n::tr(headings[k]), weak);
  p.line({x0, y0 + 17}, {x1, y0 + 17}, 1, c.border);
  struct RowRules {
    int size;
    std::string_view handicap;
    double komi;
  };
  // Read with the same index as SAMPLE_GAMES, so it needs at least as many rows as that list.
  constexpr std::array<RowRules, 4> RULES{
      {{9, "", 7}, {19, "", 6.5}, {19, "", 6.5}, {19, "2", 0.5}}};
  const std::size_t shown = games_rows_shown(rect);
  for (std::size_t k = 0; k < shown; ++k) {
    const SampleGame& g = SAMPLE_GAMES[k];
    const float cy = y0 + 30 + 19.0F * static_cast<float>(k);
    // Being inside the loop over shown rows, this runs only if the table is at least 49 high. The
    // returned point lies 10 into the white player's column, on the row's centre line.
    if (selected && k == 1) {
      p.rect_filled({{x0, cy - 9}, {x1, cy + 9}}, 3, strength(c.accent, 45));
      point = {col[2] + 10, cy};
    }
    if (k < 3) p.circle_filled({x0 + 4, cy}, 3, dot);
    const std::string size = std::to_string(RULES[k].size);
    const std::array<std::string, 7> cells{
        record_date(g.date),
        player_cell(g.black, g.black_rank),
        player_cell(g.white, g.white_rank),
        std::string(g.result),
        i18n::tr("files-details-size", {{"width", size}, {"height", size}}),
        std::string(RULES[k].handicap),
        i18n::units::points(RULES[k].komi)};
    for (std::size_t j = 0; j < cells.size(); ++j) {
      // The sample player is picked out on whichever side they played, so the strong cell can
      // change column from row to row.
      const bool followed =
          (j == 1 && g.black == SAMPLE_PLAYER) || (j == 2 && g.white == SAMPLE_PLAYER);
      left_centred(p, none, {col[j], cy}, followed ? 11.0F : 10.5F, cells[j],
                   followed ? strong : text,
                   followed ? toolkit::FontRole::Strong : toolkit::FontRole::Body);
    }
  }
  return point;
}

// The second entry's place depends on the measured width of the first label, and so on the
// language. If that label is 60 wide, r is x + 75 and the second swatch starts at x + 93, which is
// the second value returned.
std::array<float, 2> save_legend(Region& region, const FilesColours& colours,
                                 toolkit::Color game_colour, toolkit::Color analysis_colour,
                                 const StyledText& text, float height) {
  const kit::FigurePanel panel(region, height);
  toolkit::Painter& p = region.painter;
  const float x = panel.inner().min.x, y = panel.inner().min.y;
  const std::string first = i18n::tr("help-files-save-legend-game");
  const std::string second = i18n::tr("help-files-save-legend-analysis");
  p.rect_filled({{x, y + 4}, {x + 10, y + 14}}, 2, game_colour);
  left_centred(p, {}, {x + 15, y + 9}, 11, first, colours.text);
  const float r = x + 15 + region.ui.measure_text(toolkit::FontRole::Body, first, 11).x;
  p.rect_filled({{r + 18, y + 4}, {r + 28, y + 14}}, 2, analysis_colour);
  left_centred(p, {}, {r + 33, y + 9}, 11, second, colours.text);
  if (!text.empty()) paint_styled(p, text, {x, y + 26});
  return {x, r + 18};
}

// The program takes the first 90, the properties the next 100, and the four flags share the rest
// equally. At an inner width of 590 a flag column is 100 wide and the second is centred at x +
// 340; below 190 the width is 0.
float formats_table(Region& region, const FilesColours& colours,
                    std::span<const std::string> headings, std::span<const FormatsRow> rows,
                    toolkit::Color tick, float height) {
  const kit::FigurePanel panel(region, height);
  toolkit::Painter& p = region.painter;
  const kit::TextWidth width = width_of(region.ui);
  const float x = panel.inner().min.x, y = panel.inner().min.y, w = panel.inner().width();
  const float cw = kit::size_or_zero((w - 190) / 4);
  // headings[0] stands over the properties and 1 to 4 over the flags; the program column has none.
  // With fewer than five the headings are left out and the rows are still painted.
  if (headings.size() >= 5) {
    left_centred(p, width, {x + 90, y + 9}, 11, kit::fit_text(width, headings[0], 11, 94),
                 colours.weak);
    for (std::size_t k = 0; k < 4; ++k) {
      const float cx = x + 190 + cw * (static_cast<float>(k) + 0.5F);
      const std::string h = kit::fit_text(width, headings[k + 1], 11, kit::size_or_zero(cw - 6));
      const float hw = width(h, 11);
      left_centred(p, width, {cx - hw / 2, y + 9}, 11, h, colours.weak);
    }
  }
  p.line({x, y + 19}, {panel.inner().max.x, y + 19}, 1, colours.border);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // Rows are 22 high and the tint reaches 11 each way from the centre, so it fills its row
    // exactly and leaves the untinted neighbours alone.
    const float cy = y + 34 + 22.0F * static_cast<float>(k);
    if (k % 2 == 1)
      p.rect_filled({{x, cy - 11}, {panel.inner().max.x, cy + 11}}, 3, strength(colours.field, 60));
    left_centred(p, width, {x + 4, cy}, 11.5F, rows[k].program, colours.strong,
                 toolkit::FontRole::Strong);
    left_centred(p, width, {x + 90, cy}, 11, rows[k].properties, colours.text,
                 toolkit::FontRole::Mono);
    for (std::size_t j = 0; j < 4; ++j) {
      const float cx = x + 190 + cw * (static_cast<float>(j) + 0.5F);
      if (rows[k].has[j]) {
        const std::array<toolkit::Vec2, 3> mark{
            {{cx - 5, cy}, {cx - 1.5F, cy + 4}, {cx + 5.5F, cy - 4.5F}}};
        p.polyline(mark, false, 2.2F, tick);
      } else {
        p.line({cx - 4, cy}, {cx + 4, cy}, 1.5F, colours.weak);
      }
    }
  }
  return cw;
}

// In points, before zoom, which the caller applies. One lane gives 32 and is raised to 44; two
// lanes give 48.
float clip_tree_height(std::uint32_t lanes) {
  return std::max(16.0F * static_cast<float>(lanes) + 16, 44.0F);
}

// Runs from the top down, each part placed by the one above: commands and hint, tree, count, text.
// The view is const, yet mode and selected are references, so a click changes the caller's state.
// The marked nodes, the count and the text arrive ready made, so they follow a click only when the
// caller passes a new view.
void clipboard_figure(Region& region, const ClipView& v, float height) {
  const kit::FigurePanel panel(region, height);
  const toolkit::Rect in = panel.inner();
  toolkit::Painter& p = region.painter;
  const FilesColours& c = v.colours;
  const float zoom = region.zoom;

  // The two commands and the hint.
  toolkit::set_cursor_screen_pos(in.min);
  // These two pushes are matched by the two pops after the hint, and the loop pops its own. A
  // return in between would leave the id stack unbalanced.
  toolkit::push_id(static_cast<int>(region.id));
  toolkit::push_id("clip");
  const std::array<std::string, 2> names{v.branch_name, v.game_name};
  for (std::uint8_t i = 0; i < 2; ++i) {
    if (i == 1) toolkit::same_line();
    toolkit::push_id(i);
    const toolkit::Vec2 size = region.ui.measure_text(toolkit::FontRole::Body, names[i]);
    if (toolkit::selectable(names[i].c_str(), v.mode == i, toolkit::SelectableFlags::None,
                            {size.x + 8 * zoom, toolkit::frame_height()}))
      v.mode = i;
    toolkit::record_last_item(region.ui, toolkit::Role::Button, names[i], true, true);
    toolkit::pop_id();
  }
  // Moves the cursor to the right of the second command; the hint's left edge is then read from
  // it.
  toolkit::same_line(0, 8 * zoom);
  const std::string hint = i18n::tr("help-files-clip-hint");
  float top = in.min.y + toolkit::frame_height() + 4 * zoom;
  {
    const float hx = toolkit::cursor_screen_pos().x;
    toolkit::TextLayout wrap;
    wrap.width = kit::size_or_zero(in.max.x - hx);
    wrap.wrap = true;
    const toolkit::Vec2 hs =
        region.ui.measure_text(toolkit::FontRole::Small, hint, 0, std::max(1.0F, wrap.width));
    p.text({hx, in.min.y + 2}, toolkit::FontRole::Small, 0, hint, c.weak, wrap);
    // A narrow panel wraps the hint over more lines, and the tree then starts below the hint
    // rather than below the commands.
    top = std::max(top, in.min.y + hs.y + 6 * zoom);
  }
  toolkit::pop_id();
  toolkit::pop_id();

  // The tree: the real Tree area of the sample game at the reader's move, the nodes the command
  // takes haloed; a press or a drag onto another move selects it there. A tree wider than the
  // figure scrolls across, with room for its scroll bar under the lanes.
  const float bar = (static_cast<float>(v.layout.columns) * app::tree_layout::CELL +
                     2 * app::tree_layout::MARGIN) *
                                zoom >
                            in.width()
                        ? toolkit::style().scrollbar_size()
                        : 0.0F;
  // Takes the larger of the minimum height and the tree's own height, so that the lanes need no
  // scrolling down. The scroll bar's size is added only when the columns, margins and zoom come
  // out wider than the panel.
  const float th = std::max(
      clip_tree_height(v.layout.rows) * zoom,
      (static_cast<float>(v.layout.rows) * app::tree_layout::CELL + 2 * app::tree_layout::MARGIN) *
              zoom +
          bar);
  const toolkit::Rect tree{{in.min.x, top}, {in.max.x, top + th}};
  // On a page so narrow that the hint took the panel's height the tree has no room: it is left
  // out rather than drawn past the panel.
  const bool room = tree.max.y <= in.max.y;
  const game::NodeKey current = v.selected.value_or(v.game.root());
  // The choice outlives a single call, so the node is checked to be still attached before it is
  // used to look up a path. When the tree is skipped, no click on it is read either.
  if (room && tree.width() > 1 && region.visible(tree) && v.game.is_attached(current)) {
    const app::tree_layout::LitLine lit =
        app::tree_layout::highlight_path(v.game, current, std::nullopt);
    ui::panels::tree::TreeInput input;
    input.game = &v.game;
    input.current = current;
    input.layout = &v.layout;
    // The input holds only a pointer, so lit must live until tree_area has returned.
    input.lit = &lit;
    input.analyses = v.analyses;
    input.thresholds = v.context.classes.thresholds;
    input.style = &v.context.theme;
    // Styles numbered above Angled are drawn as Angled; the lower ones pass through as the user
    // set them.
    input.line_style = static_cast<app::tree_layout::LineStyle>(std::min<std::uint8_t>(
        static_cast<std::uint8_t>(v.context.settings.display.tree_line_style),
        static_cast<std::uint8_t>(app::tree_layout::LineStyle::Angled)));
    input.orientation = docking::TreeOrientation::horizontal;
    input.hits = v.marked;
    // One past the last index, so it points to none of the marked nodes.
    input.hit = v.marked.size();
    toolkit::push_id(static_cast<int>(toolkit::id(region.id, "tree")));
    const ui::panels::tree::TreeAnswer answer = ui::panels::tree::tree_area(region.ui, input, tree);
    toolkit::pop_id();
    // Only a selection is acted on; other tree actions are dropped, so this figure never edits the
    // game. An empty selection differs from any node, so a first click on the root is stored too,
    // though the root was already shown as current.
    if (answer.action && answer.action->tag == ui::panels::tree::TreeAction::Tag::Select &&
        v.selected != answer.action->node)
      v.selected = answer.action->node;
  }

  // The count and the text.
  const float count_y = tree.max.y + 4;
  // Reads mode after the commands have run, so the wording follows a click at once.
  const std::string count =
      i18n::tr(v.mode == 1 ? "help-files-clip-game" : "help-files-clip-branch",
               {{"count", static_cast<std::int64_t>(v.copied)}});
  p.text({in.min.x, count_y}, toolkit::FontRole::Body, 11, count, c.text);
  if (!v.text.empty()) paint_styled(p, v.text, {in.min.x, count_y + 18}, in);
}

}  // namespace tavro::ui::help_examples::files_figures
