/*
 * Draws the examples of the editing chapter, numbered 0 to 9 and chosen by scene(). Eight are
 * animated: they keep a parsed game or a list of snapshots in ExampleStates, and on each frame a
 * callback turns (step, fraction) into a snapshot, a tool chip, a key label and a pointer over a
 * painted board. Where a Tree or Comment area belongs to the picture, the real widget is run on
 * the same snapshot. The other two, counting and game info, are live: a prepare function fills
 * their state once, and their mock function draws it, reads the reader's input and writes the
 * change back.
 */
#include "ui/help_examples/editing/scene.h"

#include <algorithm>
#include <cmath>

#include "app/files/document.h"
#include "app/tree_layout/geometry.h"
#include "base/utf8.h"
#include "help/figures_editing.h"
#include "i18n/localizer.h"
#include "ui/board/layers.h"
#include "ui/board/markup.h"
#include "ui/board_area/help_board.h"
#include "ui/board_panels/count_window.h"
#include "ui/fields/game_info_fields.h"
#include "ui/help_examples/editing/stories.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/games.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/panels/record.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/comment/draw.h"
#include "ui/panels/tree/tree.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::help_examples::editing {

namespace {

using widgets::Icon;

// Width of the tool badge. The layouts below start the board at 124, which is this width plus a
// gap of 8, and centre key labels at 58, half of it; both are written as plain numbers, so a new
// width means changing them as well.
constexpr float TOOL_COLUMN = 116;
// Side of one cell of the tree grid in pixels. It isn't handed to tree_area, so the menu and the
// ring of the tree-edits figure meet their nodes only as long as the Tree area draws its cells at
// this size.
constexpr float CELL = 16;

// Takes fractional board positions, so a pointer can glide between grid points; stones and marks
// use to_screen with whole points instead.
toolkit::Vec2 screen(const game::BoardGeometry& g, game::BoardPos p) {
  const auto s = g.to_screen_f(p.x, p.y);
  return {s.x, s.y};
}

// The grid point at a screen position, or none when the geometry finds no point there. Callers
// test the result before they read a stone from it.
std::optional<game::Point> point_under(const game::BoardGeometry& g, toolkit::Vec2 at) {
  return g.to_point({at.x, at.y});
}

// The edges of a scene after its padding of 8 on each side. A scene narrower than 16 gives r < l,
// so code that derives a size from these edges clamps it with std::max before using it.
struct Inner {
  float l, t, r, b;
};
Inner inner_of(const toolkit::Rect& scene) {
  return {scene.min.x + 8, scene.min.y + 8, scene.max.x - 8, scene.max.y - 8};
}

void background(toolkit::Painter& p, const toolkit::Context& ui, const toolkit::Rect& scene) {
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  p.rect_filled(scene, 6, chrome.shade);
  // A theme may have no border colour; weak text at 0.6 then stands in, so the scene keeps an
  // outline.
  p.rect_stroke(scene, 6, 1, chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
}

// The title strip of a mock area.
void area_header(toolkit::Painter& p, const toolkit::Context& ui, const kit::Measure& measure,
                 const toolkit::Rect& r, std::string_view title) {
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  // The strip is 18 high but stops at the bottom of a lower area. Callers start the body 22 below
  // the top, which leaves 4 between title and content.
  const toolkit::Rect strip{r.min, {r.max.x, std::min(r.max.y, r.min.y + 18)}};
  // Translated titles can be wider than the area, and the clip cuts them at its edge instead of
  // letting them run over the neighbouring one.
  p.push_clip(strip);
  p.rect_filled(strip, 3, chrome.fills[0]);
  const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 12, title);
  p.text({strip.min.x + 8, (strip.min.y + strip.max.y - size.y) / 2}, toolkit::FontRole::Body, 12,
         title, colours.text);
  p.pop_clip();
}

// The tool in hand: icon and name on a tinted badge, and the key pill under it when given.
void tool_chip(toolkit::Painter& p, const toolkit::Context& ui, const kit::Measure& measure,
               toolkit::Vec2 at, Icon icon, std::string_view name_id,
               const std::optional<std::string>& pill) {
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  const toolkit::Rect badge{at, {at.x + TOOL_COLUMN, at.y + 30}};
  const float mid = (badge.min.y + badge.max.y) / 2;
  p.rect_filled(badge, 5, toolkit::scaled(chrome.accent, 0.35F));
  p.rect_stroke(badge, 5, 1, chrome.accent);
  widgets::icons::paint(p, {{at.x + 7, mid - 9}, {at.x + 25, mid + 9}}, icon, colours.text);
  const std::string name = i18n::tr(name_id);
  const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 12.5F, name);
  // Clips the name at the badge's edge, because a long translation would otherwise run into the
  // board that starts 8 further right.
  p.push_clip(badge);
  p.text({at.x + 32, mid - size.y / 2}, toolkit::FontRole::Body, 12.5F, name, colours.text);
  p.pop_clip();
  if (!pill) return;
  const float cx = (badge.min.x + badge.max.x) / 2;
  // The pill is 60 by 22 and starts 9 below the badge: with the chip at y = 0 it covers 39 to 61.
  // The marks figure centres its key label at 100 so that both fit in the same column.
  const toolkit::Rect box{{cx - 30, badge.max.y + 9}, {cx + 30, badge.max.y + 31}};
  p.rect_filled(box, 3, colours.darkest);
  p.rect_stroke(box, 3, 1, toolkit::scaled(colours.weak_text, 0.6F));
  const toolkit::Vec2 t = measure(toolkit::FontRole::Body, 13, *pill);
  p.text({cx - t.x / 2, (box.min.y + box.max.y - t.y) / 2}, toolkit::FontRole::Body, 13, *pill,
         colours.text);
}

// A translucent stone where a click would put one; the setup tools add a small plus.
void ghost_stone(toolkit::Painter& p, const game::BoardGeometry& g, toolkit::Vec2 c, bool white,
                 bool plus) {
  const float r = g.cell * 0.46F;
  p.circle_filled(c, r, kit::at_strength(white ? toolkit::WHITE : toolkit::BLACK, 55));
  // The outline and the plus take the opposite colour of the stone, so that a ghost keeps a
  // visible edge whatever it lies on.
  p.circle_stroke(c, r, 1, kit::at_strength(white ? toolkit::BLACK : toolkit::WHITE, 35));
  if (!plus) return;
  const float h = g.cell * 0.16F;
  const toolkit::Color ink = kit::at_strength(white ? toolkit::BLACK : toolkit::WHITE, 80);
  p.line({c.x - h, c.y}, {c.x + h, c.y}, 1.5F, ink);
  p.line({c.x, c.y - h}, {c.x, c.y + h}, 1.5F, ink);
}

// The Erase tool's cross over a stone: white on black stones, black elsewhere.
void cross_mark(toolkit::Painter& p, const game::BoardGeometry& g, const game::Board& board,
                game::Point pt) {
  const auto c = g.to_screen(pt.x, pt.y);
  const float h = 0.24F * g.cell;
  // The stroke grows with the cell but stays at least 1.5 wide: a cell of 20 gives 1.2 and is
  // raised to 1.5, and from a cell of 25 on the fraction decides.
  const float w = std::max(0.06F * g.cell, 1.5F);
  const toolkit::Color ink = board.at(pt) == 1 ? toolkit::WHITE : toolkit::BLACK;
  p.line({c.x - h, c.y - h}, {c.x + h, c.y + h}, w, ink);
  p.line({c.x - h, c.y + h}, {c.x + h, c.y - h}, w, ink);
}

