/*
 * Draws one board the reader can operate and four animated stories: the wheel, the line preview,
 * the variation letters and the board menu. For a story, animated_figure calls a paint callback
 * with a step and the progress f within it; a frame function turns the two into plain values such
 * as the move, the pointer's travel and the press, and the callback paints from those. The board
 * is painted first because its geometry is what places the pointer, ring and menu. The callbacks
 * capture locals by reference, so they must run before the figure function returns. The timings in
 * a frame function and the pointer paths in its callback have to be changed together.
 */
#include "ui/help_examples/board/stories.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "help/figures.h"
#include "help/figures_start.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "keymap/action.h"
#include "settings/settings.h"
#include "ui/board/paint.h"
#include "ui/board_area/analysis_view.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/board/figures.h"
#include "ui/help_examples/clock.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/games.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::board_figures {

namespace {

std::string text_of(std::string_view id) { return tavro::help::examples::caption(id); }

// Takes a board point to painter coordinates. The geometry has to be the one the board was just
// painted with, or pointer and ring miss their points.
toolkit::Vec2 screen(const game::BoardGeometry& g, std::uint8_t x, std::uint8_t y) {
  const game::ScreenPos p = g.to_screen(x, y);
  return {p.x, p.y};
}

// Moves from a at t = 0 to b at t = 1 and does not clamp t: from x 10 to x 30, 0.25 gives 15.
toolkit::Vec2 mix(toolkit::Vec2 a, toolkit::Vec2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The callers here return early on an empty main line before they ask for a node.
game::NodeKey main_node(const Demo& demo, std::size_t moves) {
  return demo::node_at_step(demo, moves);
}

// The glyph's centre in a scene: 34 left of its right edge, 64 below its top.
toolkit::Vec2 glyph_centre(const toolkit::Rect& scene) {
  return {scene.max.x - 34, scene.min.y + 64};
}

toolkit::Color accent_of(const toolkit::Context& ui) { return toolkit::theme_chrome(ui).accent; }

}  // namespace

// Gives the rectangle of the whole board, scaled so that board point (px, py) falls on the centre;
// the extra half cell is the margin outside the first line. With centre (100, 100), cell 10 and
// point (3.5, 5.5), a 9 by 9 board spans (60, 40) to (150, 130). The result may reach beyond the
// scene, which is what makes the zoom.
toolkit::Rect zoom_rect(toolkit::Vec2 centre, float cell, float px, float py, std::uint8_t columns,
                        std::uint8_t rows) {
  const toolkit::Vec2 min{centre.x - (px + 0.5F) * cell, centre.y - (py + 0.5F) * cell};
  return {min,
          {min.x + static_cast<float>(columns) * cell, min.y + static_cast<float>(rows) * cell}};
}

// ---- the reading board -----------------------------------------------------------------------

void paint_coordinates(toolkit::Painter& painter, const game::BoardGeometry& g,
                       toolkit::Color colour, std::uint8_t script,
                       const board::paint::TextMeasure& measure) {
  // An out-of-range script falls back to style 0 before the cast, so just the three styles of the
  // radio buttons get through.
  const auto style = static_cast<i18n::coordinates::CoordinateStyle>(script > 2 ? 0 : script);
  // Labels scale with the cell but stay at least 8 high: a cell of 40 gives 12.8, a cell of 20
  // would give 6.4 and gets 8.
  const float size = std::max(0.32F * g.cell, 8.0F);
  const float q = size / 4;
  // Text is placed by its top left corner, so half its size is taken off. Without a measuring
  // function the width is estimated at 0.55 of the size per byte: two bytes at size 10 count as 11
  // wide.
  const auto centred = [&](toolkit::Vec2 at, const std::string& text) {
    const toolkit::Vec2 s =
        measure ? measure(text, size, 400)
                : toolkit::Vec2{0.55F * size * static_cast<float>(text.size()), size};
    painter.text({at.x - s.x / 2, at.y - s.y / 2}, toolkit::FontRole::Body, size, text, colour);
  };
  // Halfway between the board's edge and its first line, then a quarter of the label size
  // outwards. With the edge at 0, the line at 40 and size 12.8 the label centres at 16.8. The
  // other three sides mirror this.
  const float top = (g.min_y + g.origin.y) / 2 - q;
  const float last_y = g.origin.y + static_cast<float>(g.rows - 1) * g.cell;
  const float bottom = (last_y + g.max_y) / 2 + q;
  for (std::uint8_t i = 0; i < g.columns; ++i) {
    const std::string t = i18n::coordinates::column_letter(style, i);
    const float x = g.origin.x + static_cast<float>(i) * g.cell;
    centred({x, top}, t);
    centred({x, bottom}, t);
  }
  const float left = (g.min_x + g.origin.x) / 2 - q;
  const float last_x = g.origin.x + static_cast<float>(g.columns - 1) * g.cell;
  const float right = (last_x + g.max_x) / 2 + q;
  for (std::uint8_t i = 0; i < g.rows; ++i) {
    // The row count is passed along because a label counted from the bottom depends on it, while a
    // column letter needs its index alone.
    const std::string t = i18n::coordinates::row_label(style, g.rows, i);
    const float y = g.origin.y + static_cast<float>(i) * g.cell;
    centred({left, y}, t);
    centred({right, y}, t);
  }
}

// Lays the controls in a left column and the board to their right. The controls write into the
// stored state before the board is painted, so a tick or a slider move shows in the same pass.
void reading_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<ReadingState>(states, region.key("reading"));
  // The defaults are written once; after that the reader's choices persist in the state. The
  // script starts from the one the program's labels use now, and changing it here touches just
  // this figure.
  if (!state.initialised) {
    state.move = 20;
    state.script = static_cast<std::uint8_t>(i18n::coordinates::label_script());
    state.coordinates = true;
    state.numbers = true;
    state.initialised = true;
  }
  const toolkit::Rect in = still_frame(region, READING_HEIGHT);
  // Must come before size() - 1, which would wrap around on an empty line. The frame is already
  // drawn by then, so the figure keeps its place.
  if (demo.main_line.empty()) return;
  const auto last = static_cast<std::uint32_t>(demo.main_line.size() - 1);
  const float column = 250 * region.zoom;
  // Just the controls depend on visibility. The begin, push and indent calls in this block need
  // their matching ends in reverse order, so an early return must not be added between them.
  if (in.width() > 1 && region.visible(in)) {
    toolkit::set_cursor_screen_pos(in.min);
    toolkit::push_id(static_cast<int>(region.key("reading")));
    toolkit::begin_group();
    // At zoom 1 a wide region gives items 190 wide; a region narrower than 60 would give a
    // negative width and gets 1.
    toolkit::push_item_width(std::max(1.0F, std::min(column, in.width()) - 60 * region.zoom));
    (void)toolkit::checkbox(region.ui, keymap::label(keymap::Action::ToggleCoordinates).name,
                            state.coordinates);
    static constexpr std::array<std::string_view, 3> STYLES{"settings-display-coordinates-gtp",
                                                            "settings-display-coordinates-from-top",
                                                            "settings-display-coordinates-kanji"};
    // With coordinates switched off the styles stay listed but cannot be chosen, and the stored
    // script is kept for when they come back.
    toolkit::begin_disabled(!state.coordinates);
    toolkit::push_id("styles");
    toolkit::indent();
    for (std::uint8_t s = 0; s < STYLES.size(); ++s) {
      const std::string text = i18n::tr(STYLES[s]);
      // The index serves as the id, so two styles whose translated texts are equal still remain
      // separate buttons.
      toolkit::push_id(s);
      if (toolkit::radio_button(text.c_str(), state.script == s)) state.script = s;
      toolkit::record_last_item(region.ui, toolkit::Role::CheckBox, text, true, state.coordinates);
      toolkit::pop_id();
    }
    toolkit::unindent();
    toolkit::pop_id();
    toolkit::end_disabled();
    (void)toolkit::checkbox(region.ui, keymap::label(keymap::Action::ToggleMoveNumbers).name,
                            state.numbers);
    toolkit::dummy({1, 8 * region.zoom});
    const std::string name = i18n::tr("help-board-fig-move");
    // The stored move may lie past the end, as the initial 20 does on a shorter line. It is
    // limited for display here and again when the node is picked; the state changes just when the
    // slider is moved.
    int at = static_cast<int>(std::min(state.move, last));
    if (toolkit::slider_int(name.c_str(), &at, 0, static_cast<int>(last)))
      state.move = static_cast<std::uint32_t>(std::max(at, 0));
    toolkit::record_last_item(region.ui, toolkit::Role::Group, name, true, true,
                              std::to_string(at));
    toolkit::pop_item_width();
    toolkit::end_group();
    toolkit::pop_id();
  }
  // The board gets what is left beside the column and a gap of 8. In a narrow region this turns
  // negative, and the next test, written as a negation, rejects that as well as NaN.
  const toolkit::Rect area{{in.min.x + column + 8 * region.zoom, in.min.y}, in.max};
  if (!(area.width() > 1 && area.height() > 1)) return;
  const game::NodeKey node = demo.main_line[std::min(state.move, last)];
  const game::Game& g = demo.game;
  const auto geometry = game::BoardGeometry::create(area.min.x, area.min.y, area.max.x, area.max.y,
                                                    g.width(), g.height(), state.coordinates);
  if (!geometry) return;
  // Held in a local because the paint input keeps a bare pointer to it, which must stay valid
  // until paint_board is done.
  const auto position = g.board_at(node);
  board::BoardPaintInput input;
  if (state.numbers) input.numbering = board::NUMBER_ALL;
  input.geometry = *geometry;
  input.game = &g;
  input.node = node;
  input.position = position.get();
  input.style = &context.theme;
  // The board's own labels stay off since paint_coordinates draws them in the script chosen here;
  // otherwise both sets would overlap. The margin for them is already in the geometry, which was
  // created with the reader's tick.
  input.coordinates = false;
  input.measure = kit::board_context(region.ui, context).measure;
  // The clip keeps stones and labels inside the frame and has to be popped after both are painted.
  region.painter.push_clip(in);
  board::paint_board(region.painter, input);
  if (state.coordinates)
    paint_coordinates(region.painter, *geometry, context.theme.coordinate, state.script,
                      input.measure);
  region.painter.pop_clip();
}

