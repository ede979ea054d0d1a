/*
 * Draws the analysis chapter's figures, with scene() choosing one by its number. An animated
 * figure fetches or builds its kept state, then gives animated_figure a callback that paints a
 * moment from the step and the phase within it. Afterwards it lays the widgets or pointer areas
 * over the same rectangles, using the step and phase of the returned frame, so the layout helpers
 * must serve both passes. State that has to outlive a frame sits in ExampleStates under a key of
 * the region and is built once, behind a flag. Lengths are written in unzoomed units and
 * multiplied by the region's zoom.
 */
#include "ui/help_examples/analysis/scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/analysis/quiz.h"
#include "app/analysis/quiz_text.h"
#include "help/figures.h"
#include "help/figures_analysis.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "ui/activity/activity.h"
#include "ui/board/paint.h"
#include "ui/board/style.h"
#include "ui/board_area/analysis_view.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/analysis/pieces.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/panels.h"
#include "ui/help_examples/kit/rows.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/candidates/candidates.h"
#include "ui/panels/candidates/rules.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"
#include "ui/windows/reanalyze_form/reanalyze_form.h"

namespace tavro::ui::help_examples::analysis {

using widgets::Icon;

namespace {

constexpr toolkit::Color BAR = toolkit::rgb(110, 140, 185);
constexpr toolkit::Color BAR_AREA = toolkit::rgb(30, 30, 34);
constexpr toolkit::Color REGION_BLUE = toolkit::rgb(90, 150, 230);
constexpr toolkit::Color EXCLUSION_RED = toolkit::rgb(214, 84, 72);
// The channels are already scaled by the alpha: EXCLUSION_RED's 214, 84 and 72 times 48/255 give
// 40, 16 and 14. A change of the red or of the alpha needs all of them worked out again.
constexpr toolkit::Color EXCLUSION_FILL{40, 16, 14, 48};

// The figures take the reader's own visit settings, so bars, lines and labels show the same
// numbers as the settings do.
Budgets user_budgets(const FigureContext& context) {
  return budgets(context.settings.engine.fast_visits, context.settings.engine.max_visits);
}

// The result points into the demo's own map and is null for a node without an analysis; callers
// test it before reading.
const tavro::review::NodeAnalysis* stored_analysis(const Demo& demo, game::NodeKey node) {
  auto it = demo.analysis.analyses.find(node);
  return it == demo.analysis.analyses.end() ? nullptr : &it->second;
}

// With 12 entries, an index of 20 gives 11. An empty line gives 0, which is no valid index, so
// callers test for an empty main line before they use the result.
std::size_t clamp_entry(const Demo& demo, std::size_t i) {
  return demo.main_line.empty() ? 0 : std::min(i, demo.main_line.size() - 1);
}

void strip(Region& region, const FigureContext& context, toolkit::Painter& p,
           const toolkit::Rect& r, const StripState& s, double seconds) {
  progress_strip(p, r, s.busy, context.settings.display, s.fraction, seconds,
                 toolkit::theme_colors(region.ui).darkest);
}

// Text anchored at its top-left (right = false) or top-right corner.
void text_at(toolkit::Painter& p, const kit::Measure& measure, toolkit::Vec2 at, float size,
             std::string_view text, toolkit::Color colour, bool right = false) {
  // `at` is a copy, so moving it left by the text's width turns the given point into the right end
  // without touching the caller's value.
  if (right) at.x -= measure(toolkit::FontRole::Body, size, text).x;
  p.text(at, toolkit::FontRole::Body, size, text, colour);
}

// An icon toggle painted with a story, lit while `selected`: the pointer can rest on it only while
// the story stands still.
void paint_toggle(Region& region, toolkit::Painter& p, const toolkit::Rect& square, Icon icon,
                  bool selected) {
  // The hover is read at painting time, and the pressed look needs both the hover and the left
  // button held.
  const bool on = region.hovered(square);
  const widgets::widgets::ToggleColours look = widgets::widgets::toggle_colours(
      on, on && toolkit::is_mouse_down(toolkit::MouseButton::Left));
  widgets::widgets::paint_icon_toggle(p, square, icon, selected, on, look.fill, look.foreground,
                                      widgets::widgets::icon_text_measure(region.ui));
}

// Its square, name and state for the pointer and assistive technology, laid out after the story;
// its click does nothing.
void toggle_area(Region& region, const toolkit::Rect& square, Icon icon, std::string_view label,
                 bool selected, std::string_view salt) {
  toolkit::set_cursor_screen_pos(square.min);
  // The id joins the region's id with the salt, so two toggles in one figure need different salts
  // even when they show the same icon.
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, salt)));
  (void)widgets::widgets::icon_toggle_area(region.ui, icon, label, selected, square.width());
  toolkit::pop_id();
}
void toggle_area(Region& region, const toolkit::Rect& square, Icon icon, keymap::Action action,
                 bool selected, std::string_view salt) {
  toggle_area(region, square, icon, keymap::label(action).name, selected, salt);
}

void bar_area(toolkit::Painter& p, const toolkit::Rect& area, toolkit::Color fill) {
  if (area.width() > 0 && area.height() > 0) p.rect_filled(area, 2, fill);
}

// One bar per entry of `visits`, the tallest at `max`; `scale` maps a share to a height share.
template <class Scale>
void bars(toolkit::Painter& p, const toolkit::Rect& area, const std::vector<float>& visits,
          float max, std::size_t marked, toolkit::Color accent, Scale scale) {
  // No entries would make the slot width a division by zero, and an area without size has nothing
  // to show; the marker is left out too.
  if (visits.empty() || !(area.width() > 0) || !(area.height() > 0)) return;
  const float w = area.width() / static_cast<float>(visits.size());
  for (std::size_t i = 0; i < visits.size(); ++i) {
    // A maximum of 0 gives a share of 0 instead of a division by zero, and visits above the
    // maximum are held at the area's top.
    const float share = std::clamp(max > 0 ? visits[i] / max : 0.0F, 0.0F, 1.0F);
    const float h = scale(share) * area.height();
    // Bars stand in the middle of equal slots and fill 0.64 of them. Twenty entries over a width
    // of 100 make slots of 5 and bars 3.2 wide, the first centred at 2.5.
    const float cx = area.min.x + (static_cast<float>(i) + 0.5F) * w;
    if (h > 0)
      p.rect_filled({{cx - 0.32F * w, area.max.y - h}, {cx + 0.32F * w, area.max.y}}, 1,
                    i == marked ? accent : BAR);
  }
  // The marker is placed from the index alone, so it shows even under an entry whose bar has no
  // height. `marked` has to be an index into `visits` for it to fall inside the area.
  bar_marker(p, area.min.x + (static_cast<float>(marked) + 0.5F) * w, area.max.y, accent);
}

// ---- 0: where the engine spends its visits -------------------------------------------

// The position's board at the scene's left, as high as the scene below the strip; the chart to
// its right.
toolkit::Rect spread_board(const toolkit::Rect& scene, float z) {
  // In a scene 200 high at zoom 1 the board's side is 192, starting 8 below the top to clear the
  // strip. The max keeps a very low scene from giving a negative side.
  const float side = std::max(0.0F, scene.height() - 8 * z);
  return {{scene.min.x, scene.min.y + 8 * z}, {scene.min.x + side, scene.min.y + 8 * z + side}};
}
toolkit::Rect spread_chart_rect(const toolkit::Rect& scene, float z) {
  // The chart takes the height from 8 to 158, and the captions in spread() start from that same
  // 158; the two have to change together.
  return {{spread_board(scene, z).max.x + 12 * z, scene.min.y + 8 * z},
          {scene.max.x, scene.min.y + 158 * z}};
}

