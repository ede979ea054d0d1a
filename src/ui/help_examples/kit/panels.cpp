/*
 * Builds the manual's figures that run real panels on a sample game: the move controls, the
 * candidates table with a board beside it, and the state behind the tree figures. A mock-up draws
 * its frame, opens a child window at a rectangle inside it, runs the panel's own UI there and then
 * paints an example board. What the reader does in a panel comes back as an output struct and goes
 * into the mock's state, which the caller keeps between draws. Nodes are looked up by step or key
 * on each draw, with checks that a key is still attached to the game.
 */
#include "ui/help_examples/kit/panels.h"

#include <algorithm>

#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "ui/board/style.h"
#include "ui/board_area/analysis_view.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/panels/candidates/candidates.h"
#include "ui/panels/move_controls/move_controls.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::kit {

namespace {

// The figure's frame: the full width, `height` high, filled with the chrome's shade and
// outlined as the manual's other figure frames.
toolkit::Rect frame(Region& region, float height) {
  // Unlike FigurePanel this pushes no clip, so each figure has to keep its drawing within the
  // rectangle.
  const toolkit::Rect r = region.allocate(height * region.zoom);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  region.painter.rect_filled(r, 6, chrome.shade);
  region.painter.rect_stroke(r, 6, 1,
                             chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
  return r;
}

toolkit::Rect inset(const toolkit::Rect& r, float by) {
  // The far corner never passes the near one: a rectangle 10 wide inset by 8 gets a width of 0.
  return {{r.min.x + by, r.min.y + by},
          {std::max(r.min.x + by, r.max.x - by), std::max(r.min.y + by, r.max.y - by)}};
}

}  // namespace

std::vector<ui::panels::candidates::CandidateRow> candidate_rows(
    const game::Game& game, game::NodeKey node, const tavro::review::NodeAnalysis& analysis,
    const FigureContext& context, bool filtered) {
  // Thresholds come from the context's classes, and the defaults step in only when that list is
  // empty.
  const std::vector<double> thresholds = context.classes.thresholds.empty()
                                             ? tavro::review::MoveClasses::defaults().thresholds
                                             : context.classes.thresholds;
  auto kept = board_area::candidate_records(analysis, game.to_play(node), game.width(),
                                            game.height(), thresholds);
  // Summed over the whole analysis before any filtering, so the rows are made with the same total
  // whether or not candidates were left out.
  const std::uint64_t total = board_area::total_visits(analysis);
  if (filtered) {
    const auto& display = context.settings.display;
    kept = board_area::filter_candidates(
        kept, total,
        {display.candidate_min_visits, display.candidate_threshold, display.candidate_count},
        std::nullopt);
  }
  std::vector<ui::panels::candidates::CandidateRow> rows;
  rows.reserve(kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const tavro::review::Vertex& v = kept[i].move;
    const std::string text = v.is_pass()
                                 ? i18n::tr("units-pass")
                                 : i18n::coordinates::vertex_name(i18n::coordinates::label_script(),
                                                                  v.x, v.y, game.height());
    // The last argument is true for the first row kept, so after filtering it marks the first
    // candidate that passed.
    rows.push_back(ui::panels::candidates::make_row(kept[i].record, v, total, text, i == 0));
  }
  return rows;
}

// ---- the tree figures' state ----------------------------------------------------------------

TreeHistoryState history_for() {
  // Filled by position, so the values must stay in the order of the struct's fields. The history's
  // clock always returns the same instant, which keeps its times independent of when the figure is
  // opened.
  TreeHistoryState s{i18n::current_language().to_string(),
                     demo::sample_game(),
                     game::History([] { return std::chrono::steady_clock::time_point{}; }),
                     {},
                     {},
                     {},
                     {},
                     {0, 1, 2},
                     true,
                     0};
  // The current node is looked up in the finished state, because it needs the demo game; the
  // layout is built last, from the same game.
  s.current = move_15(s);
  tree_view(s);
  return s;
}

game::NodeKey move_15(const TreeHistoryState& state) { return demo::node_at_step(state.demo, 15); }

// Rebuilds everything derived from the game's tree, so it has to run again after the tree changes.
// The cells map a node's key to its column and row and are cleared first, or removed nodes would
// keep their old places. The counter tells how many times the layout was built.
void tree_view(TreeHistoryState& state) {
  state.layout = app::tree_layout::tree_view(state.demo.game, state.nodes);
  state.cells.clear();
  state.cells.reserve(state.layout.nodes.size());
  for (const app::tree_layout::TreeLayoutNode& n : state.layout.nodes)
    state.cells[n.key] = {n.column, n.row};
  ++state.layouts;
}

// Two buttons that choose the node to show. A click stores the node and sets `changed`, even on
// the button already selected; nothing here clears that flag, so that is left to the caller.
void properties_rows(Region& region, TreeHistoryState& state) {
  const game::Game& g = state.demo.game;
  const game::NodeKey root = g.root();
  const game::NodeKey fifteen = move_15(state);
  const float h = toolkit::frame_height();
  const toolkit::Rect row = region.allocate(h + 4 * region.zoom);
  toolkit::set_cursor_screen_pos(row.min);
  toolkit::push_id(static_cast<int>(region.id));
  auto button = [&](const char* id, const std::string& text, game::NodeKey node) {
    const bool on = state.current == node;
    // Ids come from fixed names rather than the translated text, so two equal translations would
    // still be two buttons.
    toolkit::push_id(id);
    const toolkit::Vec2 size = region.ui.measure_text(toolkit::FontRole::Body, text);
    if (toolkit::selectable(text.c_str(), on, toolkit::SelectableFlags::None,
                            {size.x + 8 * region.zoom, h})) {
      state.current = node;
      state.changed = true;
    }
    // Refers to the item just made, so it must directly follow the selectable.
    toolkit::record_last_item(region.ui, toolkit::Role::Button, text, true, true);
    toolkit::pop_id();
  };
  button("root", i18n::tr("help-panels-properties-root"), root);
  // The second button is left out when step 15 is no longer attached, or when it is the root,
  // which already has a button.
  if (g.is_attached(fifteen) && fifteen != root) {
    toolkit::same_line();
    button("move", i18n::tr("help-panels-properties-move"), fifteen);
  }
  toolkit::pop_id();
}

// ---- the mock-ups ---------------------------------------------------------------------------

std::optional<game::NodeKey> child_with_move(const game::Game& game, game::NodeKey node,
                                             const tavro::review::Vertex& move) {
  // Checked first, since the key may come from a kept state and its node may have left the tree.
  if (!game.is_attached(node)) return std::nullopt;
  for (const game::NodeKey child : game.node(node).children) {
    const auto& m = game.node(child).move;
    if (!m) continue;
    // A pass is a move without a point, so a pass matches only such a child and a placed stone
    // only a child with the same x and y. Children without a move were skipped above, and the
    // first match wins.
    if (move.is_pass() ? !m->point : (m->point && m->point->x == move.x && m->point->y == move.y))
      return child;
  }
  return std::nullopt;
}

void move_controls_mock(Region& region, const FigureContext& context, const Demo& demo,
                        MoveControlsMock& mock, float height) {
  const toolkit::Rect r = frame(region, height);
  // Cleared on each draw, so the result holds only what the controls report in this one, and stays
  // empty when they are not drawn.
  mock.result = {};
  const float z = region.zoom;
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  // At zoom 1 the strip runs from 8 to 38 below the frame's top and the board from 46 to 8 above
  // its bottom. The clamps keep a narrow or low frame from turning either inside out.
  const toolkit::Rect strip{{r.min.x + 8 * z, r.min.y + 8 * z},
                            {std::max(r.min.x + 8 * z, r.max.x - 8 * z), r.min.y + 38 * z}};
  region.painter.rect_stroke(
      strip, 4, 1,
      toolkit::theme_chrome(region.ui).border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
  // The step is capped at 1000 before the cast, so a huge stored value cannot be cut to a
  // different small one where size_t is narrower.
  const game::NodeKey node =
      demo::node_at_step(demo, static_cast<std::size_t>(std::min<std::uint64_t>(mock.move, 1000)));
  const game::Game& g = demo.game;
  ui::panels::move_controls::MoveControlsInput in;
  in.move_number = g.node(node).move_number;
  in.last_move_number = g.node(demo::node_at_step(demo, demo.main_line.size())).move_number;
  in.classes = &context.classes;
  const toolkit::Id id = toolkit::id(region.id, "controls");
  // The controls' width kept in the UI memory under this figure's id, or 0 when there is none yet.
  const float remembered =
      region.ui.memory().copy<float>(ui::panels::move_controls::width_id(id)).value_or(0);
  if (strip.width() > 1 && region.visible(r)) {
    toolkit::set_cursor_screen_pos(strip.min);
    toolkit::push_id(static_cast<int>(id));
    toolkit::begin_child("controls", {strip.width(), strip.height()}, false,
                         toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                             toolkit::WindowFlags::NoScrollWithMouse);
    // Centres the row: a strip of 30 with controls 20 high starts 5 down, and controls taller than
    // the strip start at its top.
    toolkit::set_cursor_pos_y(std::max(0.0F, (strip.height() - toolkit::frame_height()) * 0.5F));
    ui::panels::move_controls::move_controls_ui(region.ui, toolkit::content_region_avail().x,
                                                remembered, in, mock.result, mock.filter, id,
                                                context.keymap.bindings);
    toolkit::end_child();
    toolkit::pop_id();
  }
  const toolkit::Rect board{
      {r.min.x + 8 * z, r.min.y + 46 * z},
      {std::max(r.min.x + 8 * z, r.max.x - 8 * z), std::max(r.min.y + 46 * z, r.max.y - 8 * z)}};
  board_area::Example ex = default_view(demo, node);
  ex.next_move = false;
  (void)board_area::paint_example_board(region.painter, board, ex,
                                        board_context(region.ui, context));
}

// The node reached by the reader's moves, while it is still in the game; otherwise the figure's
// starting position at step 14.
game::NodeKey candidates_node(const Demo& demo, const CandidatesMock& state) {
  if (state.node && demo.game.is_attached(*state.node)) return *state.node;
  return demo::node_at_step(demo, 14);
}

// A move the game already has is followed to its node. One it lacks is only remembered in
// `placed`, so the sample game stays unchanged and a second such move replaces the first. The
// pinned candidate is dropped in both cases, as it belonged to the earlier view.
void double_click_row(const Demo& demo, CandidatesMock& state, const tavro::review::Vertex& move) {
  state.kept.reset();
  const game::NodeKey at = candidates_node(demo, state);
  if (auto child = child_with_move(demo.game, at, move)) {
    state.node = *child;
    state.placed.reset();
  } else {
    state.placed = move;
  }
}

void candidates_panel_mock(Region& region, const FigureContext& context, const Demo& demo,
                           CandidatesMock& state, float height) {
  const toolkit::Rect r = frame(region, height);
  // Leaving the frame resets the figure: position, placed move and pin all go. This comes before
  // the node is chosen, so the starting position is back in the same draw.
  if (!region.hovered(r)) state = {};
  const toolkit::Rect in = inset(r, 8 * region.zoom);
  const game::NodeKey node = candidates_node(demo, state);
  // The board is as wide as the inner height, up to the maximum, and the panel takes what remains
  // after a gap of 14. On a narrow figure the board takes the whole width and the panel is not
  // drawn.
  const float side = std::min(in.height(), CANDIDATES_BOARD_MAX * region.zoom);
  const toolkit::Rect board{in.min, {in.min.x + std::min(side, in.width()), in.max.y}};
  const toolkit::Rect panel{{board.max.x + 14 * region.zoom, in.min.y}, in.max};

  ui::panels::candidates::CandidatesOutput out;
  // The table lists the candidates the board beside it marks: every one the engine gave.
  const auto analysis = demo.analysis.analyses.find(node);
  const std::vector<ui::panels::candidates::CandidateRow> rows =
      analysis == demo.analysis.analyses.end()
          ? std::vector<ui::panels::candidates::CandidateRow>{}
          : candidate_rows(demo.game, node, analysis->second, context, false);
  if (panel.width() > 1 && panel.height() > 1 && region.visible(r)) {
    const std::vector<toolkit::Color> palette =
        board::class_colours(context.settings.analysis.class_colors);
    ui::panels::candidates::CandidatesInput input;
    input.area_id = toolkit::id(region.id, "panel");
    input.game = &demo.game;
    input.node = node;
    input.class_palette = palette;
    input.shape_help = false;
    toolkit::set_cursor_screen_pos(panel.min);
    toolkit::push_id(static_cast<int>(input.area_id));
    toolkit::begin_child("panel", {panel.width(), panel.height()}, false,
                         toolkit::WindowFlags::NoBackground);
    out = ui::panels::candidates::candidates_panel_ui(region.ui, input, &rows);
    toolkit::end_child();
    toolkit::pop_id();
  }
  // Handled before the board is painted, so the board shows the move in this draw while the table,
  // already drawn, follows in the next. Playing a move wins over pinning it.
  if (out.played) {
    double_click_row(demo, state, *out.played);
  } else if (out.pinned) {
    state.kept = out.pinned;
  }
  board_area::Example ex = default_view(demo, candidates_node(demo, state));
  // A placed move is shown as a line of one move and takes precedence, so hovering over rows has
  // no effect on the board while it is there. Otherwise the hovered candidate stands in for the
  // pinned one, which returns when the pointer leaves the row.
  if (state.placed) {
    ex.line = std::vector<tavro::review::Vertex>{*state.placed};
  } else if (out.hovered) {
    ex.solo = out.hovered;
  } else if (state.kept) {
    ex.solo = state.kept;
  }
  (void)board_area::paint_example_board(region.painter, board, ex,
                                        board_context(region.ui, context));
}

}  // namespace tavro::ui::help_examples::kit
