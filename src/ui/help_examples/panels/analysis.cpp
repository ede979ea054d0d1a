/*
 * Draws the analysis chapter's figures: a live board, chart, graph and summary, the candidates
 * panel, and animated stories of the board and chart gestures. scene picks one by number. The live
 * figures keep their settings in ExampleStates under a region key, so a click or menu choice in
 * one frame shapes the next. Models such as the chart series, the graph and the report are cached
 * in that state and rebuilt, if at all, only when the settings they were built from change. The
 * stories take no settings and are painted from a step and a fraction. The functions after the
 * unnamed namespace hold the logic without drawing, and the figures call them.
 */
#include "ui/help_examples/panels/analysis.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>

#include "help/figures.h"
#include "i18n/localizer.h"
#include "review/line.h"
#include "ui/board/layers.h"
#include "ui/board/marks.h"
#include "ui/board/style.h"
#include "ui/board_area/help_board.h"
#include "ui/chart/card.h"
#include "ui/chart/paint.h"
#include "ui/graph/arrange.h"
#include "ui/help_examples/clock.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/rows.h"
#include "ui/help_examples/kit/summary.h"
#include "ui/help_examples/panels/place.h"
#include "ui/help_examples/panels/stories.h"
#include "ui/help_examples/runner.h"
#include "ui/menus/findings_menu.h"
#include "ui/panels/chart/chart_draw.h"
#include "ui/panels/graph/graph.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::help_examples::panels::analysis {

