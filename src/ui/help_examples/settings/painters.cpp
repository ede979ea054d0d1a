/*
 * Draws the figures of the settings chapter from the reader's current settings. A figure opens a
 * kit::FigurePanel of the zoomed height and lays its parts out by hand inside the panel's inner
 * rectangle, in points multiplied by the region's zoom. Where the setting is a choice, the
 * variants stand side by side and the reader's own is marked with an outline and a pill, or with a
 * tinted column in the shortcuts table. What has to outlive a frame, such as the slider values,
 * the tree game and the preset columns, lies in state objects that the caller passes in.
 */
#include "ui/help_examples/settings/painters.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <string>

#include "app/settings_form/backgrounds.h"
#include "app/tree_layout/layout.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "keymap/action.h"
#include "ui/activity/activity.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/runner.h"
#include "ui/help_examples/settings/yours.h"
#include "ui/panels/tree/tree.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/windows/settings/settings_pages.h"

namespace tavro::ui::help_examples::settings {

namespace {

namespace coords = i18n::coordinates;

// The width of a text in the body font at a size, for fit_text.
kit::TextWidth width_of(const toolkit::Context& ui, toolkit::FontRole role) {
  // The function returned holds the context by reference, so it must not outlive it; the figures
  // below use theirs within one call. The role is part of it because widths differ by font:
  // keys_figure needs one for Body and one for Mono.
  return [&ui, role](std::string_view text, float size) {
    return ui.measure_text(role, text, size).x;
  };
}

// Text whose anchor is its left edge and vertical middle.
void text_left_centre(Region& r, toolkit::FontRole role, float size, std::string_view text,
                      toolkit::Vec2 at, toolkit::Color colour) {
  if (text.empty()) return;
  const toolkit::Vec2 t = r.ui.measure_text(role, text, size);
  // Half the measured height is taken off to turn the middle into the top edge that the painter
  // wants: a text 14 high with its middle at 100 is drawn from 93.
  r.painter.text({at.x, at.y - t.y / 2}, role, size, text, colour);
}
// Text centred on x, its top at y.
void text_centre_top(Region& r, toolkit::FontRole role, float size, std::string_view text,
                     toolkit::Vec2 at, toolkit::Color colour) {
  if (text.empty()) return;
  const toolkit::Vec2 t = r.ui.measure_text(role, text, size);
  r.painter.text({at.x - t.x / 2, at.y}, role, size, text, colour);
}

// The outline of the reader's choice: 1.5 wide in the accent.
void yours_outline(Region& r, const toolkit::Rect& frame, float rounding, toolkit::Color accent) {
  r.painter.rect_stroke(frame, rounding, 1.5F, accent);
}

void yours_pill(Region& r, toolkit::Color accent, float right, float centre_y) {
  help_examples::settings_yours_marker(r.painter, kit::measure_of(r.ui), accent, right, centre_y);
}

// The order here is the order of the table's rows. keys_figure gives a row 19 points below a
// header of 22, so these 20 commands need 402 points inside the panel, and a longer list needs a
// taller figure from the caller.
constexpr std::array<keymap::Action, 20> TABLE_COMMANDS{keymap::Action::StepForward,
                                                        keymap::Action::StepBack,
                                                        keymap::Action::StepForward10,
                                                        keymap::Action::GoStart,
                                                        keymap::Action::NextSibling,
                                                        keymap::Action::PrevSibling,
                                                        keymap::Action::NextFork,
                                                        keymap::Action::NextMistake,
                                                        keymap::Action::PrevMistake,
                                                        keymap::Action::Deeper,
                                                        keymap::Action::StopAll,
                                                        keymap::Action::Sweep,
                                                        keymap::Action::ToggleCoordinates,
                                                        keymap::Action::ToggleCandidates,
                                                        keymap::Action::Pass,
                                                        keymap::Action::CopySgf,
                                                        keymap::Action::ShowSettings,
                                                        keymap::Action::ShowShortcuts,
                                                        keymap::Action::ShowHelp,
                                                        keymap::Action::ToolPlay};

// Indexed by the same number that coordinates_figure casts to a CoordinateStyle, so the order has
// to follow the values of that enum.
constexpr std::array<std::string_view, 3> COORDINATE_LABELS{"settings-display-coordinates-gtp",
                                                            "settings-display-coordinates-from-top",
                                                            "settings-display-coordinates-kanji"};
// Indexed by the value of the tree's LineStyle, in the same way; settings_tree_style keeps the
// reader's style within these four.
constexpr std::array<std::string_view, 4> TREE_LABELS{
    "settings-theme-tree-line-curved", "settings-theme-tree-line-manhattan",
    "settings-theme-tree-line-straight", "settings-theme-tree-line-angled"};

}  // namespace

// Alpha is scaled along with the colour channels, which keeps a premultiplied colour consistent
// while it fades. Adding 0.5 rounds to the nearest value: 255 at 0.18 is 45.9 and gives 46. The
// clamp has to come before the cast, since converting a float outside the range of a byte is
// undefined.
toolkit::Color settings_scaled(toolkit::Color c, float k) {
  const auto ch = [k](std::uint8_t v) {
    const float s = static_cast<float>(v) * k + 0.5F;
    return static_cast<std::uint8_t>(std::clamp(s, 0.0F, 255.0F));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// ---- the mistake scale -----------------------------------------------------------------------

toolkit::Color settings_band_colour(std::span<const toolkit::Color> colours, std::size_t index) {
  // A palette shorter than the list of classes repeats its last colour, so index 7 of 5 colours
  // reads entry 4; an empty palette gives a plain grey.
  if (colours.empty()) return toolkit::rgb(0xa0, 0xa0, 0xa0);
  return colours[std::min(index, colours.size() - 1)];
}

toolkit::Color settings_name_colour(toolkit::Color band) {
  // Luminance of the colour as it shows (premultiplied channels over their alpha).
  const float a = band.a == 0 ? 1.0F : static_cast<float>(band.a) / 255.0F;
  // Dividing by alpha undoes the premultiplication. A grey of 80 at alpha 128 comes out near 159
  // and takes the dark text, where the raw 80 would have taken white. A fully transparent band
  // divides by 1 instead of 0.
  const float lum = (0.299F * band.r + 0.587F * band.g + 0.114F * band.b) / a;
  return lum > 150.0F ? toolkit::rgb(0x14, 0x14, 0x14) : toolkit::WHITE;
}

std::string settings_threshold_text(double points) {
  return i18n::units::points(points) + i18n::tr("settings-unit-pts");
}

void scale_figure(Region& r, const tavro::review::MoveClasses& classes,
                  std::span<const toolkit::Color> colours, float height) {
  const std::size_t n = classes.size();
  // Leaves before the panel is made and before the column width is divided by n.
  if (n == 0) return;
  const kit::FigurePanel panel(r, height * r.zoom);
  const toolkit::Rect in = panel.inner();
  const float z = r.zoom;
  const toolkit::ThemeColors c = toolkit::theme_colors(r.ui);
  r.painter.text(in.min, toolkit::FontRole::Body, 10.5F * z, i18n::tr("help-settings-scale-axis"),
                 c.weak_text);
  const float w = in.width() / static_cast<float>(n);
  const kit::TextWidth fit = width_of(r.ui, toolkit::FontRole::Body);
  for (std::size_t k = 0; k < n; ++k) {
    // The columns run from the highest class index at the left to class 0 at the right: with 5
    // classes, column 0 shows class 4. Colour, name and threshold are all looked up by i, and only
    // the position uses k.
    const std::size_t i = n - 1 - k;
    const float x0 = in.min.x + static_cast<float>(k) * w;
    const toolkit::Color band = settings_band_colour(colours, i);
    r.painter.rect_filled({{x0 + 1, in.min.y + 18 * z}, {x0 + w - 1, in.min.y + 50 * z}}, 3, band);
    // The name may take the band's width less 4 points on either side; size_or_zero keeps a very
    // narrow band from asking for a negative width.
    const std::string name =
        kit::fit_text(fit, classes.class_name(static_cast<review::MoveClass>(i)), 11.5F * z,
                      kit::size_or_zero(w - 8 * z));
    if (!name.empty()) {
      const toolkit::Vec2 t = r.ui.measure_text(toolkit::FontRole::Body, name, 11.5F * z);
      r.painter.text({x0 + w / 2 - t.x / 2, in.min.y + 34 * z - t.y / 2}, toolkit::FontRole::Body,
                     11.5F * z, name, settings_name_colour(band));
    }
    r.painter.line({x0 + 1, in.min.y + 50 * z}, {x0 + 1, in.min.y + 55 * z}, 1, c.weak_text);
    // Reads one threshold for each class, so classes.thresholds must hold at least classes.size()
    // values.
    r.painter.text({x0 + 3, in.min.y + 56 * z}, toolkit::FontRole::Body, 10.5F * z,
                   settings_threshold_text(classes.thresholds[i]), c.text);
  }
}

// ---- the ownership shading -------------------------------------------------------------------

void territory_figure(Region& r, TerritoryState& state, const FigureContext& context,
                      const Demo& demo, float height) {
  // The sliders work on a copy taken from the settings the first time the figure is drawn.
  // Dragging them leaves the reader's settings alone, and the copy lasts as long as the state
  // does.
  if (!state.copy) state.copy = territory_copy(context.settings);
  const kit::FigurePanel panel(r, height * r.zoom);
  const toolkit::Rect in = panel.inner();
  const float z = r.zoom;
  const toolkit::ThemeColors c = toolkit::theme_colors(r.ui);
  // The height at which the slider block ends; the two boards are laid out downwards from it.
  float below = in.min.y;
  if (in.width() > 1 && r.visible(in)) {
    const std::string hint = i18n::tr("help-settings-territory-hint");
    toolkit::TextLayout wrap;
    wrap.width = in.width();
    wrap.wrap = true;
    r.painter.text(in.min, toolkit::FontRole::Body, 0, hint, c.weak_text, wrap);
    const float hint_h = r.ui.measure_text(toolkit::FontRole::Body, hint, 0, in.width()).y;
    toolkit::set_cursor_screen_pos({in.min.x, in.min.y + hint_h + 4 * z});
    // The identifier comes from the region's key, so the sliders of another figure on the page do
    // not share their state with these.
    toolkit::push_id(static_cast<int>(r.key("territory")));
    // The rows' grid in a child of the panel's width, so it ends at the panel's edge.
    const float rows_h = 2 * (toolkit::frame_height() + 6) + 6;
    if (toolkit::begin_child("sliders_area", {in.width(), rows_h}, false,
                             toolkit::WindowFlags::NoBackground |
                                 toolkit::WindowFlags::NoScrollbar |
                                 toolkit::WindowFlags::NoScrollWithMouse)) {
      // Edits the two values of the copy in place, so the second board below shows a drag in the
      // same frame.
      windows::settings::ownership_rows(r.ui, "sliders", state.copy->ownership_threshold,
                                        state.copy->ownership_max_alpha);
    }
    // Called whether or not begin_child returned true, so that each begin has its end and the
    // identifier pushed above is popped again.
    toolkit::end_child();
    toolkit::pop_id();
    // The child is still the last item at this point, so its bottom edge tells where the rows
    // really ended.
    below = toolkit::item_rect_max().y;
  } else {
    // With the panel out of view or without width no widgets are laid out, and 80 points stand in
    // for the height of the hint and the sliders.
    below += 80 * z;
  }
  // Has to come before the next line, where size() - 1 of an empty line would wrap round.
  if (demo.main_line.empty()) return;
  const game::NodeKey node = demo::node_at_step(demo, demo.main_line.size() - 1);
  board_area::Example ex = kit::plain_view(demo, node);
  ex.ownership = true;
  const float hw = in.width() / 2;
  for (int i = 0; i < 2; ++i) {
    const float x0 = in.min.x + static_cast<float>(i) * hw;
    const float title_top = below + 6 * z;
    text_centre_top(
        r, toolkit::FontRole::Body, 11.5F * z,
        i18n::tr(i == 0 ? "help-settings-territory-yours" : "help-settings-territory-sliders"),
        {x0 + hw / 2, title_top}, c.weak_text);
    board_area::Context ctx = kit::board_context(r.ui, context);
    // Both boards show the same final position. The left one keeps the threshold and strength that
    // board_context took from the reader's context, and the right one replaces them with the
    // slider values, so any difference between the two comes from the sliders.
    if (i == 1) {
      ctx.ownership_threshold = state.copy->ownership_threshold;
      ctx.ownership_strength = state.copy->ownership_max_alpha;
    }
    // Each board gets half the width less 6 points on either side: a half of 200 points leaves
    // 188. The std::max calls turn a rectangle that would be inverted into an empty one, which the
    // size test below then skips.
    const toolkit::Rect board{
        {x0 + 6 * z, title_top + 18 * z},
        {std::max(x0 + 6 * z, x0 + hw - 6 * z), std::max(title_top + 18 * z, in.max.y)}};
    if (board.width() > 1 && board.height() > 1 && r.visible(board))
      (void)board_area::paint_example_board(r.painter, board, ex, ctx);
  }
}

// ---- the tree line styles --------------------------------------------------------------------

std::uint8_t settings_tree_style(const ::tavro::settings::Settings& s) {
  // A stored value above 3 counts as 3, so it stays within the four styles drawn and one of them
  // gets the reader's outline.
  return std::min<std::uint8_t>(static_cast<std::uint8_t>(s.display.tree_line_style), 3);
}

void tree_lines_figure(Region& r, TreeLinesFigure& state, const FigureContext& context,
                       float height) {
  // The tree game and its layout are made on the first frame and kept in the state; the inputs
  // below only point to them.
  if (!state.tree) state.tree = kit::tree_game();
  const kit::FigurePanel panel(r, height * r.zoom);
  const toolkit::Rect in = panel.inner();
  const float z = r.zoom;
  const toolkit::ThemeColors c = toolkit::theme_colors(r.ui);
  const toolkit::Color accent = toolkit::theme_chrome(r.ui).accent;
  const kit::TreeLinesState& t = *state.tree;
  // 16 points for each row of the layout and 12 to spare: 5 rows give 92 points before zoom. The
  // labels and the outline are placed from this height, not from the panel's.
  const float h = (static_cast<float>(t.layout.rows) * 16 + 12) * z;
  const float w = in.width() / 4;
  const std::uint8_t yours = settings_tree_style(context.settings);
  // Worked out once for the four trees, which share the game, the current node and the layout and
  // differ in line_style alone.
  const app::tree_layout::LitLine lit =
      app::tree_layout::highlight_path(t.game, t.current, std::nullopt);
  for (std::uint8_t i = 0; i < 4; ++i) {
    const float x0 = in.min.x + static_cast<float>(i) * w;
    const toolkit::Rect rect{{x0 + 4 * z, in.min.y},
                             {std::max(x0 + 4 * z, x0 + w - 4 * z), in.min.y + h}};
    if (rect.width() > 1 && r.visible(rect)) {
      ui::panels::tree::TreeInput input;
      input.game = &t.game;
      input.current = t.current;
      input.layout = &t.layout;
      input.lit = &lit;
      input.thresholds = context.classes.thresholds;
      input.style = &context.theme;
      input.line_style = static_cast<app::tree_layout::LineStyle>(i);
      // The four trees would otherwise have the same identifiers inside one region; mixing in i
      // keeps each tree's widget state apart.
      toolkit::push_id(static_cast<int>(toolkit::id(toolkit::id(r.id, "tree"), i)));
      // What the reader asks of a figure tree is dropped: the trees are pictures.
      (void)ui::panels::tree::tree_area(r.ui, input, rect);
      toolkit::pop_id();
    }
    text_centre_top(r, toolkit::FontRole::Body, 11.5F * z, i18n::tr(TREE_LABELS[i]),
                    {x0 + w / 2, in.min.y + h + 8 * z}, c.text);
    if (i == yours) {
      yours_outline(r, {{x0 + 2 * z, in.min.y - 2 * z}, {x0 + w - 2 * z, in.min.y + h + 2 * z}}, 4,
                    accent);
      yours_pill(r, accent, x0 + w - 6 * z, in.min.y + h + 16 * z);
    }
  }
}

// ---- the progress bar styles -----------------------------------------------------------------

SettingsActivityCell settings_activity_cell(std::size_t k) {
  // Fills the left column downwards before the right one: entry 7 lands in column 1, row 2.
  // activity_figure makes a column half the panel wide, so there is room for ten styles, and an
  // eleventh would start at the panel's right edge.
  return {static_cast<std::uint8_t>(k / 5), static_cast<std::uint8_t>(k % 5)};
}

bool settings_strip_moves(std::uint8_t style, bool animations) {
  // With animations off this is false for every style, so all the strips fall into the still group
  // and activity_figure asks for no further frames.
  return animations && activity::style_moves(style);
}

void activity_figure(Region& r, const FigureContext& context, float height) {
  const kit::FigurePanel panel(r, height * r.zoom);
  const toolkit::Rect in = panel.inner();
  const float z = r.zoom;
  const toolkit::ThemeColors c = toolkit::theme_colors(r.ui);
  const toolkit::Color accent = toolkit::theme_chrome(r.ui).accent;
  const bool animations = context.settings.display.animations;
  const auto yours = static_cast<std::uint8_t>(context.settings.display.animation_style);
  const float hw = in.width() / 2;
  const kit::TextWidth fit = width_of(r.ui, toolkit::FontRole::Body);
  bool moving = false;
  // The strips' rectangles, with each style's; their box holds every strip.
  std::array<std::pair<toolkit::Rect, std::uint8_t>,
             app::settings_form::PROGRESS_STYLE_ORDER.size()>
      strips{};
  std::size_t strip_count = 0;
  // Starts inside out, so that the first strip's edges replace all four values and later strips
  // only widen the box.
  toolkit::Rect box{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
  const auto& order = app::settings_form::PROGRESS_STYLE_ORDER;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::uint8_t style = order[k];
    const SettingsActivityCell cell = settings_activity_cell(k);
    const float x = in.min.x + static_cast<float>(cell.column) * hw;
    const float y = in.min.y + (4 + 26 * static_cast<float>(cell.row)) * z;
    const float cy = y + 13 * z;
    text_left_centre(r, toolkit::FontRole::Body, 11.5F * z,
                     kit::fit_text(fit, activity::style_label(style), 11.5F * z, 104 * z), {x, cy},
                     c.text);
    // The strip begins 110 points in, past the 104 allowed for the name, and stops 60 short of the
    // column's end, where the reader's pill goes. A column of 300 points leaves a strip 130 wide
    // and 5 high; one of 170 or less leaves none, and the width test below drops it.
    const toolkit::Rect strip{{x + 110 * z, cy - 2.5F * z}, {x + hw - 60 * z, cy + 2.5F * z}};
    moving = moving || settings_strip_moves(style, animations);
    if (strip.width() > 0) {
      strips[strip_count++] = {strip, style};
      box = {{std::min(box.min.x, strip.min.x), std::min(box.min.y, strip.min.y)},
             {std::max(box.max.x, strip.max.x), std::max(box.max.y, strip.max.y)}};
    }
    if (style == yours) {
      yours_outline(r, {{x - 4 * z, y + 2 * z}, {x + hw - 8 * z, y + 24 * z}}, 4, accent);
      yours_pill(r, accent, x + hw - 12 * z, cy);
    }
  }
  // The strips that move (`moving_ones`) or those that stand still, as they stand at `now`, in
  // one mesh.
  const auto paint_strips = [&](toolkit::Painter& painter, double now, bool moving_ones) {
    activity::WashMesh mesh;
    for (std::size_t k = 0; k < strip_count; ++k) {
      const auto& [strip, style] = strips[k];
      // One call gathers either the moving strips or the still ones, so the two calls below paint
      // each strip once between them.
      if (settings_strip_moves(style, animations) != moving_ones) continue;
      // Still strips are painted at time 0 instead of now, so a style that would move stands at
      // one fixed moment while animations are off.
      activity::paint_activity_wash(mesh, strip, style, moving_ones ? now : 0.0, 1.0F);
    }
    if (!mesh.indices.empty()) painter.mesh(mesh.vertices, mesh.indices, nullptr);
  };
  paint_strips(r.painter, r.now, false);
  if (!moving) return;
  r.painter.push_clip(box);
  paint_strips(r.painter, r.now, true);
  r.painter.pop_clip();
  // The strips move at 30 frames a second while the figure is on screen, and ask for nothing
  // once it is scrolled away or the Animations setting is off.
  if (!r.visible(panel.outer())) return;
  r.ui.request_repaint_after(FRAME_INTERVAL);
}

// ---- the coordinate styles -------------------------------------------------------------------

coords::CoordinateStyle settings_script_in_force(const ::tavro::settings::Settings& s,
                                                 std::string_view language) {
  // One of the three named values wins over the language. Any other value leaves the choice to the
  // language's first subtag, so "ko-KR" counts as "ko". A tag without a hyphen is kept whole,
  // because find then gives npos and substr takes everything.
  const std::string& v = s.display.coordinates;
  if (v == "gtp") return coords::CoordinateStyle::Gtp;
  if (v == "from-top") return coords::CoordinateStyle::FromTop;
  if (v == "kanji") return coords::CoordinateStyle::Kanji;
  const std::string_view lang = language.substr(0, language.find('-'));
  if (lang == "ko") return coords::CoordinateStyle::FromTop;
  if (lang == "ja") return coords::CoordinateStyle::Kanji;
  return coords::CoordinateStyle::Gtp;
}

// Takes and returns points before zoom, which is why the caller divides by z and multiplies the
// result again. 44 points are kept under the board for the two lines of text and 12 across for
// margins: an inner height of 260 and a column of 180 give min(216, 168) = 168. Too little room
// gives 0.
float settings_board_side(float inner_height, float column_width) {
  const float s = std::min(inner_height - 44, column_width - 12);
  return s > 0 ? s : 0.0F;
}

void coordinates_figure(Region& r, const Demo& demo, const FigureContext& context, float height) {
  const kit::FigurePanel panel(r, height * r.zoom);
  const toolkit::Rect in = panel.inner();
  const float z = r.zoom;
  if (demo.main_line.empty() || !r.visible(panel.outer())) return;
  const toolkit::ThemeColors c = toolkit::theme_colors(r.ui);
  const toolkit::Color accent = toolkit::theme_chrome(r.ui).accent;
  const coords::CoordinateStyle yours =
      settings_script_in_force(context.settings, i18n::current_language().to_string());
  const board_area::Example ex = kit::plain_view(demo, demo::node_at_step(demo, 8));
  const board_area::Context ctx = kit::board_context(r.ui, context);
  const auto width = static_cast<std::uint8_t>(demo.game.width());
  const auto rows = static_cast<std::uint8_t>(demo.game.height());
  // One point is ringed on all three boards, so the names printed under them differ only by the
  // coordinate style.
  const BoardPoint marked = coordinates_point(rows);
  const float cw = in.width() / 3;
  const float s = settings_board_side(in.height() / z, cw / z) * z;
  const kit::TextWidth fit = width_of(r.ui, toolkit::FontRole::Body);
  for (int k = 0; k < 3; ++k) {
    const auto style = static_cast<coords::CoordinateStyle>(k);
    const float x0 = in.min.x + static_cast<float>(k) * cw;
    const float x1 = x0 + cw;
    const float cx = (x0 + x1) / 2;
    // 14 points on each side of the square are left for the labels, so a side of 168 holds a board
    // of 140. A side of 0 turns this rectangle inside out, and the test below skips the column.
    const toolkit::Rect rect{{cx - s / 2 + 14 * z, in.min.y + 14 * z},
                             {cx + s / 2 - 14 * z, in.min.y + s - 14 * z}};
    if (!(rect.width() > 1) || !(rect.height() > 1)) continue;
    const auto g = board_area::paint_example_board(r.painter, rect, ex, ctx);
    // The labels and the ring are placed from the geometry that the painting returns; without it
    // the rest of the column is left out.
    if (!g) continue;
    // The label size follows the cells within 8 to 11 points: at zoom 1 a cell of 24 gives about
    // 10.1, while one of 30 would give 12.6 and is held at 11.
    const float f = std::clamp(0.42F * g->cell, 8.0F * z, 11.0F * z);
    for (std::uint8_t j = 0; j < width; ++j) {
      // Taking the positions from the board's own mapping keeps the letters over their lines at
      // any board size; only the distance from the edge is fixed here.
      const auto p = g->to_screen(j, 0);
      text_centre_top(r, toolkit::FontRole::Body, f, coords::column_letter(style, j),
                      {p.x, g->min_y - 7 * z - f / 2}, c.text);
    }
    for (std::uint8_t j = 0; j < rows; ++j) {
      const auto p = g->to_screen(0, j);
      const std::string label = coords::row_label(style, rows, j);
      const toolkit::Vec2 t = r.ui.measure_text(toolkit::FontRole::Body, label, f);
      r.painter.text({g->min_x - 8 * z - t.x / 2, p.y - t.y / 2}, toolkit::FontRole::Body, f, label,
                     c.text);
    }
    const auto at = g->to_screen(marked.x, marked.y);
    r.painter.circle_stroke({at.x, at.y}, 0.42F * g->cell, 2.5F, accent);
    text_centre_top(r, toolkit::FontRole::Body, 14 * z,
                    coords::vertex_name(style, marked.x, marked.y, rows),
                    {cx, in.min.y + s + 4 * z}, c.text);
    text_centre_top(r, toolkit::FontRole::Body, 11 * z,
                    kit::fit_text(fit, i18n::tr(COORDINATE_LABELS[static_cast<std::size_t>(k)]),
                                  11 * z, kit::size_or_zero(cw - 8 * z)),
                    {cx, in.min.y + s + 24 * z}, c.text);
    if (style == yours) {
      yours_outline(r, {{x0 + 2 * z, in.min.y + 2 * z}, {x1 - 2 * z, in.max.y - 2 * z}}, 5, accent);
      yours_pill(r, accent, x1 - 8 * z, in.min.y + s + 13 * z);
    }
  }
}

// ---- the shortcut presets table --------------------------------------------------------------

std::span<const keymap::Action> settings_table_commands() { return TABLE_COMMANDS; }

// Joins an action's bindings with two spaces and passes over empty texts, so no stray gap appears.
// An action without any binding gives an empty string, which keys_figure shows as a dash.
std::string settings_preset_keys(const keymap::Keymap& keys, keymap::Action action, bool mac) {
  std::string out;
  for (const std::string& t : keymap::binding_texts(keys.bindings, action, mac)) {
    if (t.empty()) continue;
    if (!out.empty()) out += "  ";
    out += t;
  }
  return out;
}

void keys_figure(Region& r, PresetsState& state, const FigureContext& context, float height) {
  // Runs before the visibility test, so the columns are brought up to date with the current preset
  // even in frames where nothing is drawn.
  refresh_presets(state, context.keymap.preset);
  const kit::FigurePanel panel(r, height * r.zoom);
  const toolkit::Rect in = panel.inner();
  const float z = r.zoom;
  if (!r.visible(panel.outer())) return;
  const toolkit::ThemeColors c = toolkit::theme_colors(r.ui);
  const toolkit::Color accent = toolkit::theme_chrome(r.ui).accent;
  const float cmd = 0.34F * in.width();
  // The command names take 34 percent of the width and the rest is cut into four: 600 points give
  // 204 and 99 for each preset. The loops go by state.columns.size(), so a fifth column would run
  // past the panel's edge.
  const float p = (in.width() - cmd) / 4;
  const kit::TextWidth body = width_of(r.ui, toolkit::FontRole::Body);
  const kit::TextWidth mono = width_of(r.ui, toolkit::FontRole::Mono);
  for (std::size_t j = 0; j < state.columns.size(); ++j) {
    const float xj = in.min.x + cmd + static_cast<float>(j) * p;
    // Painted ahead of the row stripes and the texts, since whatever is painted later lies on top.
    // The accent is scaled to 0.18 in all channels, alpha included, which makes it a faint tint
    // behind the full height of the column.
    if (state.columns[j].preset == context.keymap.preset)
      r.painter.rect_filled({{xj, in.min.y}, {std::max(xj, xj + p - 4 * z), in.max.y}}, 4,
                            settings_scaled(accent, 0.18F));
    text_left_centre(r, toolkit::FontRole::Body, 12 * z,
                     kit::fit_text(body, keymap::preset_name(state.columns[j].preset), 12 * z,
                                   kit::size_or_zero(p - 8 * z)),
                     {xj + 6 * z, in.min.y + 10 * z}, c.text);
  }
  r.painter.line({in.min.x, in.min.y + 20 * z}, {in.max.x, in.min.y + 20 * z}, 1, c.weak_text);
  for (std::size_t row = 0; row < TABLE_COMMANDS.size(); ++row) {
    // Row 0 starts 22 points down, just below the header line at 20, and row 19 starts at 383.
    const float yr = in.min.y + (22 + 19 * static_cast<float>(row)) * z;
    const float cy = yr + 9.5F * z;
    if (row % 2 == 1) r.painter.rect_filled({{in.min.x, yr}, {in.max.x, yr + 19 * z}}, 2, c.faint);
    const keymap::Action action = TABLE_COMMANDS[row];
    text_left_centre(
        r, toolkit::FontRole::Body, 11.5F * z,
        kit::fit_text(body, keymap::label(action).name, 11.5F * z, kit::size_or_zero(cmd - 10 * z)),
        {in.min.x + 4 * z, cy}, c.text);
    for (std::size_t j = 0; j < state.columns.size(); ++j) {
      const float xj = in.min.x + cmd + static_cast<float>(j) * p;
      const std::string keys = settings_preset_keys(state.columns[j].keys, action, context.mac);
      // Remembered before the dash is put in, because the same test also picks the weaker text
      // colour.
      const bool none = keys.empty();
      text_left_centre(r, toolkit::FontRole::Mono, 10.5F * z,
                       kit::fit_text(mono, none ? std::string("\u2014") : keys, 10.5F * z,
                                     kit::size_or_zero(p - 12 * z)),
                       {xj + 6 * z, cy}, none ? c.weak_text : c.text);
    }
  }
}

}  // namespace tavro::ui::help_examples::settings
