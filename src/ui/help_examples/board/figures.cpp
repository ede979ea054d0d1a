/*
 * Draws the framed figures of the board chapter and the pieces they share: the frame, a mouse
 * drawing and a colour legend that wraps. Each figure reserves its frame with still_frame first
 * and then stops if the demo has no main line. The layer and button figures keep their switches in
 * the example states, apply the reader's input, and copy the result into an Example that
 * paint_example_board draws. The theme figure holds no state and follows the settings, painting
 * one position in several looks.
 */
#include "ui/help_examples/board/figures.h"

#include <algorithm>
#include <cmath>

#include "app/settings_form/pages.h"
#include "i18n/localizer.h"
#include "ui/board/layers.h"
#include "ui/board/paint.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/builders.h"
#include "ui/help_examples/kit/rows.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::board_figures {

namespace {

// The far edges are held at or beyond the near ones, so a rectangle too small for the margin
// collapses instead of turning inside out: 10 wide with a margin of 8 becomes 0 wide at x + 8.
toolkit::Rect inset(const toolkit::Rect& r, float by) {
  return {{r.min.x + by, r.min.y + by},
          {std::max(r.min.x + by, r.max.x - by), std::max(r.min.y + by, r.max.y - by)}};
}

}  // namespace

// ---- shared painters ------------------------------------------------------------------------

