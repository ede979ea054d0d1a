/*
 * Draws the animated tree story, the tool shelf and the properties figure, and works out the
 * findings that the Move Controls figure steps through. The story is split in two:
 * tree_story_frame turns a step and its phase into pointer, board and menu values without drawing,
 * and tree_story paints them over layouts that build_tree_story has cached. The shelf and
 * properties figures keep their state between frames and apply their widgets' answers to it. For
 * the controls, controls_findings must run first, since controls_apply moves the index with the
 * line and nodes it returns.
 */
#include "ui/help_examples/panels/record_more.h"

#include <algorithm>
#include <cmath>

#include "app/actions/commands.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "review/findings_list.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/clock.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/tree.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/properties/draw.h"
#include "ui/panels/tools/rules.h"
#include "ui/panels/tools/shelf.h"
#include "ui/panels/tree/tree.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::panels::record {

namespace {

// Holds the same rule as border_colour in record.cpp; change both together, or the outlines of the
// figures will no longer match.
toolkit::Color border_colour(const toolkit::Context& ui) {
  return toolkit::theme_chrome(ui).border.value_or(
      toolkit::scaled(toolkit::theme_colors(ui).weak_text, 0.6F));
}

StoryCells cells_of(const app::tree_layout::TreeLayout& layout) {
  StoryCells out;
  out.reserve(layout.nodes.size());
  for (const app::tree_layout::TreeLayoutNode& n : layout.nodes) out[n.key] = {n.column, n.row};
  return out;
}

// A key without a cell gives a default CellPoint instead of failing, so a caller cannot tell a
// missing node from one placed there.
CellPoint cell(const StoryCells& cells, game::NodeKey key) {
  const auto it = cells.find(key);
  if (it == cells.end()) return {};
  return {static_cast<float>(it->second.first), static_cast<float>(it->second.second)};
}

CellPoint lerp(CellPoint a, CellPoint b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The story's timings pass values below 0 and above 1, for instance (p - 0.15) / 0.7 at p = 0, and
// count on smoothstep to hold them at the ends. Without that the pointer would overshoot its
// targets.
float s(float u) { return smoothstep(u); }

// The far edges never pass the near ones: a width of 10 shrunk by 8 gives a width of 0, not -6.
toolkit::Rect shrunk(const toolkit::Rect& r, float by) {
  return {{r.min.x + by, r.min.y + by},
          {std::max(r.min.x + by, r.max.x - by), std::max(r.min.y + by, r.max.y - by)}};
}

}  // namespace

// ---- the tree story ------------------------------------------------------------------------

void build_tree_story(TreeStoryState& state, const Demo& demo) {
  // Both layouts are made here and kept, since the last step swaps one for the other. A node's
  // cell can differ between them, so each has its own map.
  state.whole = app::tree_layout::tree_view(demo.game, {});
  state.whole_cells = cells_of(state.whole);
  // Must come before front(), which is undefined on an empty vector. This check and the next rely
  // on TAVRO_FATAL not returning, as the lines after them use the values without another test.
  if (demo.variation.empty()) TAVRO_FATAL("a variation has a parent");
  const game::Node* first = demo.game.attached_node(demo.variation.front());
  if (first == nullptr || !first->parent) TAVRO_FATAL("a variation has a parent");
  state.branch = *first->parent;
  state.folded = {state.branch};
  state.collapsed = app::tree_layout::tree_view(demo.game, state.folded);
  state.collapsed_cells = cells_of(state.collapsed);
  state.language = i18n::current_language().to_string();
  state.built = true;
}

// Positions are in tree cells, column then row, and p is the phase within the step. Each step
// starts the pointer where the step before it ended. An empty variation falls back to the root, so
// the lookups still have a key.
TreeStoryFrame tree_story_frame(const TreeStoryState& state, const Demo& demo, std::size_t step,
                                float p) {
  TreeStoryFrame f;
  const game::NodeKey a = demo.variation.empty() ? demo.game.root() : demo.variation.front();
  const game::NodeKey z = demo.variation.empty() ? demo.game.root() : demo.variation.back();
  const CellPoint ca = cell(state.whole_cells, a), cz = cell(state.whole_cells, z);
  const CellPoint branch = cell(state.whole_cells, state.branch);
  switch (step) {
    case 0: {
      // The press starts at 0.1 and ends at 0.9, around the movement from 0.15 to 0.85, so the
      // whole move from column 3 to column 12 reads as a drag. The board follows the nearest
      // column: a pointer at 7.6 shows step 8.
      f.pointer = {3 + 9 * s((p - 0.15F) / 0.7F), 0};
      const auto at = p < 0.1F ? 3 : static_cast<std::size_t>(std::lround(f.pointer.x));
      f.board = demo::node_at_step(demo, at);
      f.down = p > 0.1F && p < 0.9F;
      break;
    }
    case 1:
      // Two movements in one expression: from column 12 to the variation's first node by 0.45,
      // then on to its last node between 0.65 and 0.85. The outer lerp has no effect until 0.65.
      // The board changes at 0.55 and 0.9, each inside a press, so the change looks like the
      // result of the click.
      f.pointer = lerp(lerp({12, 0}, ca, s(p / 0.45F)), cz, s((p - 0.65F) / 0.2F));
      f.board = p <= 0.55F ? demo::node_at_step(demo, 12) : p <= 0.9F ? a : z;
      f.down = (p >= 0.5F && p < 0.6F) || (p >= 0.88F && p < 0.95F);
      break;
    case 2:
      // The pointer reaches the branch at 0.3 and presses from 0.33 to 0.4, after which the menu
      // opens. It travels to the menu row from 0.5 to 0.75, the row lights up, and a second press
      // follows at 0.85. At p = 0.6, to_menu is s(0.4).
      f.pointer = lerp(cz, branch, s(p / 0.3F));
      f.board = z;
      f.down = p >= 0.33F && p < 0.4F;
      f.menu_open = p > 0.4F;
      if (f.menu_open) {
        f.to_menu = s((p - 0.5F) * 4);
        f.row_lit = p > 0.75F;
        f.down = f.down || (p >= 0.85F && p < 0.92F);
      }
      break;
    default: {
      // Taken from the collapsed layout, the one drawn in this step. The offset leaves the pointer
      // beside the branch node, so that it does not cover it.
      const CellPoint b = cell(state.collapsed_cells, state.branch);
      f.pointer = {b.x + 0.8F, b.y + 1.2F};
      f.board = state.branch;
      f.collapsed = true;
      break;
    }
  }
  return f;
}

std::vector<game::NodeKey> collapsible_children(const game::Game& game, game::NodeKey node) {
  const game::Node* n = game.attached_node(node);
  if (n == nullptr) return {};
  // Off the main line all children count. On it the first child is left out: children A, B, C give
  // B and C.
  if (!game.is_main_line(node)) return n->children;
  // Also keeps begin() + 1 below from running past the end of an empty list.
  if (n->children.size() < 2) return {};
  return {n->children.begin() + 1, n->children.end()};
}

std::vector<StoryMenuRow> story_menu_rows(const game::Game& game,
                                          const app::tree_layout::TreeLayout& layout,
                                          game::NodeKey branch) {
  using K = StoryMenuRow::Kind;
  // The node's rows are the Tree area's own; the options follow as that menu shows them.
  std::vector<StoryMenuRow> rows;
  // A row with an empty message stands for a separator. The loop keeps the order of the Tree
  // area's menu, so the first row here is the one the story's pointer goes to.
  for (const ui::panels::tree::NodeMenuRow& row :
       ui::panels::tree::node_menu_rows(game, layout, branch)) {
    if (row.message.empty())
      rows.push_back({K::Separator, {}, true, false});
    else
      rows.push_back({K::Item, row.message, row.enabled, false});
  }
  rows.insert(rows.end(), {{K::Separator, {}, true, false},
                           {K::Check, "board-tree-color-good", true, false},
                           {K::Check, "board-tree-color-mistakes", true, true},
                           {K::Submenu, "board-tree-orientation", true, false}});
  return rows;
}

namespace {

// Rows are stacked from 4 below the top, 19 for an item and 7 for a separator. menu_height adds up
// the same numbers and tree_story aims its pointer by them, so the three must change together.
void paint_story_menu(toolkit::Painter& p, const toolkit::Context& ui,
                      const std::vector<StoryMenuRow>& rows, const toolkit::Rect& menu, bool lit) {
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  // The popup's own frame: its fill and outline, as the program's menus are drawn.
  const float radius = std::min(6.0F, std::min(menu.width(), menu.height()) / 2);
  p.rect_filled(menu, radius, colours.window_fill);
  p.rect_stroke(menu, radius, 1, border_colour(ui));
  float y = menu.min.y + 4;
  bool first_item = true;
  for (const StoryMenuRow& row : rows) {
    if (row.kind == StoryMenuRow::Kind::Separator) {
      p.line({menu.min.x + 4, y + 3.5F}, {menu.min.x + 174, y + 3.5F}, 1, border_colour(ui));
      y += 7;
      continue;
    }
    const toolkit::Rect r{{menu.min.x + 4, y}, {menu.min.x + 174, y + 19}};
    // Only the first row that is not a separator can be lit, as it is the one the story clicks.
    if (first_item && lit) p.rect_filled(r, 3, kit::at_strength(chrome.accent, 60));
    first_item = false;
    const toolkit::Color text = row.enabled ? colours.text : toolkit::scaled(colours.text, 0.6F);
    const std::string label = i18n::tr(row.message);
    float x = r.min.x + 6;
    if (row.kind == StoryMenuRow::Kind::Check) {
      const toolkit::Rect box{{r.min.x + 6.5F, y + 4}, {r.min.x + 17.5F, y + 15}};
      p.rect_stroke(box, 2, 1, text);
      if (row.checked) {
        p.line({box.min.x + 2, box.min.y + 5.5F}, {box.min.x + 4.5F, box.max.y - 2.5F}, 1.5F, text);
        p.line({box.min.x + 4.5F, box.max.y - 2.5F}, {box.max.x - 2, box.min.y + 2}, 1.5F, text);
      }
      x = r.min.x + 24;
    }
    const toolkit::Vec2 t = ui.measure_text(toolkit::FontRole::Body, label, 13);
    p.text({x, y + (19 - t.y) / 2}, toolkit::FontRole::Body, 13, label, text);
    if (row.kind == StoryMenuRow::Kind::Submenu) {
      const toolkit::Vec2 g = ui.measure_text(toolkit::FontRole::Body, "\u25b8", 13);
      p.text({r.max.x - 6 - g.x, y + (19 - g.y) / 2}, toolkit::FontRole::Body, 13, "\u25b8", text);
    }
    y += 19;
  }
}

float menu_height(const std::vector<StoryMenuRow>& rows) {
  // Starts at 8 for the 4 above and the 4 below the rows. Two items and a separator come to 8 + 19
  // + 19 + 7 = 53.
  float h = 8;
  for (const StoryMenuRow& r : rows) h += r.kind == StoryMenuRow::Kind::Separator ? 7 : 19;
  return h;
}

}  // namespace

void tree_story(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<TreeStoryState>(states, region.key("tree-story"));
  // Must run before the menu rows are made, because they need state.whole and state.branch.
  if (!state.built || state.language != i18n::current_language().to_string())
    build_tree_story(state, demo);
  // One caption for each step, in the order of the cases in tree_story_frame.
  const std::vector<std::string> captions{
      i18n::tr("help-panels-tree-story-drag"), i18n::tr("help-panels-tree-story-variation"),
      i18n::tr("help-panels-tree-story-menu"), i18n::tr("help-panels-tree-story-collapsed")};
  const std::vector<StoryMenuRow> rows = story_menu_rows(demo.game, state.whole, state.branch);
  toolkit::Context& ui = region.ui;
  (void)animated_figure(
      region, region.key("story"), TREE_STORY_HEIGHT * region.zoom, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float phase) {
        const toolkit::Rect inner = shrunk(scene, 8);
        p.rect_filled(scene, 6, toolkit::theme_chrome(ui).shade);
        p.rect_stroke(scene, 6, 1, border_colour(ui));
        const TreeStoryFrame f = tree_story_frame(state, demo, step, phase);
        const toolkit::Rect strip{inner.min,
                                  {inner.max.x, std::min(inner.max.y, inner.min.y + STRIP_HEIGHT)}};
        p.rect_stroke(strip, 4, 1, border_colour(ui));
        if (strip.width() > 2 && strip.height() > 2 && region.visible(strip)) {
          // A named local because the input keeps a pointer to it, which must stay valid until
          // tree_area returns.
          const app::tree_layout::LitLine lit =
              app::tree_layout::highlight_path(demo.game, f.board, std::nullopt);
          ui::panels::tree::TreeInput in;
          in.game = &demo.game;
          in.current = f.board;
          in.layout = f.collapsed ? &state.collapsed : &state.whole;
          in.lit = &lit;
          in.analyses = &demo.analysis.analyses;
          in.thresholds = context.classes.thresholds;
          in.style = &context.theme;
          in.orientation = docking::TreeOrientation::horizontal;
          toolkit::push_id(static_cast<int>(toolkit::id(region.id, "story-tree")));
          (void)ui::panels::tree::tree_area(ui, in, strip);
          toolkit::pop_id();
        }
        const float top = strip.max.y + 8;
        const float side = std::max(0.0F, inner.max.y - top);
        // The board takes the height left under the strip and is as wide as it is high, unless the
        // figure is narrower than that.
        const toolkit::Rect board{{inner.min.x, top},
                                  {inner.min.x + std::min(side, inner.width()), inner.max.y}};
        if (board.width() > 1 && board.height() > 1) {
          board_area::Example ex = kit::default_view(demo, f.board);
          (void)board_area::paint_example_board(p, board, ex, kit::board_context(ui, context));
        }
        const toolkit::Vec2 origin{strip.min.x + app::tree_layout::MARGIN,
                                   strip.min.y + app::tree_layout::MARGIN};
        // The added 0.5 aims at the middle of a cell: column 12 lands 12.5 cells from the origin.
        // This holds for the horizontal tree set above, where columns run along x.
        auto to_px = [&](CellPoint c) {
          return toolkit::Vec2{origin.x + (c.x + 0.5F) * app::tree_layout::CELL,
                               origin.y + (c.y + 0.5F) * app::tree_layout::CELL};
        };
        toolkit::Vec2 tip = to_px(f.pointer);
        // The menu opens at the pointer, over the tree (a region of its own, which the page's
        // painter lies under), kept inside the figure.
        kit::paint_over_panels(region, scene, "story-over", [&](toolkit::Painter& q) {
          if (f.menu_open) {
            const float w = 178, h = menu_height(rows);
            float left = tip.x + 6, mtop = tip.y + 4;
            // The outer max comes last, so a menu too wide for the figure keeps its left edge
            // inside. With inner.max.x at 400 and the tip at 300, the wanted 306 is pulled back to
            // 400 - 4 - 178 = 218.
            left = std::max(inner.min.x, std::min(left, inner.max.x - 4 - w));
            mtop = std::max(inner.min.y, std::min(mtop, inner.max.y - 2 - h));
            const toolkit::Rect menu{{left, mtop}, {left + w, mtop + h}};
            paint_story_menu(q, ui, rows, menu, f.row_lit);
            const toolkit::Vec2 row{menu.min.x + 34, menu.min.y + 4 + 9.5F};
            // The tip moves only after the menu has been placed from it; the other way round, the
            // menu would slide along with the pointer. At to_menu 0 the tip is at the branch, at 1
            // in the middle of the first row: 4 of padding plus half of 19.
            tip = {tip.x + (row.x - tip.x) * f.to_menu, tip.y + (row.y - tip.y) * f.to_menu};
          }
          kit::paint_pointer(q, f.down, tip);
        });
      });
}

