#pragma once
// ui/help_examples/files/pieces.h: what the Files chapter's figures are drawn with: their colours,
// a dialog window and its buttons, the file icon, the player cells, the SGF runs laid out in
// their colours, the mock File menu, the edges of a laid-out tree as points, the sample games the
// browser and server mocks list, and the text a save of the sample game writes.
//
//   FilesColours c = files_figures::files_colours(region.ui);
//   gui::Rect content = files_figures::paint_dialog(painter, window, title, c);
//   StyledText t = files_figures::styled_layout(runs, c, highlight, width,
//   kit::width_of(region.ui));
//
// Everything is a picture: nothing here opens a folder, reads a file or touches the clipboard.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/node.h"
#include "keymap/keymap.h"
#include "keymap/menu.h"
#include "ui/help_examples/files/runs.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples::files_figures {

// The colours a Files figure draws with, read from the applied theme each frame.
struct FilesColours {
  toolkit::Color text, weak, strong, border, button, window, frame, title, accent, field;
};
FilesColours files_colours(const toolkit::Context& ui);

// The width of a text in the proportional font (the window's fonts).
kit::TextWidth width_of(const toolkit::Context& ui);

// A dialog window: shadow, body, title bar and title; returns where its content goes.
toolkit::Rect paint_dialog(toolkit::Painter& painter, const toolkit::Rect& window,
                           std::string_view title, const FilesColours& colours);
// A button; while pressed the rectangle moves 1 down (the caller's rectangle with it).
void paint_button(toolkit::Painter& painter, toolkit::Rect& rect, std::string_view text,
                  bool filled, bool pressed, const FilesColours& colours);
// A sheet with the record icon on it and the file name on a pill under it, centred on the point.
void paint_file_icon(toolkit::Painter& painter, const kit::Measure& measure, std::string_view name,
                     const FilesColours& colours, toolkit::Vec2 centre);

// "Name (3k)" as the browser's and the servers' player cells write it.
std::string player_cell(std::string_view name, std::string_view rank);

// The runs laid out as one wrapping text: each piece a run (or the part of one on a line) in its
// style's colour, positions from the text's top left.
struct StyledPiece {
  toolkit::Vec2 at;
  std::string text;
  toolkit::Color colour;
};
struct StyledText {
  std::vector<StyledPiece> pieces;
  float width = 0;
  float height = 0;
  [[nodiscard]] bool empty() const { return pieces.empty(); }
};
inline constexpr float STYLED_SIZE = 11.5F;
// The colour of a run's style.
toolkit::Color run_colour(RunStyle style, const FilesColours& colours, toolkit::Color highlight);
StyledText styled_layout(std::span<const SgfRun> runs, const FilesColours& colours,
                         toolkit::Color highlight, float wrap, const kit::TextWidth& width);
void paint_styled(toolkit::Painter& painter, const StyledText& text, toolkit::Vec2 at,
                  const std::optional<toolkit::Rect>& clip = std::nullopt);

// The keys of the list that the set holds, in list order.
std::vector<game::NodeKey> keys_in(std::span<const game::NodeKey> keys,
                                   const std::unordered_set<game::NodeKey>& set);

// Both ends of a tree edge when both are laid out; none when either is missing.
using NodePoints = std::unordered_map<game::NodeKey, toolkit::Vec2>;
std::optional<std::pair<toolkit::Vec2, toolkit::Vec2>> edge_points(const NodePoints& points,
                                                                   game::NodeKey from,
                                                                   game::NodeKey to);

// One row of a mock menu: a command with its label and first chord's text, or a separator.
struct FilesMenuRow {
  bool separator = false;
  keymap::Action action = keymap::Action::StepForward;
  std::string label;
  std::string chord;  // empty when the command has no key
  bool operator==(const FilesMenuRow&) const = default;
};
// The menu's commands and separators (submenus and lists left out), with the user's keys.
std::vector<FilesMenuRow> menu_rows(std::span<const keymap::MenuItem> items,
                                    const keymap::Keymap& keys, bool mac);
// The height of a mock menu of those rows: 8, 17 a command, 7 a separator.
float menu_height(std::span<const FilesMenuRow> rows);
// The titles of the first `count` menus of the bar, in its order.
std::vector<std::string> menu_bar_titles(std::size_t count);

// The made-up games the browser and server mocks list (P, the sample game's Black, plays in
// every one). An empty file name stands for the sample file's.
struct SampleGame {
  std::string_view file;
  std::string_view black, black_rank;
  std::string_view white, white_rank;
  std::string_view result;
  std::string_view date;
};
inline constexpr std::string_view SAMPLE_PLAYER = "Mira";
inline constexpr std::string_view SAMPLE_OPPONENT = "Tovi";  // Black in the opening line
extern const std::array<SampleGame, 4> SAMPLE_GAMES;

// What a save of the sample game writes, with or without the ownership and policy maps.
std::string sample_record_text(const Demo& demo, bool with_maps);

// A colour at `percent` % strength (all four premultiplied channels, rounded and clamped).
toolkit::Color strength(toolkit::Color c, float percent);

}  // namespace tavro::ui::help_examples::files_figures