// What a figure adds to the plain position of a node. The drawings and the stones are borrowed, so
// the caller has to keep them alive until paint_board returns; the move figure points both at
// locals of its callback.
struct BoardLook {
  bool letters = false;
  std::span<const game::Drawing> drawings;
  const game::Board* stones = nullptr;
};
// Paints the node's position without coordinates and returns the geometry it was painted with.
// Ghosts, marks and the pointer are placed through that geometry, so the figures leave their
// callback when there is none instead of guessing where the grid lies.
std::optional<game::BoardGeometry> paint_board(toolkit::Painter& p, Region& region,
                                               const FigureContext& context,
                                               const toolkit::Rect& square, const game::Game& g,
                                               game::NodeKey node, const BoardLook& look) {
  board_area::Example ex;
  ex.game = &g;
  ex.node = node;
  ex.coordinates = false;
  ex.variation_letters = look.letters;
  ex.drawings = look.drawings;
  ex.stones = look.stones;
  return board_area::paint_example_board(p, square, ex, kit::board_context(region.ui, context));
}

toolkit::Rect square_at(float left, float top, float side) {
  return {{left, top}, {left + side, top + side}};
}

// Where the Tree area put its node grid.
struct TreeGrid {
  // Screen position of the top left of cell (0, 0) with the scroll already taken off. A node in
  // column 3 has its centre at origin.x + 3.5 * 16, so 56 to the right, and that may lie outside
  // the visible area.
  toolkit::Vec2 origin;
  [[nodiscard]] toolkit::Vec2 centre(const app::tree_layout::TreeLayoutNode& n) const {
    return {origin.x + (static_cast<float>(n.column) + 0.5F) * CELL,
            origin.y + (static_cast<float>(n.row) + 0.5F) * CELL};
  }
};

// How far the Tree area scrolls to keep a point of its content in the middle of what it shows
// (none while the content fits).
float centring_scroll(float at, float content, float shown) {
  // The test also makes the clamp below valid, since its upper bound is then above 0. With 400 of
  // content and 100 shown, a point at 200 scrolls by 150, one at 30 by 0 (not -20) and one at 390
  // by 300 (not 340).
  if (!(content > shown)) return 0;
  return std::clamp(at - shown / 2, 0.0F, content - shown);
}

// The Tree area over a snapshot: its title strip and, 22 below the top, the real Tree area of the
// snapshot's game at its current node (folds included), across, the current node kept in the
// middle; where it put its node grid. Inert: what the reader does in it is dropped.
TreeGrid tree_panel(Region& region, const FigureContext& context, const toolkit::Rect& r,
                    const kit::Snapshot& shot, std::string_view salt) {
  const kit::Measure measure = kit::measure_of(region.ui);
  // The title is painted with the region's own painter, so the part to draw is the overlap of the
  // area with the region's clip. Without an overlap the corners cross and width or height is not
  // positive, which the next test catches.
  const toolkit::Rect seen{
      {std::max(r.min.x, region.clip.min.x), std::max(r.min.y, region.clip.min.y)},
      {std::min(r.max.x, region.clip.max.x), std::min(r.max.y, region.clip.max.y)}};
  if (seen.width() > 0 && seen.height() > 0) {
    region.painter.push_clip(seen);
    area_header(region.painter, region.ui, measure, r, i18n::tr("areas-tree"));
    region.painter.pop_clip();
  }
  const toolkit::Rect body{{r.min.x, r.min.y + 22}, r.max};
  // Worked out before the early returns, so a caller gets a usable origin even when the area is
  // too small or out of view. In that case it is the unscrolled one.
  TreeGrid grid{{body.min.x + app::tree_layout::MARGIN, body.min.y + app::tree_layout::MARGIN}};
  if (!(body.width() > 8 && body.height() > 8) || !region.visible(body)) return grid;
  const app::tree_layout::TreeLayout& layout = shot.layout;
  const game::Game& g = shot.doc.game;
  // The grid with a margin on both sides, the same extent for which the scroll is computed: 20
  // columns take 320 plus two margins.
  const float wide = static_cast<float>(layout.columns) * CELL + 2 * app::tree_layout::MARGIN;
  const float tall = static_cast<float>(layout.rows) * CELL + 2 * app::tree_layout::MARGIN;
  if (const auto* current = layout.find(shot.doc.current)) {
    const float bar = toolkit::style().scrollbar_size();
    // A scroll bar takes its width from the other axis: content that is too tall costs width,
    // content that is too wide costs height. With a bar of 10, a body of 200 by 100 and content of
    // 300 by 150, 190 by 90 is left to centre in.
    const float shown_x = body.width() - (tall > body.height() ? bar : 0.0F);
    const float shown_y = body.height() - (wide > body.width() ? bar : 0.0F);
    // tree_area scrolls by itself because of centre_current below and doesn't report how far. The
    // same scroll is therefore computed here, and it has to agree with the widget's, or whatever
    // is placed through the returned grid drifts away from the drawn nodes.
    grid.origin.x -= centring_scroll(
        app::tree_layout::MARGIN + (static_cast<float>(current->column) + 0.5F) * CELL, wide,
        shown_x);
    grid.origin.y -= centring_scroll(
        app::tree_layout::MARGIN + (static_cast<float>(current->row) + 0.5F) * CELL, tall, shown_y);
  }
  // A current node that isn't attached to the game has no path to highlight, so the area stays
  // empty below its title.
  if (!g.is_attached(shot.doc.current)) return grid;
  const app::tree_layout::LitLine lit =
      app::tree_layout::highlight_path(g, shot.doc.current, std::nullopt);
  // The input borrows the game, the layout and the lit line by address. They live in the snapshot
  // and in this function, which is long enough because tree_area is called before it returns.
  ui::panels::tree::TreeInput in;
  in.game = &g;
  in.current = shot.doc.current;
  in.layout = &layout;
  in.lit = &lit;
  in.thresholds = context.classes.thresholds;
  in.style = &context.theme;
  // The setting's enum is carried over to the layout's enum by number, so both have to list the
  // styles in the same order. The minimum turns a higher number into Angled instead of a value
  // without a name.
  in.line_style = static_cast<app::tree_layout::LineStyle>(
      std::min<std::uint8_t>(static_cast<std::uint8_t>(context.settings.display.tree_line_style),
                             static_cast<std::uint8_t>(app::tree_layout::LineStyle::Angled)));
  in.orientation = docking::TreeOrientation::horizontal;
  in.centre_current = true;
  // Widget ids are built from the region and the salt, so the Tree areas of two figures on one
  // page don't share their scroll position or other kept state.
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, salt)));
  (void)ui::panels::tree::tree_area(region.ui, in, body);
  toolkit::pop_id();
  return grid;
}

// Looks the key up in the context's keymap, so the labels show the binding in force there and not
// a fixed key name.
std::string key_of(const FigureContext& context, keymap::Action action) {
  return kit::key_text(context.keymap, action, context.mac);
}

