#include "ui/help_examples/navigate/walk.h"

#include <algorithm>
#include <cmath>

#include "i18n/units.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/runner.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::navigate {

namespace {

constexpr float CELL = 16;

game::NodeKey at_index(const Demo& demo, std::size_t i) { return demo::node_at_step(demo, i); }

std::vector<game::NodeKey> parents(const game::Game& g, game::NodeKey from, int count) {
  std::vector<game::NodeKey> out{from};
  for (int i = 0; i < count; ++i) {
    const auto p = g.parent(out.back());
    if (!p) break;
    out.push_back(*p);
  }
  return out;
}

std::vector<game::NodeKey> pair(game::NodeKey a, std::optional<game::NodeKey> b) {
  return {a, b.value_or(a)};
}

}  // namespace

void ensure_tree_layout(WalkFigureState& state, const Demo& demo) {
  if (state.tree) return;
  TreeCache cache;
  cache.layout = app::tree_layout::tree_view(demo.game, {});
  for (std::uint32_t i = 0; i < cache.layout.nodes.size(); ++i)
    cache.index[cache.layout.nodes[i].key] = i;
  state.tree = std::move(cache);
  ++state.layouts;
}

std::size_t presses_made(std::size_t count, float f) {
  if (count < 2) return 0;
  std::size_t m = 0;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const float p = 0.18F + 0.55F * static_cast<float>(i) / static_cast<float>(count - 1);
    if (p <= f) ++m;
  }
  return m;
}

StepNode step_node(std::size_t count, float f) {
  if (count == 0) return {};
  StepNode out;
  out.index = std::min(presses_made(count, f), count - 1);
  for (std::size_t i = 0; count >= 2 && i + 1 < count; ++i) {
    const float p = 0.18F + 0.55F * static_cast<float>(i) / static_cast<float>(count - 1);
    if (p - 0.05F <= f && f < p + 0.04F) out.pressed = true;
  }
  return out;
}

void command_chip(toolkit::Painter& painter, const kit::Measure& measure,
                  const FigureContext& context, keymap::Action command, bool pressed,
                  toolkit::Vec2 centre, toolkit::Color weak) {
  const std::string text = kit::key_text(context.keymap, command, context.mac);
  (void)kit::paint_label(painter, measure, text, pressed, centre);
  const std::string name = keymap::label(command).name;
  const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 11.5F, name);
  painter.text({centre.x - size.x / 2, centre.y + 18 - size.y / 2}, toolkit::FontRole::Body, 11.5F,
               name, weak);
}