// ---- the tool shelf ------------------------------------------------------------------------

namespace {

// The figure's own copy of the shelf's settings. made marks that they have been taken over once;
// later frames change only this copy.
struct ShelfLiveState {
  bool made = false;
  std::string label;
  std::vector<game::Rgb> palette, recent;
  tavro::settings::LabelSequence sequence = tavro::settings::LabelSequence::Upper;
  app::board::Tool in_hand = app::board::Tool::Play;
  game::Rgb colour{0x30, 0x70, 0xe0};
};

std::vector<game::Rgb> colours_of(const std::vector<std::string>& texts) {
  std::vector<game::Rgb> out;
  for (const std::string& t : texts) {
    // Text that does not parse as a colour is skipped, so the result may be shorter than the
    // input, or empty.
    if (auto c = tavro::settings::parse_hex_color(t)) out.push_back({c->r, c->g, c->b});
  }
  return out;
}

}  // namespace

void shelf_live(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<ShelfLiveState>(states, region.key(SHELF_KEY));
  (void)demo;
  if (!state.made) {
    const tavro::settings::DisplaySection& display = context.settings.display;
    state.sequence = display.label_sequence;
    state.label = std::string(tavro::settings::first_label(state.sequence));
    state.palette = colours_of(display.drawing_colors);
    // Needed before front() below, which requires at least one colour.
    if (state.palette.empty()) state.palette = ui::panels::tools::default_palette();
    state.recent = colours_of(display.recent_drawing_colors);
    state.colour = state.palette.front();
    state.made = true;
  }
  const float z = region.zoom;
  {
    const kit::FigurePanel panel(region, SHELF_HEIGHT * z);
    const toolkit::Rect inner = panel.inner();
    const float column = std::min(inner.width(), 4 * 34.0F * z);
    const toolkit::Rect shelf{inner.min, {inner.min.x + column, inner.max.y}};
    if (shelf.width() > 1 && shelf.height() > 1 && region.visible(panel.outer())) {
      ui::panels::tools::ShelfInput in;
      in.in_hand = state.in_hand;
      in.sequence = state.sequence;
      in.bindings = context.keymap.bindings;
      in.palette = state.palette;
      in.recent = state.recent;
      in.color = state.colour;
      toolkit::set_cursor_screen_pos(shelf.min);
      toolkit::push_id(static_cast<int>(toolkit::id(region.id, "shelf")));
      toolkit::begin_child("shelf", {shelf.width(), shelf.height()}, false,
                           toolkit::WindowFlags::NoBackground);
      const ui::panels::tools::ShelfOutcome out = ui::panels::tools::shelf_body(
          region.ui, in, state.label,
          ui::panels::tools::column_count(toolkit::content_region_avail().x));
      toolkit::end_child();
      toolkit::pop_id();
      // Actions that name no tool are passed over; if several tools come in one frame, the last
      // one stays in hand.
      for (const keymap::Action a : out.actions) {
        if (auto t = app::board::tool_from_action(a)) state.in_hand = *t;
      }
      if (out.color) state.colour = *out.color;
      if (out.palette) state.palette = *out.palette;
      if (out.recent) state.recent = *out.recent;
      if (out.sequence) {
        // A new sequence starts again at its first label, since the old label may not belong to
        // it.
        state.sequence = *out.sequence;
        state.label = std::string(tavro::settings::first_label(state.sequence));
      }
    }
    const toolkit::Rect readout{{shelf.max.x + 14 * z, inner.min.y}, inner.max};
    if (readout.width() > 20) {
      const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
      // The tool's number is added to ToolPlay to find its action, so the tool actions must follow
      // ToolPlay in the same order as app::board::Tool. Reordering either enum alone would show
      // another tool's name here.
      const auto action = static_cast<keymap::Action>(static_cast<int>(keymap::Action::ToolPlay) +
                                                      static_cast<int>(state.in_hand));
      const keymap::Label label = keymap::label(action);
      const std::string heading = i18n::tr("help-panels-tools-in-hand");
      toolkit::TextLayout wrap;
      wrap.width = readout.width();
      wrap.wrap = true;
      float y = readout.min.y;
      region.painter.text({readout.min.x, y}, toolkit::FontRole::Small, 0, heading,
                          colours.weak_text);
      y += region.ui.text_pixels(toolkit::FontRole::Small) + 4 * z;
      region.painter.text({readout.min.x, y}, toolkit::FontRole::Body, 0, label.name, colours.text);
      y += region.ui.text_pixels(toolkit::FontRole::Body) + 6 * z;
      region.painter.text({readout.min.x, y}, toolkit::FontRole::Body, 0, label.description,
                          colours.weak_text, wrap);
    }
  }
  kit::caption_label(region, i18n::tr("help-panels-tools-live-caption"));
}