// Builds the snapshots when there are none (or they were made in another language).
EditingSnapshots& snapshots_for(ExampleStates& states, StateKey key, std::string_view sgf,
                                const std::vector<kit::EditStep>& script, bool translated = false) {
  auto [demo, state] = state_for<EditingSnapshots>(states, key);
  (void)demo;
  // Scripts without translated text compare the same value on every frame, so a language switch
  // leaves their snapshots alone. The comment figure passes `translated`, because its title and
  // notes are written into the games themselves.
  const std::string language = translated ? i18n::current_language().to_string() : std::string();
  if (state.shots.empty() || state.language != language) {
    // Plays the whole script once, from 0 to its size. Later frames only pick from the list, which
    // keeps parsing and editing games out of the frame loop; `builds` counts how often this ran.
    state.shots = kit::snapshots(sgf, script, 0, script.size());
    state.language = language;
    ++state.builds;
  }
  return state;
}

// An index past the end gives the last snapshot, so a story may ask for more states than its
// script made. The list must hold at least one: with none, size() - 1 wraps round to a huge index.
const kit::Snapshot& pick(const EditingSnapshots& s, std::size_t index) {
  return s.shots[std::min(index, s.shots.size() - 1)];
}

// ---- the figures with a Tree beside the board: playing and setup -----------------------------

struct SideLayout {
  // The board's square and the Tree's rectangle to its right, in screen coordinates. Both the
  // painting callback and the later tree_panel call compute it, so it has to depend on nothing but
  // the scene and `kept`.
  toolkit::Rect board, tree;
};
// `kept` is the width reserved right of the board: a gap of 12 and the Tree. With 500 by 254
// inside and 202 kept, the board gets 500 - 124 - 202 = 174 and the Tree 190. With 600 the height
// decides: the board is 254 and the Tree grows to 210. The floor of 40 keeps a board in very
// narrow scenes, at the Tree's cost.
SideLayout side_layout(const Inner& in, float kept) {
  const float s = std::max(40.0F, std::min(in.b - in.t, (in.r - in.l) - 124 - kept));
  const float left = in.l + 124;
  const float top = (in.t + in.b - s) / 2;
  return {square_at(left, top, s), {{left + s + 12, in.t}, {in.r, in.b}}};
}

// The callback paints the board side, and the Tree widget is run after animated_figure has
// returned, from the step and phase of the frame it reports. Both sides call play_snapshot with
// the same values and side_layout with the same 202, so the Tree shows the very moment the board
// does.
void play_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const StateKey key = region.key("play");
  const EditingSnapshots& shots = snapshots_for(states, key, PLAY_GAME, play_script());
  const std::vector<std::string> captions = tavro::help::examples::editing::play_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  const FigureFrame frame = animated_figure(
      region, key, 270, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        background(p, region.ui, scene);
        const Inner in = inner_of(scene);
        const SideLayout lay = side_layout(in, 202);
        const kit::Snapshot& shot = pick(shots, play_snapshot(step, f));
        const auto g = paint_board(p, region, context, lay.board, shot.doc.game, shot.doc.current,
                                   BoardLook{true, {}, nullptr});
        if (!g) return;
        tool_chip(p, region.ui, measure, {in.l, in.t}, Icon::Stones, "board-shelf-play",
                  std::nullopt);
        if (step == 0) {
          (void)kit::paint_label(p, measure, key_of(context, keymap::Action::StepBack),
                                 play_key_pressed(f), {in.l + 58, in.t + 70});
        }
        const PointerAt at = pointer_at(play_pointer(step), f);
        const toolkit::Vec2 tip = screen(*g, at.at);
        const auto board = shot.doc.game.board_at(shot.doc.current);
        // The ghost appears only on an empty point and goes while the button is down, when the
        // real stone is about to take its place. Its colour is that of the player to move at the
        // shown node, so it changes by itself after each move.
        if (const auto pt = point_under(*g, tip);
            pt && !at.pressed && board && board->at(*pt) == 0) {
          // Goes back from the point to its exact screen position, so the ghost snaps to the grid
          // while the pointer above it moves smoothly.
          const auto c = g->to_screen(pt->x, pt->y);
          ghost_stone(p, *g, {c.x, c.y},
                      shot.doc.game.to_play(shot.doc.current) == game::Color::White, false);
        }
        kit::paint_pointer(p, at.pressed, tip);
      },
      DrawOrder::BeforeBadge, Drawing::PainterUnderWidgets);
  (void)tree_panel(region, context, side_layout(inner_of(frame.scene), 202).tree,
                   pick(shots, play_snapshot(frame.step, frame.phase)), "tree");
}

// Built like the play figure, but with 182 kept for the Tree. The two calls of side_layout have to
// use the same number, or the Tree would overlap the board or leave a wider gap.
void setup_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const StateKey key = region.key("setup");
  const EditingSnapshots& shots = snapshots_for(states, key, SETUP_GAME, setup_script());
  const std::vector<std::string> captions = tavro::help::examples::editing::setup_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  const FigureFrame frame = animated_figure(
      region, key, 270, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        background(p, region.ui, scene);
        const Inner in = inner_of(scene);
        const SideLayout lay = side_layout(in, 182);
        const kit::Snapshot& shot = pick(shots, setup_snapshot(step, f));
        const auto g =
            paint_board(p, region, context, lay.board, shot.doc.game, shot.doc.current, {});
        if (!g) return;
        // From step 4 on the Erase tool is in hand. The flag drives the chip's icon and name as
        // well as the preview below, so they change together.
        const bool erase = step >= 4;
        tool_chip(p, region.ui, measure, {in.l, in.t}, erase ? Icon::Erase : Icon::BlackStone,
                  erase ? "board-shelf-erase" : "board-shelf-add-black", std::nullopt);
        // The Shift label stays up for the whole step and looks pressed between 0.1 and 0.9 of it.
        if (step == 2) {
          (void)kit::paint_label(p, measure, "Shift", f > 0.1F && f < 0.9F, {in.l + 58, in.t + 70});
        }
        const PointerAt at = pointer_at(setup_pointer(step), f);
        const toolkit::Vec2 tip = screen(*g, at.at);
        const auto board = shot.doc.game.board_at(shot.doc.current);
        if (const auto pt = point_under(*g, tip); pt && !at.pressed && board) {
          const auto c = g->to_screen(pt->x, pt->y);
          // Each tool previews only where it would act: the setup tool shows a ghost with a plus
          // on empty points, the Erase tool a cross on stones. Over other points the pointer is
          // drawn alone.
          if (!erase && board->at(*pt) == 0)
            ghost_stone(p, *g, {c.x, c.y}, setup_white_in_hand(step, f), true);
          if (erase && board->at(*pt) != 0) cross_mark(p, *g, *board, *pt);
        }
        kit::paint_pointer(p, at.pressed, tip);
      },
      DrawOrder::BeforeBadge, Drawing::PainterUnderWidgets);
  (void)tree_panel(region, context, side_layout(inner_of(frame.scene), 182).tree,
                   pick(shots, setup_snapshot(frame.step, frame.phase)), "tree");
}

// ---- marks and labels --------------------------------------------------------------------------