// The progress strip, board, bars and chart are all derived from one SpreadMoment, so they agree
// about which move is being searched and how many visits it has.
void spread(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, st] = state_for<SpreadState>(states, region.key("spread-kept"));
  // Building the line record walks the whole demo game, so it is done once and kept; the filter
  // settings read then stay in force for this figure.
  if (!st.built) st = spread_state(demo, context.classes, context.settings);
  const Budgets b = user_budgets(context);
  const std::vector<std::string> captions = tavro::help::examples::analysis::spread_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const float z = region.zoom;
  // Declared outside the callback because the board example holds a pointer to it while painting.
  // The callback refills it for whichever moment it paints.
  tavro::review::Analyses shown;
  // The chart reads the pointer in its constructor, before the story is drawn, so its rectangle is
  // computed from figure_scene with the same height that is passed to animated_figure below.
  StoryChart chart(region, context, "spread-chart",
                   spread_chart_rect(figure_scene(region, SPREAD_HEIGHT), z));
  animated_figure(
      region, region.key("spread"), SPREAD_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        const SpreadMoment m = spread_moment(step, f);
        const std::vector<float> visits = spread_visits(demo.main_line.size(), m, b);
        const double seconds = story_seconds(step, f);
        strip(region, context, p, {scene.min, {scene.max.x, scene.min.y + 3 * z}},
              spread_progress(visits, m), seconds);
        // One index picks the board's position, the highlighted bar and the chart's current entry,
        // so they move together.
        const std::size_t on_board = clamp_entry(demo, spread_board_index(m));
        // The strip above is painted even for an empty main line; everything from here on indexes
        // the line and cannot run without an entry.
        if (demo.main_line.empty()) return;
        const game::NodeKey node = demo.main_line[on_board];
        const std::uint32_t v = saturating_count(on_board < visits.size() ? visits[on_board] : 0);
        const toolkit::Rect board = spread_board(scene, z);
        board_area::Example ex = kit::default_view(demo, node);
        shown.clear();
        // Before the move has any visits the map stays empty and candidates are off, so the board
        // shows the bare position.
        if (const auto* stored = stored_analysis(demo, node); stored && v > 0)
          shown[node] = scaled_analysis(*stored, v);
        ex.analyses = &shown;
        ex.candidates = v > 0;
        ex.next_move = false;
        (void)board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        const float xc = board.max.x + 12 * z, x1 = scene.max.x;
        // This is the chart's lower edge; the captions, bars and budget labels are placed downward
        // from it.
        const float y = scene.min.y + 158 * z;
        text_at(p, measure, {xc, y + 12 * z}, 11.5F * z, i18n::tr("help-analysis-fig-depth"),
                colours.text);
        text_at(p, measure, {x1, y + 12 * z}, 11.5F * z,
                tavro::help::examples::caption("help-analysis-fig-visits",
                                               {{"visits", static_cast<std::int64_t>(v)}}),
                colours.accent, true);
        const toolkit::Rect area{{xc, y + 30 * z}, {x1, y + 82 * z}};
        bar_area(p, area, BAR_AREA);
        // The square root lifts small shares so that lightly searched moves stay visible: 4% of
        // the maximum is drawn at 20% of the height.
        bars(p, area, visits, static_cast<float>(b.max), on_board, colours.accent,
             [](float s) { return std::sqrt(s); });
        // The line for the fast budget needs the same square root as the bars, or a bar at exactly
        // that budget would miss it. With 25 of 100 visits it lies at half the height.
        const float fast_h = std::sqrt(static_cast<float>(b.fast) / static_cast<float>(b.max));
        dashed_line(p, area.min.x, area.max.x, area.max.y - fast_h * area.height(),
                    colours.weak_text);
        // The maximum budget has a share of 1, so its line is the area's top edge.
        dashed_line(p, area.min.x, area.max.x, area.min.y, colours.weak_text);
        // The budgets under the bars; on a narrow page the second goes a line lower rather
        // than over the first.
        const std::string fast_label = tavro::help::examples::caption(
            "help-analysis-fig-budget", {{"name", i18n::tr("settings-budget-fast-visits")},
                                         {"visits", static_cast<std::int64_t>(b.fast)}});
        const std::string max_label = tavro::help::examples::caption(
            "help-analysis-fig-budget", {{"name", i18n::tr("settings-budget-max-visits")},
                                         {"visits", static_cast<std::int64_t>(b.max)}});
        const float fast_w = measure(toolkit::FontRole::Body, 11 * z, fast_label).x;
        const float max_w = measure(toolkit::FontRole::Body, 11 * z, max_label).x;
        // The labels are taken to collide when the left one plus a gap of 8 passes the start of
        // the right one. At zoom 1, with xc 200, widths of 100 and 200 and x1 at 500, 308 passes
        // 300 and the second label drops by 14.
        const float below = xc + fast_w + 8 * z > x1 - max_w ? 14 * z : 0;
        text_at(p, measure, {xc, y + 94 * z}, 11 * z, fast_label, colours.weak_text);
        text_at(p, measure, {x1, y + 94 * z + below}, 11 * z, max_label, colours.weak_text, true);
        if (!visits.empty())
          chart.paint(p, spread_line(st.line, visits), st.played, st.height, spread_busy(visits, m),
                      on_board, seconds);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
  // This has to follow animated_figure, whose callback is where the chart is painted and its
  // outcome caught.
  chart.finish();
}

// ---- 1: the analysis modes -----------------------------------------------------------

constexpr std::array<std::pair<widgets::Icon, keymap::Action>, 5> MODE_BUTTONS{{
    {Icon::Deeper, keymap::Action::Deeper},
    {Icon::Alternatives, keymap::Action::Alternatives},
    {Icon::Equalize, keymap::Action::Equalize},
    {Icon::Sweep, keymap::Action::Sweep},
    {Icon::StopAll, keymap::Action::StopAll},
}};

// The button of each step's command: Deeper, Alternatives, Equalize, Stop.
constexpr std::array<std::size_t, 4> STEP_BUTTON{0, 1, 2, 4};

// The command buttons' squares, centred on the bar, the status chip at its right end, the board
// at the right below the bar and the command's tooltip left of it.
toolkit::Rect modes_button(const toolkit::Rect& scene, float z, std::size_t i) {
  // The buttons are 22 wide at steps of 24, so the row spans 118 and starts 59 left of the middle.
  // Their centres fall at -48, -24, 0, 24 and 48 from it.
  const float x = (scene.min.x + scene.max.x) / 2 - 59 * z + (static_cast<float>(i) * 24 + 11) * z;
  const float y = scene.min.y + 15 * z;
  return {{x - 11 * z, y - 11 * z}, {x + 11 * z, y + 11 * z}};
}
toolkit::Rect modes_status(const Region& region, const toolkit::Rect& scene) {
  const float z = region.zoom;
  const toolkit::Vec2 at{scene.max.x - 30 * z, scene.min.y + 4 * z};
  // The chip's place follows the figure's zoom but its size follows the interface's, the same zoom
  // that paint_indicator is given when the chip is drawn.
  const float side = status_draw::INDICATOR_SIZE * region.ui.zoom();
  return {at, {at.x + side, at.y + side}};
}
toolkit::Rect modes_board(const toolkit::Rect& scene, float z) {
  // The board starts 43 down: 30 for the bar, 3 for the strip and a gap of 10. It is square and
  // sits against the right edge, so its height decides how much width the tooltip gets.
  const float side = std::max(0.0F, scene.max.y - (scene.min.y + 43 * z));
  return {{scene.max.x - side, scene.min.y + 43 * z}, {scene.max.x, scene.min.y + 43 * z + side}};
}
toolkit::Rect modes_tooltip(const toolkit::Rect& scene, float z) {
  const float x0 = scene.min.x, y0 = scene.min.y;
  // The max calls keep the corners in order when the board takes up the width, leaving a width of
  // 0 that callers can test. The 34 left free at the bottom hold the large visit count.
  return {{x0 + 4 * z, y0 + 47 * z},
          {std::max(x0 + 4 * z, modes_board(scene, z).min.x - 16 * z),
           std::max(y0 + 47 * z, scene.max.y - 34 * z)}};
}