// ---- the wheel -------------------------------------------------------------------------------

WheelFrame wheel_frame(std::size_t step, float f) {
  WheelFrame out;
  // Counts the wheel clicks passed so far: f = 0.5 is beyond 0.15 and 0.4, so two notches, and
  // step 0 shows move 12.
  const auto notches = [f] {
    return static_cast<std::size_t>(f >= 0.15F) + static_cast<std::size_t>(f >= 0.4F) +
           static_cast<std::size_t>(f >= 0.65F);
  };
  switch (step) {
    case 0:
      out.move = 10 + notches();
      out.glyph = f > 0.1F && f < 0.7F ? 1 : 0;
      out.wheel = f;
      break;
    case 1:
      // Starts from 13, where step 0 ended, and returns to 10, where the last step begins, so the
      // board does not jump between steps.
      out.move = 13 - notches();
      out.glyph = f > 0.1F && f < 0.7F ? 1 : 0;
      // The negative value turns the wheel's ticks the other way.
      out.wheel = -f;
      break;
    default:
      // The jump from move 10 to 3 falls inside the press (0.42 to 0.52), which lies inside the
      // time Shift is held (0.3 to 0.6). The pointer has arrived by 0.35, before the press.
      out.move = f < 0.5F ? 10 : 3;
      out.travel = smoothstep(0.05F, 0.35F, f);
      out.pressed = f > 0.42F && f < 0.52F;
      out.shift = true;
      out.shift_pressed = f > 0.3F && f < 0.6F;
      break;
  }
  return out;
}