// ---- SGF Properties ------------------------------------------------------------------------

void props_follow(kit::FigureDoc& doc, app::panels::PropsPanelState& editor, game::NodeKey to) {
  // Edits still pending belong to the node they were typed on and are applied there before the
  // editor moves. If that node has left the game they are dropped.
  if (editor.node && doc.game.attached_node(*editor.node) != nullptr) {
    const game::NodeKey node = *editor.node;
    for (const app::panels::node_props::PropEdit& e :
         app::panels::node_props::pending_edits(editor, doc.game))
      (void)app::panels::node_props::apply_edit(doc.game, doc.history, node, e);
  }
  app::panels::node_props::clear(editor);
  // Set after clear, so that the new node stands whatever clear does to the field.
  editor.node = to;
}

void props_live(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<PropsLiveState>(states, region.key(PROPS_KEY));
  (void)demo;
  if (ensure_example(state.example)) state.editor.reset();
  kit::TreeFigureState& tree = *state.example.tree;
  if (!state.editor) {
    state.editor.emplace();
    state.editor->node = tree.doc.current;
  }
  const float z = region.zoom;
  const float h = toolkit::frame_height();
  const toolkit::Rect row = region.allocate(h);
  if (region.visible(row) && row.width() > 1) {
    toolkit::set_cursor_screen_pos(row.min);
    toolkit::push_id(static_cast<int>(toolkit::id(region.id, "props-row")));
    const game::NodeKey fifteen = demo::node_at_step(demo, 15);
    std::optional<game::NodeKey> fifteen_here;
    // The example's own move 15: the same path from the root as the sample game's.
    {
      // The line starts at the root, so move 15 is at index 15 and needs at least 16 entries. On a
      // shorter line the second button is not shown.
      const std::vector<game::NodeKey> line = tree.doc.game.main_line();
      if (line.size() > 15) fifteen_here = line[15];
    }
    (void)fifteen;
    if (toolkit::button(region.ui, i18n::tr("help-panels-properties-root")))
      tree.doc.current = tree.doc.game.root();
    if (fifteen_here) {
      toolkit::same_line();
      if (toolkit::button(region.ui, i18n::tr("help-panels-properties-move")))
        tree.doc.current = *fifteen_here;
    }
    toolkit::pop_id();
  }
  region.space(4 * z);
  {
    const kit::FigurePanel panel(region, PROPS_HEIGHT * z);
    const toolkit::Rect inner = panel.inner();
    const toolkit::Rect strip{inner.min,
                              {inner.max.x, std::min(inner.max.y, inner.min.y + STRIP_HEIGHT * z)}};
    region.painter.rect_stroke(strip, 4, 1, border_colour(region.ui));
    if (strip.width() > 2 && strip.height() > 2 && region.visible(strip))
      kit::tree_panel_figure(tree, region, strip, context);
    app::panels::PropsPanelState& editor = *state.editor;
    if (editor.node != tree.doc.current) {
      props_follow(tree.doc, editor, tree.doc.current);
      tree.relayout();
    }
    const toolkit::Rect body{{inner.min.x, strip.max.y + 6 * z}, inner.max};
    if (body.width() > 1 && body.height() > 1 && region.visible(body) && editor.node) {
      const game::NodeKey node = *editor.node;
      toolkit::push_id(static_cast<int>(toolkit::id(region.id, "props")));
      const auto edits = ui::panels::properties::properties_editor(
          region.ui, editor, tree.doc.game, node, toolkit::id(region.id, "props"), nullptr, body);
      toolkit::pop_id();
      bool changed = false;
      for (const auto& e : edits) {
        // Checked again for each edit, because an earlier one in the same batch may have taken the
        // node out of the game. The layout is redone once, after the last edit.
        if (tree.doc.game.attached_node(node) != nullptr) {
          auto done = app::panels::node_props::apply_edit(tree.doc.game, tree.doc.history, node, e);
          changed = changed || (done && *done == app::panels::node_props::Applied::changed);
        }
      }
      if (changed) tree.relayout();
    }
  }
  kit::caption_label(region, i18n::tr("help-panels-properties-live-caption"));
}