// This figure keeps no state of its own: the stored analysis of one position is reshaped for the
// moment on each painting, and the step names the command whose button and tooltip are shown.
void modes(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const auto steps = tavro::help::examples::analysis::modes_steps();
  const std::vector<std::string> captions = tavro::help::examples::analysis::step_captions(steps);
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const float z = region.zoom;
  // The root stands in when the demo has no main line, so there is a position to show in either
  // case.
  const game::NodeKey node =
      demo.main_line.empty() ? demo.game.root() : demo.main_line[clamp_entry(demo, SPREAD_SECOND)];
  const bool black = demo.game.to_play(node) == game::Color::Black;
  const tavro::review::NodeAnalysis* stored = stored_analysis(demo, node);
  const status::EngineIndicator ready;
  tavro::review::Analyses shown;
  // Everything is painted with the story, the command buttons, the status chip, the tooltip and
  // the pointer over them too: the story follows from its clock alone.
  const FigureFrame frame = animated_figure(
      region, region.key("modes"), MODES_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // STEP_BUTTON has four entries and the steps are indexed with the same number, so a step
        // past 3 is held at the last one.
        const std::size_t step_now = std::min<std::size_t>(step, 3);
        const ModesMoment m = modes_moment(step_now, f);
        const double seconds = story_seconds(step, f);
        const float x0 = scene.min.x, y0 = scene.min.y, x1 = scene.max.x, y1 = scene.max.y;
        p.rect_filled({scene.min, {x1, y0 + 30 * z}}, 4, colours.panel_fill);
        const float cx = (x0 + x1) / 2;
        float tx = x0 + 10 * z;
        for (std::string_view id : kit::MENU_TITLES) {
          const std::string t = i18n::tr(id);
          const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 12 * z, t);
          // Titles stop 80 left of the middle, which leaves 21 clear before the first button. The
          // loop ends at the first title that does not fit, so no later, shorter title is drawn
          // out of order.
          if (tx + size.x > cx - 80 * z) break;
          p.text({tx, y0 + (30 * z - size.y) / 2}, toolkit::FontRole::Body, 12 * z, t,
                 colours.weak_text);
          tx += size.x + 12 * z;
        }
        // The strip has no measured progress here; it is full while a mode is lit and shows the
        // bare track otherwise.
        const StripState s{m.lit.has_value(), 1.0F};
        strip(region, context, p, {{x0, y0 + 30 * z}, {x1, y0 + 33 * z}}, s, seconds);
        const toolkit::Rect board = modes_board(scene, z);
        // The example below holds a pointer to this map, so it is emptied and refilled in place
        // for the moment being painted.
        shown.clear();
        std::uint32_t visits = 0;
        if (stored) {
          // The dereference relies on `node` belonging to the demo's own game, as it does by the
          // way it was chosen above.
          const game::Board& position = *demo.game.board_at(node);
          tavro::review::NodeAnalysis a =
              modes_analysis(*stored, other_moves(position, *stored), black, m);
          // Read before the move on the next line, which empties `a`. An analysis without a root
          // shows 0 visits.
          visits = a.root ? a.root->visits : 0;
          shown[node] = std::move(a);
        }
        board_area::Example ex = kit::default_view(demo, node);
        ex.analyses = &shown;
        ex.candidates = stored != nullptr;
        ex.next_move = false;
        (void)board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        const std::string label = tavro::help::examples::caption(
            "help-analysis-fig-visits", {{"visits", static_cast<std::int64_t>(visits)}});
        const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 20 * z, label);
        // Anchored by its bottom edge, using the measured height, so the number stays inside the
        // space that modes_tooltip leaves free.
        p.text({x0 + 4 * z, y1 - 4 * z - size.y}, toolkit::FontRole::Body, 20 * z, label,
               colours.text);
        for (std::size_t i = 0; i < MODE_BUTTONS.size(); ++i) {
          // `m.lit` counts steps, so it goes through STEP_BUTTON to reach a button. A lit step of
          // 2 lights button 2, Equalize; step 3 maps to button 4, the stop command, which is kept
          // unlit. Button 3 belongs to no step and stays unlit as well.
          const bool lit = m.lit && STEP_BUTTON[*m.lit] == i && i != 4;
          paint_toggle(region, p, modes_button(scene, z, i), MODE_BUTTONS[i].first, lit);
        }
        // The status chip at the bar's right end, ready.
        const toolkit::Rect chip = modes_status(region, scene);
        status_draw::paint_indicator(p, chip, ready, status_draw::tone_color(region.ui, ready.tone),
                                     region.hovered(chip)
                                         ? std::optional(status_draw::indicator_hover_fill())
                                         : std::nullopt,
                                     seconds, region.ui.zoom());
        const toolkit::Rect tooltip = modes_tooltip(scene, z);
        const keymap::Action action = steps[step_now].first;
        // The same width test guards the tooltip's nodes after the story, so assistive technology
        // is told about a tooltip exactly when one is painted.
        if (tooltip.width() > 40 * z) {
          const auto l = keymap::label(action);
          kit::paint_key_tooltip(p, region.ui, tooltip, l.name, l.description,
                                 kit::shortcut_line(context.keymap, action, context.mac));
        }
        // The pointer, over the buttons: from the previous step's button (or below the bar) to
        // this step's, pressed while it clicks.
        const auto centre = [&](std::size_t i) {
          const toolkit::Rect r = modes_button(scene, z, STEP_BUTTON[i]);
          return toolkit::Vec2{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
        };
        // Positions come from modes_button, so the pointer follows the buttons if their layout
        // changes.
        const toolkit::Vec2 to = centre(step_now);
        const toolkit::Vec2 from =
            step_now == 0 ? toolkit::Vec2{cx, y0 + 75 * z} : centre(step_now - 1);
        // The pointer travels during the first fifth of the step and presses from 0.2 to 0.3,
        // after it has arrived. The small offset puts it slightly right of and below the button's
        // centre.
        const float u = smoothstep(0.0F, 0.2F, f);
        const toolkit::Vec2 at{from.x + (to.x - from.x) * u + 2 * z,
                               from.y + (to.y - from.y) * u + 4 * z};
        // Painted last so that the pointer lies over the buttons and the tooltip.
        kit::paint_pointer(p, f > 0.2F && f < 0.3F, at);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
  // With the scene off the page there is nothing to point at, so the areas are not laid out.
  if (!region.visible(frame.scene)) return;
  // Worked out again from the frame's own step and phase, so the state reported for the buttons is
  // the one just painted.
  const std::size_t step_now = std::min<std::size_t>(frame.step, 3);
  const ModesMoment m = modes_moment(step_now, frame.phase);
  for (std::size_t i = 0; i < MODE_BUTTONS.size(); ++i) {
    const bool lit = m.lit && STEP_BUTTON[*m.lit] == i && i != 4;
    // The index in the salt keeps the ids of the five areas apart.
    toggle_area(region, modes_button(frame.scene, z, i), MODE_BUTTONS[i].first,
                MODE_BUTTONS[i].second, lit, "modes-" + std::to_string(i));
  }
  toolkit::set_cursor_screen_pos(modes_status(region, frame.scene).min);
  // Its own id scope keeps the chip's widget apart from the same widget in other figures.
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, "modes-status")));
  (void)status_draw::status_indicator_area(region.ui, ready);
  toolkit::pop_id();
  if (modes_tooltip(frame.scene, z).width() > 40 * z) {
    const keymap::Action action = steps[step_now].first;
    const auto l = keymap::label(action);
    kit::key_tooltip_nodes(region.ui, l.name, l.description,
                           kit::shortcut_line(context.keymap, action, context.mac));
  }
}

// ---- 2: Analyze Whole Game ------------------------------------------------------------

// The Analyze Whole Game toggle's square in the scene.
toolkit::Rect sweep_button(const toolkit::Rect& scene, float z) {
  // The square runs from 8 to 34 below the scene's top, which clears the 3 of the strip above and
  // the bar area that starts at 42.
  const toolkit::Vec2 at{scene.max.x - 72 * z, scene.min.y + 8 * z};
  return {at, {at.x + 26 * z, at.y + 26 * z}};
}