toolkit::Rect still_frame(Region& region, float height) {
  // The height is given at zoom 1 and scaled here, so callers pass plain constants. They get back
  // the inside of the frame, 8 scaled pixels in from each edge.
  const toolkit::Rect r = region.allocate(height * region.zoom);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  region.painter.rect_filled(r, 6, chrome.shade);
  region.painter.rect_stroke(r, 6, 1,
                             chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
  return inset(r, 8 * region.zoom);
}

// Gives three offsets spaced 4 apart that wrap within 12, so the marks seem to roll as the wheel
// value changes. A wheel of 0.5 gives 6, 10 and 2; -0.25 gives 9, 1 and 5.
std::array<float, 3> wheel_ticks(float wheel) {
  std::array<float, 3> out{};
  const float w = std::isfinite(wheel) ? wheel : 0.0F;
  for (int k = 0; k < 3; ++k) {
    float r = std::fmod(w * 12 + 4.0F * static_cast<float>(k), 12.0F);
    if (r < 0) r += 12;
    // Adding 12 to a tiny negative remainder can round to exactly 12, which would fall outside the
    // range. The negated test also catches a NaN, which arises when w * 12 overflows.
    if (!(r < 12)) r = 0;
    out[static_cast<std::size_t>(k)] = r;
  }
  return out;
}

// Mode 1 lights the wheel and draws its moving marks, mode 2 lights it inside a ring, mode 3
// lights the right button, and other values leave the mouse grey.
void paint_mouse_glyph(toolkit::Painter& painter, toolkit::Color accent, std::uint8_t mode,
                       toolkit::Vec2 c, float wheel) {
  const toolkit::Color grey = toolkit::rgb(150, 150, 150);
  painter.rect_filled({{c.x - 15, c.y - 22}, {c.x + 15, c.y + 22}}, 14, toolkit::rgb(58, 58, 58));
  painter.rect_stroke({{c.x - 15, c.y - 22}, {c.x + 15, c.y + 22}}, 14, 1.2F, grey);
  painter.line({c.x - 13, c.y - 4}, {c.x + 13, c.y - 4}, 1, grey);
  painter.line({c.x, c.y - 20}, {c.x, c.y - 4}, 1, grey);
  if (mode == 3) {
    painter.rect_filled({{c.x + 1, c.y - 20}, {c.x + 12, c.y - 5}}, 10, accent,
                        toolkit::Corners::TopRight);
  }
  // The slot is 12 pixels high, the range wheel_ticks wraps in, so the marks stay inside it. It is
  // painted after the seam between the buttons and covers part of that line.
  const toolkit::Rect slot{{c.x - 3, c.y - 17}, {c.x + 3, c.y - 5}};
  painter.rect_filled(slot, 3, mode == 1 || mode == 2 ? accent : toolkit::rgb(120, 120, 120));
  if (mode == 2) painter.circle_stroke({c.x, c.y - 11}, 9, 1.5F, accent);
  if (mode == 1) {
    for (const float t : wheel_ticks(wheel)) {
      painter.line({slot.min.x + 1, slot.min.y + t}, {slot.max.x - 1, slot.min.y + t}, 1,
                   {0, 0, 0, 140});
    }
  }
}

std::vector<LegendEntry> legend_entries(const FigureContext& context, bool with_best) {
  std::vector<LegendEntry> out;
  if (with_best) out.push_back({toolkit::rgb(50, 135, 245), i18n::tr("help-board-legend-best")});
  // The theme's colours set how many entries there are, and the same index fetches the class name
  // from the analysis settings, so colour and name stay paired.
  for (std::size_t i = 0; i < context.theme.class_colours.size(); ++i) {
    out.push_back({context.theme.class_colours[i],
                   app::settings_form::class_name(context.settings.analysis, i)});
  }
  return out;
}

// Shares the spare width out over the entries and keeps the gap between 4 and 24. Three entries of
// 60 in a width of 240 get (240 - 180) / 3 = 20; in 400 they get 24, and when they overflow, 4.
float legend_gap(std::span<const float> entry_widths, float width) {
  if (entry_widths.empty()) return 0;
  float sum = 0;
  for (const float w : entry_widths) sum += w;
  const float gap = (width - sum) / static_cast<float>(entry_widths.size());
  return std::isfinite(gap) ? std::clamp(gap, 4.0F, 24.0F) : 4.0F;
}

void class_legend(Region& region, const toolkit::Rect& r, const FigureContext& context,
                  bool with_best) {
  const std::vector<LegendEntry> entries = legend_entries(context, with_best);
  if (entries.empty()) return;
  std::vector<float> widths;
  std::vector<toolkit::Vec2> sizes;
  for (const LegendEntry& e : entries) {
    sizes.push_back(region.ui.measure_text(toolkit::FontRole::Body, e.name, 12));
    // The 18 covers the 12 pixel dot, the 4 pixels up to the text at x + 16, and 2 more behind it.
    widths.push_back(sizes.back().x + 18);
  }
  const float gap = legend_gap(widths, r.width());
  // One centred row while the entries fit the width; on a narrower page as many rows as they
  // need, each centred, the last on the row's own line and the others rising over it.
  std::vector<std::pair<std::size_t, std::size_t>> lines;  // [first, end) of each row
  float used = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const float need = (used > 0 ? gap : 0) + widths[i];
    // An entry opens a new row only if the current one already holds something, so an entry wider
    // than the legend still gets a row. With a width of 200, a gap of 4 and entries of 90, two fit
    // at 184 and the third moves down.
    if (lines.empty() || (used > 0 && used + need > r.width())) {
      lines.push_back({i, i + 1});
      used = widths[i];
    } else {
      lines.back().second = i + 1;
      used += need;
    }
  }
  const toolkit::Color text = toolkit::theme_colors(region.ui).text;
  constexpr float LINE = 18;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const auto [first, end] = lines[l];
    // Each row holds at least one entry, so the unsigned end - first - 1 cannot wrap below zero.
    float total = gap * static_cast<float>(end - first - 1);
    for (std::size_t i = first; i < end; ++i) total += widths[i];
    float x = std::max(r.min.x, (r.min.x + r.max.x - total) / 2);
    // The last row sits on the middle of r and earlier ones 18 pixels higher each, so with two
    // rows the first is at the middle minus 18. Callers need spare room above the legend, not
    // below.
    const float mid = (r.min.y + r.max.y) / 2 - LINE * static_cast<float>(lines.size() - 1 - l);
    for (std::size_t i = first; i < end; ++i) {
      region.painter.circle_filled({x + 6, mid}, 6, entries[i].colour);
      region.painter.circle_stroke({x + 6, mid}, 6, 1, {0, 0, 0, 160});
      region.painter.text({x + 16, mid - sizes[i].y / 2}, toolkit::FontRole::Body, 12,
                          entries[i].name, text);
      x += widths[i] + gap;
    }
  }
}

// ---- the layer figures ----------------------------------------------------------------------

LayerFigureState& layer_state(Region& region, ExampleStates& states, std::string_view salt,
                              std::span<const LayerBox> boxes, std::uint32_t initial_move) {
  auto [demo, state] = state_for<LayerFigureState>(states, region.key(salt));
  // An empty ticked marks a figure not yet drawn. The boxes' defaults and the starting move are
  // taken once; after that the reader's choices stand, even if other defaults are passed in.
  if (!state.ticked) {
    std::vector<bool> ticked;
    for (const LayerBox& b : boxes) ticked.push_back(b.ticked);
    state.ticked = std::move(ticked);
    state.move = initial_move;
  }
  return state;
}