std::optional<game::NodeKey> tree_strip(Region& region, const toolkit::Rect& r, const Demo& demo,
                                        const TreeCache& tree, game::NodeKey node, bool live,
                                        std::span<const game::NodeKey> matches,
                                        std::optional<game::NodeKey> current) {
  const float tw = static_cast<float>(tree.layout.columns) * CELL + 8;
  const float th = static_cast<float>(tree.layout.rows) * CELL + 8;
  const float w = std::max(0.0F, std::min(r.width(), tw)),
              h = std::max(0.0F, std::min(r.height(), th));
  if (!(w > 4 && h > 4)) return std::nullopt;
  const toolkit::Rect box{{(r.min.x + r.max.x - w) / 2, (r.min.y + r.max.y - h) / 2},
                          {(r.min.x + r.max.x + w) / 2, (r.min.y + r.max.y + h) / 2}};
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  toolkit::Painter& p = region.painter;
  const toolkit::Rect frame{{box.min.x - 2, box.min.y - 2}, {box.max.x + 2, box.max.y + 2}};
  p.rect_filled(frame, 4, colours.panel_fill);
  p.rect_stroke(frame, 4, 1, chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
  // The line through the node, lit.
  const game::Game& g = demo.game;
  std::unordered_map<game::NodeKey, bool> lit;
  if (g.is_attached(node)) {
    for (const game::NodeKey k : g.path_from_root(g.line_end_via(node, std::nullopt)))
      lit[k] = true;
  }
  // Scrolled so that the node is in view.
  float dx = 0, dy = 0;
  if (const auto it = tree.index.find(node); it != tree.index.end()) {
    const auto& n = tree.layout.nodes[it->second];
    const float nx = static_cast<float>(n.column) * CELL + 12,
                ny = static_cast<float>(n.row) * CELL + 12;
    dx = std::clamp(nx - w / 2, 0.0F, std::max(0.0F, tw - w));
    dy = std::clamp(ny - h / 2, 0.0F, std::max(0.0F, th - h));
  }
  auto centre = [&](const app::tree_layout::TreeLayoutNode& n) {
    return toolkit::Vec2{box.min.x + static_cast<float>(n.column) * CELL + 12 - dx,
                         box.min.y + static_cast<float>(n.row) * CELL + 12 - dy};
  };
  std::optional<game::NodeKey> chosen;
  const bool pressing =
      live && region.hovered(box) && toolkit::is_mouse_down(toolkit::MouseButton::Left);
  const toolkit::Vec2 pointer = toolkit::mouse_pos();
  float nearest = CELL * CELL / 4;
  p.push_clip(box);
  for (const app::tree_layout::TreeEdge& e : tree.layout.edges) {
    const auto a = tree.index.find(e.parent), b = tree.index.find(e.child);
    if (a == tree.index.end() || b == tree.index.end()) continue;
    const bool on = lit.contains(e.child);
    p.line(centre(tree.layout.nodes[a->second]), centre(tree.layout.nodes[b->second]),
           on ? 2.0F : 1.0F, on ? chrome.accent : colours.weak_text);
  }
  for (const app::tree_layout::TreeLayoutNode& n : tree.layout.nodes) {
    const toolkit::Vec2 c = centre(n);
    if (c.x < box.min.x - CELL || c.x > box.max.x + CELL) continue;
    const auto& move = g.node(n.key).move;
    const bool white = move && move->color == game::Color::White;
    const bool match = std::find(matches.begin(), matches.end(), n.key) != matches.end();
    const float dim = !matches.empty() && !match ? 0.4F : 1.0F;
    p.circle_filled(c, 5,
                    toolkit::scaled(!move   ? colours.weak_text
                                    : white ? toolkit::hex(0xf0f0f0)
                                            : toolkit::hex(0x141414),
                                    dim));
    p.circle_stroke(c, 5, 1, toolkit::scaled(toolkit::hex(0x3c3c3c), dim));
    if (match) {
      p.circle_stroke(c, 6.5F, 1.5F, current == n.key ? chrome.accent : toolkit::hex(0xe6be3c));
    }
    if (n.key == node) p.circle_stroke(c, 7.5F, 2, chrome.accent);
    const float dx2 = c.x - pointer.x, dy2 = c.y - pointer.y;
    if (pressing && dx2 * dx2 + dy2 * dy2 <= nearest) {
      nearest = dx2 * dx2 + dy2 * dy2;
      chosen = n.key;
    }
  }
  p.pop_clip();
  return chosen;
}

void walk_figure(Region& region, const FigureContext& context, const Demo& demo,
                 WalkFigureState& state, std::string_view name,
                 std::span<const std::string> captions, std::span<const WalkStep> steps) {
  ensure_tree_layout(state, demo);
  const TreeCache& tree = *state.tree;
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::Color weak = toolkit::theme_colors(region.ui).weak_text;
  (void)animated_figure(
      region, region.key(name), WALK_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        if (steps.empty()) return;
        const WalkStep& s = steps[std::min(step, steps.size() - 1)];
        if (s.nodes.empty()) return;
        const StepNode at = step_node(s.nodes.size(), f);
        const game::NodeKey node = s.nodes[at.index];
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
        (void)tree_strip(region, {{scene.min.x, scene.max.y - 58}, scene.max}, demo, tree, node);
      });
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
  const game::NodeKey start = remembered.value_or(demo::node_at_step(demo, demo.main_line.size()));
  std::vector<game::NodeKey> back = parents(g, start, 5);
  std::vector<game::NodeKey> forward{back.back()};
  for (int i = 0; i < 5; ++i) {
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
  const game::NodeKey v0 = v.empty() ? p14 : v[0];
  const game::NodeKey v1 = v.size() < 2 ? p14 : v[1];
  const game::NodeKey v2 = v.size() < 3 ? p14 : v[2];
  // The game's own node with the same move number.
  const game::NodeKey main = at_index(demo, g.node(v2).move_number);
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
      out.move = f >= 0.15F && f < 0.5F ? 13 : 12;
      out.lit = f < 0.5F;
      out.chip = keymap::Action::StepBack;
      out.pressed = f >= 0.45F && f < 0.55F;
      break;
    default: {
      out.move = last >= 3 ? last - 3 : 0;
      for (const float at : {0.1F, 0.3F, 0.5F})
        if (f >= at) ++out.move;
      out.lit = f < 0.75F;
      break;
    }
  }
  out.move = std::min(out.move, last);
  return out;
}

std::string autoplay_seconds(std::uint64_t interval_ms) {
  return i18n::units::decimal(static_cast<double>(interval_ms) / 1000.0, 1);
}

}  // namespace tavro::ui::help_examples::navigate