// No demo game and no kept state are needed: the visits are made up from the step, the phase and
// the reader's budgets alone.
void sweep(Region& region, const FigureContext& context) {
  const Budgets b = user_budgets(context);
  const std::string key = kit::key_text(context.keymap, keymap::Action::Sweep, context.mac);
  const std::vector<std::string> captions = tavro::help::examples::analysis::sweep_captions(key);
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const float z = region.zoom;
  const FigureFrame frame = animated_figure(
      region, region.key("sweep"), SWEEP_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // The strip, round caption, bars and toggle all read this one moment, so a change in the
        // story's timing reaches them together.
        const SweepMoment m = sweep_moment(step, f, b);
        const std::vector<float> visits = sweep_visits(m, b);
        const float x0 = scene.min.x, y0 = scene.min.y, x1 = scene.max.x, y1 = scene.max.y;
        strip(region, context, p, {scene.min, {x1, y0 + 3 * z}}, sweep_progress(visits, m, b),
              story_seconds(step, f));
        const std::uint32_t rounds = sweep_rounds(b);
        // Once the last round is done the caption goes, even if the moment still counts as busy.
        if (m.busy && m.done < rounds) {
          // The level rises by one fast budget a round and stops at the maximum. With budgets of
          // 50 and 500, round 1 (done = 0) shows 100 and round 2 shows 150. The product is formed
          // in double, so large settings cannot wrap around.
          const double level = std::min<double>(b.max, double(b.fast) * (m.done + 2));
          text_at(p, measure, {x0, y0 + 12 * z}, 13 * z,
                  tavro::help::examples::caption("help-analysis-game-fig-round",
                                                 {{"round", static_cast<std::int64_t>(m.done) + 1},
                                                  {"visits", static_cast<std::int64_t>(level)}}),
                  colours.text);
        }
        // The key's label stands left of the toggle at the height of its middle, 21 down, and its
        // flag is on for the first quarter of the step.
        if (step == 1) kit::paint_label(p, measure, key, f < 0.25F, {x1 - 108 * z, y0 + 21 * z});
        // The right-hand 118 are kept for the budget labels and the lowest 18 for the move
        // numbers; the max calls hold the area at zero size when there is less room than that.
        const toolkit::Rect area{{x0, y0 + 42 * z},
                                 {std::max(x0, x1 - 118 * z), std::max(y0 + 42 * z, y1 - 18 * z)}};
        bar_area(p, area, BAR_AREA);
        // The heights are in plain proportion here, unlike the spread figure's, so the fast
        // budget's line below uses no square root either.
        bars(p, area, visits, static_cast<float>(b.max), SPREAD_FIRST, colours.accent,
             [](float s) { return s; });
        // With budgets of 50 and 500 this line lies a tenth of the way up the area.
        const float fast_y =
            area.max.y - static_cast<float>(b.fast) / static_cast<float>(b.max) * area.height();
        dashed_line(p, area.min.x, area.max.x, area.min.y, colours.weak_text);
        dashed_line(p, area.min.x, area.max.x, fast_y, colours.weak_text);
        // `y` is the dashed line's height, and the label is centred on it by its measured size.
        const auto budget_label = [&](std::string_view name, std::uint32_t v, float y) {
          const std::string t = tavro::help::examples::caption(
              "help-analysis-fig-budget",
              {{"name", i18n::tr(name)}, {"visits", static_cast<std::int64_t>(v)}});
          const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 11 * z, t);
          p.text({area.max.x + 8 * z, y - size.y / 2}, toolkit::FontRole::Body, 11 * z, t,
                 colours.weak_text);
        };
        budget_label("settings-budget-max-visits", b.max, area.min.y);
        budget_label("settings-budget-fast-visits", b.fast, fast_y);
        // bars() divides the area by the number of visits it gets, so the numbers stand under
        // their bars as long as sweep_visits returns SWEEP_MOVES entries.
        const float w = area.width() / static_cast<float>(SWEEP_MOVES);
        // Move numbers go under every fifth bar, counted from 0, each centred on its slot by its
        // measured width.
        for (std::size_t i = 0; i < SWEEP_MOVES; i += 5) {
          const std::string t = std::to_string(i);
          const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 10 * z, t);
          p.text({area.min.x + (static_cast<float>(i) + 0.5F) * w - size.x / 2, area.max.y + 3 * z},
                 toolkit::FontRole::Body, 10 * z, t, colours.weak_text);
        }
        // The command's toggle, lit while the pass runs.
        paint_toggle(region, p, sweep_button(scene, z), Icon::Sweep, m.busy);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
  if (!region.visible(frame.scene)) return;
  // The moment is worked out again because the one in the callback is gone; the frame's step and
  // phase give the same lit state as the painted toggle.
  toggle_area(region, sweep_button(frame.scene, z), Icon::Sweep, keymap::Action::Sweep,
              sweep_moment(frame.step, frame.phase, b).busy, "sweep-button");
}

// ---- 3: Verify Findings ---------------------------------------------------------------

toolkit::Rect verify_chart_rect(const toolkit::Rect& scene, float z) {
  // The chart begins 36 down, below the toggle, which ends at 30.
  return {{scene.min.x, scene.min.y + 36 * z}, scene.max};
}
toolkit::Rect verify_button(const toolkit::Rect& scene, float z) {
  const toolkit::Vec2 at{scene.max.x - 72 * z, scene.min.y + 6 * z};
  return {at, {at.x + 24 * z, at.y + 24 * z}};
}

// The story's line record comes from verify_frame for each moment; the kept record is its source
// and is not changed by the animation.
void verify(Region& region, const FigureContext& context, ExampleStates& states) {
  // The state has the same type as the spread figure's but its own key, so the two figures keep
  // separate copies.
  auto [demo, st] = state_for<SpreadState>(states, region.key("verify-kept"));
  if (!st.built) st = spread_state(demo, context.classes, context.settings);
  const std::string key =
      kit::key_text(context.keymap, keymap::Action::VerifyFindings, context.mac);
  const std::vector<std::string> captions = tavro::help::examples::analysis::verify_captions(key);
  const kit::Measure measure = kit::measure_of(region.ui);
  const float z = region.zoom;
  // Made ahead of the story to catch this frame's pointer, with the height that animated_figure is
  // given below.
  StoryChart chart(region, context, "verify-chart",
                   verify_chart_rect(figure_scene(region, VERIFY_HEIGHT), z));
  const FigureFrame frame = animated_figure(
      region, region.key("verify"), VERIFY_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // Step and phase are joined into one running clock, so step 2 at a phase of 0.5 is 2.5 and
        // a change can run across a step's border.
        const VerifyFrame now = verify_frame(st.line, static_cast<float>(step) + f);
        const double seconds = story_seconds(step, f);
        strip(region, context, p, {scene.min, {scene.max.x, scene.min.y + 3 * z}}, now.strip,
              seconds);
        // The label is centred on the toggle's height: the square starts at 6 and is 24 high, so
        // its middle is at 18.
        if (step == 1)
          kit::paint_label(p, measure, key, f < 0.25F,
                           {scene.max.x - 108 * z, scene.min.y + 18 * z});
        // The last entry is the current one. An empty line gives 0, since subtracting 1 from an
        // unsigned size of 0 would wrap.
        chart.paint(p, now.line, st.played, st.height, now.busy,
                    st.line.size() > 0 ? st.line.size() - 1 : 0, seconds);
        paint_toggle(region, p, verify_button(scene, z), Icon::VerifyFindings, false);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
  // Needs the outcome caught during the painting, so it comes after the story and before the early
  // return for a scene off the page.
  chart.finish();
  if (!region.visible(frame.scene)) return;
  toggle_area(region, verify_button(frame.scene, z), Icon::VerifyFindings,
              keymap::Action::VerifyFindings, false, "verify-button");
}

// ---- 4, 5: the Re-analyze window and the notice about another model -----------------

void reanalyze(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, st] = state_for<ReanalyzeFigureState>(states, region.key("reanalyze"));
  // The index of the last main line entry, which the form's body is given; an empty line gives 0.
  const std::uint32_t last =
      demo.main_line.empty() ? 0 : static_cast<std::uint32_t>(demo.main_line.size() - 1);
  // Filling the form in every frame would overwrite what the reader has typed or chosen, so it
  // happens once per kept state.
  if (!st.filled) {
    // Max visits as the user has it now; later changes to the setting leave the form alone.
    st.form = app::forms::reanalyze::initial(context.settings.engine.max_visits);
    st.filled = true;
  }
  const float z = region.zoom;
  const kit::FigurePanel panel(region, REANALYZE_HEIGHT * z);
  const toolkit::Rect inner = panel.inner();
  // The mock window is at most 390 wide and is centred in the panel; a narrower page shrinks it.
  const float w = std::min(inner.width(), 390 * z);
  const float h = std::max(0.0F, inner.height() - 8 * z);
  // A window under 40 either way has no room for the form. Nothing has been opened at this point,
  // so returning leaves no child or id scope behind.
  if (!(w > 40 * z && h > 40 * z) || !region.visible(panel.outer())) return;
  const toolkit::Vec2 at{inner.min.x + (inner.width() - w) / 2,
                         inner.min.y + (inner.height() - h) / 2};
  toolkit::set_cursor_screen_pos(at);
  if (toolkit::begin_child(toolkit::id(region.id, "reanalyze-window"), {w, h}, true,
                           toolkit::WindowFlags::NoScrollWithMouse)) {
    // Pushed inside the child and popped before it ends, so the width applies to this form's
    // fields; it is held at 1 or more on a narrow page.
    toolkit::push_item_width(std::max(1.0F, w - 30 * z));
    toolkit::text_unformatted(i18n::tr("files-reanalyze-title").c_str());
    toolkit::separator();
    // The window's own body; its request is dropped: the figure queues nothing.
    if (windows::reanalyze_form::form_body(region.ui, st.form, last, true)) ++st.requests;
    toolkit::pop_item_width();
  }
  // Stands outside the condition because the child has to be ended whatever begin_child answered.
  toolkit::end_child();
}

