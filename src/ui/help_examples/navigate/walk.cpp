/*
 * Turns lists of sample-game nodes into animated figures: a board steps through the nodes while a
 * key chip flashes and a tree strip follows. The step tables build the lists from the game, and
 * step_node maps a fraction of a step to one node of a list. walk_figure then shows that node
 * twice, on the board inside the animation's paint callback and in the strip after animated_figure
 * returns. The laid-out tree is shared through WalkFigureState and has to exist before a strip is
 * drawn. autoplay_frame is a script of its own that works on plain move indexes and needs no game.
 */
#include "ui/help_examples/navigate/walk.h"

#include <algorithm>
#include <cmath>

#include "app/tree_layout/geometry.h"
#include "i18n/units.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/tree/tree.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::navigate {

namespace {

constexpr float CELL = app::tree_layout::CELL;
constexpr float MARGIN = app::tree_layout::MARGIN;

game::NodeKey at_index(const Demo& demo, std::size_t i) { return demo::node_at_step(demo, i); }

// The start comes first, then up to `count` ancestors, nearest first. It stops at the root, so a
// start near the root gives a shorter list but never an empty one.
std::vector<game::NodeKey> parents(const game::Game& g, game::NodeKey from, int count) {
  std::vector<game::NodeKey> out{from};
  for (int i = 0; i < count; ++i) {
    const auto p = g.parent(out.back());
    if (!p) break;
    out.push_back(*p);
  }
  return out;
}

// Without a second node the first is repeated. The step then still has two nodes, so its key press
// flashes while the board stays where it is.
std::vector<game::NodeKey> pair(game::NodeKey a, std::optional<game::NodeKey> b) {
  return {a, b.value_or(a)};
}

}  // namespace

void ensure_tree_layout(WalkFigureState& state, const Demo& demo) {
  // A tree already laid out is kept for good, so `layouts` stays at 1 however many frames ask for
  // it.
  if (state.tree) return;
  TreeCache cache;
  cache.layout = app::tree_layout::tree_view(demo.game, {});
  for (std::uint32_t i = 0; i < cache.layout.nodes.size(); ++i)
    cache.index[cache.layout.nodes[i].key] = i;
  state.tree = std::move(cache);
  ++state.layouts;
}

std::size_t presses_made(std::size_t count, float f) {
  // There is one press fewer than there are nodes. Leaving here also keeps `count - 1` below from
  // being zero as a divisor.
  if (count < 2) return 0;
  std::size_t m = 0;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    // With 4 nodes the presses fall at 0.18, 0.363 and 0.547, so f = 0.4 gives 2. The last press
    // comes before 0.73, which leaves the rest of the step showing the final node.
    const float p = 0.18F + 0.55F * static_cast<float>(i) / static_cast<float>(count - 1);
    if (p <= f) ++m;
  }
  return m;
}

StepNode step_node(std::size_t count, float f) {
  // The index 0 returned here points at nothing, so callers have to rule out an empty node list
  // before using it.
  if (count == 0) return {};
  StepNode out;
  out.index = std::min(presses_made(count, f), count - 1);
  for (std::size_t i = 0; count >= 2 && i + 1 < count; ++i) {
    // The same schedule as in presses_made; the two must change together or the flash drifts away
    // from the board's move. With 2 nodes the press is at 0.18: the chip flashes from 0.13 up to
    // 0.22 and the board moves at 0.18. A flash lasts 0.09, so from 8 nodes on (spacing 0.079)
    // neighbouring flashes run into one.
    const float p = 0.18F + 0.55F * static_cast<float>(i) / static_cast<float>(count - 1);
    if (p - 0.05F <= f && f < p + 0.04F) out.pressed = true;
  }
  return out;
}

void command_chip(toolkit::Painter& painter, const kit::Measure& measure,
                  const FigureContext& context, keymap::Action command, bool pressed,
                  toolkit::Vec2 centre, toolkit::Color weak) {
  // The text comes from the reader's own keymap and platform, so the chip follows a rebound key.
  const std::string text = kit::key_text(context.keymap, command, context.mac);
  (void)kit::paint_label(painter, measure, text, pressed, centre);
  const std::string name = keymap::label(command).name;
  // Measured with the same role and size as the text painted below, otherwise the name would sit
  // off centre.
  const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 11.5F, name);
  painter.text({centre.x - size.x / 2, centre.y + 18 - size.y / 2}, toolkit::FontRole::Body, 11.5F,
               name, weak);
}

