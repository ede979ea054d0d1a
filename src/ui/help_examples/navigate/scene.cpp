/*
 * Draws the navigation chapter's figures, with scene() choosing the builder by number. The story
 * figures work out steps and captions from the demo and the keymap, then have a player call back
 * with a step and a phase to paint that moment. Stepping, autoplay and the findings walk
 * afterwards put the real Move Controls row under the board, computed for the same moment. The try
 * and find figures follow the reader instead: each keeps a node in its state, which the tree strip
 * or the find bar replaces.
 */
#include "ui/help_examples/navigate/scene.h"

#include <algorithm>
#include <cmath>

#include "app/files/search.h"
#include "help/figures.h"
#include "help/figures_start.h"
#include "i18n/localizer.h"
#include "ui/board_area/help_board.h"
#include "ui/chart/paint.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/navigate/walk.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/move_controls/move_controls.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/find_bar/find_bar.h"

namespace tavro::ui::help_examples::navigate {

namespace {

// The rule holds a reference to the context, so it must not outlive the call that made it; the
// figures here use it up while building their captions.
tavro::help::examples::navigate::KeyRule key_rule(const FigureContext& context) {
  return [&context](keymap::Action a) { return kit::key_text(context.keymap, a, context.mac); };
}

// The real Move Controls row in the strip, showing the node's move.
void controls_strip(Region& region, const FigureContext& context, const Demo& demo,
                    const toolkit::Rect& strip, game::NodeKey node, std::string_view salt,
                    bool autoplay, const FindingsBox& box) {
  // Written as a negated test so that a NaN size is turned away along with a tiny one.
  if (!(strip.width() > 1 && strip.height() > 1) || !region.visible(strip)) return;
  const game::Game& g = demo.game;
  ui::panels::move_controls::MoveControlsInput in;
  in.move_number = g.node(node).move_number;
  in.last_move_number = g.node(demo::node_at_step(demo, demo.main_line.size())).move_number;
  in.classes = &context.classes;
  in.autoplay = autoplay;
  in.finding_at = box.at;
  in.finding_total = box.total;
  in.findings_known = box.known;
  // The output and the filter are locals dropped on return, so pressing a button in the row
  // changes neither the figure's node nor its findings.
  ui::panels::move_controls::MoveControlsOutput out;
  tavro::review::FindingsFilter filter;
  // The salt sets this row's id apart from others in the region; two rows with the same salt would
  // share the remembered width below.
  const toolkit::Id id = toolkit::id(region.id, salt);
  // Reads back the width kept under the row's id, with 0 standing in until one has been stored.
  const float remembered =
      region.ui.memory().copy<float>(ui::panels::move_controls::width_id(id)).value_or(0);
  // The child opens at the cursor, so the cursor is placed first. The id and the child are closed
  // in reverse order at the end, and nothing between may return early.
  toolkit::set_cursor_screen_pos(strip.min);
  toolkit::push_id(static_cast<int>(id));
  toolkit::begin_child("controls", {strip.width(), strip.height()}, false,
                       toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                           toolkit::WindowFlags::NoScrollWithMouse);
  // Centres the row in the strip: a height of 34 with a frame of 20 starts it 7 down, and a frame
  // taller than the strip starts at 0.
  toolkit::set_cursor_pos_y(std::max(0.0F, (strip.height() - toolkit::frame_height()) * 0.5F));
  ui::panels::move_controls::move_controls_ui(region.ui, toolkit::content_region_avail().x,
                                              remembered, in, out, filter, id,
                                              context.keymap.bindings);
  toolkit::end_child();
  toolkit::pop_id();
}

void stepping(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<WalkFigureState>(states, region.key("stepping-kept"));
  const CachedFindings& findings = cached_findings(state.findings, demo, context);
  const std::vector<std::string> shown =
      tavro::help::examples::navigate::stepping_captions(key_rule(context));
  const std::vector<WalkStep> steps = stepping_steps(demo);
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::Color weak = toolkit::theme_colors(region.ui).weak_text;
  // The node of a moment of the story (the story is drawn at moments ahead of the frame's too).
  const auto node_at = [&](std::size_t step, float f) {
    // A step past the end shows the last one. The list must hold at least one step, since size() -
    // 1 wraps on an empty one.
    const WalkStep& s = steps[std::min(step, steps.size() - 1)];
    return s.nodes[step_node(s.nodes.size(), f).index];
  };
  const FigureFrame frame = animated_figure(
      region, region.key("stepping"), STEPPING_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        const WalkStep& s = steps[std::min(step, steps.size() - 1)];
        const StepNode at = step_node(s.nodes.size(), f);
        const game::NodeKey node = s.nodes[at.index];
        // The board gives up 40 units at the bottom: 34 for the controls strip and 6 as a gap.
        const toolkit::Rect board{scene.min,
                                  {scene.max.x, std::max(scene.min.y, scene.max.y - 40)}};
        board_area::Example ex = kit::plain_view(demo, node);
        ex.coordinates = true;
        ex.variation_letters = true;
        const auto g =
            board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        // A step with a command shows its chip at the board's middle height. One without is acted
        // out by a pointer and a small rounded body with a moving notch, provided the board
        // painter returned its bounds.
        if (s.command) {
          command_chip(p, measure, context, *s.command, at.pressed,
                       {scene.max.x - 90, (scene.min.y + board.max.y) / 2 - 10}, weak);
        } else if (g) {
          const float side = g->max_x - g->min_x, tall = g->max_y - g->min_y;
          // The tip sits right of and below the centre: on a grid 200 wide and 200 tall, by 36 and
          // 24.
          const toolkit::Vec2 tip{(g->min_x + g->max_x) / 2 + 0.18F * side,
                                  (g->min_y + g->max_y) / 2 + 0.12F * tall};
          kit::paint_pointer(p, false, tip);
          const toolkit::Rect body{{tip.x + 34 - 7, tip.y + 4 - 13},
                                   {tip.x + 34 + 7, tip.y + 4 + 13}};
          p.rect_filled(body, 7, {0, 0, 0, 150});
          p.rect_stroke(body, 7, 1.5F, toolkit::WHITE);
          // The notch follows the number of presses, not the raw phase, so it jumps once per
          // press. Its offset is 16 times the fraction of 0.33 m: 0, 5.28, 10.56 and 15.84 for 0
          // to 3 presses, then back to 5.12. Starting 5 below the top, it stays inside a body 26
          // tall.
          const float m = static_cast<float>(presses_made(s.nodes.size(), f));
          const float notch = body.min.y + 5 + 16 * (0.33F * m - std::floor(0.33F * m));
          p.line({body.min.x + 3, notch}, {body.max.x - 3, notch}, 1.5F, toolkit::WHITE);
        }
      },
      DrawOrder::BeforeBadge, Drawing::PainterUnderWidgets);
  // The row is made of live widgets, so it is placed once here, outside the callback, which may
  // run for several moments in one frame. Using the frame's own step and phase keeps it in line
  // with the board.
  const game::NodeKey node = node_at(frame.step, frame.phase);
  controls_strip(region, context, demo,
                 {{frame.scene.min.x, frame.scene.max.y - 34}, frame.scene.max}, node,
                 "stepping-controls", false, findings_box(demo, findings, node));
}

void line_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<WalkFigureState>(states, region.key("line-kept"));
  ensure_tree_layout(state, demo);
  const std::vector<std::string> shown =
      tavro::help::examples::navigate::line_captions(key_rule(context));
  const std::vector<WalkStep> steps = line_steps(demo);
  walk_figure(region, context, demo, state, "line", shown, steps);
}

