#pragma once
// ui/help_examples/board/stories.h: the board chapter's reading board (0) and its four stories:
// stepping with the wheel (1), previewing and keeping a line (4), the variation letters (8) and
// the board's right-click menu (10). Each story is a script of (step, fraction) read by its
// drawing code and by the tests; the menu is a painted copy of the board's menu with its texts.
//
//   board_figures::WheelFrame w = board_figures::wheel_frame(1, 0.5F);   // move 11
//   board_figures::menu_figure(region, context, states);
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/geometry.h"
#include "help/figures_start.h"
#include "ui/board/text.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"

namespace tavro::ui::help_examples::board_figures {

// The rectangle of a board of `columns` × `rows` cells of `cell` whose grid point (px, py) lies
// on `centre`: half a cell beyond the outer grid lines on every side.
toolkit::Rect zoom_rect(toolkit::Vec2 centre, float cell, float px, float py, std::uint8_t columns,
                        std::uint8_t rows);

// ---- the reading board (0) -------------------------------------------------------------------

inline constexpr float READING_HEIGHT = 320;
struct ReadingState {
  std::uint32_t move = 0;
  std::uint8_t script = 0;  // 0 letters from the bottom, 1 letters from the top, 2 kanji rows
  bool initialised = false;
  bool coordinates = false;
  bool numbers = false;
};
void reading_figure(Region& region, const FigureContext& context, ExampleStates& states);
// The labels around a figure board in the script (255 reads as 0).
void paint_coordinates(toolkit::Painter& painter, const game::BoardGeometry& g,
                       toolkit::Color colour, std::uint8_t script,
                       const board::paint::TextMeasure& measure);

// ---- the wheel (1) ---------------------------------------------------------------------------

inline constexpr float WHEEL_HEIGHT = 300;
struct WheelFrame {
  std::size_t move = 10;
  float travel = 0;        // the pointer's way from (7, 7) to (6, 3), 0 to 1
  bool pressed = false;    // the pointer
  std::uint8_t glyph = 0;  // the mouse glyph's mode; none in step 2
  float wheel = 0;
  bool shift = false;  // the Shift chip in place of the glyph
  bool shift_pressed = false;
};
WheelFrame wheel_frame(std::size_t step, float f);
void wheel_figure(Region& region, const FigureContext& context, ExampleStates& states);

// ---- the line preview (4) --------------------------------------------------------------------

inline constexpr float LINE_HEIGHT = 320;
struct LineFrame {
  bool at_variation_end = false;  // the board shows the kept line's end
  bool line = false;              // the preview is shown
  std::optional<float> travel;    // the pointer's way to the line's first stone; none: no pointer
  bool pressed = false;
  std::optional<std::uint8_t> glyph;  // none: no glyph
};
LineFrame line_frame(std::size_t step, float f);
// The best candidate's line at the node after 14 moves; empty without an analysis.
std::vector<tavro::review::Vertex> preview_line(const Demo& demo);
void line_figure(Region& region, const FigureContext& context, ExampleStates& states);

// ---- the variation letters (8) ---------------------------------------------------------------

inline constexpr float LETTERS_HEIGHT = 300;
inline constexpr std::string_view LETTERS_GAME =
    "(;GM[1]FF[4]SZ[9]KM[6.5];B[ee];W[cc];B[gc];W[cg](;B[gg];W[eg];B[fh])(;B[dc];W[dd])"
    "(;B[ec];W[fd]))";
struct LettersState {
  std::optional<game::Game> game;
};
struct LettersFrame {
  bool sample = false;    // the sample game after 14 moves (step 3)
  bool followed = false;  // inside the third branch
  std::optional<float> travel;
  bool pressed = false;
  std::optional<float> ring;  // the breathing ring's radius in cells
};
LettersFrame letters_frame(std::size_t step, float f);
// The branch point of the figure's game (after W cg) and the node the click follows (B ec).
game::NodeKey letters_branch(const game::Game& game);
game::NodeKey letters_followed(const game::Game& game);
void letters_figure(Region& region, const FigureContext& context, ExampleStates& states);

// ---- the board menu (10) ---------------------------------------------------------------------

inline constexpr float MENU_HEIGHT = 400;
inline constexpr float MENU_WIDTH = 236;
struct MenuRow {
  enum class Kind : std::uint8_t { Item, Checkbox, Submenu, Slider, Separator };
  Kind kind = Kind::Item;
  std::string text;   // the slider's label
  std::string value;  // the slider's value
  bool on = true;     // enabled (item) or ticked (check box)
  float fraction = 0;
};
// The menu on a candidate (stone: false) or on the stone of move 5 at `stone_vertex`, with the
// first choice's coordinate and the Ownership row's tick.
std::vector<MenuRow> menu_rows(bool stone, const std::string& first_choice,
                               const std::string& stone_vertex, bool ownership);
// Each row's rectangle in a menu whose top left is (x, y).
std::vector<toolkit::Rect> menu_row_rects(const std::vector<MenuRow>& rows, float x, float y,
                                          float width = MENU_WIDTH);
float menu_height(const std::vector<MenuRow>& rows);
struct MenuFrame {
  bool stone_menu = false;
  bool shown = false;
  float fade = 0;
  std::optional<std::size_t> hovered;
  bool ownership = false;
  bool at_move_5 = false;
  bool pressed = false;
  std::uint8_t glyph = 0;
};
MenuFrame menu_frame(std::size_t step, float f);
void paint_menu(toolkit::Painter& painter, const toolkit::Context& ui,
                const std::vector<MenuRow>& rows, std::optional<std::size_t> hovered,
                toolkit::Vec2 top_left, float fade);
void menu_figure(Region& region, const FigureContext& context, ExampleStates& states);

}  // namespace tavro::ui::help_examples::board_figures