std::optional<game::NodeKey> tree_strip(Region& region, const FigureContext& context,
                                        const toolkit::Rect& r, std::string_view salt,
                                        const Demo& demo, const TreeCache& tree, game::NodeKey node,
                                        bool live, std::span<const game::NodeKey> matches,
                                        std::optional<game::NodeKey> current) {
  const float z = region.zoom;
  // The layout counts in cells, so the margins and the zoom are added here to get the drawn size
  // that is compared with the strip.
  const float tw = (static_cast<float>(tree.layout.columns) * CELL + 2 * MARGIN) * z;
  const float th = (static_cast<float>(tree.layout.rows) * CELL + 2 * MARGIN) * z;
  // A tree wider than the strip scrolls across: room for the scroll bar under its rows.
  const float bar = tw > r.width() ? toolkit::style().scrollbar_size() : 0.0F;
  // Never larger than the strip and never negative: a tree 200 wide in a strip 300 wide gets a box
  // 200 wide, starting 50 in from the left.
  const float w = std::max(0.0F, std::min(r.width(), tw)),
              h = std::max(0.0F, std::min(r.height(), th + bar));
  if (!(w > 4 && h > 4) || !region.visible(r)) return std::nullopt;
  const toolkit::Rect box{{(r.min.x + r.max.x - w) / 2, (r.min.y + r.max.y - h) / 2},
                          {(r.min.x + r.max.x + w) / 2, (r.min.y + r.max.y + h) / 2}};
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  const toolkit::Rect frame{{box.min.x - 2, box.min.y - 2}, {box.max.x + 2, box.max.y + 2}};
  region.painter.rect_filled(frame, 4, colours.panel_fill);
  region.painter.rect_stroke(frame, 4, 1,
                             chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
  // The real Tree area over the sample game, the line through the node lit; it keeps the node
  // in view as the node moves.
  const game::Game& g = demo.game;
  // The frame is already painted at this point, so a node outside the game leaves an empty frame.
  if (!g.is_attached(node)) return std::nullopt;
  // `in` keeps a pointer to this path, so it has to stay alive until tree_area has returned.
  const app::tree_layout::LitLine lit = app::tree_layout::highlight_path(g, node, std::nullopt);
  ui::panels::tree::TreeInput in;
  in.game = &g;
  in.current = node;
  in.layout = &tree.layout;
  in.lit = &lit;
  in.analyses = &demo.analysis.analyses;
  in.thresholds = context.classes.thresholds;
  in.style = &context.theme;
  // Line styles numbered above Angled are drawn as Angled.
  in.line_style = static_cast<app::tree_layout::LineStyle>(
      std::min<std::uint8_t>(static_cast<std::uint8_t>(context.settings.display.tree_line_style),
                             static_cast<std::uint8_t>(app::tree_layout::LineStyle::Angled)));
  in.orientation = docking::TreeOrientation::horizontal;
  in.hits = matches;
  // An index equal to matches.size() means no current match. A `current` that is not among the
  // matches ends up there as well, because std::find then returns the end.
  if (current) {
    const auto at = std::find(matches.begin(), matches.end(), *current);
    in.hit = static_cast<std::size_t>(at - matches.begin());
  } else {
    in.hit = matches.size();
  }
  // The salt enters the id so that two strips in one region do not share the tree area's id.
  toolkit::push_id(static_cast<int>(toolkit::id(toolkit::id(region.id, salt), "tree")));
  const ui::panels::tree::TreeAnswer answer = ui::panels::tree::tree_area(region.ui, in, box);
  toolkit::pop_id();
  // The tree area runs whether or not the strip is live; a strip that is not live only drops its
  // answer.
  if (!live || !answer.action) return std::nullopt;
  if (answer.action->tag != ui::panels::tree::TreeAction::Tag::Select) return std::nullopt;
  return answer.action->node;
}

void walk_figure(Region& region, const FigureContext& context, const Demo& demo,
                 WalkFigureState& state, std::string_view name,
                 std::span<const std::string> captions, std::span<const WalkStep> steps) {
  // Has to come before state.tree is dereferenced on the next line.
  ensure_tree_layout(state, demo);
  const TreeCache& tree = *state.tree;
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::Color weak = toolkit::theme_colors(region.ui).weak_text;
  // The node of a moment of the walk (the story is drawn at moments ahead of the frame's too).
  const auto moment = [&](std::size_t step,
                          float f) -> std::optional<std::pair<WalkStep, StepNode>> {
    if (steps.empty()) return std::nullopt;
    // A step number past the table shows the table's last step, so more captions than steps is not
    // an error.
    const WalkStep& s = steps[std::min(step, steps.size() - 1)];
    if (s.nodes.empty()) return std::nullopt;
    return std::pair{s, step_node(s.nodes.size(), f)};
  };
  // The callback paints only the board and the chip, from the step and fraction it is given. The
  // strip is a real widget that needs the region, so it is drawn once, after this call.
  const FigureFrame frame = animated_figure(
      region, region.key(name), WALK_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        const auto m = moment(step, f);
        if (!m) return;
        const auto& [s, at] = *m;
        const game::NodeKey node = s.nodes[at.index];
        // Keeps 64 free at the bottom: the strip takes the lowest 58 and 6 remain as a gap.
        const toolkit::Rect board{scene.min,
                                  {scene.max.x, std::max(scene.min.y, scene.max.y - 64)}};
        board_area::Example ex = kit::plain_view(demo, node);
        ex.coordinates = true;
        ex.variation_letters = true;
        (void)board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        if (s.command) {
          command_chip(p, measure, context, *s.command, at.pressed,
                       {scene.max.x - 90, (scene.min.y + board.max.y) / 2 - 10}, weak);
        }
      },
      DrawOrder::BeforeBadge, Drawing::PainterUnderWidgets);
  // Uses the same lookup as the callback, now with the frame's own step and phase, so strip and
  // board agree on the node.
  const auto m = moment(frame.step, frame.phase);
  if (!m) return;
  (void)tree_strip(region, context, {{frame.scene.min.x, frame.scene.max.y - 58}, frame.scene.max},
                   name, demo, tree, m->first.nodes[m->second.index]);
}