// Draws the notice's frame with the region's painter and puts real text and buttons over it; the
// answers of the buttons are dropped, so pressing them changes nothing.
void model_notice(Region& region) {
  const float z = region.zoom;
  const kit::FigurePanel panel(region, NOTICE_HEIGHT * z);
  const toolkit::Rect inner = panel.inner();
  const float w = std::min(inner.width(), 384 * z);
  if (!(w > 40 * z && inner.height() > 20 * z) || !region.visible(panel.outer())) return;
  // The notice keeps to the panel's right edge, and on a wide page the space to its left stays
  // empty.
  const toolkit::Rect notice{{inner.max.x - w, inner.min.y}, inner.max};
  region.painter.rect_filled(notice, 6, toolkit::theme_colors(region.ui).window_fill);
  region.painter.rect_stroke(notice, 6, 1.5F * z, toolkit::rgb(0xDC, 0x96, 0x28));
  // The two network names are sample text, independent of the engine in use.
  const std::string message = tavro::help::examples::caption(
      "files-network-differs", {{"networks", std::string("kata1-b18c384nbt-s9996604416")},
                                {"active", std::string("kata1-b28c512nbt-s8209287936")}});
  // The child is inset by 10 at the sides and 8 at top and bottom, which matches the 20 and 16
  // taken off its size.
  toolkit::set_cursor_screen_pos({notice.min.x + 10 * z, notice.min.y + 8 * z});
  if (toolkit::begin_child(
          toolkit::id(region.id, "notice"),
          {std::max(1.0F, w - 20 * z), std::max(1.0F, notice.height() - 16 * z)}, false,
          toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar)) {
    // The text wraps at 24 less than the notice's width, a little inside the child, and the button
    // row below is aligned to the same edge.
    toolkit::push_text_wrap_pos(std::max(1.0F, w - 24 * z));
    toolkit::text_unformatted(message.c_str());
    toolkit::pop_text_wrap_pos();
    // The notice's own row, right-aligned: its attachment's button, then Dismiss.
    const std::string recompute = i18n::tr("files-recompute");
    const std::string dismiss = i18n::tr("board-toast-dismiss");
    // Both side paddings of one button, so the row counts this twice. Texts of 70 and 50, a `pad`
    // of 8 and a spacing of 8 make a row of 144.
    const float pad = toolkit::style().frame_padding().x * 2;
    const float row = toolkit::calc_text_size(recompute.c_str()).x +
                      toolkit::calc_text_size(dismiss.c_str()).x + 2 * pad +
                      toolkit::style().item_spacing().x;
    // With 360 to fill, a row of 144 starts 216 further right. A row wider than the notice starts
    // at the left instead of moving outside it.
    toolkit::set_cursor_pos_x(toolkit::cursor_pos_x() + std::max(0.0F, w - 24 * z - row));
    (void)toolkit::plain_button(recompute.c_str());
    toolkit::same_line();
    (void)toolkit::plain_button(dismiss.c_str());
  }
  toolkit::end_child();
}

// ---- 6: analysis regions --------------------------------------------------------------

void region_band(toolkit::Painter& p, const toolkit::Rect& r, bool exclusion, float z) {
  // An exclusion is filled as well as outlined, with the fill first so that the outline stays
  // clean on top.
  if (exclusion) p.rect_filled(r, 0, EXCLUSION_FILL);
  p.rect_stroke(r, 0, 2 * z, exclusion ? EXCLUSION_RED : REGION_BLUE);
}

// Plays one drag for the phase `f`: the pointer comes in, presses, pulls the band open and lets
// go. The rows 5 and 8 are fixed here, and callers choose the columns.
void animate_region_drag(toolkit::Painter& p, const game::BoardGeometry& g, float f,
                         std::uint8_t x0, std::uint8_t x1, bool exclusion, float z) {
  const game::ScreenPos a = g.to_screen(x0, 5), e = g.to_screen(x1, 8);
  // The drag starts and ends 0.35 of a cell beyond the corner points, still inside the half cell
  // that region_rect adds around them.
  const toolkit::Vec2 start{a.x - 0.35F * g.cell, a.y - 0.35F * g.cell};
  const toolkit::Vec2 end{e.x + 0.35F * g.cell, e.y + 0.35F * g.cell};
  toolkit::Vec2 at;
  // The pointer arrives by 0.15, from 40 left and 30 above. Up to 0.2 the second smoothstep gives
  // 0, so it rests at the start, and from 0.2 to 0.6 it is dragged to the end.
  if (f < 0.15F) {
    const float u = smoothstep(0.0F, 0.15F, f);
    at = {start.x - 40 * z * (1 - u), start.y - 30 * z * (1 - u)};
  } else {
    const float u = smoothstep(0.2F, 0.6F, f);
    at = {start.x + (end.x - start.x) * u, start.y + (end.y - start.y) * u};
  }
  // The press outlasts the movement slightly, so the band is seen at its full size before the
  // release at 0.62.
  const bool pressed = f > 0.15F && f < 0.62F;
  if (pressed) {
    // The band is spanned between board points rather than the pointer's own place, so it grows in
    // whole cells. No band is drawn while either end has no point.
    const auto from = g.to_point({start.x, start.y});
    const auto to = g.to_point({at.x, at.y});
    if (from && to)
      region_band(p, region_rect(g, game::PointRect::spanning(*from, *to)), exclusion, z);
  }
  kit::paint_pointer(p, pressed, at);
}

// The board, as high as the scene, its centre 24 points left of the scene's.
toolkit::Rect regions_board(const toolkit::Rect& scene, float z) {
  const float side = scene.height();
  const float cx = (scene.min.x + scene.max.x) / 2 - 24 * z, cy = (scene.min.y + scene.max.y) / 2;
  return {{cx - side / 2, cy - side / 2}, {cx + side / 2, cy + side / 2}};
}

// One table ties a toggle's icon, command and id salt to its index, so the painted column and the
// pointer areas cannot get out of order.
struct RegionToggle {
  Icon icon;
  keymap::Action action;
  std::string_view salt;
};
constexpr std::array<RegionToggle, 3> REGION_TOGGLES{{
    {Icon::Region, keymap::Action::Region, "regions-region"},
    {Icon::ExcludeRegion, keymap::Action::ExcludeRegion, "regions-exclude"},
    {Icon::ClearRegions, keymap::Action::ClearRegions, "regions-clear"},
}};

// The region commands' toggles in a column right of the board; none where the page has no room
// for them.
std::vector<toolkit::Rect> region_toggles(const toolkit::Rect& scene, float z) {
  const toolkit::Rect board = regions_board(scene, z);
  const toolkit::Vec2 column{board.max.x + 16 * z, scene.min.y + 20 * z};
  // The column shows whole or not at all. At zoom 1 a scene 300 high and 340 wide puts the board's
  // right edge at 296 and the column from 312 to 342, past the edge, so there are no toggles; at
  // 350 wide they fit.
  if (!(board.width() > 0) || column.x + 30 * z > scene.max.x) return {};
  std::vector<toolkit::Rect> out;
  for (std::size_t i = 0; i < REGION_TOGGLES.size(); ++i) {
    // Squares of 30 at steps of 32 leave a gap of 2.
    const float y = column.y + static_cast<float>(i) * 32 * z;
    out.push_back({{column.x, y}, {column.x + 30 * z, y + 30 * z}});
  }
  return out;
}
// Region lit while a region is drawn, Exclude Region from then on; Clear Regions never.
bool region_toggle_lit(std::size_t i, std::size_t step) {
  return i == 0 ? step <= 1 : i == 1 && step >= 2;
}