void keys_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<WalkFigureState>(states, region.key("keys-kept"));
  // This must come before the steps are made, because they are worked out from the laid-out tree
  // that state.tree is dereferenced for below.
  ensure_tree_layout(state, demo);
  const std::vector<std::string> shown =
      tavro::help::examples::navigate::tree_captions(key_rule(context));
  const std::vector<WalkStep> steps = tree_key_steps(demo, *state.tree);
  walk_figure(region, context, demo, state, "keys", shown, steps);
}

void autoplay(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<WalkFigureState>(states, region.key("autoplay-kept"));
  const CachedFindings& findings = cached_findings(state.findings, demo, context);
  // The captions stand in the order of the story's steps: start, stop, end. The same step number
  // picks the moment in autoplay_frame, so reordering one without the other would put the words
  // beside the wrong picture.
  const std::vector<std::string> shown{
      tavro::help::examples::caption(
          "help-navigate-autoplay-start",
          {{"seconds", autoplay_seconds(context.settings.ui.autoplay_interval_ms)}}),
      tavro::help::examples::caption("help-navigate-autoplay-stop"),
      tavro::help::examples::caption("help-navigate-autoplay-end")};
  const bool has_key = kit::has_key(context.keymap, keymap::Action::ToggleAutoplay, context.mac);
  // The index of the line's last node; an empty line gives 0 instead of wrapping.
  const std::size_t last = demo.main_line.empty() ? 0 : demo.main_line.size() - 1;
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::Color weak = toolkit::theme_colors(region.ui).weak_text;
  const FigureFrame frame = animated_figure(
      region, region.key("autoplay"), STEPPING_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // The board and the controls strip each ask autoplay_frame for their moment. Both calls
        // must be given the same last index and key flag, or the row could show another move than
        // the board.
        const AutoplayFrame now = autoplay_frame(step, f, last, has_key);
        const toolkit::Rect board{scene.min,
                                  {scene.max.x, std::max(scene.min.y, scene.max.y - 40)}};
        board_area::Example ex = kit::plain_view(demo, demo::node_at_step(demo, now.move));
        ex.coordinates = true;
        ex.variation_letters = true;
        (void)board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        if (now.chip) {
          command_chip(p, measure, context, *now.chip, now.pressed,
                       {scene.max.x - 90, (scene.min.y + board.max.y) / 2 - 10}, weak);
        }
      },
      DrawOrder::BeforeBadge, Drawing::PainterUnderWidgets);
  // Besides the move, this moment says whether autoplay is on, which the row receives as its
  // autoplay state.
  const AutoplayFrame now = autoplay_frame(frame.step, frame.phase, last, has_key);
  controls_strip(region, context, demo,
                 {{frame.scene.min.x, frame.scene.max.y - 34}, frame.scene.max},
                 demo::node_at_step(demo, now.move), "autoplay-controls", now.lit,
                 findings_box(demo, findings, demo::node_at_step(demo, now.move)));
}