// ---- the step tables ------------------------------------------------------------------------

std::vector<game::NodeKey> walk_forward(const game::Game& game, game::NodeKey node) {
  std::vector<game::NodeKey> out{node};
  for (int i = 0; i < 3; ++i) {
    const auto& children = game.node(out.back()).children;
    if (children.empty()) break;
    out.push_back(children.front());
  }
  return out;
}

std::vector<game::NodeKey> jump_ten(const game::Game& game, game::NodeKey node, bool forward) {
  // The result is two nodes, so the jump plays as a single press. A line that ends early stops at
  // its last node, and a start already at the end gives the same node twice.
  game::NodeKey at = node;
  for (int i = 0; i < 10; ++i) {
    if (forward) {
      const auto& children = game.node(at).children;
      if (children.empty()) break;
      at = children.front();
    } else {
      const auto p = game.parent(at);
      if (!p) break;
      at = *p;
    }
  }
  return {node, at};
}

std::vector<WalkStep> stepping_steps(const Demo& demo) {
  using keymap::Action;
  const game::Game& g = demo.game;
  const game::NodeKey end = demo::node_at_step(demo, demo.main_line.size());
  // walk_figure picks the step by the same number as the caption, so the order here is tied to the
  // captions passed with it. The last step has no command and therefore no chip.
  return {{walk_forward(g, at_index(demo, 5)), Action::StepForward},
          {parents(g, at_index(demo, 8), 2), Action::StepBack},
          {jump_ten(g, at_index(demo, 6), true), Action::StepForward10},
          {jump_ten(g, at_index(demo, 16), false), Action::StepBack10},
          {{at_index(demo, 6), end}, Action::GoEnd},
          {{end, g.root()}, Action::GoStart},
          {walk_forward(g, g.root()), std::nullopt}};
}

std::vector<WalkStep> line_steps(const Demo& demo) {
  using keymap::Action;
  const game::Game& g = demo.game;
  const std::optional<game::NodeKey> remembered =
      demo.variation.empty() ? std::nullopt : std::optional(demo.variation.back());
  // Without a variation the walk starts from the end of the main line and nothing is remembered.
  const game::NodeKey start = remembered.value_or(demo::node_at_step(demo, demo.main_line.size()));
  std::vector<game::NodeKey> back = parents(g, start, 5);
  // Starts where the backward walk stopped. It must be read before `back` is moved into the table
  // below.
  std::vector<game::NodeKey> forward{back.back()};
  for (int i = 0; i < 5; ++i) {
    // The remembered node decides which child is taken at a fork, so the walk returns into the
    // variation it came from.
    const auto next = g.step_toward(forward.back(), remembered);
    if (!next) break;
    forward.push_back(*next);
  }
  return {{{start}, std::nullopt},
          {std::move(back), Action::StepBack},
          {std::move(forward), Action::StepForward},
          {{start, g.root()}, Action::GoStart},
          {{g.root(), g.line_end_via(g.root(), remembered)}, Action::GoEnd}};
}