// ---- Move Controls' findings ---------------------------------------------------------------

ControlsFindings controls_findings(const Demo& demo, const FigureContext& context,
                                   ControlsLiveState& state) {
  const std::string language = i18n::current_language().to_string();
  const auto same = [](const tavro::review::FindingsFilter& a,
                       const tavro::review::FindingsFilter& b) {
    return a.kind == b.kind && a.player == b.player;
  };
  // The line data is built only when it is missing or when the filter or language differs from
  // those it was made for; other frames reuse it.
  if (!state.line || !same(state.line_filter, state.filter) || state.line_language != language) {
    chart::LineFilter filter;
    filter.kind = state.filter.kind.tag;
    filter.class_index = state.filter.kind.class_index;
    filter.player = state.filter.player;
    filter.class_thresholds = context.classes.thresholds.empty()
                                  ? tavro::review::MoveClasses::defaults().thresholds
                                  : context.classes.thresholds;
    filter.findings = {10, 3, 3.0, 5};
    filter.full_budget = 500;
    filter.ownership_threshold = context.settings.analysis.ownership_threshold;
    state.line = chart::LineData::build(demo.game, demo.analysis.analyses, demo.main_line, filter);
    state.line_filter = state.filter;
    state.line_language = language;
  }
  const chart::LineData& data = *state.line;
  ControlsFindings f;
  f.line = data.keys;
  const std::vector<std::size_t> found = finding_indices(data, 0, data.marks.size());
  for (const std::size_t i : found) {
    f.nodes.push_back(data.keys[i]);
    if (data.marks[i].low != 0) ++f.hollow;
  }
  f.total = static_cast<std::uint32_t>(found.size());
  // Held to the last key, or to 0 for an empty line, so a stale index cannot point past the data.
  const std::size_t at = static_cast<std::size_t>(
      std::min<std::uint64_t>(state.index, data.keys.empty() ? 0 : data.keys.size() - 1));
  const auto ordinal = [&](std::size_t index) -> std::optional<std::uint32_t> {
    const auto it = std::find(found.begin(), found.end(), index);
    if (it == found.end()) return std::nullopt;
    return static_cast<std::uint32_t>(it - found.begin() + 1);
  };
  // The finding on the next move comes first, then the one on the current move. With findings at 4
  // and 9, index 3 gives 1, index 9 gives 2 and index 6 gives none. Ordinals count from 1.
  f.at = ordinal(at + 1);
  if (!f.at) f.at = ordinal(at);
  // all_of is true for an empty range, so emptiness is tested apart; otherwise a line without
  // scores would count as known.
  f.known = !data.score.empty() && std::all_of(data.score.begin(), data.score.end(),
                                               [](const auto& v) { return v.has_value(); });
  return f;
}