namespace {

// Returns a pointer into the demo's own map, or null when the node has no analysis; it stays valid
// only as long as that entry does.
const tavro::review::NodeAnalysis* analysis_of(const Demo& demo, game::NodeKey node) {
  const auto it = demo.analysis.analyses.find(node);
  return it == demo.analysis.analyses.end() ? nullptr : &it->second;
}

board::MarkColours mark_colours(const FigureContext& context) {
  return {context.theme.black_stone, context.theme.white_stone, context.theme.stone_edge};
}

board_area::Example view_example(const Demo& demo, game::NodeKey node,
                                 const docking::BoardView& view) {
  // Starts from the plain view and overwrites the settings a BoardView has, so the board follows
  // the figure's buttons and menu.
  board_area::Example ex = kit::plain_view(demo, node);
  ex.coordinates = view.coordinates;
  ex.candidates = view.candidates;
  ex.ownership = view.ownership;
  ex.policy = view.policy;
  ex.loss_dots = view.eval_dots;
  ex.dead_stones = view.death_marks;
  ex.variation_letters = view.variation_letters;
  ex.next_move = view.next_move;
  switch (view.numbers) {
    case docking::MoveNumbers::Off:
      break;
    case docking::MoveNumbers::Last:
      // At least 1, because 0 is what the default case below writes for the other numbering modes;
      // a stored count of 0 would otherwise switch the mode.
      ex.numbering = std::max<std::uint32_t>(view.numbers_last, 1);
      break;
    default:
      ex.numbering = 0;
      break;
  }
  return ex;
}

// ---- 20: the live board ------------------------------------------------------------------

void board_live(Region& region, const FigureContext& context, ExampleStates& states) {
  // `state` is kept under this key from frame to frame, which is what makes the button and menu
  // changes last.
  auto [demo, state] = state_for<BoardLiveState>(states, region.key("board"));
  if (demo.main_line.empty()) return;
  const game::NodeKey node = demo::node_at_step(demo, 14);
  const float z = region.zoom;
  {
    // The enclosing braces end the panel's lifetime before the caption is drawn.
    const kit::FigurePanel panel(region, BOARD_HEIGHT * z);
    const toolkit::Rect in = panel.inner();
    // A reference, so flips and menu choices are written straight into the kept state.
    docking::BoardView& view = state.view;
    const bool over = region.hovered(in);
    const toolkit::Vec2 pointer = toolkit::mouse_pos();
    // As wide as the panel is high, or narrower when the panel itself is.
    const toolkit::Rect board{in.min, {std::min(in.max.x, in.min.x + in.height()), in.max.y}};
    // Set while the pointer is on the layer buttons, so that no ghost stone or ring appears on the
    // board beneath them.
    bool on_buttons = false;
    if (view.buttons && over) {
      on_buttons = region.hovered(board::strip_rect(in));
      // Handled before the example is built from `view`, so a clicked layer already shows in this
      // frame.
      if (toolkit::is_mouse_clicked(toolkit::MouseButton::Left)) {
        if (auto button = board::strip_button_at(in, pointer)) {
          board::flip(view, *button);
          on_buttons = true;
        }
      }
    }
    // The hover, from the geometry the board had; the board is laid out again the same way.
    board_area::Example ex = view_example(demo, node, view);
    std::optional<game::Point> under;
    // The point has to be known before painting, because a hovered line is part of what the board
    // paints. The geometry is therefore made here from the same rectangle, size and coordinates
    // setting; if they differed, the hover would land on the wrong point.
    if (over && !on_buttons) {
      const board_area::Context bc = kit::board_context(region.ui, context);
      if (auto g =
              game::BoardGeometry::create(board.min.x, board.min.y, board.max.x, board.max.y,
                                          demo.game.width(), demo.game.height(), view.coordinates))
        under = g->to_point({pointer.x, pointer.y});
      (void)bc;
    }
    const BoardHover hover = board_hover(demo, node, view, under);
    // A line goes into the example and is painted with the board. The ring and the ghost stone are
    // drawn over the finished board further down and need its geometry.
    if (hover.kind == BoardHover::Kind::Line) ex.line = hover.line;
    const auto geometry = board_area::paint_example_board(region.painter, board, ex,
                                                          kit::board_context(region.ui, context));
    if (geometry &&
        (hover.kind == BoardHover::Kind::Ring || hover.kind == BoardHover::Kind::Ghost)) {
      // The colour is that of the side to move at this node, not of the last stone played.
      const board::MoverPoint at{hover.point, game::color_index(demo.game.to_play(node))};
      if (hover.kind == BoardHover::Kind::Ring) {
        board::hover_ring(region.painter, *geometry, mark_colours(context), at, false);
      } else {
        board::ghost_stone(region.painter, *geometry, mark_colours(context), at, false);
      }
    }
    if (view.buttons) {
      const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
      board::paint_layer_strip(region.painter, in, view, chrome.shade, chrome.accent,
                               toolkit::theme_colors(region.ui).text, on_buttons);
    }
    // The board's own menu on a right click.
    toolkit::push_id(static_cast<int>(toolkit::id(region.id, "board_menu")));
    // Opened and begun under the same pushed id; with different ids the menu would never show. The
    // rows write into `view`, so a choice made here reaches the board in the next frame.
    if (over && toolkit::is_mouse_clicked(toolkit::MouseButton::Right)) toolkit::open_popup("menu");
    if (toolkit::begin_popup("menu")) {
      kit::board_view_rows(region.ui, view);
      toolkit::end_popup();
    }
    toolkit::pop_id();
  }
  kit::caption_label(region, i18n::tr("help-panels-board-figure"));
}

// ---- 21: the board gestures --------------------------------------------------------------

void mouse_glyph(toolkit::Painter& p, toolkit::Vec2 g, toolkit::Color wheel) {
  // The body is 22 by 32 around `g`. The wheel is 4 by 9 with its centre 7 higher, and its colour
  // is the caller's means of showing a press.
  p.rect_filled({{g.x - 11, g.y - 16}, {g.x + 11, g.y + 16}}, 10, toolkit::hex(0x373737));
  p.rect_stroke({{g.x - 11, g.y - 16}, {g.x + 11, g.y + 16}}, 10, 1, toolkit::hex(0x969696));
  p.rect_filled({{g.x - 2, g.y - 7 - 4.5F}, {g.x + 2, g.y - 7 + 4.5F}}, 2, wheel);
}

void board_story(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const std::vector<std::string> captions{
      i18n::tr("help-panels-board-story-click"), i18n::tr("help-panels-board-story-wheel"),
      i18n::tr("help-panels-board-story-middle"), i18n::tr("help-panels-board-story-shift")};
  if (demo.main_line.empty()) return;
  const kit::Measure measure = kit::measure_of(region.ui);
  const game::NodeKey fourteen = demo::node_at_step(demo, 14);
  // The point the click and middle-button steps aim at: the candidate with the lowest order. It
  // stays empty without an analysis or when that candidate is a pass, which has no place on the
  // board.
  std::optional<tavro::review::Vertex> target;
  if (const tavro::review::NodeAnalysis* a = analysis_of(demo, fourteen)) {
    const tavro::review::Candidate* best = nullptr;
    for (const auto& [move, c] : a->candidates) {
      if (best == nullptr || c.order < best->order) best = &c;
    }
    if (best != nullptr && !best->move.is_pass()) target = best->move;
  }
  (void)animated_figure(
      region, region.key("board_story"), BOARD_STORY_HEIGHT * region.zoom, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // A fifth of the width stays free on each side for the pointer's start and the mouse or
        // key glyph: in a scene 500 wide the board lies between 100 and 400.
        const float cut = scene.width() * 0.2F;
        const toolkit::Rect board{
            {scene.min.x + cut, scene.min.y + 6},
            {std::max(scene.min.x + cut, scene.max.x - cut), scene.max.y - 6}};
        const BoardStoryNode at = board_story_node(step, f);
        // The script names a main-line index and, for some moments, an end of the variation.
        // Without a variation the index alone decides, so the story still plays.
        game::NodeKey node = demo::node_at_step(demo, at.index);
        if (at.kind == BoardStoryNode::Kind::VariationFirst && !demo.variation.empty())
          node = demo.variation.front();
        if (at.kind == BoardStoryNode::Kind::VariationLast && !demo.variation.empty())
          node = demo.variation.back();
        board_area::Example ex = kit::default_view(demo, node);
        const auto g =
            board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        // Without geometry there is no way to turn points into positions, so the tag, the glyph
        // and the pointer are left out too.
        if (!g) return;
        (void)kit::paint_tag(p, measure, move_tag_text(demo.game, node),
                             {board.min.x + 8, scene.min.y + 4});
        const bool pressed = board_story_pressed(step, f);
        const toolkit::Vec2 start{scene.max.x - 60, scene.max.y - 40};
        std::optional<toolkit::Vec2> tip_target;
        // The share of the step the pointer spends travelling.
        float d = 0.35F;
        if (step == 0 || step == 2) {
          if (target) {
            const auto s = g->to_screen(target->x, target->y);
            tip_target = toolkit::Vec2{s.x + 3, s.y + 3};
          }
        } else if (step == 1) {
          if (target) {
            const auto s = g->to_screen(2, 6);
            tip_target = toolkit::Vec2{s.x, s.y};
          }
          // A shorter trip: the pointer arrives at 0.2, exactly when the scrolling mouse takes the
          // place of the plain glyph below.
          d = 0.2F;
        } else {
          // The last step aims at the stone of move 15. A pass has no point, so the step then runs
          // without a pointer.
          const game::NodeKey fifteen = demo::node_at_step(demo, 15);
          if (const auto& m = demo.game.node(fifteen).move; m && m->point) {
            const auto s = g->to_screen(m->point->x, m->point->y);
            tip_target = toolkit::Vec2{s.x + 3, s.y + 3};
          }
        }
        const toolkit::Vec2 glyph{scene.max.x - 44, scene.min.y + 40};
        // The glyph shows what the hand does in each step: the Shift key in the last, a scrolling
        // mouse during the wheel step, and otherwise a mouse whose wheel lights up while the
        // middle button is down.
        if (step == 3) {
          (void)kit::paint_label(p, measure, "Shift", f > 0.3F && f < 0.5F, glyph);
        } else if (step == 1 && f > 0.2F) {
          kit::paint_mouse(p, glyph, 1.0F);
        } else {
          mouse_glyph(p, glyph,
                      step == 2 && pressed ? toolkit::hex(0x5AA0F0) : toolkit::hex(0x969696));
        }
        // Comes after the glyph, so a step without a target still shows the key or the mouse.
        if (!tip_target) return;
        // Eases from the start to the target and then holds: with d = 0.35, f = 0.175 is half of
        // the trip, and from 0.35 on the clamp keeps the tip in place.
        const float e = smoothstep(std::clamp(f / d, 0.0F, 1.0F));
        const toolkit::Vec2 tip{start.x + (tip_target->x - start.x) * e,
                                start.y + (tip_target->y - start.y) * e};
        // The pointer itself shows a press only in steps 0 and 3; the press of step 2 is shown by
        // the coloured wheel above.
        kit::paint_pointer(p, pressed && (step == 0 || step == 3), tip);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- 24: the live chart ------------------------------------------------------------------

std::vector<toolkit::Color> class_palette(const FigureContext& context) {
  return board::class_colours(context.settings.analysis.class_colors);
}

void chart_live(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<ChartLiveState>(states, region.key("chart"));
  // The figure's own defaults are set once. Setting them in each frame would undo what the reader
  // chose in the menus.
  if (!state.made) {
    state.filter = {};
    state.options.hover_position = false;
    state.made = true;
  }
  // The series is rebuilt only when the filter differs from the one it was built with. The menu
  // further down changes the filter after this test, so its effect shows in the next frame.
  if (!state.built_for || !(*state.built_for == state.filter)) {
    state.series = chart_series_of(demo, context, state.filter);
    state.built_for = state.filter;
  }
  const float z = region.zoom;
  const std::vector<toolkit::Color> colours = class_palette(context);
  {
    const kit::FigurePanel panel(region, CHART_HEIGHT * z);
    const toolkit::Rect in = panel.inner();
    // The board takes at most 170 at zoom 1 and the chart gets what remains after a gap of 14. The
    // std::min calls keep both rectangles inside a narrow panel.
    const float side = std::min(in.height(), 170 * z);
    const toolkit::Rect board{in.min, {std::min(in.max.x, in.min.x + side), in.max.y}};
    const toolkit::Rect chart{{std::min(in.max.x, board.max.x + 14 * z), in.min.y}, in.max};
    const toolkit::Id panel_id = toolkit::id(region.id, "panel");
    std::optional<toolkit::Rect> strip;
    // Below this size, or scrolled out of view, the strip, the chart and their menu are skipped
    // altogether.
    if (chart.width() > 20 && chart.height() > 20 && region.visible(panel.outer())) {
      ui::panels::chart::ChartStripInput strip_in;
      strip_in.filter = state.filter;
      strip_in.class_colours = colours;
      strip_in.classes = &context.classes;
      strip_in.options = state.options;
      if (!state.series.keys.empty()) {
        // The empty test comes first because `size() - 1` on an empty series would wrap to a huge
        // index. The clamp covers a `current` left over from a longer series.
        const auto card =
            chart::hover_card(state.series, std::min(state.current, state.series.keys.size() - 1));
        strip_in.evaluation = std::pair{card.score, card.winrate};
      }
      // Runs before the chart, which needs two of its results: the options as just changed by the
      // reader and the plot area the strip leaves over.
      const ui::panels::chart::ChartStripResult bar =
          ui::panels::chart::chart_strip_ui(region.ui, panel_id, chart, strip_in);
      state.options = bar.options;
      chart::ChartInput cin;
      cin.series = &state.series;
      cin.class_colours = colours;
      cin.current = std::min(
          state.current, state.series.keys.empty() ? std::size_t{0} : state.series.keys.size() - 1);
      cin.options = state.options;
      cin.classes = &context.classes;
      const chart::ChartOutput out =
          ui::panels::chart::chart_panel(region.ui, panel_id, bar.plot, cin);
      // Written before the board is painted below, so a click moves the board in the same frame.
      // The evaluation in the strip above was already read and follows one frame later.
      if (out.go_to) state.current = *out.go_to;
      strip = out.strip;
      // Where the right click fell has to be remembered, since the menu stays open over later
      // frames while the pointer moves on. The kept flag picks the findings menu for a click on
      // the strip and the measure menu elsewhere.
      const toolkit::Id on_strip = toolkit::id(region.id, "menu_on_strip");
      toolkit::push_id(static_cast<int>(toolkit::id(region.id, "chart-menu")));
      if (region.hovered(chart) && toolkit::is_mouse_clicked(toolkit::MouseButton::Right)) {
        const toolkit::Vec2 m = toolkit::mouse_pos();
        region.ui.memory().put(on_strip, strip.has_value() && strip->contains(m));
        toolkit::open_popup("menu");
      }
      if (toolkit::begin_popup("menu")) {
        if (region.ui.memory().copy<bool>(on_strip).value_or(false)) {
          (void)menus::findings_menu(region.ui, state.filter, context.classes);
        } else {
          ui::panels::chart::chart_measure_menu(region.ui, state.options);
        }
        toolkit::end_popup();
      }
      toolkit::pop_id();
    }
    // With an empty series there is no node to show, and the board's place stays blank.
    if (!state.series.keys.empty() && board.width() > 1) {
      const game::NodeKey node =
          state.series.keys[std::min(state.current, state.series.keys.size() - 1)];
      (void)board_area::paint_example_board(region.painter, board, kit::default_view(demo, node),
                                            kit::board_context(region.ui, context));
    }
  }
  kit::caption_label(region, i18n::tr("help-panels-chart-figure"));
}

// ---- 25: the chart gestures ----------------------------------------------------------------

void chart_story(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<ChartStoryState>(states, region.key("chart_story"));
  // Built once with an empty filter. The story has no controls, so nothing here can make the
  // series out of date.
  if (!state.built) {
    state.series = chart_series_of(demo, context, {});
    state.built = true;
  }
  const std::vector<std::string> captions{
      i18n::tr("help-panels-chart-story-click"), i18n::tr("help-panels-chart-story-drag"),
      i18n::tr("help-panels-chart-story-zoom"), i18n::tr("help-panels-chart-story-whole"),
      i18n::tr("help-panels-chart-story-strip")};
  // The index of the last entry; the empty case is split off so that the unsigned subtraction
  // cannot wrap.
  const float last =
      static_cast<float>(state.series.keys.empty() ? 0 : state.series.keys.size() - 1);
  const AxisRange whole{0, last};
  const AxisRange zoomed = chart_story_zoom(last);
  const std::vector<toolkit::Color> colours = class_palette(context);
  const kit::Measure measure = kit::measure_of(region.ui);
  (void)animated_figure(
      region, toolkit::id(region.key("chart_story"), "story"), CHART_STORY_HEIGHT * region.zoom,
      captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // From here on `size() - 1` is used as an index, which needs at least one entry.
        if (state.series.keys.empty()) return;
        const ChartStoryFrame frame = chart_story_frame(whole, zoomed, step, f);
        const float side = std::min(scene.height() - 12, 170.0F);
        const toolkit::Rect board{{scene.min.x + 6, scene.min.y + 6},
                                  {scene.min.x + 6 + std::max(0.0F, side), scene.max.y - 6}};
        // One clamped index serves both the board and the chart's current position, so the two
        // always show the same move.
        const std::size_t index = std::min(frame.board, state.series.keys.size() - 1);
        const game::NodeKey node = state.series.keys[index];
        if (board_area::paint_example_board(p, board, kit::default_view(demo, node),
                                            kit::board_context(region.ui, context)))
          (void)kit::paint_tag(p, measure, move_tag_text(demo.game, node),
                               {board.min.x + 4, board.min.y + 2});
        const toolkit::Rect chart{{board.max.x + 14, board.min.y},
                                  {std::max(board.max.x + 14, scene.max.x - 6), board.max.y}};
        // Too narrow for a chart; the board and its tag are already painted and stay.
        if (chart.width() < 20) return;
        chart::ChartInput cin;
        cin.rect = chart;
        cin.series = &state.series;
        cin.class_colours = colours;
        cin.current = index;
        // The buttons, the legend and the hover position are switched off, as the chart here is a
        // picture in a story and takes no input.
        cin.options.measure_buttons = false;
        cin.options.legend = false;
        cin.options.hover_position = false;
        cin.classes = &context.classes;
        cin.zoom =
            chart::ChartZoom{frame.range.start, frame.range.end, state.series.keys.size(), index};
        const chart::ChartOutput out = chart::paint_chart(p, cin);
        // The pointer is placed relative to the strip, so without one it is left out.
        if (!out.strip) return;
        const toolkit::Rect& s = *out.strip;
        // At least 1, so a range that covers a single move does not divide by zero.
        const float span = std::max(frame.range.end - frame.range.start, 1.0F);
        // Maps a move number to a position within the visible range: on a strip from 0 to 200 with
        // the range 40 to 80, pointer 50 lands at 50.
        const float x = s.min.x + (s.max.x - s.min.x) * (frame.pointer - frame.range.start) / span;
        // Step 4 points into the strip, 30 percent down. The other steps point 40 above its top
        // edge.
        const float y = step == 4 ? s.min.y + 0.3F * s.height() : s.min.y - 40;
        kit::paint_pointer(p, frame.pressed, {x, y});
        if (step == 2) kit::paint_mouse(p, {x + 30, y - 8}, f > 0.2F && f < 0.9F ? 1.0F : 0.0F);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- 26: the live Foresight map -----------------------------------------------------------

// The arrangements of the Foresight kinds, by the figure's arrangement byte.
constexpr std::array<docking::GraphKind, 4> ARRANGEMENTS{
    docking::GraphKind::force, docking::GraphKind::layered, docking::GraphKind::radial,
    docking::GraphKind::board};

// The Foresight area's own rows of the figure's menu: one radio row per arrangement.
void arrangement_rows(toolkit::Context& ui, std::uint8_t& arrangement) {
  // The row's index is the value stored in `arrangement`, and graph_live casts that value to
  // graph::Layout, so the array has to keep the order of that enum.
  for (std::size_t i = 0; i < ARRANGEMENTS.size(); ++i) {
    const docking::Editor editor = docking::Editor::graph_of(ARRANGEMENTS[i]);
    // Gives each row an id of its own inside the loop.
    toolkit::push_id(static_cast<int>(i));
    if (::tavro::ui::widgets::widgets::menu_radio(ui, i18n::tr(editor.title_message()),
                                                  arrangement == i)
            .clicked) {
      arrangement = static_cast<std::uint8_t>(i);
      toolkit::close_current_popup();
    }
    toolkit::pop_id();
  }
}

void graph_live(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<GraphLiveState>(states, region.key("graph"));
  if (demo.main_line.empty()) return;
  const game::NodeKey node = demo::node_at_step(demo, 14);
  // Growing the graph again is needed only when an option changed; motion and arrangement leave
  // the cached map as it is.
  if (!state.map || !(state.built_for == state.options)) {
    state.map = graph_model(demo, node, state.options);
    state.built_for = state.options;
    ++state.builds;
  }
  // Has to precede the cast and the array lookup below, both of which rely on a value from 0 to 3.
  state.arrangement = std::min<std::uint8_t>(state.arrangement, 3);
  const auto layout = static_cast<graph::Layout>(state.arrangement);
  const float z = region.zoom;
  {
    const kit::FigurePanel panel(region, GRAPH_HEIGHT * z);
    const toolkit::Rect in = panel.inner();
    const float side = std::min(in.height(), 220 * z);
    const toolkit::Rect board{in.min, {std::min(in.max.x, in.min.x + side), in.max.y}};
    const toolkit::Rect area{{std::min(in.max.x, board.max.x + 14 * z), in.min.y}, in.max};
    ui::panels::graph::GraphAnswer answer;
    if (area.width() >= 1 && area.height() >= 1 && region.visible(panel.outer())) {
      // Held in a local because the input takes only a raw pointer, which must outlive graph_area.
      // Stones are passed only in the board arrangement with that option on, otherwise null.
      const std::shared_ptr<const game::Board> stones =
          layout == graph::Layout::Board && state.options.board_stones ? demo.game.board_at(node)
                                                                       : nullptr;
      ui::panels::graph::GraphInput input;
      input.map = &*state.map;
      input.columns = demo.game.width();
      input.rows = demo.game.height();
      input.layout = layout;
      input.options = state.options;
      input.stones = stones.get();
      input.style = &context.theme;
      input.title =
          i18n::tr(docking::Editor::graph_of(ARRANGEMENTS[state.arrangement]).title_message());
      // The menu writes into this copy while graph_area runs, so the layout and title already
      // chosen for the frame stay in step. The choice is stored after the call and shows in the
      // next frame.
      std::uint8_t arrangement = state.arrangement;
      input.first_menu = [&] { arrangement_rows(region.ui, arrangement); };
      toolkit::push_id(static_cast<int>(toolkit::id(region.id, "panel")));
      answer = ui::panels::graph::graph_area(region.ui, input, state.motion, area);
      toolkit::pop_id();
      // A click plays nothing into the sample game: only the figure's own settings change.
      if (answer.options) state.options = *answer.options;
      state.arrangement = arrangement;
      // Asks for another frame in 33 ms, about 30 a second, and only while the area wants one; at
      // rest the figure causes no repaints.
      if (answer.wants_frame) region.ui.request_repaint_after(std::chrono::milliseconds(33));
    }
    if (board.width() > 1) {
      // Uses a default view, so the settings made in the live board figure do not reach this
      // board.
      board_area::Example ex = view_example(demo, node, docking::BoardView{});
      std::vector<tavro::review::Vertex> line;
      // Moves are collected only while something is hovered. An empty list leaves the board
      // without a line and without rings.
      if (answer.hovered) line = lit_moves(*state.map, answer.lit);
      if (!line.empty()) ex.line = line;
      const auto geometry = board_area::paint_example_board(region.painter, board, ex,
                                                            kit::board_context(region.ui, context));
      if (geometry && !line.empty()) {
        const auto rings = board_area::line_ring_items(demo.game, node, line);
        (void)board::line_ply_rings(region.painter, *geometry, rings);
      }
    }
  }
  kit::caption_label(region, i18n::tr("help-panels-graph-figure"));
}

// ---- 27: the summary -----------------------------------------------------------------------

void summary_live(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<SummaryLiveState>(states, region.key("summary"));
  // Built on the first frame and kept, as nothing in this figure changes the game or the analyses.
  if (!state.report)
    state.report = tavro::review::build_report(
        review::main_line_of(demo.game), demo.analysis.analyses, context.classes, 0, 1000000000);
  // Starts on Black's moves of class 1. The choice is set only while there is none, so a kept one
  // is left alone.
  if (!state.chosen) {
    tavro::review::FindingsFilter f;
    f.kind = {tavro::review::FindingsKindTag::Class, 1};
    f.player = tavro::review::COLOUR_BLACK;
    state.chosen = f;
  }
  // `info` and `colours` are locals that feed the input, so they must last until the panel has
  // been drawn.
  const game::GameInfo info = demo.game.info();
  const std::vector<toolkit::Color> colours = class_palette(context);
  ui::panels::summary::SummaryInput in;
  in.at = std::nullopt;
  // Counted from the same report and filter that are passed below, so the total belongs to the
  // chosen findings.
  in.total = summary_total(*state.report, *state.chosen);
  in.black = {info.black, info.black_rank, false};
  in.white = {info.white, info.white_rank, true};
  in.report = &*state.report;
  in.classes = &context.classes;
  in.class_colours = colours;
  in.filter = &*state.chosen;
  (void)kit::summary_panel_mock(region, in, SUMMARY_HEIGHT);
  kit::caption_label(region, i18n::tr("help-panels-summary-figure"));
}

}  // namespace

const tavro::review::Candidate* candidate(const tavro::review::NodeAnalysis& analysis,
                                          const tavro::review::Vertex& move) {
  // Returns a pointer into the analysis, null when the move is not among its candidates; it must
  // not outlive the analysis.
  const auto it = analysis.candidates.find(move);
  return it == analysis.candidates.end() ? nullptr : &it->second;
}

std::string move_tag_text(const game::Game& game, game::NodeKey node) {
  // A node that is not attached to the game is labelled as move 0 and is not an error.
  const game::Node* n = game.attached_node(node);
  return i18n::tr("help-panels-move-tag", {{"n", n != nullptr ? n->move_number : 0U}});
}

// Decides what the pointer shows, from weakest to strongest. No pointer, a point off the board or
// an occupied one gives nothing, and an empty point gives a ghost stone. If candidates are shown
// and the point is one, it becomes a ring, or the candidate's line when hover_pv is on and the
// line is not empty.
BoardHover board_hover(const Demo& demo, game::NodeKey node, const docking::BoardView& view,
                       std::optional<game::Point> under) {
  BoardHover out;
  if (!under) return out;
  const auto board = demo.game.board_at(node);
  // The order matters: `contains` has to pass before `at` reads the point.
  if (board == nullptr || !board->contains(*under) || board->at(*under) != 0) return out;
  out.point = *under;
  out.kind = BoardHover::Kind::Ghost;
  if (!view.candidates) return out;
  const tavro::review::NodeAnalysis* a = analysis_of(demo, node);
  const tavro::review::Candidate* c =
      a != nullptr ? candidate(*a, tavro::review::Vertex::at(under->x, under->y)) : nullptr;
  if (c == nullptr) return out;
  if (view.hover_pv && !c->pv.empty()) {
    out.kind = BoardHover::Kind::Line;
    // Copied, so the answer does not depend on the analysis afterwards.
    out.line = c->pv;
  } else {
    out.kind = BoardHover::Kind::Ring;
  }
  return out;
}

// Computes the series anew on each call, so callers keep the result: chart_live until its filter
// changes, chart_story for good. The class thresholds and the ownership threshold come from the
// context when it is built, so a later change to them does not alter a kept series.
chart::ChartSeries chart_series_of(const Demo& demo, const FigureContext& context,
                                   const tavro::review::FindingsFilter& filter) {
  chart::ReviewContext rc;
  rc.filter = filter;
  rc.classes = context.classes;
  rc.findings = {10, 3, 3.0, 5};
  rc.full_budget = 500;
  rc.ownership_threshold = context.settings.analysis.ownership_threshold;
  return chart::build(review::line_of(demo.game, demo.main_line), demo.game.info().komi,
                      demo.analysis.analyses, rc);
}

graph::ForesightGraph graph_model(const Demo& demo, game::NodeKey node,
                                  const docking::ForceView& options) {
  graph::GrowInput input = graph::input_from(options, false);
  // A node outside the game still yields a graph, made from the options alone with no position
  // behind it.
  if (!demo.game.is_attached(node)) return graph::build(input);
  input.to_play = demo.game.to_play(node);
  if (const auto& mv = demo.game.node_move(node))
    input.root_move = {mv->color, mv->point ? tavro::review::Vertex::at(mv->point->x, mv->point->y)
                                            : tavro::review::Vertex::pass()};
  input.root_analysis = analysis_of(demo, node);
  // Lets the graph ask for the analysis further along a path. `demo` is captured by reference, so
  // the function may be called only while the demo exists; `node` is copied.
  input.lookup = [&demo, node](const graph::Path& path) { return line_analysis(demo, node, path); };
  return graph::build(input);
}

// Follows the moves from the node through the game tree and returns the analysis where they end.
// An empty path gives the node's own analysis, and a move the game does not contain gives null at
// once, as does an end node without analysis.
const tavro::review::NodeAnalysis* line_analysis(const Demo& demo, game::NodeKey node,
                                                 const graph::Path& moves) {
  const game::Game& g = demo.game;
  if (!g.is_attached(node)) return nullptr;
  game::NodeKey at = node;
  for (const graph::PathStep& step : moves) {
    std::optional<game::NodeKey> next;
    // Looks through all children, so a path may lead into variations as well as along the main
    // line.
    for (auto child = g.first_child(at); child; child = g.next_sibling(*child)) {
      const auto& m = g.node_move(*child);
      if (!m) continue;
      const bool pass = !m->point;
      // Tag 0 asks for a pass and matches a child without a point. Any other tag needs a child
      // with a point, and `!pass` is tested first because m->point is read right after it.
      if (step.tag == 0 ? pass : !pass && m->point->x == step.column && m->point->y == step.row) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = *next;
  }
  return analysis_of(demo, at);
}

std::vector<tavro::review::Vertex> lit_moves(const graph::ForesightGraph& map,
                                             const std::vector<std::uint32_t>& lit) {
  std::vector<tavro::review::Vertex> out;
  // Keeps the order of line_moves, which is the order the board then uses for the line and its
  // rings.
  for (const auto& step : graph::line_moves(map, lit)) out.push_back(step.vertex());
  return out;
}

std::size_t summary_total(const tavro::review::ReviewReport& report,
                          const tavro::review::FindingsFilter& filter) {
  // Only filters by class have a count here; the other kinds report 0.
  if (filter.kind.tag != tavro::review::FindingsKindTag::Class) return 0;
  const std::size_t n = report.class_counts.size();
  const std::size_t k = filter.kind.class_index;
  // Must come before the subtraction below, which would wrap for an index past the end.
  if (k >= n) return 0;
  // The counts are stored in the reverse order of the class index: with 5 classes, class 1 is read
  // from entry 3.
  const auto& [black, white] = report.class_counts[n - 1 - k];
  switch (filter.player) {
    case tavro::review::COLOUR_BLACK:
      return static_cast<std::size_t>(black);
    case tavro::review::COLOUR_WHITE:
      return static_cast<std::size_t>(white);
    default:
      // Without a single player chosen, the counts of both are added.
      return static_cast<std::size_t>(black + white);
  }
}

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  // Numbers below 20 belong to the place figures and are handed on with this chapter's own place.
  if (number < 20) {
    (void)place_figure(region, number, ANALYSIS_PLACE);
    return;
  }
  switch (number) {
    case 20:
      board_live(region, context, states);
      return;
    case 21:
      board_story(region, context, states);
      return;
    // The braces are needed because the case declares variables; without them the later labels
    // would jump past their initialisation.
    case 23: {
      auto [demo, state] = state_for<kit::CandidatesMock>(states, region.key("candidates"));
      kit::candidates_panel_mock(region, context, demo, state, kit::CANDIDATES_HEIGHT);
      kit::caption_label(region, i18n::tr("help-panels-candidates-figure"));
      return;
    }
    case 24:
      chart_live(region, context, states);
      return;
    case 25:
      chart_story(region, context, states);
      return;
    case 26:
      graph_live(region, context, states);
      return;
    case 27:
      summary_live(region, context, states);
      return;
    default:
      // Numbers without a case, 22 among them, draw nothing.
      return;
  }
}

}  // namespace tavro::ui::help_examples::panels::analysis
