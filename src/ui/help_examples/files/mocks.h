#pragma once
// ui/help_examples/files/mocks.h: the Files chapter's still pictures of real windows, on sample
// data: the file browser with its four parts labelled, the table of a followed player's server
// games, the saved SGF text under its colour legend, the table of what other programs' analysis
// holds, and the live copy figure (the reader picks a command and a move; nothing is copied).
//
//   files_figures::browser_mock(region, {colours, folder, file, demo, board}, 330);
//   gui::Vec2 at = files_figures::games_table_mock(painter, rect, colours, true, 1.0F);
//
// None of them reads a folder or a file, or touches the clipboard.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/tree_layout/layout.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/files/pieces.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::help_examples::files_figures {

using Icon = ::tavro::ui::widgets::Icon;

// ---- the file browser ----------------------------------------------------------------------

struct BrowserInputs {
  const FilesColours& colours;
  std::string folder;  // the sample folder's name
  std::string file;    // the sample file's name
  const Demo& demo;
  const board_area::Context& board;
};
// The four labelled parts, as the mock drew them (for tests).
struct BrowserParts {
  toolkit::Rect bar, places, list, details, path_box, search_box;
  std::vector<std::string> list_names;  // the game rows' name cells, in order
  std::string facts;                    // the details strip's line
};
BrowserParts browser_mock(Region& region, const BrowserInputs& in, float height);

// The facts line of the details strip: file name, komi, handicap 0, size, moves.
std::string browser_facts(const Demo& demo, std::string_view file);

// One section of the places column: heading, then (icon, name) entries from `cursor` down.
void places_section(toolkit::Painter& painter, const kit::TextWidth& width,
                    const toolkit::Rect& column, const FilesColours& colours,
                    std::string_view heading, std::span<const std::pair<Icon, std::string>> entries,
                    float& cursor);

// ---- the server games table ----------------------------------------------------------------

// Paints the table; returns where to double-click the second row when it is selected and shown,
// else the rectangle's centre.
toolkit::Vec2 games_table_mock(toolkit::Painter& painter, const kit::Measure& measure,
                               const toolkit::Rect& rect, const FilesColours& colours,
                               bool selected, float strength_factor);
// How many rows a table of that height shows.
std::size_t games_rows_shown(const toolkit::Rect& rect);

// ---- the save legend and the formats table -------------------------------------------------

// The legend's two entries and the text under them; returns the left edges of the two swatches.
std::array<float, 2> save_legend(Region& region, const FilesColours& colours,
                                 toolkit::Color game_colour, toolkit::Color analysis_colour,
                                 const StyledText& text, float height);

struct FormatsRow {
  std::string_view program;
  std::string_view properties;
  std::array<bool, 4> has;  // score and win rate, candidates, ownership, policy
};
inline constexpr std::array<FormatsRow, 4> FORMATS_ROWS{{
    {"Tavro.AI", "TVA", {true, true, true, true}},
    {"KaTrain", "KT", {true, true, true, true}},
    {"Lizzie", "LZ, LZOP", {true, true, false, false}},
    {"Sabaki", "SBKV, SBKS", {true, false, false, false}},
}};
inline constexpr toolkit::Color TICK_COLOUR{70, 170, 80, 255};
// The table in a figure panel; returns the width of a flag column (never below 0).
float formats_table(Region& region, const FilesColours& colours,
                    std::span<const std::string> headings, std::span<const FormatsRow> rows,
                    toolkit::Color tick, float height);

// ---- the copy figure -----------------------------------------------------------------------

struct ClipView {
  std::string branch_name, game_name;
  std::uint8_t& mode;                      // 0: Copy Branch, 1: Copy SGF
  std::optional<game::NodeKey>& selected;  // the reader's move
  const app::tree_layout::TreeLayout& layout;
  const game::Game& game;
  std::span<const game::NodeKey> marked;  // the laid-out nodes the command takes
  std::size_t copied = 0;
  const StyledText& text;  // the chosen command's SGF text
  const FilesColours& colours;
  toolkit::Color highlight;
  const FigureContext& context;                       // the reader's tree settings and classes
  const tavro::review::Analyses* analyses = nullptr;  // the discs' rings
};
// Draws the figure; a click on a command or a move changes `mode` or `selected`.
void clipboard_figure(Region& region, const ClipView& view, float height);
// The tree area's height for a layout of `lanes` rows.
float clip_tree_height(std::uint32_t lanes);

}  // namespace tavro::ui::help_examples::files_figures