void controls_apply(ControlsLiveState& state,
                    const ui::panels::move_controls::MoveControlsOutput& out,
                    const ControlsFindings& found, std::uint64_t last, double now) {
  using keymap::Action;
  auto step = [&](std::int64_t by) {
    // Signed arithmetic lets a step go below 0 before it is clamped: 3 - 10 = -7 becomes 0, where
    // an unsigned index would wrap and land on last.
    const std::int64_t to = static_cast<std::int64_t>(state.index) + by;
    state.index = static_cast<std::uint64_t>(
        std::clamp<std::int64_t>(to, 0, static_cast<std::int64_t>(last)));
  };
  for (const Action a : out.actions) {
    switch (a) {
      case Action::GoStart:
        state.index = 0;
        break;
      case Action::StepBack10:
        step(-10);
        break;
      case Action::StepBack:
        step(-1);
        break;
      case Action::StepForward:
        step(1);
        break;
      case Action::StepForward10:
        step(10);
        break;
      case Action::GoEnd:
        state.index = last;
        break;
      case Action::ToggleAutoplay:
        // Autoplay cannot be switched on at the last move. last_step is set to now so that the
        // first step waits a full interval.
        state.autoplay = !state.autoplay && state.index < last;
        state.last_step = now;
        break;
      case Action::NextMistake:
      case Action::PrevMistake:
        if (auto to =
                tavro::review::finding_target(found.line, static_cast<std::size_t>(state.index),
                                              found.nodes, a == Action::NextMistake))
          state.index = *to;
        break;
      default:
        break;
    }
  }
  // Handled after the actions, so a typed move number wins over a step in the same frame, and a
  // chosen finding wins over both.
  if (out.goto_move) state.index = std::min<std::uint64_t>(*out.goto_move, last);
  if (out.goto_finding) {
    if (auto to = tavro::review::before_finding(found.line, found.nodes, *out.goto_finding))
      state.index = *to;
  }
}

}  // namespace tavro::ui::help_examples::panels::record