std::vector<WalkStep> tree_key_steps(const Demo& demo, const TreeCache& tree) {
  using keymap::Action;
  const game::Game& g = demo.game;
  const auto& v = demo.variation;
  const game::NodeKey p14 = at_index(demo, 14);
  // A variation shorter than three moves falls back to the node at 14, so each step still has a
  // node to show.
  const game::NodeKey v0 = v.empty() ? p14 : v[0];
  const game::NodeKey v1 = v.size() < 2 ? p14 : v[1];
  const game::NodeKey v2 = v.size() < 3 ? p14 : v[2];
  // The game's own node with the same move number.
  const game::NodeKey main = at_index(demo, g.node(v2).move_number);
  // Holds one to three nodes; with no later comment the step shows only its start and no press.
  std::vector<game::NodeKey> comments{p14};
  for (int i = 0; i < 2; ++i) {
    const auto next = g.next_commented(comments.back());
    if (!next) break;
    comments.push_back(*next);
  }
  return {{{p14}, std::nullopt},
          {pair(at_index(demo, 15), g.next_sibling(at_index(demo, 15))), Action::NextSibling},
          {pair(v0, g.prev_sibling(v0)), Action::PrevSibling},
          {pair(at_index(demo, 16),
                app::tree_layout::branch_target(g, tree.layout, at_index(demo, 16),
                                                app::tree_layout::Direction::Forward)),
           Action::TreeDown},
          {pair(v1, app::tree_layout::branch_target(g, tree.layout, v1,
                                                    app::tree_layout::Direction::Back)),
           Action::TreeUp},
          {{v2, main}, Action::ReturnToMainLine},
          {pair(at_index(demo, 20), g.fork_above(at_index(demo, 20))), Action::PrevFork},
          {std::move(comments), Action::NextComment}};
}

// ---- autoplay ------------------------------------------------------------------------------

AutoplayFrame autoplay_frame(std::size_t step, float f, std::size_t last, bool has_key) {
  AutoplayFrame out;
  switch (step) {
    case 0: {
      out.move = 8;
      // The board starts on 8 and gains a move at each time passed: at f = 0.5 two have passed and
      // it shows 10, and from 0.775 on it shows 12.
      if (f >= 0.15F) {
        for (const float at : {0.25F, 0.425F, 0.6F, 0.775F})
          if (f >= at) ++out.move;
      }
      out.lit = f >= 0.15F;
      if (has_key) out.chip = keymap::Action::ToggleAutoplay;
      out.pressed = f >= 0.1F && f < 0.2F;
      break;
    }
    case 1:
      // Autoplay advances once to 13, then the step-back press at 0.5 returns to 12 and turns the
      // button off at the same moment.
      out.move = f >= 0.15F && f < 0.5F ? 13 : 12;
      out.lit = f < 0.5F;
      out.chip = keymap::Action::StepBack;
      out.pressed = f >= 0.45F && f < 0.55F;
      break;
    default: {
      // Plays the last three moves: with last = 40 it goes 37, 38, 39, 40, and the button stays
      // lit until 0.75. A game shorter than three moves starts at 0.
      out.move = last >= 3 ? last - 3 : 0;
      for (const float at : {0.1F, 0.3F, 0.5F})
        if (f >= at) ++out.move;
      out.lit = f < 0.75F;
      break;
    }
  }
  // Needed for short games, where the fixed numbers above or the three added moves would run past
  // the end.
  out.move = std::min(out.move, last);
  return out;
}

std::string autoplay_seconds(std::uint64_t interval_ms) {
  // Divided as a double, so 1500 gives 1.5 and not 1.
  return i18n::units::decimal(static_cast<double>(interval_ms) / 1000.0, 1);
}

}  // namespace tavro::ui::help_examples::navigate