// Cycles through three prepared analyses of one position, without a region, with one and with an
// exclusion, while the bands and the pointer explain the change.
void regions(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, st] = state_for<RegionFigureState>(states, region.key("regions-kept"));
  const game::NodeKey node =
      demo.main_line.empty() ? demo.game.root() : demo.main_line[clamp_entry(demo, SPREAD_SECOND)];
  // The three variants are made once and kept, so a painting just picks one. A null stored
  // analysis is passed on to region_analyses as it is.
  if (!st.built) {
    st.analyses = region_analyses(node, stored_analysis(demo, node),
                                  demo.game.to_play(node) == game::Color::Black);
    st.built = true;
  }
  const std::vector<std::string> captions = tavro::help::examples::analysis::regions_captions();
  const float z = region.zoom;
  const FigureFrame frame = animated_figure(
      region, region.key("regions"), REGIONS_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        const toolkit::Rect board = regions_board(scene, z);
        const std::vector<toolkit::Rect> toggles = region_toggles(scene, z);
        for (std::size_t i = 0; i < toggles.size(); ++i)
          paint_toggle(region, p, toggles[i], REGION_TOGGLES[i].icon, region_toggle_lit(i, step));
        // Without a match below the position shows its base analysis: all through step 0, and
        // again in step 3 from 0.4 on, when the exclusion has been cleared.
        const tavro::review::Analyses* shown = &st.analyses.base;
        if (step == 1 || (step == 2 && f < 0.65F)) shown = &st.analyses.region;
        // These limits repeat in the condition for the red band below, so the candidates and the
        // band change at the same moment.
        if ((step == 2 && f >= 0.65F) || (step == 3 && f < 0.4F)) shown = &st.analyses.exclusion;
        board_area::Example ex = kit::default_view(demo, node);
        ex.analyses = shown;
        ex.candidates = true;
        ex.coordinates = true;
        ex.next_move = false;
        const auto g =
            board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        // Bands and pointer are placed through the board's geometry, so without one nothing more
        // can be drawn.
        if (!g) return;
        // At 0.62 animate_region_drag stops drawing its band and this settled one takes over,
        // which leaves no gap in the blue outline.
        if ((step == 0 && f >= 0.62F) || step == 1)
          region_band(p, region_rect(*g, REGION), false, z);
        if ((step == 2 && f >= 0.65F) || (step == 3 && f < 0.4F))
          region_band(p, region_rect(*g, EXCLUSION), true, z);
        // The columns are written out here, while the settled bands use REGION and EXCLUSION; a
        // change of those constants has to be carried over to these calls for the drag to end
        // where the band stays.
        if (step == 0) animate_region_drag(p, *g, f, 5, 8, false, z);
        if (step == 2) animate_region_drag(p, *g, f, 2, 4, true, z);
        if (step == 3) {
          const game::ScreenPos at = g->to_screen(6, 1);
          // Two short presses at one point, from 0.2 to 0.26 and from 0.32 to 0.38, end just
          // before the exclusion disappears at 0.4.
          const bool pressed = (f >= 0.2F && f < 0.26F) || (f >= 0.32F && f < 0.38F);
          kit::paint_pointer(p, pressed, {at.x, at.y});
        }
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
  if (!region.visible(frame.scene)) return;
  // Computed by the same function as the painted ones, so a page without room for the toggles gets
  // no invisible areas either.
  const std::vector<toolkit::Rect> toggles = region_toggles(frame.scene, z);
  for (std::size_t i = 0; i < toggles.size(); ++i)
    toggle_area(region, toggles[i], REGION_TOGGLES[i].icon, REGION_TOGGLES[i].action,
                region_toggle_lit(i, frame.step), REGION_TOGGLES[i].salt);
}

// ---- 7: turning and flipping the stones of a region -----------------------------------

constexpr std::array<widgets::Icon, 5> TRANSFORM_ICONS{Icon::Rotate, Icon::Flip, Icon::FlipVertical,
                                                       Icon::FlipDiagonal, Icon::Contrast};

// The board, as high as the scene, three quarters of it left of the scene's middle.
toolkit::Rect transforms_board(const toolkit::Rect& scene) {
  const float s = scene.height();
  const float left = (scene.min.x + scene.max.x) / 2 - 0.75F * s;
  return {{left, scene.min.y}, {left + s, scene.min.y + s}};
}
// The steps' toggles in a row right of the board, as many as the page has room for.
std::vector<toolkit::Rect> transform_toggles(const toolkit::Rect& scene, float z,
                                             std::size_t steps) {
  const toolkit::Rect board = transforms_board(scene);
  std::vector<toolkit::Rect> out;
  if (!(board.width() > 0)) return out;
  const float y = (board.min.y + board.max.y) / 2 + 8 * z;
  // The count is held to the icons at hand, so more steps than icons cannot read past the table.
  for (std::size_t i = 0; i < std::min(steps, TRANSFORM_ICONS.size()); ++i) {
    const toolkit::Vec2 at{board.max.x + 40 * z + static_cast<float>(i) * 32 * z, y};
    // Stops at the first toggle that does not fit, so the ones shown are the first steps and their
    // indexes still match.
    if (at.x + 30 * z > scene.max.x) break;
    out.push_back({at, {at.x + 30 * z, at.y + 30 * z}});
  }
  return out;
}

// Shows one transform per step, from the same starting diagram each time: first the stones as they
// stand, then their movement, then the result.
void transforms(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, st] = state_for<TransformsState>(states, region.key("transforms-kept"));
  (void)demo;
  const std::vector<tavro::help::examples::analysis::RegionKeyStep> steps =
      tavro::help::examples::analysis::regions_steps();
  // `st.steps` runs parallel to `steps` and is indexed with the same number, so it is filled in
  // one go and in the same order. An entry can be empty when a transform gives no step.
  if (!st.built) {
    for (const tavro::help::examples::analysis::RegionKeyStep& s : steps)
      st.steps.push_back(transform_step(s.kind));
    st.built = true;
  }
  std::vector<std::string> captions;
  for (const tavro::help::examples::analysis::RegionKeyStep& s : steps)
    captions.push_back(s.caption);
  const kit::Measure measure = kit::measure_of(region.ui);
  const float z = region.zoom;
  const game::Board start = game::Board::from_ascii(TRANSFORM_DIAGRAM);
  const FigureFrame frame = animated_figure(
      region, region.key("transforms"), TRANSFORMS_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // Relies on there being at least one step, as the size less 1 would wrap for an empty
        // list.
        const std::size_t step_now = std::min(step, steps.size() - 1);
        const toolkit::Rect board = transforms_board(scene);
        const std::vector<toolkit::Rect> toggles = transform_toggles(scene, z, steps.size());
        for (std::size_t i = 0; i < toggles.size(); ++i)
          paint_toggle(region, p, toggles[i], TRANSFORM_ICONS[i], i == step_now);
        // The geometry is laid out for 9 by 9 points, which has to be the size of the diagram
        // whose board is painted on it.
        const auto g = game::BoardGeometry::create(board.min.x, board.min.y, board.max.x,
                                                   board.max.y, 9, 9, false);
        if (!g) return;
        const std::optional<TransformStep>& t = st.steps[step_now];
        const board::BoardStyle& style = context.theme;
        // The starting position stays until 0.4, and for the whole step when there is no transform
        // to show.
        if (f < 0.4F || !t) {
          board::paint_plain_board(p, *g, style, board::ColourFill{}, start, std::nullopt);
          region_band(p, region_rect(*g, TRANSFORM_REGION), false, z);
        } else if (f < 0.75F) {
          // Runs smoothly from 0 to 1 over the moving part, and drives both the stones and the
          // outline so that they travel together.
          const float b = smoothstep(0.4F, 0.75F, f);
          // This board holds the stones that stay in place; the moving ones are painted over it at
          // their places in between.
          board::paint_plain_board(p, *g, style, board::ColourFill{}, t->still, std::nullopt);
          const toolkit::Rect r0 = region_rect(*g, TRANSFORM_REGION),
                              r1 = region_rect(*g, t->region_after);
          // Blends a start and an end value: from 100 to 160 with b at 0.25 gives 115.
          const auto mix = [b](float a, float c) { return a + (c - a) * b; };
          region_band(p,
                      {{mix(r0.min.x, r1.min.x), mix(r0.min.y, r1.min.y)},
                       {mix(r0.max.x, r1.max.x), mix(r0.max.y, r1.max.y)}},
                      false, z);
          for (const StoneMove& m : t->moves) {
            const game::ScreenPos a = g->to_screen(m.x0, m.y0), c = g->to_screen(m.x1, m.y1);
            // A stone that changes colour switches halfway through the movement.
            const bool white = b < 0.5F ? m.white_before : m.white_after;
            const toolkit::Vec2 at{mix(a.x, c.x), mix(a.y, c.y)};
            // The radius of 0.48 of a cell goes with the guess marks' measure, which scale their
            // rings from the same share.
            p.circle_filled(at, 0.48F * g->cell, white ? style.white_stone : style.black_stone);
            p.circle_stroke(at, 0.48F * g->cell, 1, style.stone_edge);
          }
        } else {
          board::paint_plain_board(p, *g, style, board::ColourFill{}, t->after, std::nullopt);
          region_band(p, region_rect(*g, t->region_after), false, z);
        }
        // The label's flag is on from 0.3 to 0.45, so the key is seen just before and as the
        // stones set off at 0.4.
        kit::paint_label(p, measure, steps[step_now].key, f >= 0.3F && f < 0.45F,
                         {board.max.x + 60 * z, (board.min.y + board.max.y) / 2 - 24 * z});
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
  if (!region.visible(frame.scene)) return;
  // Held to the last step like the one in the callback, so the toggle reported as selected is the
  // one painted lit.
  const std::size_t step_now = std::min(frame.step, steps.size() - 1);
  const std::vector<toolkit::Rect> toggles = transform_toggles(frame.scene, z, steps.size());
  for (std::size_t i = 0; i < toggles.size(); ++i)
    toggle_area(region, toggles[i], TRANSFORM_ICONS[i], steps[i].key, i == step_now,
                "transforms-" + std::to_string(i));
}

// ---- 8: guess mode --------------------------------------------------------------------