toolkit::Rect centred_square(const Inner& in) {
  // For figures without a Tree: the square is centred in the space right of the tool column. With
  // 600 by 244 inside, 476 is free beside the column, the side is 244 and the board starts (476 -
  // 244) / 2 = 116 after the column, at 240.
  const float s = std::max(40.0F, std::min(in.b - in.t, (in.r - in.l) - 124));
  const float left = in.l + 124 + ((in.r - (in.l + 124)) - s) / 2;
  return square_at(left, (in.t + in.b - s) / 2, s);
}

void marks_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const StateKey key = region.key("marks");
  const EditingSnapshots& shots = snapshots_for(states, key, MARKS_GAME, marks_script());
  const std::vector<std::string> captions = tavro::help::examples::editing::marks_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  // One entry a step: the first three steps each have their own tool, the last three share the
  // Label tool. The reading index is clamped, so a seventh caption would keep showing the last
  // entry until it gets one here.
  static constexpr std::array<std::pair<widgets::Icon, std::string_view>, 6> TOOLS{{
      {Icon::Triangle, "board-shelf-triangle"},
      {Icon::Cross, "board-shelf-cross"},
      {Icon::Square, "board-shelf-square"},
      {Icon::Label, "board-shelf-label"},
      {Icon::Label, "board-shelf-label"},
      {Icon::Label, "board-shelf-label"},
  }};
  animated_figure(
      region, key, 260, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        background(p, region.ui, scene);
        const Inner in = inner_of(scene);
        // Clamped here although pick() clamps too, because marks_label_box and marks_in_hand below
        // take the same index and have to describe the snapshot that is really shown.
        const std::size_t index = std::min(marks_snapshot(step, f), shots.shots.size() - 1);
        const kit::Snapshot& shot = pick(shots, index);
        const auto g = paint_board(p, region, context, centred_square(in), shot.doc.game,
                                   shot.doc.current, {});
        if (!g) return;
        const auto& [icon, name] = TOOLS[std::min<std::size_t>(step, TOOLS.size() - 1)];
        tool_chip(p, region.ui, measure, {in.l, in.t}, icon, name, marks_label_box(step, index));
        if (step == 5) {
          (void)kit::paint_label(p, measure, key_of(context, keymap::Action::ClearMarks),
                                 f > 0.25F && f < 0.45F, {in.l + 58, in.t + 100});
        }
        const PointerAt at = pointer_at(marks_pointer(step), f);
        const toolkit::Vec2 tip = screen(*g, at.at);
        const auto in_hand = marks_in_hand(step, index);
        const auto board = shot.doc.game.board_at(shot.doc.current);
        // The mark in hand is previewed at the grid point under the pointer, not during the press,
        // and not on a point that already carries markup in this snapshot. Without the last test
        // the preview would be painted over the mark the click has just set.
        if (const auto pt = point_under(*g, tip); pt && in_hand && !at.pressed && board) {
          const game::Markup markup = shot.doc.game.node(shot.doc.current).markup();
          const bool marked = std::any_of(markup.begin(), markup.end(),
                                          [&](const auto& e) { return e.point == *pt; });
          if (!marked) {
            board::paint_markup_mark(p, *g, context.theme, *board, pt->x, pt->y, 0.55F,
                                     game::MarkupEntry{*pt, *in_hand},
                                     kit::board_context(region.ui, context).measure);
          }
        }
        kit::paint_pointer(p, at.pressed, tip);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- drawings
// ------------------------------------------------------------------------------------

struct EditingGameState {
  // A game parsed from its record on the first frame and kept in ExampleStates afterwards. The
  // drawings and move figures never change it; what moves in them is computed for each frame and
  // laid over it.
  std::optional<game::Game> game;
};

void drawings_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const StateKey key = region.key("draw");
  auto [demo, state] = state_for<EditingGameState>(states, key);
  (void)demo;
  if (!state.game) state.game = kit::figure_game(DRAW_GAME);
  const game::Game& game = *state.game;
  const std::vector<game::NodeKey> line = game.main_line();
  // The figure stands at the end of the main line; a record without moves falls back to the root,
  // so there is a node to paint in either case.
  const game::NodeKey last = line.empty() ? game.root() : line.back();
  const std::vector<game::Rgb> palette = draw_palette(context.settings.display.drawing_colors);
  const std::string sample = i18n::tr("help-editing-fig-draw-sample");
  const std::vector<std::string> captions = tavro::help::examples::editing::drawings_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  static constexpr std::array<std::pair<widgets::Icon, std::string_view>, 6> TOOLS{{
      {Icon::Pen, "board-shelf-pen"},
      {Icon::Arrow, "board-shelf-arrow"},
      {Icon::Rectangle, "board-shelf-rectangle"},
      {Icon::Shade, "board-shelf-shade"},
      {Icon::Text, "board-shelf-text"},
      {Icon::Pen, "board-shelf-pen"},
  }};
  animated_figure(
      region, key, 270, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        background(p, region.ui, scene);
        const Inner in = inner_of(scene);
        // One call returns everything that depends on the time: finished drawings, the one being
        // drawn, typed length, swatch and pointer. The board below borrows frame.finished, so the
        // frame has to outlive paint_board.
        const DrawFrame frame = draw_frame(palette, sample, step, f);
        const auto g = paint_board(p, region, context, centred_square(in), game, last,
                                   BoardLook{false, frame.finished, nullptr});
        if (!g) return;
        const auto board_measure = kit::board_context(region.ui, context).measure;
        // The drawing still in progress is kept apart from the finished ones, because it is
        // painted with its own strength on top of the board. The span over the optional's value
        // makes it a list of one.
        if (frame.faded)
          board::paint_drawings(p, *g, std::span(&*frame.faded, 1), 0.6F, board_measure);
        const auto& [icon, name] = TOOLS[std::min<std::size_t>(step, TOOLS.size() - 1)];
        tool_chip(p, region.ui, measure, {in.l, in.t}, icon, name, std::nullopt);
        // Swatches of 26 by 14, three to a row. The fifth (i = 4) is in column 1 and row 1, with
        // its centre 20 + 36 = 56 from the left and 56 + 22 = 78 from the top. The chosen one gets
        // a white frame 2 outside its edge.
        for (std::size_t i = 0; i < palette.size(); ++i) {
          const toolkit::Vec2 c{in.l + 20 + 36 * static_cast<float>(i % 3),
                                in.t + 56 + 22 * static_cast<float>(i / 3)};
          const game::Rgb& rgb = palette[i];
          p.rect_filled({{c.x - 13, c.y - 7}, {c.x + 13, c.y + 7}}, 2,
                        toolkit::rgb(rgb.r, rgb.g, rgb.b));
          if (i == frame.swatch)
            p.rect_stroke({{c.x - 15, c.y - 9}, {c.x + 15, c.y + 9}}, 3, 1.5F, toolkit::WHITE);
        }
        if (step == 1 && f >= 0.2F && f < 0.82F)
          (void)kit::paint_label(p, measure, "Shift", true, {in.l + 58, in.t + 130});
        if (step == 4) {
          (void)kit::paint_label(p, measure, "Enter", f > 0.8F && f < 0.92F,
                                 {in.l + 58, in.t + 130});
          // Three blinks a step, with the caret shown for the first 0.6 of each. At f = 0.5 the
          // value is 1.5, its fraction 0.5, and the caret shows; at f = 0.25 the fraction is 0.75
          // and it is hidden. It ends at 0.8, where the Enter label starts to look pressed.
          const float blink = 3 * f;
          if (f < 0.8F && blink - std::floor(blink) < 0.6F) {
            const toolkit::Vec2 anchor = screen(*g, {2, 5});
            const std::string typed = first_characters(sample, frame.typed);
            // The caret stands at the right edge of what has been typed, measured for text at (2,
            // 5) as the board would draw it. Before the first character there is nothing to
            // measure, so it stands on the anchor point.
            const float x =
                typed.empty() ? anchor.x : board::text_rect(board_measure, *g, typed, 2, 5).max.x;
            p.line({x, anchor.y - 0.3F * g->cell}, {x, anchor.y + 0.3F * g->cell}, 1.5F,
                   toolkit::rgb(30, 30, 30));
          }
        }
        kit::paint_pointer(p, frame.pressed, screen(*g, frame.pointer));
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- the Move tool ---------------------------------------------------------------------------

void move_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const StateKey key = region.key("move");
  auto [demo, state] = state_for<EditingGameState>(states, key);
  (void)demo;
  if (!state.game) state.game = kit::figure_game(MOVE_GAME);
  const game::Game& game = *state.game;
  const auto start = game.board_at(game.root());
  const std::string sample = i18n::tr("help-editing-fig-move-sample");
  const std::vector<std::string> captions = tavro::help::examples::editing::move_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  animated_figure(
      region, key, 270, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        background(p, region.ui, scene);
        // Without a root position there are no stones to move, and the scene stays an empty
        // background.
        if (!start) return;
        const Inner in = inner_of(scene);
        const float w = (in.r - in.l) - TOOL_COLUMN - 8;
        const float side = std::max(40.0F, std::min(w, in.b - in.t));
        const toolkit::Rect square =
            square_at(in.l + 124 + (w - side) / 2, (in.t + in.b - side) / 2, side);
        // Each frame is derived afresh from the starting position, so nothing carries over from
        // one frame to the next and a jump to another step shows the right stones at once.
        const MoveFrame frame = move_frame(*start, step, f);
        // The text travels with the frame, so it is rebuilt here as a drawing and lent to the
        // board together with frame.board. The node stays the root throughout: the moved stones
        // replace its position in the picture, and the game itself isn't edited.
        const game::Drawing text{game::drawing::Text{{224, 48, 48}, frame.text, sample}};
        const auto g = paint_board(p, region, context, square, game, game.root(),
                                   BoardLook{false, std::span(&text, 1), &frame.board});
        if (!g) return;
        tool_chip(p, region.ui, measure, {in.l, in.t}, Icon::Move, "board-shelf-move",
                  std::nullopt);
        // The selection runs from point to point inclusive, so its outline goes half a cell beyond
        // the outer points. With a cell of 20, columns 3 to 5 lie 40 apart and the frame is 60
        // wide, three full cells.
        if (frame.region) {
          const auto a = g->to_screen(frame.region->x0, frame.region->y0);
          const auto b = g->to_screen(frame.region->x1, frame.region->y1);
          const float h = g->cell / 2;
          p.rect_stroke({{a.x - h, a.y - h}, {b.x + h, b.y + h}}, 0, 2, toolkit::rgb(90, 150, 230));
        }
        for (const auto& l : frame.faded) {
          const auto c = g->to_screen(l.x, l.y);
          ghost_stone(p, *g, {c.x, c.y}, l.white, false);
        }
        kit::paint_pointer(p, frame.pressed, screen(*g, frame.pointer));
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- tree edits ------------------------------------------------------------------------------

void tree_edits_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const StateKey key = region.key("tree-edits");
  const EditingSnapshots& shots = snapshots_for(states, key, TREE_EDITS_GAME, tree_edits_script());
  const std::vector<std::string> captions = tavro::help::examples::editing::tree_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  std::array<std::string, TREE_MENU_ROWS.size()> rows;
  // Translated on every frame instead of being kept, so the menu follows a language switch
  // although the snapshots don't have to be rebuilt for it.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i18n::tr(TREE_MENU_ROWS[i]);
  animated_figure(
      region, key, 250, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        background(p, region.ui, scene);
        const Inner in = inner_of(scene);
        const float s = std::max(0.0F, std::min(in.b - in.t, 0.4F * (in.r - in.l)));
        const toolkit::Rect tree_rect{{in.l + s + 12, in.t}, {in.r, in.b}};
        const kit::Snapshot& shot = pick(shots, tree_edits_snapshot(step, f));
        // This snapshot depends on the step alone, while `shot` changes within it. The clicked
        // node is looked up here, so its path leads to the same node for the whole step, even
        // after the edit has changed the tree.
        const kit::Snapshot& before = pick(shots, step + 1);
        const auto g = paint_board(p, region, context, square_at(in.l, in.t, s), shot.doc.game,
                                   shot.doc.current, {});
        // Unlike in the play figure, the Tree is run inside the callback: the menu and the ring
        // need the grid it returns and have to be painted after it.
        const TreeGrid grid = tree_panel(region, context, tree_rect, shot, "tree");
        if (!g) return;
        const TreeEditStep& edit = tree_edit_step(step);
        const auto* target = before.layout.find(kit::walk_path(before.doc.game, edit.clicked));
        // No node at the clicked path in this layout means there is nothing to open a menu on, so
        // menu, ring and pointer are left out.
        if (target == nullptr) return;
        const toolkit::Vec2 n = grid.centre(*target);
        // The menu keeps to the figure on the right as it does at the bottom, and is as wide as
        // its longest row in languages whose rows do not fit 150 px.
        float menu_width = 150;
        for (const std::string& row : rows)
          menu_width = std::max(menu_width, measure(toolkit::FontRole::Body, 12.5F, row).x + 24);
        // With the node at 500, a menu of 150 and the scene ending at 600, the left edge is
        // min(506, 446) = 446. The outer maximum wins in a scene narrower than the menu, which
        // then starts at the left edge and runs out on the right.
        const float left =
            std::max(scene.min.x + 4, std::min(n.x + 6, scene.max.x - 4 - menu_width));
        // Lifts the menu by as much as it would stick out at the bottom. With the node at 120 and
        // the scene ending at 250, it would reach 124 + 156 = 280, which is 34 past 246, so it
        // starts at 90. The height of 156 holds seven rows of 20 with 8 above and below; it also
        // stands in the menu's rectangle further down, and both have to change with the number of
        // rows.
        const float top = (n.y + 4) - std::max(0.0F, (n.y + 4 + 156) - (scene.max.y - 4));
        // The middle of the row to click: 8 of padding, 20 for each row before it and half a row,
        // so row 2 lies 58 below the top.
        const toolkit::Vec2 m{left + 60, top + 18 + 20 * static_cast<float>(edit.row)};
        const toolkit::Vec2 start{(tree_rect.min.x + tree_rect.max.x) / 2 - 40, in.b - 10};
        const auto towards = [](toolkit::Vec2 a, toolkit::Vec2 b, float e) {
          return toolkit::Vec2{a.x + e * (b.x - a.x), a.y + e * (b.y - a.y)};
        };
        toolkit::Vec2 tip = m;
        bool pressed = false;
        // The pointer reaches the node at 0.25, presses from 0.28 to 0.33, glides to the row until
        // 0.6 and presses again from 0.66 to 0.72. The menu opens at 0.3, inside the first press,
        // and closes at 0.72 as the second ends, so these limits and the ones in the painting
        // below have to be moved together.
        if (f < 0.25F) {
          tip = towards(start, n, smoothstep(4 * f));
        } else if (f < 0.33F) {
          tip = n;
          pressed = f >= 0.28F;
        } else if (f < 0.6F) {
          tip = towards(n, m, smoothstep((f - 0.33F) / 0.27F));
        } else {
          pressed = f >= 0.66F && f < 0.72F;
        }
        // The menu and the pointer lie over the Tree area.
        kit::paint_over_panels(region, scene, "over", [&](toolkit::Painter& q) {
          if (f >= 0.3F && f < 0.72F) {
            const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
            const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
            const toolkit::Rect menu{{left, top}, {left + menu_width, top + 156}};
            q.rect_filled(menu, 5, colours.window_fill);
            q.rect_stroke(menu, 5, 1, toolkit::scaled(colours.weak_text, 0.6F));
            for (std::size_t j = 0; j < rows.size(); ++j) {
              const float y0 = top + 8 + 20 * static_cast<float>(j);
              // The row lights up at 0.55, shortly before the glide ends at 0.6, since the eased
              // pointer is already close to it by then.
              const bool lit = j == edit.row && f > 0.55F;
              if (lit)
                q.rect_filled({{left + 4, y0}, {left + menu_width - 4, y0 + 20}}, 3,
                              chrome.fills[2]);
              const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 12.5F, rows[j]);
              q.text({left + 12, y0 + (20 - size.y) / 2}, toolkit::FontRole::Body, 12.5F, rows[j],
                     lit ? toolkit::WHITE : colours.text);
            }
          }
          if (f >= 0.72F) {
            // The ring marks the outcome, so its path is looked up in the shown snapshot and no
            // longer in `before`. If the node isn't in that layout, no ring is drawn.
            if (const auto* ringed = shot.layout.find(kit::walk_path(shot.doc.game, edit.ringed))) {
              // Full strength until 0.8, then an eased fade to 0.3 at the end of the step. At f =
              // 0.9 the inner value is 0.5, smoothstep gives 0.5 and the strength is 0.65.
              const float a = 1 - 0.7F * smoothstep(std::clamp((f - 0.8F) / 0.2F, 0.0F, 1.0F));
              const toolkit::Color c = toolkit::theme_chrome(region.ui).fills[2];
              const auto channel = [a](std::uint8_t v) {
                return static_cast<std::uint8_t>(
                    std::clamp(std::lround(static_cast<float>(v) * a), 0L, 255L));
              };
              q.circle_stroke(grid.centre(*ringed), 11, 3,
                              {channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
            }
          }
          kit::paint_pointer(q, pressed, tip);
        });
      });
}

// ---- comments --------------------------------------------------------------------------------

// The real Comment panel's boxes in the rectangle over a fresh editor loaded from the snapshot's
// node, showing what the story has typed so far in its typing steps (0 and 1) and what the node
// holds after them. Inert: whatever the reader types there is gone the next frame.
void comment_panel(Region& region, const toolkit::Rect& r, const kit::Snapshot& shot,
                   std::size_t step, const std::string& title, const std::string& note) {
  // An area without size or scrolled out of view is skipped before any editor is filled, which
  // also covers the crossed corners of a very small scene.
  if (!(r.width() > 1 && r.height() > 1) || !region.visible(r)) return;
  app::panels::CommentEditorState editor;
  panels::record::load_comment(editor, shot.doc.game, shot.doc.current);
  // In the typing steps the half-typed texts replace what was loaded from the node, because the
  // node holds either nothing or the whole text at that time and not the letters in between.
  if (step <= 1) {
    editor.name = title;
    editor.comment = note;
  }
  // Gives the boxes an id of their own in the region, apart from the Tree's and from the comment
  // boxes of other regions.
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, "panel")));
  (void)ui::panels::comment::comment_boxes(region.ui, editor, {}, r);
  toolkit::pop_id();
}