void findings_walk(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<WalkFigureState>(states, region.key("walk-kept"));
  const CachedFindings& findings = cached_findings(state.findings, demo, context);
  // The steps depend on the reader's classes and findings settings, so the story can grow or
  // shrink when those change. Captions are made from the same steps, which keeps the two lists
  // matched.
  const std::vector<FindingStep> steps = finding_walk(finding_indices(findings.findings));
  const std::vector<std::string> shown =
      walk_captions(steps, findings.findings, context.classes, key_rule(context));
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::Color weak = toolkit::theme_colors(region.ui).weak_text;
  const std::size_t last = demo.main_line.empty() ? 0 : demo.main_line.size() - 1;
  // The move of a moment of the story, with the command pressed then (the story is drawn at
  // moments ahead of the frame's too).
  struct Moment {
    std::size_t idx = 0;
    std::optional<keymap::Action> chip;
    bool pressed = false;
  };
  const auto moment = [&](std::size_t step, float f) {
    Moment m;
    // Step 0 is the intro, so story step n plays steps[n - 1]. The intro, and the caption shown
    // when there is no walk, keep the default moment: the start position and no chip. Testing for
    // step 1 first keeps the subtraction from wrapping.
    if (step >= 1 && step - 1 < steps.size()) {
      const FindingStep& s = steps[step - 1];
      // Each step has just two positions, the one it leaves and the one it reaches, and the phase
      // decides which is shown. The cap at the last index keeps a finding numbered beyond the
      // demo's line on the board.
      const StepNode at = step_node(2, f);
      m.idx = std::min(at.index == 0 ? s.from : s.to, last);
      m.pressed = at.pressed;
      m.chip = s.command;
    }
    return m;
  };
  const FigureFrame frame = animated_figure(
      region, region.key("walk-story"), WALK_STORY_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        const auto [idx, chip, pressed] = moment(step, f);
        const game::NodeKey node = demo::node_at_step(demo, idx);
        // The board is a square that leaves 40 below for the controls and at most 60 % of the
        // width: a scene of 400 by 300 allows 260 by height and 240 by width, so the side is 240.
        const float side = std::max(0.0F, std::min(scene.height() - 40, scene.width() * 0.6F));
        const toolkit::Rect board{scene.min, {scene.min.x + side, scene.min.y + side}};
        board_area::Example ex = kit::default_view(demo, node);
        ex.coordinates = false;
        (void)board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        // The chart fills what is right of the board: with a side of 240 in a scene 400 wide it
        // runs from 252 to 400 and is 163.2 tall. The space below it, down to the board's lower
        // edge, is where the chip goes.
        const toolkit::Rect chart{{board.max.x + 12, scene.min.y},
                                  {scene.max.x, scene.min.y + 0.68F * side}};
        // A narrow scene leaves the chart out and still shows the board and the chip.
        if (chart.width() > 20 && chart.height() > 20) {
          chart::ChartInput in;
          in.rect = chart;
          // Points into the cached entry, which stays put while the figure is drawn because
          // cached_findings is not called again before the function ends.
          in.series = &findings.series;
          in.class_colours = context.theme.class_colours;
          in.current = idx;
          in.classes = &context.classes;
          (void)chart::paint_chart(p, in);
        }
        if (chip) {
          command_chip(p, measure, context, *chip, pressed,
                       {(board.max.x + 12 + scene.max.x) / 2,
                        (board.max.y + scene.min.y + 0.68F * side) / 2 - 8},
                       weak);
        }
      },
      DrawOrder::BeforeBadge, Drawing::PainterUnderWidgets);
  const game::NodeKey node = demo::node_at_step(demo, moment(frame.step, frame.phase).idx);
  controls_strip(region, context, demo,
                 {{frame.scene.min.x, frame.scene.max.y - 34}, frame.scene.max}, node,
                 "walk-controls", false, findings_box(demo, findings, node));
}