void guess(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, st] = state_for<GuessFigureState>(states, region.key("guess-kept"));
  const game::NodeKey node =
      demo.main_line.empty() ? demo.game.root() : demo.main_line[clamp_entry(demo, SPREAD_FIRST)];
  const bool black = demo.game.to_play(node) == game::Color::Black;
  if (!st.built) {
    const tavro::review::NodeAnalysis* stored = stored_analysis(demo, node);
    // A copy, because a candidate is added to it and the demo's analysis is shared by other
    // figures. Without a stored analysis it starts empty.
    tavro::review::NodeAnalysis a = stored ? *stored : tavro::review::NodeAnalysis{};
    // Gives the guessed point an entry of its own before the judgement, which is made from this
    // same analysis.
    add_figure_candidate(a, black, GUESS_POINT.x, GUESS_POINT.y, 2.3, 60, tavro::review::UNRANKED);
    std::optional<tavro::review::Vertex> played;
    // The game's move is the one that leads to the first child. A move without a point counts as a
    // pass, while no child or no move leaves `played` empty.
    if (auto child = demo.game.first_child(node)) {
      if (const auto& mv = demo.game.node_move(*child))
        played = mv->point ? tavro::review::Vertex::at(mv->point->x, mv->point->y)
                           : tavro::review::Vertex::pass();
    }
    // Has to come before the next line, which moves `a` into the kept map.
    st.judgement = judge_guess(a, black, played, context.classes.thresholds);
    st.analysis[node] = std::move(a);
    st.built = true;
  }
  const GuessJudgement& j = st.judgement;
  const float z = region.zoom;
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const std::vector<std::string> captions = tavro::help::examples::analysis::guess_captions();
  // The answer is hidden until the third step; the guess is made early in the second.
  const auto hidden_at = [](std::size_t step) { return step < 2; };
  // Both the painting and the panel after the story use these two tests, so the ring on the board
  // and the text beside it change together.
  const auto guessed_at = [](std::size_t step, float f) {
    return step >= 2 || (step == 1 && f >= 0.15F);
  };
  // The board is a square at the scene's left, so the panel starts one scene height plus 14 in. On
  // a narrow page its width can be negative, which the callback tests before filling it.
  const auto panel_of = [z](const toolkit::Rect& scene) -> toolkit::Rect {
    return {{scene.min.x + scene.height() + 14 * z, scene.min.y}, scene.max};
  };
  // The real Candidates area's place in the panel.
  const auto mock_of = [&](const toolkit::Rect& scene) -> toolkit::Rect {
    // Starts 26 down to leave room for the panel's title, and the max calls keep the corners in
    // order when there is too little space.
    const toolkit::Rect panel = panel_of(scene);
    return {{panel.min.x + 10 * z, scene.min.y + 26 * z},
            {std::max(panel.min.x + 10 * z, scene.max.x - 10 * z),
             std::max(scene.min.y + 26 * z, scene.max.y - 8 * z)}};
  };
  const FigureFrame frame = animated_figure(
      region, region.key("guess"), GUESS_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        const bool hidden = hidden_at(step), guessed = guessed_at(step, f);
        const float s = scene.height();
        const toolkit::Rect board{scene.min, {scene.min.x + s, scene.max.y}};
        const toolkit::Rect panel = panel_of(scene), mock = mock_of(scene);
        if (panel.width() > 0) {
          p.rect_filled(panel, 6, colours.panel_fill);
          p.text({panel.min.x + 10 * z, panel.min.y + 8 * z}, toolkit::FontRole::Body, 11 * z,
                 i18n::tr("areas-candidates"), colours.weak_text);
        }
        board_area::Example ex = kit::default_view(demo, node);
        ex.next_move = false;
        // While hidden the example is given no analysis from here and its candidates are off, so
        // the board does not give the answer away.
        if (hidden) {
          ex.candidates = false;
        } else {
          ex.analyses = &st.analysis;
          ex.candidates = true;
        }
        const auto g =
            board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        if (g && !hidden) {
          std::set<tavro::review::Vertex> markers;
          // The kept map holds the single node put there when the state was built, so its first
          // entry is the position shown. The set tells guess_answer_marks where a marker already
          // stands.
          for (const auto& [move, c] : st.analysis.begin()->second.candidates) markers.insert(move);
          GuessReveal reveal;
          reveal.guess = GUESS_POINT;
          // A pass has no place on the board, so a pass by the game or as the best move leaves
          // that mark out.
          if (j.game_move && !j.game_move->is_pass())
            reveal.game_move = game::Point{j.game_move->x, j.game_move->y};
          if (!j.best.is_pass()) reveal.best = game::Point{j.best.x, j.best.y};
          guess_answer_marks(p, *g, reveal, &markers);
        } else if (g && guessed) {
          guess_thinking_ring(p, *g, GUESS_POINT);
        }
        // The pointer glides from right of the board's lower corner to the guess. Without a
        // geometry start and end are the same, so it stands still.
        if (step == 0) {
          const float u = smoothstep(0.1F, 0.8F, f);
          const toolkit::Vec2 from{board.max.x + 20 * z, board.max.y};
          toolkit::Vec2 to = from;
          if (g)
            to = {g->to_screen(GUESS_POINT.x, GUESS_POINT.y).x,
                  g->to_screen(GUESS_POINT.x, GUESS_POINT.y).y};
          kit::paint_pointer(p, false,
                             {from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u});
        } else if (step == 1 && g) {
          const game::ScreenPos at = g->to_screen(GUESS_POINT.x, GUESS_POINT.y);
          // The press lasts from 0.05 to 0.2, and the faint ring appears during it, at 0.15.
          kit::paint_pointer(p, f >= 0.05F && f < 0.2F, {at.x, at.y});
        }
        // In the last step a tinted frame fades in over the first fifth around the place of the
        // Candidates area, with the fill at 0.18 of the outline's strength.
        if (step == 3 && mock.width() > 4) {
          const float e = smoothstep(0.0F, 0.2F, f);
          const toolkit::Rect r{{mock.min.x + 2 * z, mock.min.y + 2 * z},
                                {mock.max.x - 2 * z, mock.max.y - 2 * z}};
          p.rect_filled(r, 4, board::times(colours.accent, 0.18 * e));
          p.rect_stroke(r, 4, 2 * z, board::times(colours.accent, e));
        }
      },
      DrawOrder::BeforeBadge, Drawing::PainterUnderWidgets);
  // From here the real Candidates panel is laid over the painted one, which is why this story is
  // painted under the widgets, unlike the other animated figures here.
  const toolkit::Rect mock = mock_of(frame.scene);
  const bool hidden = hidden_at(frame.step), guessed = guessed_at(frame.step, frame.phase);
  if (!region.visible(frame.scene) || !(mock.width() > 20 && mock.height() > 20)) return;
  ::tavro::app::analysis::quiz::GuessVerdict verdict;
  verdict.game_move = j.game_move;
  verdict.game_move_loss = j.game_loss;
  verdict.guess_loss = j.loss;
  verdict.class_index = j.klass;
  verdict.visits = j.visits;
  verdict.guess = tavro::review::Vertex::at(GUESS_POINT.x, GUESS_POINT.y);
  verdict.best = j.best;
  // The tally is the one before the guess until the answer shows, then the one that includes it,
  // so it changes with the reveal at step 2.
  const Tally t = hidden ? tally_before(j) : tally_after(j);
  ::tavro::app::analysis::quiz::QuizTally tally{t.guesses, t.best, t.loss};
  const std::vector<toolkit::Color> palette =
      board::class_colours(context.settings.analysis.class_colors);
  ui::panels::candidates::CandidatesInput input;
  input.area_id = toolkit::id(region.id, "guess-candidates");
  input.game = &demo.game;
  input.node = node;
  input.class_palette = palette;
  input.shape_help = false;
  // The line goes through three texts: the prompt, the note that the guess is being judged from
  // step 1 at 0.15, and the outcome from step 2 on.
  input.guess_line = hidden ? i18n::tr(guessed ? "review-guess-thinking" : "review-guess-prompt")
                            : ::tavro::app::analysis::quiz_text::outcome_line(
                                  verdict, context.classes, demo.game.height());
  input.tally_line = ::tavro::app::analysis::quiz_text::tally_line(tally);
  if (hidden) input.hidden_note = i18n::tr("report-hidden");
  // The rows are built in hidden frames too, but the panel then gets a null pointer and the hidden
  // note instead.
  const std::vector<ui::panels::candidates::CandidateRow> rows =
      kit::candidate_rows(demo.game, node, st.analysis.begin()->second, context, true);
  toolkit::set_cursor_screen_pos(mock.min);
  toolkit::push_id(static_cast<int>(input.area_id));
  if (toolkit::begin_child("panel", {mock.width(), mock.height()}, false,
                           toolkit::WindowFlags::NoBackground)) {
    (void)ui::panels::candidates::candidates_panel_ui(region.ui, input, hidden ? nullptr : &rows);
  }
  toolkit::end_child();
  toolkit::pop_id();
}