void comment_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const StateKey key = region.key("comment");
  const std::string title = i18n::tr("help-editing-fig-comment-sample-title");
  const std::string note = i18n::tr("help-editing-fig-comment-sample-note");
  const std::string later = i18n::tr("help-editing-fig-comment-later");
  const EditingSnapshots& shots =
      snapshots_for(states, key, COMMENT_GAME, comment_script(title, note, later), true);
  const std::vector<std::string> captions = tavro::help::examples::editing::comment_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  // Counts code points and not bytes, so the typing adds a letter at a time in every script and
  // doesn't pause on letters that take several bytes.
  const auto count = [](std::string_view s) { return tavro::base::text::count_code_points(s); };
  animated_figure(
      region, key, 280, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        background(p, region.ui, scene);
        const Inner in = inner_of(scene);
        const float s = std::max(0.0F, std::min(0.45F * (in.r - in.l), in.b - in.t));
        const float x0 = in.l + s + 12;
        // The Comment area gets 58 percent of the height and the Tree the rest, less a gap of 6:
        // of 264, about 153 and 105.
        const float split = in.t + 0.58F * (in.b - in.t);
        const kit::Snapshot& shot = pick(shots, comment_snapshot(step, f));
        const toolkit::Rect panel{{x0, in.t}, {in.r, split}};
        area_header(p, region.ui, measure, panel, i18n::tr("areas-comment"));
        std::string shown_title, shown_note;
        // The title is typed between 0.15 and 0.45 of step 0, the note between 0.15 and 0.65 of
        // step 1 under the finished title. From step 2 on the texts come from the node, so they
        // follow the snapshot as the story walks through the game.
        if (step == 0) {
          shown_title = first_characters(title, typed_characters(count(title), f, 0.15F, 0.45F));
        } else if (step == 1) {
          shown_title = title;
          shown_note = first_characters(note, typed_characters(count(note), f, 0.15F, 0.65F));
        } else {
          const game::Node& node = shot.doc.game.node(shot.doc.current);
          shown_title = node.name().value_or("");
          shown_note = node.comment().value_or("");
        }
        comment_panel(region, {{x0, in.t + 22}, {in.r, split}}, shot, step, shown_title,
                      shown_note);
        (void)tree_panel(region, context, {{x0, split + 6}, {in.r, in.b}}, shot, "tree");
        const auto g = paint_board(p, region, context, square_at(in.l, in.t, s), shot.doc.game,
                                   shot.doc.current, {});
        if (!g) return;
        // The key chips and the pointer lie over the Comment and Tree areas.
        kit::paint_over_panels(region, scene, "over", [&](toolkit::Painter& q) {
          const toolkit::Vec2 chip{(x0 + in.r) / 2, in.b - 22};
          if (step == 0) (void)kit::paint_label(q, measure, "Enter", f > 0.75F && f < 0.85F, chip);
          if (step == 2) {
            (void)kit::paint_label(q, measure, key_of(context, keymap::Action::NextComment),
                                   f > 0.3F && f < 0.45F, chip);
          }
          const toolkit::Vec2 rest{in.r - 30, in.b - 50};
          toolkit::Vec2 tip = rest;
          bool pressed = false;
          // In the typing steps the pointer goes from its resting corner to the box, arriving at
          // 0.1 and pressing from 0.12 to 0.16, just as the typing begins at 0.15. The box is 13
          // below the top of the panel's body for the title and 60 for the note. In later steps it
          // stays in the corner.
          if (step <= 1) {
            const toolkit::Vec2 box{x0 + 90, in.t + 22 + (step == 0 ? 13.0F : 60.0F)};
            const float e = smoothstep(std::clamp(f / 0.1F, 0.0F, 1.0F));
            tip = {rest.x + e * (box.x - rest.x), rest.y + e * (box.y - rest.y)};
            pressed = f >= 0.12F && f < 0.16F;
          }
          kit::paint_pointer(q, pressed, tip);
        });
      });
}