void layer_figure(Region& region, const FigureContext& context, ExampleStates& states,
                  std::string_view salt, std::span<const LayerBox> boxes,
                  std::uint32_t initial_move, bool legend) {
  LayerFigureState& state = layer_state(region, states, salt, boxes, initial_move);
  const Demo& demo = shared_demo(states);
  const toolkit::Rect in = still_frame(region, legend ? 410 : 380);
  if (demo.main_line.empty()) return;
  // Must follow the empty check, since size() - 1 on an empty line would wrap to a huge index.
  const auto last = static_cast<std::uint32_t>(demo.main_line.size() - 1);
  std::vector<keymap::Action> actions;
  // Actions, ticks and boxes run in parallel: index i means the same switch in all three, both in
  // the controls and in the loop below.
  for (const LayerBox& b : boxes) actions.push_back(b.action);
  std::vector<bool>& ticked = *state.ticked;

  float row_bottom = in.min.y;
  if (in.width() > 1 && region.visible(in)) {
    toolkit::set_cursor_screen_pos(in.min);
    toolkit::push_id(static_cast<int>(region.key(salt)));
    toolkit::push_item_width(std::max(1.0F, in.width()));
    kit::figure_controls(region.ui, actions, ticked, state.move, last, in.max.x);
    toolkit::pop_item_width();
    toolkit::pop_id();
    // The controls may take more than one row, so the cursor is read back afterwards to learn
    // where the board can start.
    row_bottom = toolkit::cursor_screen_pos().y;
  } else {
    // Without drawn controls there is no cursor to read, so a fixed row height stands in for them.
    row_bottom += 28 * region.zoom;
  }
  // The stored move is limited to the last node, so it cannot index past the main line.
  board_area::Example ex = kit::plain_view(demo, demo.main_line[std::min(state.move, last)]);
  // Coordinates start out shown, and a box for ToggleCoordinates can still turn them off in the
  // loop below.
  ex.coordinates = true;
  for (std::size_t i = 0; i < boxes.size() && i < ticked.size(); ++i) {
    const bool on = ticked[i];
    switch (boxes[i].action) {
      case keymap::Action::ToggleCandidates:
        ex.candidates = on;
        break;
      case keymap::Action::ToggleOwnership:
        ex.ownership = on;
        break;
      case keymap::Action::TogglePolicy:
        ex.policy = on;
        break;
      case keymap::Action::ToggleEvalDots:
        ex.loss_dots = on;
        break;
      case keymap::Action::ToggleDeathMarks:
        ex.dead_stones = on;
        break;
      case keymap::Action::ToggleMoveNumbers:
        // Numbering is a mode, not a flag, so an unticked box leaves the value from plain_view as
        // it is.
        if (on) ex.numbering = board::NUMBER_ALL;
        break;
      case keymap::Action::ToggleCoordinates:
        ex.coordinates = on;
        break;
      case keymap::Action::ToggleVariationLetters:
        ex.variation_letters = on;
        break;
      default:
        break;
    }
  }
  const float bottom = in.max.y - (legend ? 30 * region.zoom : 0);
  // When the controls reach below the space left for the board, the bottom edge is held at the top
  // edge, giving a height of zero rather than a negative one.
  const toolkit::Rect board{{in.min.x, row_bottom + 6 * region.zoom},
                            {in.max.x, std::max(row_bottom + 6 * region.zoom, bottom)}};
  region.painter.push_clip(in);
  (void)board_area::paint_example_board(region.painter, board, ex,
                                        kit::board_context(region.ui, context));
  region.painter.pop_clip();
  if (legend)
    class_legend(region, {{in.min.x, in.max.y - 24 * region.zoom}, in.max}, context, false);
}

// ---- the board buttons ---------------------------------------------------------------------