// ---- 9, 10: the engine status icon ----------------------------------------------------

std::vector<status::EngineIndicator> status_examples() {
  using status::IndicatorTone;
  using status::RingKind;
  const std::vector<std::optional<std::string>> labels =
      tavro::help::examples::analysis::status_example_labels();
  std::vector<status::EngineIndicator> out;
  // The looks are tied to positions in the label list: 0 has a partly filled ring, 6 is ready, 8
  // and later are in trouble, and 1 to 5 and 7 spin. A label added or moved there has to be
  // matched here.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    status::EngineIndicator s;
    s.text = labels[i];
    if (i == 0) {
      s.ring = {RingKind::Fraction, 0.42F};
      s.tone = IndicatorTone::Busy;
    } else if (i == 6) {
      s.tone = IndicatorTone::Ready;
    } else if (i >= 8) {
      s.tone = IndicatorTone::Trouble;
    } else {
      s.ring = {RingKind::Spinning, 0};
      s.tone = IndicatorTone::Busy;
    }
    out.push_back(std::move(s));
  }
  return out;
}

void status_states(Region& region) {
  const std::vector<status::EngineIndicator> examples = status_examples();
  const float z = region.zoom;
  // The panel's height comes from the number of examples, so more states add rows without a change
  // here.
  const kit::FigurePanel panel(region, status_grid_height(examples.size()) * z);
  if (!region.visible(panel.outer())) return;
  const toolkit::Rect inner = panel.inner();
  // status_grid_height divides by the same 5; a change here alone would make the panel's height
  // wrong.
  constexpr std::size_t COLUMNS = 5;
  const float column = inner.width() / COLUMNS;
  if (!(column > 8 * z)) return;
  const kit::Measure measure = kit::measure_of(region.ui);
  for (std::size_t i = 0; i < examples.size(); ++i) {
    // Entries fill the rows from the left: number 7 goes to row 1, column 2.
    const float left = inner.min.x + column * static_cast<float>(i % COLUMNS);
    const float top = inner.min.y + STATUS_ROW_HEIGHT * z * static_cast<float>(i / COLUMNS);
    const float icon = status_draw::INDICATOR_SIZE * z;
    // The icon is centred in its column, and the label below is centred in the same column with a
    // margin of 2 at either side.
    toolkit::set_cursor_screen_pos({left + (column - icon) / 2, top + 8 * z});
    toolkit::push_id(static_cast<int>(toolkit::id(region.id, "status-" + std::to_string(i))));
    (void)status_draw::status_indicator(region.ui, examples[i]);
    toolkit::pop_id();
    // An indicator without a text is labelled with the ready message, so no icon stands without a
    // name.
    const std::string label = examples[i].text.value_or(i18n::tr("wizard-indicator-ready"));
    toolkit::TextLayout layout;
    layout.width = std::max(1.0F, column - 4 * z);
    layout.align = toolkit::Align::Center;
    // Wrapping keeps a long translation inside its own column.
    layout.wrap = true;
    region.painter.text({left + 2 * z, top + 8 * z + icon + 6 * z}, toolkit::FontRole::Body, 12 * z,
                        label, status_draw::tone_color(region.ui, examples[i].tone), layout);
    (void)measure;
  }
}

// Puts a failed indicator at the end of a mock bar and the body of its popover open below it, as
// if the icon had been clicked.
void status_failure(Region& region) {
  const float z = region.zoom;
  const kit::FigurePanel panel(region, FAILURE_HEIGHT * z);
  if (!region.visible(panel.outer())) return;
  const toolkit::Rect outer = panel.outer();
  // The bar is 30 high with a margin of 8; the max keeps its right edge from falling left of its
  // start, and the next test then drops the figure.
  const toolkit::Rect bar{
      {outer.min.x + 8 * z, outer.min.y + 8 * z},
      {std::max(outer.min.x + 8 * z, outer.max.x - 8 * z), outer.min.y + 38 * z}};
  if (!(bar.width() > 40 * z)) return;
  region.painter.rect_filled(bar, 4, toolkit::theme_colors(region.ui).panel_fill);
  status::EngineIndicator failed;
  failed.text = i18n::tr("wizard-indicator-failed");
  failed.tone = status::IndicatorTone::Trouble;
  toolkit::set_cursor_screen_pos({bar.max.x - 30 * z, bar.min.y + 4 * z});
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, "failure-icon")));
  (void)status_draw::status_indicator(region.ui, failed);
  toolkit::pop_id();
  status::EngineBanner banner;
  banner.message = tavro::help::examples::analysis::status_failure_message();
  banner.detail = tavro::help::examples::analysis::status_failure_output();
  // These actions give the popover its buttons; the answer is dropped below, so pressing one
  // starts nothing.
  banner.actions = {app::engine_room::StatusAction::Retry, app::engine_room::StatusAction::UseCpu};
  // The popover is at most 336 wide and ends flush with the bar. In a panel from 0 to 600 at zoom
  // 1 the bar ends at 592 and the popover starts at 256; in one 300 wide it starts at the margin,
  // 8.
  const float left = std::max(outer.min.x + 8 * z, bar.max.x - 336 * z);
  const toolkit::Rect pop{{left, bar.max.y + 4 * z},
                          {bar.max.x, std::max(bar.max.y + 4 * z, outer.max.y - 8 * z)}};
  // Too small a space drops the popover alone; the bar and the icon are already drawn.
  if (!(pop.width() > 20 * z && pop.height() > 20 * z)) return;
  toolkit::set_cursor_screen_pos(pop.min);
  if (toolkit::begin_child(toolkit::id(region.id, "failure-popover"), {pop.width(), pop.height()},
                           true, toolkit::WindowFlags::NoScrollWithMouse)) {
    // The body answers with the action clicked; the figure carries none out.
    (void)status_draw::popover_body(region.ui, failed, banner, nullptr, std::nullopt);
  }
  toolkit::end_child();
}

}  // namespace

// Builds the state shared in form by the spread and verify figures: the line record of the demo's
// main line, with the move played at each entry beside it.
SpreadState spread_state(const Demo& demo, const tavro::review::MoveClasses& classes,
                         const ::tavro::settings::Settings& settings) {
  SpreadState st;
  chart::LineFilter filter;
  filter.class_thresholds = classes.thresholds;
  // Capped while still 64 bits wide, so a huge setting becomes 1000 rather than being cut off by
  // the narrowing.
  filter.findings.findings_target =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(settings.analysis.findings_target, 1000));
  filter.findings.findings_floor_class = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(settings.analysis.findings_floor_class, 255));
  // A fixed budget, independent of the reader's visit settings, so those do not alter the record.
  filter.full_budget = 500;
  filter.ownership_threshold = settings.analysis.ownership_threshold;
  st.line = chart::LineData::build(demo.game, demo.analysis.analyses, demo.main_line, filter);
  st.played.reserve(st.line.size());
  // `played` gets exactly one entry per key, in order, because the chart reads the two side by
  // side. A node without a move, such as the root, is entered as a pass to keep the places
  // aligned.
  for (game::NodeKey k : st.line.keys) {
    const auto& mv = demo.game.node_move(k);
    st.played.push_back(mv && mv->point ? tavro::review::Vertex::at(mv->point->x, mv->point->y)
                                        : tavro::review::Vertex::pass());
  }
  st.height = demo.game.height();
  // The callers test this flag to decide whether to build; leaving it unset would rebuild the
  // record in every frame.
  st.built = true;
  return st;
}

float status_grid_height(std::size_t states) {
  // Integer division after adding 4 rounds up to whole rows: 10 states need 2 rows and 11 need 3.
  // The result is unzoomed, and the caller multiplies it.
  return static_cast<float>((states + 4) / 5) * STATUS_ROW_HEIGHT;
}

// The numbers are the figures' identities for the caller, so an existing one has to keep its
// meaning when figures are added.
void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  switch (number) {
    case 0:
      spread(region, context, states);
      return;
    case 1:
      modes(region, context, states);
      return;
    case 2:
      sweep(region, context);
      return;
    case 3:
      verify(region, context, states);
      return;
    case 4:
      reanalyze(region, context, states);
      return;
    case 5:
      model_notice(region);
      return;
    case 6:
      regions(region, context, states);
      return;
    case 7:
      transforms(region, context, states);
      return;
    case 8:
      guess(region, context, states);
      return;
    case 9:
      status_states(region);
      return;
    case 10:
      status_failure(region);
      return;
    // An unknown number draws nothing and leaves the states alone.
    default:
      return;
  }
}

}  // namespace tavro::ui::help_examples::analysis
