// The panels chapter, its first half: the panels that read the engine's analysis. The Board,
// Moves, Candidates, Chart, Foresight and Summary panels, each with what it shows, what the
// pointer does there, its own right-click menu and where the default layout puts it.
#include <array>

#include "help/pages/compose.h"
#include "help/pages/pages.h"

namespace tavro::help::pages {

using docking::EditorKind;
using keymap::Action;

namespace {
// All figures on these pages belong to this chapter, both the numbered ones below and those that
// place_figure works out. The two groups share one range of numbers, so a new constant must not
// take a number that place_figure_number can return.
constexpr auto PANELS = FigureChapter::AnalysisPanels;

// The live figures of the analysis panels.
constexpr std::uint8_t LIVE_BOARD = 20;
// Stands above the table of pointer actions on the Board page, apart from LIVE_BOARD, which opens
// the page. CHART_GESTURES has the same role on the Chart page.
constexpr std::uint8_t BOARD_GESTURES = 21;
// The step from 21 to 23 is no slip to close up: 22 isn't used in this file, and the Moves page
// has no live figure. Renumbering would make the pages ask for different figures.
constexpr std::uint8_t LIVE_CANDIDATES = 23;
constexpr std::uint8_t LIVE_CHART = 24;
constexpr std::uint8_t CHART_GESTURES = 25;
constexpr std::uint8_t LIVE_GRAPH = 26;
// The value has to match the number under which the chapter knows the figure; changing it here
// alone shows another figure or none.
constexpr std::uint8_t SUMMARY_FIGURE = 27;

// A place figure: the default layout in miniature with the panel's areas picked out.
HelpBlock place_figure(EditorKind kind) {
  // The number is worked out from the editor instead of being written down, so callers name just
  // the panel. The Board, Moves and Chart pages use it; the Candidates, Foresight and Summary
  // pages say in words how to open the panel.
  return figure(PANELS, place_figure_number(docking::Editor::of(kind)));
}

// The area menu's Panel submenu, marked.
std::string panel_menu() { return text_of("board-menu-panel"); }

// The menu rows every area has, as the last row of a panel's menu table.
TableRow common_menu_row() {
  // Maximize and focus are actions, so their names come from the Action values. The help entry is
  // taken from the area menu's own message instead. The Board page puts this row at the end of its
  // menu table, after the entries that belong to the board alone.
  return row(t("help-panels-menu-common"), t("help-panels-board-menu-common-text",
                                             {{"maximize", action_name_text(Action::MaximizeArea)},
                                              {"focus", action_name_text(Action::FocusMode)},
                                              {"help", text_of("areas-menu-help")}}));
}

}  // namespace

// Reads nothing but the mac flag from the context, to name the modifier keys. The key tables are
// given actions alone.
HelpPage panel_board(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-panels-board-lead");
  // Modifier names are chosen here and handed to the message as arguments, so one message serves
  // both platforms: on a Mac the row on dragging gets Option and Cmd, elsewhere Alt and Ctrl.
  // Shift has the same name on both and is written out where it is used.
  const std::string alt = key_marked(ctx.mac ? "Option" : "Alt");
  const std::string ctrl = key_marked(ctx.mac ? "Cmd" : "Ctrl");
  // Two kinds of first cell are mixed in the menu table on purpose. Where a row stands for one
  // menu entry, plain fetches that entry's own message, so the page follows any rewording of the
  // menu. Where a row covers a group, as with the layers or the moves to go to, the page has its
  // own message through t. Inside running text the same entries are fetched with text_of, which
  // marks them as names.
  p.blocks = {
      figure(PANELS, LIVE_BOARD),
      heading("help-panels-board-shows-heading"),
      paragraph(t("help-panels-board-shows")),
      table({
          row(t("help-panels-board-stones"),
              t("help-panels-board-stones-text", {{"theme", text_of("board-menu-theme")},
                                                  {"stones", text_of("board-menu-stones")},
                                                  {"last", text_of("board-menu-last-move")}})),
          row(t("help-panels-board-markers"), t("help-panels-board-markers-text")),
          row(t("help-panels-board-next"), t("help-panels-board-next-text")),
          row(t("help-panels-board-letters"), t("help-panels-board-letters-text")),
          row(t("help-panels-board-maps"), t("help-panels-board-maps-text")),
      }),
      heading("help-panels-board-mouse-heading"),
      figure(PANELS, BOARD_GESTURES),
      table({
          row(t("help-panels-board-click"), t("help-panels-board-click-text")),
          row(t("help-panels-board-shift-click", {{"shift", key_marked("Shift")}}),
              t("help-panels-board-shift-click-text")),
          row(t("help-panels-board-wheel"), t("help-panels-board-wheel-text")),
          row(t("help-panels-board-hover"),
              t("help-panels-board-hover-text",
                {{"preview", text_of("board-menu-preview-playout")}})),
          row(t("help-panels-board-middle"), t("help-panels-board-middle-text")),
          row(t("help-panels-board-right"), t("help-panels-board-right-text")),
          row(t("help-panels-board-alt-drag", {{"alt", alt}, {"ctrl", ctrl}}),
              t("help-panels-board-alt-drag-text")),
      }),
      tip(t("help-panels-board-tools-tip", {{"tools", panel_name(EditorKind::tools)}})),
      heading("help-panels-board-buttons-heading"),
      paragraph(t("help-panels-board-buttons")),
      key_table({Action::ToggleCandidates, Action::ToggleOwnership, Action::TogglePolicy,
                 Action::ToggleEvalDots, Action::ToggleDeathMarks}),
      heading("help-panels-board-menu-heading"),
      paragraph(t("help-panels-board-menu")),
      table({
          row(plain("board-menu-add-variation"), t("help-panels-board-menu-add-text")),
          row(t("help-panels-board-menu-go"), t("help-panels-board-menu-go-text")),
          row(plain("board-menu-candidate-text"), t("help-panels-board-menu-text-text")),
          row(plain("board-menu-candidate-count"), t("help-panels-board-menu-count-text")),
          row(plain("board-menu-candidate-threshold"), t("help-panels-board-menu-threshold-text")),
          row(plain("board-menu-candidate-min-visits"),
              t("help-panels-board-menu-min-visits-text")),
          row(plain("board-menu-numbers"), t("help-panels-board-menu-numbers-text")),
          row(t("help-panels-board-menu-layers"), t("help-panels-board-menu-layers-text")),
          row(plain("board-menu-preview-playout"), t("help-panels-board-menu-preview-text")),
          row(plain("board-menu-next-move"), t("help-panels-board-menu-next-text")),
          row(plain("board-menu-board-buttons"), t("help-panels-board-menu-buttons-text")),
          row(plain("board-menu-orientation"), t("help-panels-board-menu-orientation-text")),
          row(plain("board-menu-margin"), t("help-panels-board-menu-margin-text")),
          common_menu_row(),
      }),
      key_table(
          {Action::ToggleCoordinates, Action::ToggleMoveNumbers, Action::ToggleVariationLetters}),
      tip(t("help-panels-board-per-board")),
      heading("help-panels-where-heading"),
      paragraph(t("help-panels-board-where")),
      place_figure(EditorKind::board),
      key_table({Action::FocusMode, Action::MaximizeArea}),
      see_also({11, 12, 13, 18, 51}),
  };
  return p;
}

// Takes no context because the page names no keys: it speaks of panels, columns and menu options.
HelpPage panel_moves() {
  HelpPage p;
  p.lead = t("help-panels-moves-lead");
  // Used in two messages, the one on the two sides and the bullet on the best move, so both call
  // the column by the same heading.
  const std::string best = text_of("board-position-column-best");
  // Each of the three menu options appears twice: marked inside a bullet that tells what the
  // pointer does, and plain as the first cell of its row in the menu table. If a message id
  // changes, both uses have to follow. The one figure on this page is the place figure near the
  // end.
  p.blocks = {
      paragraph(t("help-panels-moves-table")),
      paragraph(t("help-panels-moves-sides", {{"best", best}})),
      paragraph(t("help-panels-moves-filter", {{"either", text_of("menu-findings-player-either")},
                                               {"all", text_of("menu-findings-kind-all")}})),
      heading("help-panels-mouse-heading"),
      bullets({
          t("help-panels-moves-scroll"),
          t("help-panels-moves-click"),
          t("help-panels-moves-hover",
            {{"option", text_of("board-move-details-hover-moves")},
             {"position", text_of("board-move-details-hover-position")}}),
          t("help-panels-moves-name", {{"option", text_of("board-move-details-shape-help")}}),
          t("help-panels-moves-best", {{"best", best}}),
      }),
      heading("help-panels-menu-heading"),
      paragraph(t("help-panels-moves-menu")),
      table({
          row(plain("board-move-details-shape-help"), t("help-panels-moves-menu-shape-text")),
          row(plain("board-move-details-hover-moves"),
              t("help-panels-moves-menu-hover-moves-text")),
          row(plain("board-move-details-hover-position"),
              t("help-panels-moves-menu-hover-position-text")),
      }),
      tip(t("help-panels-moves-guess")),
      heading("help-panels-where-heading"),
      paragraph(t("help-panels-moves-open",
                  {{"panel", panel_menu()}, {"moves", panel_name(EditorKind::moves)}})),
      place_figure(EditorKind::moves),
      see_also({39, 33, 13}),
  };
  return p;
}

// No context is needed, since no key is shown. The first cells of the columns table are the
// panel's own column headings, which lets a reader match each row to a column by its wording.
HelpPage panel_candidates() {
  HelpPage p;
  p.lead = t("help-panels-candidates-lead");
  // The columns that name the side to play are read as Black's, whatever the board shows.
  const auto black = [](std::string_view id) { return t(id, {{"player", "black"}}); };
  // Of the seven column headings, five are complete messages and go through plain. Winrate and
  // score need to know whose side they speak for, so they go through the helper above, which fills
  // in the player; fetched with plain they would lack that argument. The help texts in the second
  // cells take no player.
  p.blocks = {
      figure(PANELS, LIVE_CANDIDATES),
      heading("help-panels-candidates-columns-heading"),
      paragraph(t("help-panels-candidates-columns")),
      table({
          row(plain("board-column-move"), t("help-panels-candidates-move-text",
                                            {{"option", text_of("board-candidates-shape-help")}})),
          row(plain("board-column-loss"), t("help-panels-candidates-loss-text")),
          row(black("board-column-winrate"), t("help-panels-candidates-winrate-text")),
          row(black("board-column-score"), t("help-panels-candidates-score-text")),
          row(plain("board-column-visits"), t("help-panels-candidates-visits-text")),
          row(plain("board-column-visit-count"), t("help-panels-candidates-count-text")),
          row(plain("board-column-prior"), t("help-panels-candidates-prior-text")),
      }),
      paragraph(t("help-panels-candidates-rows")),
      heading("help-panels-mouse-heading"),
      table({
          row(t("help-panels-candidates-hover"),
              t("help-panels-candidates-hover-text",
                {{"option", text_of("board-candidates-hover-moves")}})),
          row(t("help-panels-candidates-click"), t("help-panels-candidates-click-text")),
          row(t("help-panels-candidates-header"), t("help-panels-candidates-header-text")),
      }),
      paragraph(t("help-panels-candidates-empty")),
      heading("help-panels-menu-heading"),
      paragraph(t("help-panels-candidates-menu")),
      table({
          row(plain("board-candidates-shape-help"), t("help-panels-candidates-menu-shape-text")),
          row(plain("board-candidates-hover-moves"), t("help-panels-candidates-menu-hover-text")),
      }),
      heading("help-panels-where-heading"),
      paragraph(t("help-panels-candidates-where",
                  {{"panel", panel_menu()}, {"candidates", panel_name(EditorKind::candidates)}})),
      see_also({12, 33, 38, 13}),
  };
  return p;
}

// The context is unnamed because the page refers to actions by name, not by key. The builder keeps
// the parameter all the same, so the declaration in pages.h and its callers depend on this
// signature.
HelpPage panel_chart(const PageContext& /*context*/) {
  HelpPage p;
  p.lead = t("help-panels-chart-lead");
  // Shared by the row on clicking the strip and the paragraph on the filter, both of which refer
  // to the walk through the findings.
  const std::string next = action_name_text(Action::NextMistake);
  // In the table of parts, the decided stretch is the one row whose name comes from the chart's
  // legend; the others have names that exist on this page alone. The measures and the twelve menu
  // rows use the chart's own messages as well, so a menu entry that is added, dropped or
  // renumbered by id needs its row here changed with it.
  p.blocks = {
      figure(PANELS, LIVE_CHART),
      heading("help-panels-parts-heading"),
      table({
          row(t("help-panels-chart-line"), t("help-panels-chart-line-text")),
          row(t("help-panels-chart-shading"), t("help-panels-chart-shading-text")),
          row(t("help-panels-chart-band"), t("help-panels-chart-band-text")),
          row(t("help-panels-chart-phases"), t("help-panels-chart-phases-text")),
          row(plain("review-legend-decided"), t("help-panels-chart-decided-text")),
          row(t("help-panels-chart-cursor"), t("help-panels-chart-cursor-text")),
          row(t("help-panels-chart-washing"), t("help-panels-chart-washing-text")),
          row(t("help-panels-chart-strip"), t("help-panels-chart-strip-text")),
          row(t("help-panels-chart-card"),
              t("help-panels-chart-card-text",
                {{"position", text_of("review-chart-menu-hover-position")}})),
          row(t("help-panels-chart-bar"), t("help-panels-chart-bar-text")),
      }),
      heading("help-panels-chart-measures-heading"),
      table({
          row(plain("review-measure-points"), t("help-panels-chart-points-text")),
          row(plain("review-measure-winrate"), t("help-panels-chart-winrate-text")),
          row(plain("review-measure-territory"), t("help-panels-chart-territory-text")),
      }),
      heading("help-panels-mouse-heading"),
      figure(PANELS, CHART_GESTURES),
      table({
          row(t("help-panels-chart-click"), t("help-panels-chart-click-text")),
          row(t("help-panels-chart-strip-click"),
              t("help-panels-chart-strip-click-text", {{"next", next}})),
          row(t("help-panels-chart-wheel"), t("help-panels-chart-wheel-text")),
          row(t("help-panels-chart-pan"),
              t("help-panels-chart-pan-text", {{"shift", key_marked("Shift")}})),
          row(t("help-panels-chart-double"), t("help-panels-chart-double-text")),
      }),
      heading("help-panels-menu-heading"),
      paragraph(t("help-panels-chart-menu")),
      table({
          row(plain("review-chart-menu-measure"), t("help-panels-chart-menu-measure-text")),
          row(plain("review-chart-menu-score-band"), t("help-panels-chart-menu-band-text")),
          row(plain("review-chart-menu-phase-lines"), t("help-panels-chart-menu-phases-text")),
          row(plain("review-chart-menu-plot"), t("help-panels-chart-menu-plot-text")),
          row(plain("review-chart-menu-findings"), t("help-panels-chart-menu-findings-text")),
          row(plain("review-chart-menu-x-axis"), t("help-panels-chart-menu-x-text")),
          row(plain("review-chart-menu-y-axis"), t("help-panels-chart-menu-y-text")),
          row(plain("review-chart-menu-measure-buttons"), t("help-panels-chart-menu-buttons-text")),
          row(plain("review-chart-menu-legend"), t("help-panels-chart-menu-legend-text")),
          row(plain("review-chart-menu-eval"), t("help-panels-chart-menu-eval-text")),
          row(plain("review-chart-menu-hover-moves"), t("help-panels-chart-menu-hover-moves-text")),
          row(plain("review-chart-menu-hover-position"),
              t("help-panels-chart-menu-hover-position-text")),
      }),
      paragraph(t("help-panels-chart-filter",
                  {{"next", next}, {"controls", panel_name(EditorKind::move_controls)}})),
      heading("help-panels-where-heading"),
      paragraph(t("help-panels-chart-where")),
      place_figure(EditorKind::chart),
      see_also({35, 22, 33, 28, 38}),
  };
  return p;
}

// Counts moves from 1, as a reader does, while the colour array counts from 0. So n = 1 takes the
// colour at index 0 with the text for the first move, n = 5 takes index 4 with the text for later
// moves, and n = 6 gives no row.
std::optional<TableRow> graph_ply_row(unsigned n) {
  // Has to come before the array is read. n is unsigned, so for n = 0 the index n - 1 would wrap
  // round to a huge value rather than go negative. The upper limit is the array's size, which
  // keeps it right if a colour is added.
  if (n < 1 || n > GRAPH_LEVEL_COLORS.size()) return std::nullopt;
  // One pattern message names all the rows, with n filled in. The description has just two forms,
  // one for the first move and one shared by the second and later moves; only the colour tells the
  // later rows apart.
  return swatch_row(t("help-panels-graph-ply", {{"n", static_cast<double>(n)}}),
                    t(n == 1 ? "help-panels-graph-ply-first" : "help-panels-graph-ply-later"),
                    GRAPH_LEVEL_COLORS[n - 1]);
}

// Two of this page's tables are built by functions declared in pages.h, so their content isn't
// written out here: graph_kind_rows supplies the views and graph_ply_row the colours of a line's
// moves. Both lists must be filled before the blocks are put together.
HelpPage panel_graph() {
  HelpPage p;
  p.lead = t("help-panels-graph-lead");
  std::vector<TableRow> arrangements;
  // Appends to the list it is given, so the vector has to start empty for the table to hold the
  // views and nothing else. The wording is shared with the layout chapter, and a change there
  // shows on this page too.
  graph_kind_rows(arrangements);
  std::vector<TableRow> levels;
  // Starts at 1 and includes the size itself, because graph_ply_row counts from 1. With five
  // colours it runs for n = 1 to 5 and adds five rows; starting at 0 would lose the last colour.
  for (unsigned n = 1; n <= GRAPH_LEVEL_COLORS.size(); ++n) {
    // Each n in this loop is within range, so a row comes back every time; the test still guards
    // the dereference, which is undefined on an empty optional. The row is moved out because r
    // ends with this pass.
    if (auto r = graph_ply_row(n)) levels.push_back(std::move(*r));
  }
  // Both row lists are moved into their tables further down, so neither may be read after this
  // statement. The order of the blocks puts the views before the parts, and the paragraph on
  // colours directly above the table of swatches it introduces. Opening the panel is told as two
  // steps in place of a place figure, and the editor's name there comes from the area menu's
  // message, not from panel_name.
  p.blocks = {
      figure(PANELS, LIVE_GRAPH),
      heading("help-panels-graph-panels-heading"),
      paragraph(t("help-panels-graph-panels")),
      table(std::move(arrangements)),
      heading("help-panels-parts-heading"),
      table({
          row(t("help-panels-graph-center"), t("help-panels-graph-center-text")),
          row(t("help-panels-graph-discs"), t("help-panels-graph-discs-text")),
          row(t("help-panels-graph-line-stones"), t("help-panels-graph-line-stones-text")),
          row(t("help-panels-graph-merged"), t("help-panels-graph-merged-text")),
          row(plain("board-graph-note-waiting"), t("help-panels-graph-waiting-text")),
      }),
      paragraph(t("help-panels-graph-colors")),
      table(std::move(levels)),
      heading("help-panels-mouse-heading"),
      table({
          row(t("help-panels-graph-hover"), t("help-panels-graph-hover-text")),
          row(t("help-panels-graph-click"), t("help-panels-graph-click-text")),
          row(t("help-panels-graph-drag"), t("help-panels-graph-drag-text")),
          row(t("help-panels-graph-wheel"), t("help-panels-graph-wheel-text")),
          row(t("help-panels-graph-double"), t("help-panels-graph-double-text")),
      }),
      heading("help-panels-menu-heading"),
      paragraph(t("help-panels-graph-menu")),
      table({
          row(plain("board-graph-first-level"), t("help-panels-graph-first-text")),
          row(plain("board-graph-second-level"), t("help-panels-graph-second-text")),
          row(plain("board-graph-third-level"), t("help-panels-graph-third-text")),
          row(plain("board-graph-threshold"), t("help-panels-graph-threshold-text")),
          row(plain("board-graph-line-length"), t("help-panels-graph-length-text")),
          row(plain("board-graph-board-pull"), t("help-panels-graph-pull-text")),
          row(plain("board-graph-board-stones"), t("help-panels-graph-stones-text")),
          row(plain("board-graph-zoom-to-fit"), t("help-panels-graph-zoom-text")),
          row(plain("board-graph-reset-view"), t("help-panels-graph-reset-text")),
      }),
      warning(t("help-panels-graph-engine")),
      heading("help-panels-where-heading"),
      steps({
          t("help-panels-add-right-click"),
          t("help-panels-add-choose",
            {{"panel", panel_menu()}, {"editor", text_of("areas-graph-force")}}),
      }),
      tip(t("help-panels-graph-tip")),
      see_also({39, 13, 21, 4}),
  };
  return p;
}

// Needs no context: the page shows no keys and no platform's modifier names.
HelpPage panel_summary() {
  HelpPage p;
  p.lead = t("help-panels-summary-lead");
  // Accuracy and mean loss are labels the summary itself shows, so they are fetched from its
  // messages with plain. The player names and the classes have no single label to quote, and the
  // page words those rows itself. The closing paragraph leads to the panel by way of the Panel
  // submenu, with the same helper as the Moves and Candidates pages.
  p.blocks = {
      figure(PANELS, SUMMARY_FIGURE),
      heading("help-panels-summary-view-heading"),
      table({
          row(t("help-panels-summary-names"), t("help-panels-summary-names-text")),
          row(plain("review-summary-accuracy"), t("help-panels-summary-accuracy-text")),
          row(plain("review-summary-mean-loss"), t("help-panels-summary-mean-loss-text")),
          row(t("help-panels-summary-classes"), t("help-panels-summary-classes-text")),
      }),
      paragraph(t("help-panels-summary-filter", {{"moves", panel_name(EditorKind::moves)}})),
      paragraph(t("help-panels-summary-counted")),
      paragraph(t("help-panels-summary-empty")),
      heading("help-panels-where-heading"),
      paragraph(t("help-panels-summary-where",
                  {{"panel", panel_menu()}, {"summary", panel_name(EditorKind::summary)}})),
      see_also({36, 34, 27, 4}),
  };
  return p;
}

}  // namespace tavro::help::pages