// ---- undo ------------------------------------------------------------------------------------

void undo_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const StateKey key = region.key("undo");
  const EditingSnapshots& shots = snapshots_for(states, key, UNDO_GAME, undo_script());
  const std::vector<std::string> captions = tavro::help::examples::editing::undo_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  const std::string undo = key_of(context, keymap::Action::Undo);
  const std::string redo = key_of(context, keymap::Action::Redo);
  // Shared by the callback and the Tree below, so the Tree starts 12 right of the board that was
  // really painted. The 306 is 124 for the tools, that gap and 170 for the Tree: 500 inside gives
  // a board of 194 at most and leaves the Tree its 170.
  const auto square_of = [](const Inner& in) {
    const float s = std::max(40.0F, std::min(in.b - in.t, (in.r - in.l) - 306));
    return square_at(in.l + 124, (in.t + in.b - s) / 2, s);
  };
  const FigureFrame frame = animated_figure(
      region, key, 260, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        background(p, region.ui, scene);
        const Inner in = inner_of(scene);
        const toolkit::Rect square = square_of(in);
        const kit::Snapshot& shot = pick(shots, undo_snapshot(step, f));
        const auto g = paint_board(p, region, context, square, shot.doc.game, shot.doc.current, {});
        if (!g) return;
        const float cx = in.l + 58;
        const auto window = [f](float a, float b) { return f > a && f < b; };
        // Step 0 changes from the Play tool to the Triangle tool at its middle, so one step covers
        // two edits made with different tools.
        if (step == 0) {
          const bool triangle = f >= 0.5F;
          tool_chip(p, region.ui, measure, {in.l, in.t}, triangle ? Icon::Triangle : Icon::Stones,
                    triangle ? "board-shelf-triangle" : "board-shelf-play", std::nullopt);
        } else if (step == 1 || step == 2) {
          (void)kit::paint_label(p, measure, step == 1 ? undo : redo,
                                 window(0.25F, 0.4F) || window(0.65F, 0.8F), {cx, in.t + 30});
        } else {
          (void)kit::paint_label(p, measure, undo, window(0.2F, 0.35F), {cx, in.t + 30});
          // The last step runs in order: Undo is pressed until 0.35, then the Circle tool comes
          // into hand, and Redo is pressed from 0.8 to 0.95. The chip sits 44 down, between the
          // two labels at 30 and 130.
          if (f > 0.35F)
            tool_chip(p, region.ui, measure, {in.l, in.t + 44}, Icon::Circle, "board-shelf-circle",
                      std::nullopt);
          (void)kit::paint_label(p, measure, redo, window(0.8F, 0.95F), {cx, in.t + 130});
        }
        const PointerAt at = pointer_at(undo_pointer(step), f);
        kit::paint_pointer(p, at.pressed, screen(*g, at.at));
      },
      DrawOrder::BeforeBadge, Drawing::PainterUnderWidgets);
  // Uses the scene of the frame just drawn, so board and Tree are laid out from the same rectangle
  // and show the same snapshot.
  const Inner in = inner_of(frame.scene);
  (void)tree_panel(region, context, {{square_of(in).max.x + 12, in.t}, {in.r, in.b}},
                   pick(shots, undo_snapshot(frame.step, frame.phase)), "tree");
}