void buttons_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<ButtonsState>(states, region.key("strip"));
  const toolkit::Rect in = still_frame(region, BUTTONS_HEIGHT);
  if (demo.main_line.empty()) return;
  docking::BoardView& view = state.view;
  const bool over = region.hovered(in);
  const toolkit::Vec2 pointer = toolkit::mouse_pos();
  // The click is applied before the view is read below, so the board and the strip show the new
  // state in the same frame. A click that hits no strip button changes nothing.
  if (over && toolkit::is_mouse_clicked(toolkit::MouseButton::Left)) {
    if (auto button = board::strip_button_at(in, pointer)) board::flip(view, *button);
  }
  // Uses index 20 of the main line, or the last node of a shorter one: with 15 nodes that is index
  // 14.
  const game::NodeKey node = demo.main_line[std::min<std::size_t>(demo.main_line.size() - 1, 20)];
  board_area::Example ex = kit::plain_view(demo, node);
  ex.coordinates = true;
  ex.variation_letters = true;
  ex.next_move = true;
  ex.candidates = view.candidates;
  ex.ownership = view.ownership;
  ex.policy = view.policy;
  ex.loss_dots = view.eval_dots;
  ex.dead_stones = view.death_marks;
  // The board's area is as wide as the frame is high, which leaves the right side for the strip
  // and its names; a frame narrower than that limits it to its own width.
  const toolkit::Rect board{in.min, {std::min(in.max.x, in.min.x + in.height()), in.max.y}};
  region.painter.push_clip(in);
  (void)board_area::paint_example_board(region.painter, board, ex,
                                        kit::board_context(region.ui, context));
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  const toolkit::Color text = toolkit::theme_colors(region.ui).text;
  board::paint_layer_strip(region.painter, in, view, chrome.shade, chrome.accent, text,
                           over && region.hovered(board::strip_rect(in)));
  const auto& toggles = board::layer_toggles();
  for (std::size_t k = 0; k < toggles.size(); ++k) {
    const auto action = keymap::action_from_id(toggles[k].action);
    // An unknown action id loses its name but k still advances, so the later names keep their
    // rows: 21 pixels down for k = 0, 44 for k = 1, 67 for k = 2.
    if (!action) continue;
    const std::string name = keymap::label(*action).name;
    const toolkit::Vec2 size = region.ui.measure_text(toolkit::FontRole::Body, name, 12);
    const float y = in.min.y + 21 + 23 * static_cast<float>(k);
    // Names are right-aligned to end 46 pixels from the frame's edge, and a short line from 43 to
    // 38 leads on towards the strip.
    region.painter.text({in.max.x - 46 - size.x, y - size.y / 2}, toolkit::FontRole::Body, 12, name,
                        text);
    region.painter.line({in.max.x - 43, y}, {in.max.x - 38, y}, 1, toolkit::scaled(text, 0.6F));
  }
  region.painter.pop_clip();
}

// ---- the board themes -----------------------------------------------------------------------

std::optional<std::uint8_t> outlined_theme(const ::tavro::settings::Settings& settings) {
  // A background picture takes precedence over the named theme, so no theme counts as the current
  // one while a picture is set.
  if (settings.display.board_background.image) return std::nullopt;
  return kit::board_look_index(settings.display.board_theme);
}

void themes_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const toolkit::Rect in = still_frame(region, THEMES_HEIGHT);
  if (demo.main_line.empty()) return;
  const game::NodeKey node = demo.main_line[std::min<std::size_t>(demo.main_line.size() - 1, 12)];
  const auto position = demo.game.board_at(node);
  std::optional<game::Point> last;
  if (const auto& m = demo.game.node(node).move; m && m->point) last = *m->point;
  static constexpr std::array<std::uint8_t, 6> ALL{0, 1, 2, 3, 4, 5};
  const std::optional<std::uint8_t> current = outlined_theme(context.settings);
  // The picture label is passed on exactly when no theme is current, so the previews get either a
  // current theme or a picture, not both.
  const std::optional<std::string> picture =
      current ? std::nullopt : std::optional<std::string>("picture");
  const std::vector<kit::LookPreview> tiles =
      kit::board_look_previews(ALL, context.theme, picture, current.value_or(0));
  const toolkit::Color accent = toolkit::theme_chrome(region.ui).accent;
  const toolkit::Color text = toolkit::theme_colors(region.ui).text;
  const float w = in.width() / 3, h = in.height() / 2;
  region.painter.push_clip(in);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Tiles fill three columns row by row: i = 4 lands in column 1 of row 1, the middle of the
    // lower row.
    const float x0 = in.min.x + static_cast<float>(i % 3) * w;
    const float y0 = in.min.y + static_cast<float>(i / 3) * h;
    const toolkit::Rect area{{x0 + 8, y0 + 6}, {x0 + w - 8, y0 + h - 24}};
    // With no position or too little room the board is left out, but the tile's label is still
    // written below.
    if (position && area.width() > 0 && area.height() > 0) {
      if (const auto g =
              game::BoardGeometry::create(area.min.x, area.min.y, area.max.x, area.max.y,
                                          demo.game.width(), demo.game.height(), false)) {
        board::paint_plain_board(region.painter, *g, tiles[i].style, board::ColourFill{1.0F},
                                 *position, last);
        if (tiles[i].chosen) {
          // The outline follows the geometry's own edges, 3 pixels out, because the board may not
          // fill the whole tile area.
          region.painter.rect_stroke({{g->min_x - 3, g->min_y - 3}, {g->max_x + 3, g->max_y + 3}},
                                     5, 2, accent);
        }
      }
    }
    const toolkit::Vec2 size = region.ui.measure_text(toolkit::FontRole::Body, tiles[i].label, 12);
    region.painter.text({x0 + (w - size.x) / 2, y0 + h - 12 - size.y / 2}, toolkit::FontRole::Body,
                        12, tiles[i].label, text);
  }
  region.painter.pop_clip();
}

}  // namespace tavro::ui::help_examples::board_figures