void wheel_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const std::vector<std::string> shown = tavro::help::examples::board_figures::wheel_captions();
  const kit::Measure measure = kit::measure_of(region.ui);
  const toolkit::Color accent = accent_of(region.ui);
  (void)animated_figure(
      region, region.key("wheel-steps"), WHEEL_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        if (demo.main_line.empty()) return;
        const WheelFrame w = wheel_frame(step, f);
        // Leaves 60 free on both sides, the right one for the glyph. In a scene narrower than 120
        // the max stops the right edge from passing the left one: the board gets zero width
        // instead of a negative one.
        const toolkit::Rect board{{scene.min.x + 60, scene.min.y},
                                  {std::max(scene.min.x + 60, scene.max.x - 60), scene.max.y}};
        board_area::Example ex = kit::plain_view(demo, main_node(demo, w.move));
        ex.coordinates = true;
        const auto g =
            board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        if (g) {
          const toolkit::Vec2 tip = mix(screen(*g, 7, 7), screen(*g, 6, 3), w.travel);
          kit::paint_pointer(p, w.pressed, tip);
          // The Shift key and the mouse are drawn at the same spot, so a frame shows one or the
          // other.
          if (w.shift) {
            (void)kit::paint_label(p, measure, "Shift", w.shift_pressed, glyph_centre(scene));
          } else {
            paint_mouse_glyph(p, accent, w.glyph, glyph_centre(scene), w.wheel);
          }
        }
        // The number is read from the node on show, not from the frame's move, so it agrees with
        // the game's own count. It is drawn even if the board could not be.
        const std::string readout = tavro::help::examples::caption(
            "help-board-fig-move-number",
            {{"move",
              static_cast<std::int64_t>(demo.game.node(main_node(demo, w.move)).move_number)}});
        // The pill's position depends on the text's size, so that is measured first: a text of 50
        // by 14 puts it 66 right of and 24 below the scene's corner.
        const toolkit::Vec2 size = measure(toolkit::FontRole::Body, 12, readout);
        (void)kit::pill_label(p, measure, readout, {0, 0, 0, 170},
                              {scene.min.x + 4 + size.x + 12, scene.min.y + 4 + size.y + 6});
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- the line preview ------------------------------------------------------------------------

LineFrame line_frame(std::size_t step, float f) {
  LineFrame out;
  switch (step) {
    case 0:
      // The line appears a moment after the pointer arrives at 0.6, so it reads as the result of
      // hovering.
      out.line = f > 0.65F;
      out.travel = smoothstep(0.1F, 0.6F, f);
      out.glyph = 0;
      break;
    case 1:
      // The line vanishes at 0.4, in the middle of the press from 0.3 to 0.45. At f = 0.35 the
      // line is shown with the button down; at 0.42 the button is still down and the line is gone.
      out.line = f < 0.4F;
      out.travel = 1.0F;
      out.pressed = f > 0.3F && f < 0.45F;
      // Mode 2 is the middle click. The glyph stays idle outside the press instead of
      // disappearing.
      out.glyph = out.pressed ? 2 : 0;
      break;
    default:
      out.at_variation_end = true;
      break;
  }
  return out;
}

// Takes the best candidate's continuation after move 14 of the demo game. An empty result means no
// main line, no analysis for that node or no candidate, and line_figure then paints the board
// without a line or pointer.
std::vector<tavro::review::Vertex> preview_line(const Demo& demo) {
  if (demo.main_line.empty()) return {};
  const auto it = demo.analysis.analyses.find(main_node(demo, 14));
  if (it == demo.analysis.analyses.end()) return {};
  const tavro::review::Candidate* best = tavro::review::best_candidate(it->second);
  return best == nullptr ? std::vector<tavro::review::Vertex>{} : best->pv;
}

void line_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const std::vector<std::string> shown = tavro::help::examples::board_figures::line_captions();
  const std::vector<tavro::review::Vertex> line = preview_line(demo);
  const toolkit::Color accent = accent_of(region.ui);
  (void)animated_figure(
      region, region.key("line-preview"), LINE_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        if (demo.main_line.empty()) return;
        const LineFrame l = line_frame(step, f);
        // About 6 columns by 8 rows fit the scene: 360 by 400 gives min(60, 50), a cell of 50. The
        // test after it stops on zero, negative and NaN sizes.
        const float c = std::min(scene.width() / 6, scene.height() / 8);
        if (!(c > 0)) return;
        const toolkit::Vec2 centre{(scene.min.x + scene.max.x) / 2,
                                   (scene.min.y + scene.max.y) / 2};
        const toolkit::Rect board =
            zoom_rect(centre, c, 3.5F, 5.5F, demo.game.width(), demo.game.height());
        // The last step shows the end of the demo's variation; without one it stays at move 14,
        // the position that the line belongs to.
        const game::NodeKey node = l.at_variation_end && !demo.variation.empty()
                                       ? demo.variation.back()
                                       : main_node(demo, 14);
        board_area::Example ex = kit::plain_view(demo, node);
        ex.candidates = true;
        ex.variation_letters = true;
        ex.next_move = true;
        // The line belongs to the position after move 14; the frame leaves it off in the step that
        // goes to the variation's end.
        if (l.line && !line.empty()) ex.line = line;
        const auto g =
            board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        // The empty test must come before front(), and a pass has no board point for the pointer
        // to go to. The board itself is already painted.
        if (!g || line.empty() || line.front().is_pass()) return;
        // The pointer starts slightly off the intersection (6, 7) and ends exactly on the line's
        // first move. A frame without a travel value draws no pointer.
        if (l.travel) {
          const toolkit::Vec2 rest = screen(*g, 6, 7);
          const toolkit::Vec2 to = screen(*g, line.front().x, line.front().y);
          kit::paint_pointer(p, l.pressed, mix({rest.x + 10, rest.y + 12}, to, *l.travel));
        }
        if (l.glyph) paint_mouse_glyph(p, accent, *l.glyph, glyph_centre(scene), 0);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- the variation letters -------------------------------------------------------------------

LettersFrame letters_frame(std::size_t step, float f) {
  LettersFrame out;
  switch (step) {
    case 0:
      break;
    case 1:
      // The position changes just as the press ends at 0.62; the pointer has been on its target
      // since 0.5. The next step keeps the followed position.
      out.followed = f > 0.62F;
      out.travel = smoothstep(0.1F, 0.5F, f);
      out.pressed = f > 0.52F && f < 0.62F;
      break;
    case 2:
      out.followed = true;
      break;
    // The sample step adds a pulsing ring, its radius in cells. The breath runs between 0 and 1
    // and makes one and a half turns while f goes from 0 to 1, so the radius swings between 0.576
    // and 0.624 cells: about 23 to 25 at a cell of 40.
    default: {
      out.sample = true;
      const float breath = 0.5F + 0.5F * std::sin(2 * std::numbers::pi_v<float> * 1.5F * f);
      out.ring = 0.48F * (1.2F + 0.1F * breath);
      break;
    }
  }
  return out;
}

// Index 4 of the main line, or its last node if the line is shorter: three nodes give index 2. The
// line must hold at least one node.
game::NodeKey letters_branch(const game::Game& game) {
  const std::vector<game::NodeKey> line = game.main_line();
  return line[std::min<std::size_t>(4, line.size() - 1)];
}

// Follows the third child of the branch. With fewer than three children it returns the branch
// itself, so the story goes on without a change of position.
game::NodeKey letters_followed(const game::Game& game) {
  const game::NodeKey branch = letters_branch(game);
  const auto& children = game.node(branch).children;
  return children.size() >= 3 ? children[2] : branch;
}

void letters_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<LettersState>(states, region.key("letters"));
  // The small game is built on first use and then kept in the state, so its nodes remain the same
  // from one frame to the next.
  if (!state.game) state.game = kit::figure_game(LETTERS_GAME);
  const game::Game& own = *state.game;
  // The example takes a pointer to analyses even though this game has none; being static, the
  // empty set outlives each use.
  static const tavro::review::Analyses none;
  const std::vector<std::string> shown = tavro::help::examples::board_figures::letters_captions();
  const toolkit::Color accent = accent_of(region.ui);
  (void)animated_figure(
      region, region.key("letters-story"), LETTERS_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        const LettersFrame l = letters_frame(step, f);
        const toolkit::Vec2 centre{(scene.min.x + scene.max.x) / 2,
                                   (scene.min.y + scene.max.y) / 2};
        board_area::Example ex;
        toolkit::Rect board;
        if (l.sample) {
          if (demo.main_line.empty()) return;
          // The sample view fits 7 by 6 cells around (3, 5.5) of the demo board, while the small
          // game below fits 7 by 7 around (4, 4). A scene of 420 by 300 gives cells of 50 here.
          const float c = std::min(scene.width() / 7, scene.height() / 6);
          if (!(c > 0)) return;
          board = zoom_rect(centre, c, 3, 5.5F, demo.game.width(), demo.game.height());
          ex = kit::plain_view(demo, main_node(demo, 14));
        } else {
          const float c = std::min(scene.width() / 7, scene.height() / 7);
          if (!(c > 0)) return;
          board = zoom_rect(centre, c, 4, 4, own.width(), own.height());
          ex.game = &own;
          ex.analyses = &none;
          ex.node = l.followed ? letters_followed(own) : letters_branch(own);
        }
        // These flags come after the branches because plain_view replaces the whole example; set
        // earlier they would be lost in the sample step.
        ex.coordinates = false;
        ex.candidates = true;
        ex.variation_letters = true;
        ex.next_move = true;
        const auto g =
            board_area::paint_example_board(p, board, ex, kit::board_context(region.ui, context));
        if (!g) return;
        if (l.travel) {
          const toolkit::Vec2 from = screen(*g, 6, 7);
          kit::paint_pointer(p, l.pressed, mix({from.x + 8, from.y}, screen(*g, 4, 2), *l.travel));
        }
        // The frame sets a ring in the sample step alone, so the geometry here is the demo board's
        // and fits the demo variation's first move. A pass has no point and gets no ring.
        if (l.ring && !demo.variation.empty()) {
          if (const auto& m = demo.game.node(demo.variation.front()).move; m && m->point) {
            p.circle_stroke(screen(*g, m->point->x, m->point->y), g->cell * *l.ring, 2, accent);
          }
        }
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- the board menu --------------------------------------------------------------------------

std::vector<MenuRow> menu_rows(bool stone, const std::string& first_choice,
                               const std::string& stone_vertex, bool ownership) {
  using Kind = MenuRow::Kind;
  // The slider rows show the values of freshly made settings, not the reader's own. Row order
  // matters to the story: menu_frame and menu_figure refer to rows 0, 1 and 9 by index. In the
  // menu without a stone, row 9 is the second check row, the one clicked to turn ownership on.
  const ::tavro::settings::DisplaySection defaults;
  std::vector<MenuRow> rows;
  if (stone) {
    // A false flag makes paint_menu write an item in the weak text colour; for a check row the
    // same flag decides the tick.
    rows.push_back({Kind::Item, text_of("board-menu-add-variation"), {}, false, 0});
    rows.push_back({Kind::Item,
                    tavro::help::examples::caption("board-menu-go-to-move",
                                                   {{"move", "5"}, {"vertex", stone_vertex}}),
                    {},
                    true,
                    0});
  } else {
    rows.push_back({Kind::Item,
                    tavro::help::examples::caption("board-menu-add-variation-of",
                                                   {{"is_pass", "no"}, {"vertex", first_choice}}),
                    {},
                    true,
                    0});
  }
  rows.push_back({Kind::Separator, {}, {}, true, 0});
  rows.push_back({Kind::Submenu, text_of("board-menu-candidate-text"), {}, true, 0});
  rows.push_back({Kind::Slider, text_of("board-menu-candidate-count"),
                  text_of("board-menu-candidate-count-all"), true, 1});
  // Without a finite threshold the row reads as "all" with the knob fully right, like the count
  // above. A threshold of 5 puts the knob at 5 / 10.1, close to the middle.
  if (defaults.candidate_threshold && std::isfinite(*defaults.candidate_threshold)) {
    rows.push_back({Kind::Slider, text_of("board-menu-candidate-threshold"),
                    i18n::units::decimal(*defaults.candidate_threshold, 1), true,
                    std::clamp(*defaults.candidate_threshold / 10.1F, 0.0F, 1.0F)});
  } else {
    rows.push_back({Kind::Slider, text_of("board-menu-candidate-threshold"),
                    text_of("board-menu-candidate-count-all"), true, 1});
  }
  // The knob reaches its right end at 20: a minimum of 5 sits at 0.25, and anything above 20 stays
  // at the end.
  rows.push_back(
      {Kind::Slider, text_of("board-menu-candidate-min-visits"),
       i18n::units::percent(0, defaults.candidate_min_visits), true,
       std::clamp(static_cast<float>(defaults.candidate_min_visits) / 20.0F, 0.0F, 1.0F)});
  rows.push_back({Kind::Slider, text_of("board-menu-numbers"), "0", true, 0});
  rows.push_back({Kind::Separator, {}, {}, true, 0});
  // The board's own check rows, ticked as the story's board shows them.
  docking::BoardView shown;
  shown.candidates = true;
  shown.ownership = ownership;
  shown.policy = shown.eval_dots = shown.death_marks = false;
  shown.coordinates = shown.variation_letters = true;
  shown.hover_pv = false;
  shown.next_move = shown.buttons = true;
  // Each check row carries a pointer to a flag of the view, so the ticks follow the values set
  // above. A reordered list moves the row that the story clicks by index.
  for (const ui::panels::kit::BoardCheckRow& row : ui::panels::kit::board_check_rows())
    rows.push_back(
        {Kind::Checkbox, ui::panels::kit::board_check_label(row), {}, shown.*row.flag, 0});
  rows.push_back({Kind::Separator, {}, {}, true, 0});
  rows.push_back({Kind::Submenu, text_of("board-menu-panel"), {}, true, 0});
  rows.push_back({Kind::Submenu, text_of("board-menu-theme"), {}, true, 0});
  rows.push_back({Kind::Submenu, text_of("board-menu-area"), {}, true, 0});
  rows.push_back({Kind::Separator, {}, {}, true, 0});
  rows.push_back({Kind::Item, text_of("areas-menu-help"), {}, true, 0});
  return rows;
}

// Has to use the same row heights as menu_row_rects, with 4 of padding above and below. Two items
// and a separator give 8 + 17 + 17 + 6 = 48.
float menu_height(const std::vector<MenuRow>& rows) {
  float h = 8;
  for (const MenuRow& r : rows) h += r.kind == MenuRow::Kind::Separator ? 6 : 17;
  return h;
}

// Returns one rectangle per row, separators included, so an index means the same row in both
// lists. A width under 8 gives rows of zero width.
std::vector<toolkit::Rect> menu_row_rects(const std::vector<MenuRow>& rows, float x, float y,
                                          float width) {
  std::vector<toolkit::Rect> out;
  float at = y + 4;
  for (const MenuRow& r : rows) {
    const float h = r.kind == MenuRow::Kind::Separator ? 6 : 17;
    out.push_back({{x + 4, at}, {x + 4 + std::max(0.0F, width - 8), at + h}});
    at += h;
  }
  return out;
}

MenuFrame menu_frame(std::size_t step, float f) {
  MenuFrame out;
  // The first step opens the menu with a right click (mode 3): press from 0.42, menu from 0.5,
  // first row lit from 0.7. The second starts with the menu fully open and ticks a row.
  switch (step) {
    case 0:
      out.shown = f > 0.5F;
      out.fade = smoothstep(0.5F, 0.58F, f);
      if (f > 0.7F) out.hovered = 0;
      out.pressed = f > 0.42F && f < 0.52F;
      out.glyph = f > 0.4F && f < 0.55F ? 3 : 0;
      break;
    case 1:
      out.shown = f < 0.6F;
      out.fade = 1;
      if (f > 0.4F) out.hovered = 9;
      out.pressed = f > 0.5F && f < 0.6F;
      // The menu closes and the ownership layer comes on at the same moment, 0.6, when the press
      // ends.
      out.ownership = f > 0.6F;
      break;
    default:
      out.stone_menu = true;
      out.shown = f > 0.4F && f < 0.8F;
      out.fade = smoothstep(0.4F, 0.46F, f);
      if (f > 0.65F) out.hovered = 1;
      // Two presses: the right click that opens the stone's menu, shown on the mouse glyph, and
      // the one that picks row 1 before the menu closes at 0.8. Move 5 follows at 0.82, and
      // ownership stays on from the step before.
      out.pressed = (f > 0.32F && f < 0.4F) || (f > 0.72F && f < 0.8F);
      out.glyph = f > 0.3F && f < 0.42F ? 3 : 0;
      out.ownership = true;
      out.at_move_5 = f > 0.82F;
      break;
  }
  return out;
}

void paint_menu(toolkit::Painter& painter, const toolkit::Context& ui,
                const std::vector<MenuRow>& rows, std::optional<std::size_t> hovered,
                toolkit::Vec2 top_left, float fade) {
  // A NaN would pass through std::clamp unchanged, so a fade that is not finite becomes 0 first,
  // and then nothing is painted.
  const float d = std::clamp(std::isfinite(fade) ? fade : 0.0F, 0.0F, 1.0F);
  if (!(d > 0)) return;
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  // Every colour goes through this scaling, so shadow, fill and text fade together.
  const auto at = [d](toolkit::Color c) { return toolkit::scaled(c, d); };
  const toolkit::Rect menu{top_left, {top_left.x + MENU_WIDTH, top_left.y + menu_height(rows)}};
  // The order is the layering: shadow, window, outline, the highlight and then the rows' contents.
  // The highlight painted later would cover its row's text.
  painter.rect_filled({{menu.min.x + 2, menu.min.y + 4}, {menu.max.x + 2, menu.max.y + 4}}, 6,
                      at({0, 0, 0, 70}));
  painter.rect_filled(menu, 6, at(colours.window_fill));
  painter.rect_stroke(menu, 6, 1,
                      at(chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F))));
  const std::vector<toolkit::Rect> rects = menu_row_rects(rows, menu.min.x, menu.min.y);
  // An index past the last row is ignored here instead of read.
  if (hovered && *hovered < rects.size())
    painter.rect_filled(rects[*hovered], 3, at(chrome.fills[1]));
  const toolkit::Color text = at(colours.text);
  const toolkit::Color widget = at(chrome.fills[0]);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MenuRow& row = rows[i];
    const toolkit::Rect& r = rects[i];
    const float mid = (r.min.y + r.max.y) / 2;
    // Centres the text on the row's middle and returns its width, which the slider row needs to
    // put its name after the value.
    const auto label = [&](float x, const std::string& s, toolkit::Color c) {
      const toolkit::Vec2 size = ui.measure_text(toolkit::FontRole::Body, s, 12);
      painter.text({x, mid - size.y / 2}, toolkit::FontRole::Body, 12, s, c);
      return size.x;
    };
    switch (row.kind) {
      case MenuRow::Kind::Item:
        (void)label(r.min.x + 6, row.text, row.on ? text : at(colours.weak_text));
        break;
      case MenuRow::Kind::Checkbox: {
        const toolkit::Vec2 c{r.min.x + 11, mid};
        painter.rect_filled({{c.x - 5.5F, c.y - 5.5F}, {c.x + 5.5F, c.y + 5.5F}}, 2, widget);
        if (row.on) {
          const std::array<toolkit::Vec2, 3> tick{
              {{c.x - 3.5F, c.y}, {c.x - 1, c.y + 3}, {c.x + 4, c.y - 3.5F}}};
          painter.polyline(tick, false, 1.6F, text);
        }
        (void)label(r.min.x + 22, row.text, text);
        break;
      }
      case MenuRow::Kind::Submenu: {
        (void)label(r.min.x + 6, row.text, text);
        // The submenu's arrow, drawn: the window's fonts have no glyph for it.
        const float x1 = r.max.x - 6;
        const std::array<toolkit::Vec2, 3> arrow{{{x1 - 5, mid - 4}, {x1, mid}, {x1 - 5, mid + 4}}};
        painter.convex_filled(arrow, text);
        break;
      }
      case MenuRow::Kind::Slider: {
        // The track is 90 long; a fraction of 0.25 puts the knob 22.5 from its left end. The value
        // comes right of the track, then the name, 4 further on than the value's measured width.
        const float x0 = r.min.x + 6, x1 = r.min.x + 96;
        painter.rect_filled({{x0, mid - 2}, {x1, mid + 2}}, 2, widget);
        const float t = std::clamp(std::isfinite(row.fraction) ? row.fraction : 0.0F, 0.0F, 1.0F);
        painter.circle_filled({x0 + (x1 - x0) * t, mid}, 5, text);
        const float w = label(x1 + 8, row.value, text);
        (void)label(x1 + 8 + w + 4, row.text, text);
        break;
      }
      case MenuRow::Kind::Separator:
        painter.line({r.min.x + 2, mid}, {r.max.x - 2, mid}, 1,
                     toolkit::scaled(at(colours.weak_text), 0.5F));
        break;
    }
  }
}