// ---- the live figures --------------------------------------------------------------------------

void count_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  // The state outlives the frame, so the reader's marks stay while the page is open. The returned
  // outcome isn't needed here, because the mock has already written the change into the state.
  auto [demo, state] = state_for<EditingCountState>(states, region.key("count"));
  (void)demo;
  prepare_count(state);
  (void)count_figure_mock(region, state, context, 300);
  kit::caption_label(region, i18n::tr("help-editing-fig-count-hint"));
}

void info_figure(Region& region, ExampleStates& states) {
  auto [demo, state] = state_for<EditingInfoState>(states, region.key("info"));
  (void)demo;
  prepare_info(state);
  (void)info_figure_mock(region, state, 440);
  kit::caption_label(region, i18n::tr("help-editing-fig-info-hint"));
}

// The inverse of choice_of for the three choices. count_figure_mock turns the mode into a choice,
// lets the window change it and compares the way back with the old mode; if the pair disagreed,
// that comparison would report a change on every frame with nobody clicking.
std::uint8_t mode_of(app::board::CountChoice choice) {
  switch (choice) {
    case app::board::CountChoice::Territory:
      return app::files::CountingFigure::MODE_TERRITORY;
    case app::board::CountChoice::Area:
      return app::files::CountingFigure::MODE_AREA;
    case app::board::CountChoice::ByRules:
      break;
  }
  return app::files::CountingFigure::MODE_BY_RULES;
}

app::board::CountChoice choice_of(std::uint8_t mode) {
  if (mode == app::files::CountingFigure::MODE_TERRITORY) return app::board::CountChoice::Territory;
  if (mode == app::files::CountingFigure::MODE_AREA) return app::board::CountChoice::Area;
  // Any other number reads as ByRules, so a mode without a choice of its own still selects one in
  // the window.
  return app::board::CountChoice::ByRules;
}

}  // namespace

void prepare_count(EditingCountState& state) {
  // Fills the state once. Later calls return here and keep the reader's marks, mode and result;
  // without this test each frame would put the first guess back.
  if (state.figure.game) return;
  state.figure.game = std::make_shared<const game::Game>(kit::figure_game(COUNT_GAME));
  state.figure.node = state.figure.game->root();
  state.figure.dead = count_guess();
  // The cached score belongs to a set of dead stones, so it is dropped whenever `dead` is replaced
  // as a whole, here and in the two actions below.
  state.figure.cached.reset();
}

// Applies the actions in the order given: ClearDead followed by SetResult records the score
// without dead stones, the other order the score before clearing. Returns whether at least one of
// the three known actions was among them; others are passed over.
bool apply_count_actions(EditingCountState& state, std::span<const keymap::Action> actions) {
  app::files::CountingFigure& fig = state.figure;
  bool acted = false;
  for (const keymap::Action a : actions) {
    if (a == keymap::Action::ClearDead) {
      fig.dead.clear();
      fig.cached.reset();
    } else if (a == keymap::Action::AutoMarkDead) {
      fig.dead = count_guess();
      fig.cached.reset();
    } else if (a == keymap::Action::SetResult) {
      // Without a score the earlier result text stays as it is, yet the action still counts as
      // handled.
      if (const goscorer::Score* now = fig.score()) fig.result_text = now->result_text();
    } else {
      continue;
    }
    acted = true;
  }
  return acted;
}