void try_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<TryFigureState>(states, region.key("try"));
  ensure_tree_layout(state.walk, demo);
  // An empty line ends the figure before any height is allocated, so it takes no room and shows no
  // caption.
  if (demo.main_line.empty()) return;
  // Sets the first position and also replaces a kept node that is no longer attached to the game,
  // so the lookups below start from a node of the tree.
  if (!state.node || !demo.game.is_attached(*state.node)) state.node = demo::node_at_step(demo, 16);
  const toolkit::Rect r = region.allocate(TRY_HEIGHT * region.zoom);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  region.painter.rect_filled(r, 6, colours.panel_fill);
  region.painter.rect_stroke(r, 6, 1,
                             chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
  // The margin of 8 is fixed while the height is zoomed; the clamps keep the inner area from
  // turning inside out when the panel is very small.
  const toolkit::Rect in{{r.min.x + 8, r.min.y + 8},
                         {std::max(r.min.x + 8, r.max.x - 8), std::max(r.min.y + 8, r.max.y - 8)}};
  // Clips one unit inside the frame so that the drawing cannot cover its border. The clip is
  // lifted before the caption label, which is not bound by it.
  region.painter.push_clip({{r.min.x + 1, r.min.y + 1}, {r.max.x - 1, r.max.y - 1}});
  // Of the 64 units kept free at the bottom, the tree strip takes 58 and the rest is the gap.
  const toolkit::Rect board{in.min, {in.max.x, std::max(in.min.y, in.max.y - 64)}};
  board_area::Example ex = kit::plain_view(demo, *state.node);
  ex.variation_letters = true;
  (void)board_area::paint_example_board(region.painter, board, ex,
                                        kit::board_context(region.ui, context));
  move_label(region, board, demo.game, *state.node);
  // The board is already painted by now, so a node chosen in the strip appears on it in the next
  // frame.
  if (const auto chosen = tree_strip(region, context, {{in.min.x, in.max.y - 58}, in.max}, "try",
                                     demo, *state.walk.tree, *state.node, true))
    state.node = *chosen;
  region.painter.pop_clip();
  kit::caption_label(region, tavro::help::examples::caption("help-navigate-try-caption"));
}

// The real find bar's row over the figure's own search: the query box, which match the board is
// on, the two arrows and the close button (which empties the query: the figure's bar stays); the
// node it asks the board to show.
std::optional<game::NodeKey> find_bar(Region& region, FindFigureState& state, const Demo& demo) {
  app::files::TreeSearch& search = state.search;
  const windows::find_bar::RowAnswer answer =
      windows::find_bar::row(region.ui, search, FIND_BOX_WIDTH * region.zoom, state.box_active);
  // Kept in the state because the next frame's row takes it back as input.
  state.box_active = answer.box_active;
  // Closing wins over whatever was typed: the query is emptied, and the test below then ignores a
  // step asked for in the same frame.
  search.query = answer.close ? std::string() : answer.query;
  // The query is set before stepping, so a step moves through the hits of the text now in the box
  // and not those of the text before.
  app::files::search::set_query(search, demo.game, 0);
  if (!answer.step || answer.close) return std::nullopt;
  return app::files::search::step(search, *answer.step);
}