void menu_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const std::vector<std::string> shown = tavro::help::examples::board_figures::menu_captions();
  const toolkit::Color accent = accent_of(region.ui);
  (void)animated_figure(
      region, region.key("menu"), MENU_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        if (demo.main_line.empty()) return;
        const MenuFrame m = menu_frame(step, f);
        const game::Game& g = demo.game;
        const game::NodeKey node14 = main_node(demo, 14);
        // The point of the engine's first choice after move 14, that is the candidate of order 0.
        // If that is a pass or missing this stays empty, and the steps that open the menu there
        // paint just the board.
        std::optional<game::Point> first;
        if (const auto it = demo.analysis.analyses.find(node14);
            it != demo.analysis.analyses.end()) {
          for (const auto& c :
               board_area::candidate_records(it->second, g.to_play(node14), g.width(), g.height(),
                                             kit::board_context(region.ui, context).thresholds)) {
            if (c.record.order == 0 && !c.move.is_pass()) {
              first = game::Point{c.move.x, c.move.y};
              break;
            }
          }
        }
        // The board may already show move 5, while the candidate and the player to move are still
        // taken from move 14.
        board_area::Example ex = kit::default_view(demo, m.at_move_5 ? main_node(demo, 5) : node14);
        ex.ownership = m.ownership;
        const auto geometry =
            board_area::paint_example_board(p, scene, ex, kit::board_context(region.ui, context));
        if (!geometry) return;
        // From here on the first choice has a value whenever the menu is not the stone's, which
        // the anchor below relies on.
        if (!m.stone_menu && !first) return;
        const auto style = i18n::coordinates::label_script();
        // This point, the move number 5 written in menu_rows and the node shown by at_move_5 have
        // to agree; a change of the demo game means changing them together.
        const game::Point stone{5, 2};
        const std::string first_text =
            first ? i18n::coordinates::vertex_name(style, first->x, first->y, g.height()) : "";
        const std::string stone_text =
            i18n::coordinates::vertex_name(style, stone.x, stone.y, g.height());
        const std::vector<MenuRow> rows =
            menu_rows(m.stone_menu, first_text, stone_text, m.ownership);
        const toolkit::Vec2 anchor = m.stone_menu ? screen(*geometry, stone.x, stone.y)
                                                  : screen(*geometry, first->x, first->y);
        const float h = menu_height(rows);
        // The menu opens 4 right of and below the anchor and is pushed back to stay 2 inside the
        // scene. With the scene's bottom at 300, a height of 250 and the anchor at 100, the top
        // becomes min(104, 48) = 48. If the menu is taller than the scene, the top edge wins.
        const toolkit::Vec2 top_left{
            std::min(anchor.x + 4, scene.max.x - MENU_WIDTH - 2),
            std::max(std::min(anchor.y + 4, scene.max.y - h - 2), scene.min.y + 2)};
        const std::vector<toolkit::Rect> rects = menu_row_rects(rows, top_left.x, top_left.y);
        // Aims 60 into the row at mid height. The index is limited to the last row; menu_rows
        // gives no empty list, so size() - 1 does not wrap.
        const auto target = [&](std::size_t i) {
          const toolkit::Rect& r = rects[std::min(i, rects.size() - 1)];
          return toolkit::Vec2{r.min.x + 60, (r.min.y + r.max.y) / 2};
        };
        if (m.shown) paint_menu(p, region.ui, rows, m.hovered, top_left, m.fade);
        const toolkit::Vec2 rest = screen(*geometry, 7, 7);
        toolkit::Vec2 tip;
        // Each path starts where the one before ended, and each arrives before its press. In the
        // last step the pointer rests on the stone from 0.3 to 0.45, so the switch of paths at 0.4
        // causes no jump; it reaches row 1 at 0.7, ahead of the press at 0.72.
        switch (step) {
          case 0:
            tip = mix(rest, anchor, smoothstep(0.05F, 0.4F, f));
            break;
          case 1:
            tip = mix(anchor, target(9), smoothstep(0.05F, 0.45F, f));
            break;
          default:
            tip = f < 0.4F ? mix(rest, anchor, smoothstep(0.02F, 0.3F, f))
                           : mix(anchor, target(1), smoothstep(0.45F, 0.7F, f));
            break;
        }
        // Painted after the menu so that the pointer lies on top of it.
        kit::paint_pointer(p, m.pressed, tip);
        if (step != 1) paint_mouse_glyph(p, accent, m.glyph, glyph_centre(scene), 0);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

}  // namespace tavro::ui::help_examples::board_figures
