#pragma once
// help/pages/pages.h: the page builders, one per page, named after the page's topic. Each builds
// its page anew from the interface language's messages and keeps nothing; help::page_content
// calls them.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/page.h"

namespace tavro::help::pages {

// Getting started (start.cpp).
HelpPage welcome(const PageContext& context);
HelpPage quick_tour(const PageContext& context);
HelpPage engine_setup();
HelpPage using_help(const PageContext& context);

// Files and servers (files.cpp).
HelpPage opening();
HelpPage file_browser(const PageContext& context);
HelpPage servers();
HelpPage saving();
HelpPage clipboard();
HelpPage other_formats();

// Engine and model (engine.cpp).
HelpPage engine_window();
HelpPage models();
HelpPage katago_options();
HelpPage engine_logs();
HelpPage troubleshooting();
HelpPage updates();

// The panels chapter, the record panels (panels_record.cpp).
HelpPage panel_comment(const PageContext& context);
HelpPage panel_tree(const PageContext& context);
HelpPage panel_tools(const PageContext& context);
HelpPage panel_properties(const PageContext& context);
HelpPage panel_game_info(const PageContext& context);
HelpPage panel_engine_stats();
HelpPage panel_move_controls();
HelpPage panel_players();
// The tool shelf's five region-transform buttons in shelf order: the name message (its
// ".tooltip" attribute is the tooltip), the region key and the button's icon. The shelf's own
// list (ui/panels/tools) stands on a floor above this one; its tests hold the two equal.
struct ShelfTransform {
  std::string_view name;
  std::string_view key;
  std::string_view icon;
};
extern const std::array<ShelfTransform, 5> SHELF_TRANSFORMS;
// Their keys, each a key chord, one space between two.
std::string shelf_transform_keys();
// The Game Info editor's label of each field ("black", "black-rank", … "komi"; any other id
// names the Rules list), in the order given.
std::vector<std::string> game_info_labels(std::initializer_list<std::string_view> fields);

// Help and feedback (support.cpp).
HelpPage shortcuts(const PageContext& context);
HelpPage screen_readers(const PageContext& context);
HelpPage feedback();
HelpPage translate();
HelpPage logs();

// The board (board.cpp).
HelpPage board_reading(const PageContext& context);
HelpPage candidates();
HelpPage line_preview();
HelpPage ownership(const PageContext& context);
HelpPage policy(const PageContext& context);
HelpPage eval_dots(const PageContext& context);
HelpPage variation_letters(const PageContext& context);
HelpPage board_menu();
HelpPage board_themes();

// Analysis (analysis.cpp).
HelpPage how_analysis_works(const PageContext& context);
HelpPage analysis_modes(const PageContext& context);
HelpPage analyze_game(const PageContext& context);
HelpPage verify_findings(const PageContext& context);
HelpPage reanalyze(const PageContext& context);
HelpPage regions(const PageContext& context);
HelpPage guess_mode(const PageContext& context);
HelpPage engine_status(const PageContext& context);

// Reading the review (review.cpp).
HelpPage numbers();
HelpPage mistake_classes();
HelpPage findings(const PageContext& context);
HelpPage accuracy(const PageContext& context);
// Customizing your layout (layout.cpp).
HelpPage areas(const PageContext& context);
HelpPage split_move(const PageContext& context);
HelpPage resize();
HelpPage maximize_focus(const PageContext& context);
HelpPage popouts(const PageContext& context);
HelpPage saved_layouts();
HelpPage themes(const PageContext& context);
// Appends the four foresight views' rows: each view's name and the layout chapter's line on it.
void graph_kind_rows(std::vector<TableRow>& rows);

// The panels that read the analysis (panels_analysis.cpp).
HelpPage panel_board(const PageContext& context);
HelpPage panel_moves();
HelpPage panel_candidates();
HelpPage panel_chart(const PageContext& context);
HelpPage panel_graph();
HelpPage panel_summary();
// The colour of each move of a Foresight line by its distance from the position on the board,
// first to fifth, as the Foresight panels draw it.
inline constexpr std::array<Swatch, 5> GRAPH_LEVEL_COLORS{{
    {0xE0, 0x30, 0xA9, 255},
    {0x71, 0x2C, 0xAF, 255},
    {0x35, 0x46, 0xA1, 255},
    {0x02, 0x6B, 0x09, 255},
    {0x90, 0x8B, 0x00, 255},
}};
// The row of the Foresight page's colour table for the n-th move of a line, with its colour;
// none below 1 or past 5.
std::optional<TableRow> graph_ply_row(unsigned n);

// Moving through a game (navigate.cpp).
HelpPage stepping(const PageContext& context);
HelpPage variations(const PageContext& context);
HelpPage findings_walk(const PageContext& context);
HelpPage autoplay(const PageContext& context);
HelpPage find(const PageContext& context);

// Editing a game (editing.cpp).
HelpPage playing(const PageContext& context);
HelpPage setup_stones(const PageContext& context);
HelpPage marks(const PageContext& context);
HelpPage drawings(const PageContext& context);
HelpPage move_tool(const PageContext& context);
HelpPage scoring(const PageContext& context);
HelpPage tree_edits(const PageContext& context);
HelpPage comments(const PageContext& context);
HelpPage game_info(const PageContext& context);
HelpPage undo_redo(const PageContext& context);

// The Settings window (settings.cpp).
HelpPage settings_analysis(const PageContext& context);
HelpPage settings_theme();
HelpPage settings_display();
HelpPage settings_keys(const PageContext& context);

}  // namespace tavro::help::pages