void find_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<FindFigureState>(states, region.key("find"));
  ensure_tree_layout(state.walk, demo);
  if (demo.main_line.empty()) return;
  // Opens at the end of the main line, and returns there if the kept node has left the game.
  if (!state.node || !demo.game.is_attached(*state.node)) state.node = demo.main_line.back();
  const toolkit::Rect r = region.allocate(FIND_HEIGHT * region.zoom);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  region.painter.rect_filled(r, 6, colours.panel_fill);
  region.painter.rect_stroke(r, 6, 1,
                             chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
  const toolkit::Rect in{{r.min.x + 8, r.min.y + 8},
                         {std::max(r.min.x + 8, r.max.x - 8), std::max(r.min.y + 8, r.max.y - 8)}};
  // The bar's row over the top right of the inner area, on the chrome at half strength.
  const toolkit::Rect row{{std::max(in.min.x, in.max.x - 360 * region.zoom), in.min.y - 6},
                          {in.max.x, in.min.y + 40}};
  // While the row is out of view or too narrow the bar is not run, so the query and its hits stay
  // as they were.
  if (row.width() > 20 && region.visible(row)) {
    region.painter.rect_filled(row, 6, toolkit::scaled(chrome.shade, 0.5F));
    toolkit::set_cursor_screen_pos({row.min.x + 6, row.min.y + 6});
    toolkit::push_id(static_cast<int>(region.key("find-row")));
    toolkit::begin_child("find-row", {row.width() - 12, row.height() - 12}, false,
                         toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                             toolkit::WindowFlags::NoScrollWithMouse);
    // The bar runs before the board is painted, so a jump to a match shows in the same frame,
    // unlike a click in the tree strip further down.
    if (const auto asked = find_bar(region, state, demo)) state.node = *asked;
    toolkit::end_child();
    toolkit::pop_id();
  }
  region.painter.push_clip({{r.min.x + 1, r.min.y + 1}, {r.max.x - 1, r.max.y - 1}});
  // The board starts 40 below the inner top, just where the bar's row ends, so the two do not
  // overlap.
  const toolkit::Rect board{{in.min.x, in.min.y + 40},
                            {in.max.x, std::max(in.min.y + 40, in.max.y - 64)}};
  board_area::Example ex = kit::plain_view(demo, *state.node);
  ex.variation_letters = true;
  (void)board_area::paint_example_board(region.painter, board, ex,
                                        kit::board_context(region.ui, context));
  move_label(region, board, demo.game, *state.node);
  const auto& hits = state.search.hits;
  // With no hits, or an index past them, there is no current match; the check keeps the subscript
  // in range.
  const std::optional<game::NodeKey> current =
      state.search.index < hits.size() ? std::optional(hits[state.search.index]) : std::nullopt;
  if (const auto chosen = tree_strip(region, context, {{in.min.x, in.max.y - 58}, in.max}, "find",
                                     demo, *state.walk.tree, *state.node, true, hits, current))
    state.node = *chosen;
  region.painter.pop_clip();
  kit::caption_label(region, tavro::help::examples::caption("help-navigate-find-caption"));
}

}  // namespace

void move_label(Region& region, const toolkit::Rect& board, const game::Game& game,
                game::NodeKey node) {
  // A node not attached to the game is labelled as move 0 and never looked up.
  const std::string text = tavro::help::examples::caption(
      "help-navigate-try-move",
      {{"n", static_cast<std::int64_t>(game.is_attached(node) ? game.node(node).move_number : 0)}});
  region.painter.text({board.min.x + 6, board.min.y + 4}, toolkit::FontRole::Strong, 13, text,
                      toolkit::theme_colors(region.ui).text);
}

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  // The numbers are the figures' places in the chapter, not the order of the functions above: 4 is
  // the findings walk and 5 is autoplay. A number outside 0 to 6 gets the placeholder, so a new
  // figure needs its own case.
  switch (number) {
    case 0:
      stepping(region, context, states);
      return;
    case 1:
      line_figure(region, context, states);
      return;
    case 2:
      keys_figure(region, context, states);
      return;
    case 3:
      try_figure(region, context, states);
      return;
    case 4:
      findings_walk(region, context, states);
      return;
    case 5:
      autoplay(region, context, states);
      return;
    case 6:
      find_figure(region, context, states);
      return;
    default:
      placeholder_figure(4, number, region);
      return;
  }
}

}  // namespace tavro::ui::help_examples::navigate