void prepare_info(EditingInfoState& state) {
  const std::string language = i18n::current_language().to_string();
  // Keeps the reader's edits for as long as the language stays the same. The event name in the
  // record is translated, so a switch builds a new game and drops those edits.
  if (state.game && state.language == language) return;
  state.game = kit::figure_game(info_game_sgf(i18n::tr("help-editing-fig-info-event")));
  // Cleared before loading, so nothing typed for the previous game is left in a field of the new
  // one.
  state.form = {};
  app::forms::game_info::load(state.form, state.game->info());
  state.language = language;
}

LiveOutcome apply_info_edit(EditingInfoState& state, game::SetGameInfo edit) {
  if (!state.game) return LiveOutcome::Nothing;
  // A refused edit returns before the form is loaded again, so the fields keep what the reader
  // typed. After an accepted one the form is read back from the game and shows the values as they
  // were stored.
  if (!state.game->apply(std::move(edit))) return LiveOutcome::Refused;
  app::forms::game_info::load(state.form, state.game->info());
  return LiveOutcome::Applied;
}

LiveOutcome count_figure_mock(Region& region, EditingCountState& state,
                              const FigureContext& context, float height) {
  app::files::CountingFigure& fig = state.figure;
  kit::FigurePanel panel(region, height);
  if (!fig.game) return LiveOutcome::Nothing;
  const toolkit::Rect in = panel.inner();
  // The board takes at most half the width, which leaves the other half for the count window; the
  // floor of 0 covers a panel without room.
  const float side = std::max(0.0F, std::min(in.width() / 2, in.height()));
  const toolkit::Rect board{in.min, {in.min.x + side, in.min.y + side}};
  const goscorer::Score* score = fig.score();
  if (score == nullptr) return LiveOutcome::Nothing;
  board::TerritoryPoints territory;
  // The territory is copied from the score before the click is handled, so the board shows the
  // count as it was at the start of the frame and a new mark shows on the next one.
  for (const auto& pt : score->black_points) territory.black.push_back({pt.x, pt.y});
  for (const auto& pt : score->white_points) territory.white.push_back({pt.x, pt.y});
  board_area::Example ex;
  ex.game = fig.game.get();
  ex.node = fig.node;
  ex.coordinates = false;
  ex.marked_dead = fig.dead;
  ex.territory = &territory;
  const auto g = board_area::paint_example_board(region.painter, board, ex,
                                                 kit::board_context(region.ui, context));
  if (!g) return LiveOutcome::Nothing;
  LiveOutcome outcome = LiveOutcome::Nothing;
  const bool over = region.hovered(board);
  if (over) toolkit::set_mouse_cursor(toolkit::MouseCursor::Hand);
  if (over && toolkit::is_mouse_clicked(toolkit::MouseButton::Left)) {
    if (const auto pt = point_under(*g, toolkit::mouse_pos())) {
      // A plain click passes true and a click with Shift false. The recorded result is cleared
      // with it, because it was taken from the marking before this click.
      fig.toggle_dead(pt->x, pt->y, !toolkit::io().key_shift());
      fig.result_text.reset();
      outcome = LiveOutcome::Marked;
    }
  }
  // Asked for again because the click may have changed the dead stones. The count window below
  // then shows the new score in this same frame, and the old pointer is no longer used.
  score = fig.score();
  const toolkit::Rect window{{board.max.x + 18, in.min.y + 6}, {in.max.x - 6, in.max.y - 6}};
  if (!(window.width() > 20 && window.height() > 20) || score == nullptr) return outcome;
  board_panels::CountView view;
  view.rules = app::files::rules_label(fig.game->rules());
  view.record_result = fig.result_text;
  view.score = score;
  view.game_territory = fig.game->rules().territory_scoring();
  app::board::CountChoice choice = choice_of(fig.mode);
  toolkit::set_cursor_screen_pos(window.min);
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, "count-window")));
  std::vector<keymap::Action> actions;
  if (toolkit::begin_child("count", {window.width(), window.height()}, true)) {
    actions = board_panels::count_window(region.ui, view, choice, context.keymap.bindings);
  }
  // Ends the child outside the condition, so begin and end stay paired even when begin_child
  // returns false and the contents are skipped.
  toolkit::end_child();
  toolkit::pop_id();
  // The mode is set before the actions run, so a SetResult in the same frame records the score
  // under the newly chosen way of counting.
  if (mode_of(choice) != fig.mode) {
    fig.set_mode(mode_of(choice));
    outcome = LiveOutcome::Button;
  }
  if (apply_count_actions(state, actions)) outcome = LiveOutcome::Button;
  // Comes after the actions, so a result set in this frame is confirmed at once, at the bottom
  // beside the board.
  if (fig.result_text) {
    const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
    const std::string line = i18n::tr("files-result-set", {{"result", *fig.result_text}});
    const toolkit::Vec2 size = kit::measure_of(region.ui)(toolkit::FontRole::Body, 12, line);
    region.painter.text({board.max.x + 16, in.max.y - 6 - size.y}, toolkit::FontRole::Body, 12,
                        line, colours.text);
  }
  return outcome;
}

LiveOutcome info_figure_mock(Region& region, EditingInfoState& state, float height) {
  kit::FigurePanel panel(region, height);
  if (!state.game) return LiveOutcome::Nothing;
  const toolkit::Rect in = panel.inner();
  const toolkit::Rect fields{{in.min.x + 4, in.min.y + 4}, {in.max.x - 4, in.max.y - 4}};
  if (!(fields.width() > 20 && fields.height() > 20)) return LiveOutcome::Nothing;
  // The fields only report an edit while they are drawn from state.game. It is applied after
  // end_child and pop_id, so the form and the info they read don't change under them halfway
  // through.
  std::optional<game::SetGameInfo> edit;
  toolkit::set_cursor_screen_pos(fields.min);
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, "fields")));
  if (toolkit::begin_child("fields", {fields.width(), fields.height()}, false)) {
    edit = fields::game_info_fields(region.ui, state.form, state.game->info());
  }
  toolkit::end_child();
  toolkit::pop_id();
  if (!edit) return LiveOutcome::Nothing;
  return apply_info_edit(state, std::move(*edit));
}

float figure_height(std::uint8_t number) {
  // Indexed by figure number, in the order of the switch in scene(). The animated entries repeat
  // the heights given to animated_figure and have to change with them. The two zeros are the live
  // figures 5 and 8, which open panels of 300 and 440 themselves; numbers past 9 also give 0.
  static constexpr std::array<float, 10> HEIGHTS{270, 270, 260, 270, 270, 0, 250, 280, 0, 260};
  return number < HEIGHTS.size() ? HEIGHTS[number] : 0;
}

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  switch (number) {
    case 0:
      play_figure(region, context, states);
      return;
    case 1:
      setup_figure(region, context, states);
      return;
    case 2:
      marks_figure(region, context, states);
      return;
    case 3:
      drawings_figure(region, context, states);
      return;
    case 4:
      move_figure(region, context, states);
      return;
    case 5:
      count_figure(region, context, states);
      return;
    case 6:
      tree_edits_figure(region, context, states);
      return;
    case 7:
      comment_figure(region, context, states);
      return;
    case 8:
      info_figure(region, states);
      return;
    case 9:
      undo_figure(region, context, states);
      return;
    default:
      // Numbers past 9 get a placeholder, so a figure listed in the chapter before it has a scene
      // still draws something.
      placeholder_figure(8, number, region);
      return;
  }
}

}  // namespace tavro::ui::help_examples::editing
