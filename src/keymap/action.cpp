/*
 * A constant table with one row per command in numeric order supplies the stored id, message id,
 * icon and English texts. Compile-time checks tie a row's position to its command's number, so
 * going from a command to its row is plain indexing, and only the way back from an id searches.
 * Interface texts take a longer path: label() passes the row's message id to the i18n lookup and
 * keeps the result in a per-thread cache until the generation counter reads differently. A new
 * command needs its enum value, ACTION_COUNT and its row changed together, or the build stops.
 */
#include "keymap/action.h"

#include <array>
#include <cstdint>

#include "i18n/generation.h"
#include "i18n/localizer.h"

namespace tavro::keymap {
namespace {

// Rows are filled by position and five neighboring fields share one type, so two texts swapped
// within a row still compile; the checks below look at the action alone. The views point at string
// literals, which last as long as the program, so the copies handed out by the accessors never
// dangle.
struct ActionRow {
  // Repeats the row's position. Lookups by command index the table without reading it; it serves
  // the order check and is the answer action_from_id() gives back.
  Action action;
  // Once an id has been stored somewhere, rewording it here makes the old text resolve to no
  // command. Nothing at compile time compares the ids with one another, so uniqueness has to be
  // kept by hand.
  std::string_view id;
  // Serves two lookups: label() uses it as it stands for the name and with ".description" appended
  // for the description. It is stored rather than computed from the id because the two can differ,
  // as they do for toggle_fullscreen.
  std::string_view message;
  // Names a drawing, not a command, so rows may share one: copy_sgf and copy_subtree both use
  // "Copy", and reset_view uses "Undo" as undo does. It therefore cannot be used to find the
  // command again.
  std::string_view icon;
  // This text and the description after it are read by detail::english_label() alone. label() goes
  // by the message id, so rewording the English here does not by itself change what label()
  // returns.
  std::string_view english_name;
  std::string_view english_description;
};

// clang-format off
constexpr ActionRow ROWS[] = {
    {Action::StepForward, "step_forward", "menu-step-forward", "StepForward", "Next Move", "Step one move forward along the current line"},
    {Action::StepBack, "step_back", "menu-step-back", "StepBack", "Previous Move", "Step one move back"},
    {Action::StepForward10, "step_forward_10", "menu-step-forward-10", "StepForward10", "Forward 10 Moves", "Step ten moves forward"},
    {Action::StepBack10, "step_back_10", "menu-step-back-10", "StepBack10", "Back 10 Moves", "Step ten moves back"},
    {Action::GoStart, "go_start", "menu-go-start", "GoStart", "Go to Start", "Jump to the empty board"},
    {Action::GoEnd, "go_end", "menu-go-end", "GoEnd", "Go to End", "Jump to the last move of the current line"},
    {Action::NextSibling, "next_sibling", "menu-next-sibling", "NextSibling", "Next Variation", "Switch to the next variation at this move"},
    {Action::PrevSibling, "prev_sibling", "menu-prev-sibling", "PrevSibling", "Previous Variation", "Switch to the previous variation at this move"},
    {Action::TreeUp, "tree_up", "menu-tree-up", "TreeUp", "Previous Branch", "Go to the previous variation at the nearest fork behind this move"},
    {Action::TreeDown, "tree_down", "menu-tree-down", "TreeDown", "Next Branch", "Go to the next variation at the nearest fork behind this move"},
    {Action::PrevFork, "prev_fork", "menu-prev-fork", "PrevFork", "Previous Fork", "Jump back to where this line last branched"},
    {Action::NextFork, "next_fork", "menu-next-fork", "NextFork", "Next Fork", "Jump forward to where this line next branches"},
    {Action::NextComment, "next_comment", "menu-next-comment", "NextComment", "Next Comment", "Jump forward to the next commented move"},
    {Action::PrevComment, "prev_comment", "menu-prev-comment", "PrevComment", "Previous Comment", "Jump back to the previous commented move"},
    {Action::ToggleAutoplay, "toggle_autoplay", "menu-toggle-autoplay", "Autoplay", "Autoplay", "Step forward automatically until the line ends or you press a key"},
    {Action::ToggleGuessMode, "toggle_guess_mode", "menu-toggle-guess-mode", "", "Guess", "Hide the engine's moves until you commit to one, then see how it scored"},
    {Action::ModeAnalysis, "mode_analysis", "menu-mode-analysis", "", "Analysis", "Review the game with the engine's moves and scores shown"},
    {Action::PlayAsWhite, "play_as_white", "menu-play-as-white", "", "Play as White", "Play White against the engine, with its moves and scores hidden"},
    {Action::PlayAsBlack, "play_as_black", "menu-play-as-black", "", "Play as Black", "Play Black against the engine, with its moves and scores hidden"},
    {Action::ReturnToMainLine, "return_to_main_line", "menu-return-to-main-line", "ReturnToMainLine", "Return to Main Line", "Jump from this variation back to the game at the same move"},
    {Action::NextMistake, "next_mistake", "menu-next-mistake", "NextMistake", "Next Finding", "Jump to the position before the next finding the Findings filter keeps"},
    {Action::PrevMistake, "prev_mistake", "menu-prev-mistake", "PrevMistake", "Previous Finding", "Jump to the position before the previous finding the Findings filter keeps"},
    {Action::VerifyFindings, "verify_findings", "menu-verify-findings", "VerifyFindings", "Verify Findings", "Re-analyze every finding and the move before it at the full Max visits"},
    {Action::ToggleCandidates, "toggle_candidates", "menu-toggle-candidates", "", "Candidates", "Show the engine's candidate moves"},
    {Action::ToggleOwnership, "toggle_ownership", "menu-toggle-ownership", "", "Ownership", "Shade each point by whose the engine thinks it will be"},
    {Action::TogglePolicy, "toggle_policy", "menu-toggle-policy", "", "Policy", "Show where the model's instinct looks first"},
    {Action::ToggleEvalDots, "toggle_eval_dots", "menu-toggle-eval-dots", "", "Loss Dots", "Mark each played move with a dot colored by how much it lost"},
    {Action::ToggleDeathMarks, "toggle_death_marks", "menu-toggle-death-marks", "", "Engine's Dead Stones", "Cross out the stones the engine thinks are dead"},
    {Action::ToggleMoveNumbers, "toggle_move_numbers", "menu-toggle-move-numbers", "", "Move Numbers", "Number the stones on the board: none, those of the last few moves, or all, in turn"},
    {Action::ToggleCoordinates, "toggle_coordinates", "menu-toggle-coordinates", "", "Coordinates", "Label the board's edges"},
    {Action::Deeper, "deeper", "menu-deeper", "Deeper", "Analyze Deeper", "Keep analyzing the position on the board until stopped"},
    {Action::Equalize, "equalize", "menu-equalize", "Equalize", "Equalize Visits", "Balance analysis of legal moves on this board, least analyzed first, until stopped"},
    {Action::Sweep, "sweep", "menu-sweep", "Sweep", "Analyze Whole Game", "Analyze all moves in the game"},
    {Action::Alternatives, "alternatives", "menu-alternatives", "Alternatives", "Find Alternatives", "Keep looking for moves the engine has not explored here, deeper each pass, until stopped"},
    {Action::Region, "region", "menu-region", "Region", "Region", "Restrict analysis to parts of the board: drag a rectangle, hold Shift or Ctrl to add another, drag inside one to move it, double-click to clear. Alt-drag or Ctrl-drag works with any tool. The stones are never changed; the Move tool turns, flips, clears and copies the stones in a region"},
    {Action::ExcludeRegion, "exclude_region", "menu-exclude-region", "ExcludeRegion", "Exclude Region", "Leave parts of the board out of analysis: drag a rectangle to take it out of the whole board, removing any regions; the Move tool's keys leave the exclusions and their stones in place; double-click to clear the exclusions"},
    {Action::ClearRegions, "clear_regions", "menu-clear-regions", "ClearRegions", "Clear Regions", "Remove every region and exclusion and analyze the whole board again"},
    {Action::StopAll, "stop_all", "menu-stop-all", "StopAll", "Stop", "Stop all analysis in flight"},
    {Action::Undo, "undo", "menu-undo", "Undo", "Undo", "Undo the last change to the game or the layout"},
    {Action::Redo, "redo", "menu-redo", "Redo", "Redo", "Redo the last undone change"},
    {Action::ClearMarks, "clear_marks", "menu-clear-marks", "ClearMarks", "Clear Marks", "Take every mark and label off this position"},
    {Action::ClearDrawings, "clear_drawings", "menu-clear-drawings", "ClearDrawings", "Clear Drawings", "Take every drawing off this position"},
    {Action::NewGame, "new_game", "menu-new-game", "NewGame", "New…", "Start a new game on an empty board"},
    {Action::Open, "open", "menu-open", "Open", "Open…", "Open an SGF file"},
    {Action::OpenFromServer, "open_from_server", "menu-open-from-server", "OpenFromServer", "Open from Server…", "Browse a server for a player's games and load one"},
    {Action::OpenFromUrl, "open_from_url", "menu-open-from-url", "OpenFromUrl", "Open from URL…", "Download a game record from a link and load it"},
    {Action::Save, "save", "menu-save", "Save", "Save", "Save the game, with its analysis, to its file"},
    {Action::SaveAs, "save_as", "menu-save-as", "SaveAs", "Save As…", "Save the game to a new file"},
    {Action::SaveWithoutAnalysis, "save_without_analysis", "menu-save-without-analysis", "SaveWithoutAnalysis", "Save Without Analysis…", "Save a copy of the game with no analysis in it, ours or any other program's"},
    {Action::CopySgf, "copy_sgf", "menu-copy-sgf", "Copy", "Copy SGF", "Copy the game as SGF to the clipboard"},
    {Action::PasteSgf, "paste_sgf", "menu-paste-sgf", "Paste", "Paste SGF", "Replace the game with SGF from the clipboard"},
    {Action::ShowEngineSetup, "show_engine_setup", "menu-show-engine-setup", "EngineSetup", "Engine & Model…", "The engine and model in use, KataGo's log and its configuration"},
    {Action::ShowSettings, "show_settings", "menu-show-settings", "Settings", "Settings…", "Analysis, search limits, display and shortcuts"},
    {Action::ShowGameInfo, "show_game_info", "menu-show-game-info", "Info", "Game Info…", "Players, ranks, result, date, komi and rules"},
    {Action::ShowReanalyze, "show_reanalyze", "menu-show-reanalyze", "Reanalyze", "Re-analyze Game…", "Run the engine over the game again"},
    {Action::RecomputeAnalysis, "recompute_analysis", "menu-recompute-analysis", "RecomputeAnalysis", "Discard Analysis and Start Over…", "Throw away all of this game's analysis, the file's included, and analyze it again with the current model"},
    {Action::ShowHelp, "show_help", "menu-show-help", "Help", "Tavro.AI Help", "How every part of Tavro.AI works, with a search and live examples"},
    {Action::ShowShortcuts, "show_shortcuts", "menu-show-shortcuts", "Shortcuts", "Keyboard Shortcuts", "Every shortcut, by menu"},
    {Action::ShowTranslate, "show_translate", "menu-show-translate", "Label", "Help Translate…", "Translate the interface's text, and see each edit at once"},
    {Action::ShowLogs, "show_logs", "menu-show-logs", "Logs", "Logs", "What the application has noted this session"},
    {Action::ShowCredits, "show_credits", "menu-show-credits", "Credits", "Credits", "The version of Tavro.AI, the engine it runs, the programs it follows, and the libraries it uses"},
    {Action::CheckForUpdates, "check_for_updates", "menu-check-for-updates", "CheckForUpdates", "Check for Updates…", "See now whether a newer Tavro.AI, engine or model is out"},
    {Action::ShowAbout, "show_about", "menu-show-about", "Info", "About Tavro.AI", "The version of Tavro.AI running, and its credits"},
    {Action::ReportBug, "report_bug", "menu-report-bug", "ReportBug", "Report a Bug…", "Tell the developers what went wrong, with the game if you choose"},
    {Action::MakeSuggestion, "make_suggestion", "menu-make-suggestion", "Suggestion", "Make a Suggestion…", "Send the developers an idea or a feature request"},
    {Action::Search, "search", "menu-search", "Search", "Find…", "Search the game for a name, a comment, a coordinate or a move number"},
    {Action::SearchNext, "search_next", "menu-search-next", "SearchNext", "Find Next", "Go to the next match"},
    {Action::SearchPrev, "search_prev", "menu-search-prev", "SearchPrev", "Find Previous", "Go to the previous match"},
    {Action::Quit, "quit", "menu-quit", "Quit", "Quit", "Close Tavro.AI, asking about unsaved changes"},
    {Action::CloseWindow, "close_window", "menu-close-window", "CloseWindow", "Close Window", "Close the window in front, such as a popout or Settings; the main window stays open"},
    {Action::Pass, "pass", "menu-pass", "Pass", "Pass", "Play a pass for whoever is to move"},
    {Action::ToggleVariationLetters, "toggle_variation_letters", "menu-toggle-variation-letters", "", "Variation Letters", "Letter the branches off this move on the board; click one to follow it"},
    {Action::DeleteNode, "delete_node", "menu-delete-node", "Delete", "Delete Branch", "Delete this move and everything after it"},
    {Action::PruneSiblings, "prune_siblings", "menu-prune-siblings", "PruneSiblings", "Delete Other Variations", "Delete every other variation at this move, keeping this one"},
    {Action::PromoteToMain, "promote_to_main", "menu-promote-to-main", "PromoteToMain", "Promote to Main Line", "Make this variation the game's line"},
    {Action::CutSubtree, "cut_subtree", "menu-cut-subtree", "Cut", "Cut Branch", "Copy this move and everything after it to the clipboard as SGF, then delete it"},
    {Action::CopySubtree, "copy_subtree", "menu-copy-subtree", "Copy", "Copy Branch", "Copy this move and everything after it to the clipboard as SGF"},
    {Action::PasteSubtree, "paste_subtree", "menu-paste-subtree", "Paste", "Paste Branch", "Add the SGF on the clipboard as a variation from this move"},
    {Action::ClearDead, "clear_dead", "menu-clear-dead", "ClearDead", "Clear Dead Stones", "Take every dead-stone mark off this position"},
    {Action::AutoMarkDead, "auto_mark_dead", "menu-auto-mark-dead", "AutoMarkDead", "Guess Dead Stones", "Mark the stones the engine's ownership says are dead, replacing the marks on this position"},
    {Action::SetResult, "set_result", "menu-set-result", "SetResult", "Set Result from Count", "Write the hand count, dead stones removed, into the game's result"},
    {Action::ToolPlay, "tool_play", "menu-tool-play", "", "Play Tool", "Click to play a move for whoever is to move"},
    {Action::ToolMove, "tool_move", "menu-tool-move", "", "Move Tool", "Drag a stone, or a region's stones, elsewhere"},
    {Action::ToolSetupBlack, "tool_setup_black", "menu-tool-setup-black", "", "Add Black Tool", "Click or drag to place black setup stones"},
    {Action::ToolSetupWhite, "tool_setup_white", "menu-tool-setup-white", "", "Add White Tool", "Click or drag to place white setup stones"},
    {Action::ToolErase, "tool_erase", "menu-tool-erase", "", "Erase Tool", "Click or drag to take stones off, as a setup edit"},
    {Action::ToolTriangle, "tool_triangle", "menu-tool-triangle", "", "Triangle Tool", "Click or drag to mark points with a triangle"},
    {Action::ToolSquare, "tool_square", "menu-tool-square", "", "Square Tool", "Click or drag to mark points with a square"},
    {Action::ToolCircle, "tool_circle", "menu-tool-circle", "", "Circle Tool", "Click or drag to mark points with a circle"},
    {Action::ToolCross, "tool_cross", "menu-tool-cross", "", "Cross Tool", "Click or drag to mark points with a cross"},
    {Action::ToolLabel, "tool_label", "menu-tool-label", "", "Label Tool", "Click to place the next letter or number"},
    {Action::ToolPen, "tool_pen", "menu-tool-pen", "", "Pen Tool", "Drag to draw freehand"},
    {Action::ToolLine, "tool_line", "menu-tool-line", "", "Line Tool", "Drag a straight line between two points"},
    {Action::ToolArrow, "tool_arrow", "menu-tool-arrow", "", "Arrow Tool", "Drag a line with an arrowhead where you let go"},
    {Action::ToolRect, "tool_rect", "menu-tool-rect", "", "Rectangle Tool", "Drag a rectangle outline"},
    {Action::ToolShade, "tool_shade", "menu-tool-shade", "", "Shade Tool", "Drag to color the board under an area"},
    {Action::ToolText, "tool_text", "menu-tool-text", "", "Text Tool", "Click to type text on the board"},
    {Action::ToolScore, "tool_score", "menu-tool-score", "", "Count Tool", "Click a group to mark it dead, or alive again, and see the count"},
    {Action::MaximizeArea, "maximize_area", "menu-maximize-area", "MaximizeArea", "Maximize Area", "Give this area the whole window, or restore it"},
    {Action::FocusMode, "focus_mode", "menu-focus-mode", "FocusMode", "Focus Mode", "Maximize this area and hide the menu bar"},
    {Action::MoveSplitArea, "move_split_area", "menu-move-split-area", "MoveSplit", "Move/Split Area", "Split this area, move its panel, or join near a shared border"},
    {Action::SplitAreaHorizontal, "split_area_horizontal", "menu-split-area-horizontal", "SplitHorizontal", "Split Top/Bottom", "Split this area into a top and a bottom"},
    {Action::SplitAreaVertical, "split_area_vertical", "menu-split-area-vertical", "SplitVertical", "Split Left/Right", "Split this area side by side"},
    {Action::CloseArea, "close_area", "menu-close-area", "CloseArea", "Close Area", "Close this area; its neighbor takes the space"},
    {Action::DuplicateArea, "duplicate_area", "menu-duplicate-area", "DuplicateArea", "Duplicate Area into New Window", "Open this area's editor in a window of its own"},
    {Action::ToggleFixedSize, "toggle_fixed_size", "menu-toggle-fixed-size", "", "Fixed Size", "Keep this area's size when the window or the areas around it change"},
    {Action::ResetLayout, "reset_layout", "menu-reset-layout", "Layout", "Reset Layout", "Put the areas back as the experience chosen in Settings lays them out"},
    {Action::LayoutSimple, "layout_simple", "menu-layout-simple", "Layout", "Simple", "Show the board, the win rate chart, the game tree, the summary and your comments, and make this the layout Reset Layout puts back"},
    {Action::LayoutAdvanced, "layout_advanced", "menu-layout-advanced", "Layout", "Advanced", "Show every review panel, and make this the layout Reset Layout puts back"},
    {Action::LayoutDeveloper, "layout_developer", "menu-layout-developer", "Layout", "Developer", "Show the engine's own figures beside the board, and make this the layout Reset Layout puts back"},
    {Action::ToggleFullscreen, "toggle_fullscreen", "menu-full-screen", "Fullscreen", "Full Screen", "Fill the screen with the window under the pointer, or bring it back"},
    {Action::SaveLayout, "save_layout", "menu-save-layout", "Save", "Save Layout…", "Keep the current layout under a name, to restore from this menu later"},
    {Action::ImportLayout, "import_layout", "menu-import-layout", "ImportLayout", "Import Layout…", "Read a layout file, keep it among the saved layouts and use it"},
    {Action::ExportLayout, "export_layout", "menu-export-layout", "ExportLayout", "Export Layout…", "Write the current layout to a file"},
    {Action::AddLeftColumn, "add_left_column", "menu-add-left-column", "AddLeftColumn", "Add Left Column", "Add a blank column a quarter of the window wide at the left"},
    {Action::AddRightColumn, "add_right_column", "menu-add-right-column", "AddRightColumn", "Add Right Column", "Add a blank column a quarter of the window wide at the right"},
    {Action::AddBottomRow, "add_bottom_row", "menu-add-bottom-row", "AddBottomRow", "Add Bottom Row", "Add a blank row a quarter of the window high at the bottom"},
    {Action::AddTopRow, "add_top_row", "menu-add-top-row", "AddTopRow", "Add Top Row", "Add a blank row a quarter of the window high at the top"},
    {Action::RotateView, "rotate_view", "menu-rotate-view", "Rotate", "Rotate View", "Turn this board a quarter turn clockwise on screen; the game is not changed"},
    {Action::FlipView, "flip_view", "menu-flip-view", "Flip", "Flip View", "Mirror this board left to right on screen; the game is not changed"},
    {Action::ResetView, "reset_view", "menu-reset-view", "Undo", "Reset View", "Draw this board upright again"},
    {Action::ZoomIn, "zoom_in", "menu-zoom-in", "ZoomIn", "Zoom In", "Draw the whole interface one step larger"},
    {Action::ZoomOut, "zoom_out", "menu-zoom-out", "ZoomOut", "Zoom Out", "Draw the whole interface one step smaller"},
    {Action::ActualSize, "actual_size", "menu-actual-size", "ActualSize", "Actual Size", "Draw the interface at 100%"},
};
// clang-format on

static_assert(std::size(ROWS) == ACTION_COUNT);

// Compares each row's number with its position and gives up at the first mismatch. If the rows of
// StepForward10 (2) and StepBack10 (3) changed places, position 2 would hold number 3 and the
// result would be false. A command listed twice fails too, since one number cannot equal two
// positions.
constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < std::size(ROWS); ++i) {
    if (index_of(ROWS[i].action) != i) return false;
  }
  return true;
}
// row() trusts the position and never looks at the action it finds there, so a misplaced row would
// give one command another's id, icon and texts with no error at run time. Stopping the build here
// prevents that. Together with the size check above, it proves that each number from 0 to 123 has
// exactly one row.
static_assert(rows_in_order());

// Casts every number below ACTION_COUNT to a command, which works because the enum runs from 0 to
// 123 without a gap; a gap would put a value with no enumerator into the list. It is built from
// the numbers alone, so it does not depend on the table.
constexpr std::array<Action, ACTION_COUNT> make_all() {
  // The braces give every element a value before the loop overwrites it. Until C++20 a constexpr
  // function may not leave a local uninitialized, so dropping them can stop this from compiling.
  std::array<Action, ACTION_COUNT> all{};
  for (std::size_t i = 0; i < ACTION_COUNT; ++i) all[i] = static_cast<Action>(i);
  return all;
}

// Constant-time lookup with no range check: the action must be one of the enumerators. A number
// read from elsewhere and cast to Action has to be compared with ACTION_COUNT first, because 124
// would already index past the last row. The reference is to static storage and stays valid
// throughout the run.
const ActionRow& row(Action action) { return ROWS[index_of(action)]; }

}  // namespace

// The initializer is a constant expression, so the list is complete before any dynamic
// initialization starts, and static initializers in other source files can read it. The extern
// declaration in the header gives this const object external linkage; without it the name would be
// local to this source file.
const std::array<Action, ACTION_COUNT> ALL_ACTIONS = make_all();

// Returns a view of the literal in the table, so nothing is allocated and the caller may keep the
// result. The same goes for the message id and the icon name below.
std::string_view name(Action action) { return row(action).id; }
std::string_view message_id(Action action) { return row(action).message; }
std::string_view icon_name(Action action) { return row(action).icon; }
// Worked out from the icon text itself, so it cannot disagree with icon_name() and there is no
// separate flag to keep in step when a row gains or loses its icon.
bool has_icon(Action action) { return !row(action).icon.empty(); }

// Searches from the first row, so the cost grows with the command's number: "step_forward" is
// found at once, while "actual_size" takes 124 comparisons. That suits reading ids now and then;
// code that already holds an Action should index by it instead.
std::optional<Action> action_from_id(std::string_view id) {
  for (const ActionRow& r : ROWS) {
    // Equality of views covers length as well as bytes, so "step_forward" does not match the row
    // of "step_forward_10", and a difference in case or a stray space is a miss. Were two rows to
    // share an id, the earlier one would win.
    if (r.id == id) return r.action;
  }
  // An unknown id is an ordinary outcome, not an error, so callers must test the result before
  // using it.
  return std::nullopt;
}

// Looks up both texts on the first call for a command on a thread, then answers from that thread's
// cache until the language generation differs. Each command is refreshed separately, when it is
// next asked for, so a language change costs lookups only for the commands still in use. For
// Action::Save the entry is number 46 and the lookups are "menu-save" and "menu-save.description".
Label label(Action action) {
  // Worded once a language on each thread: menus, tool buttons and tables ask on every frame.
  struct Worded {
    // The counter value the texts were worded under. It means nothing until made is true.
    std::uint64_t generation = 0;
    // Tells an entry never filled from one filled under generation 0. Without it, a counter that
    // reads 0 on the first call would match the default above, and an empty label would be
    // returned as if it were finished.
    bool made = false;
    Label label;
  };
  // One array per thread means entries can be read and replaced without a lock, at the price of
  // each thread wording its own copy. The array outlives the call, and its entries start out
  // unmade through the member defaults.
  thread_local std::array<Worded, ACTION_COUNT> words;
  Worded& w = words[index_of(action)];
  // Read before the lookups on purpose. If the counter moves while they run, the entry is stamped
  // with the older value and the next call words it again; read afterwards, the new number could
  // be stamped on texts of the old language, which would then stay.
  const std::uint64_t generation = i18n::chain_generation();
  // Tests for a different number, not a larger one, so any change of the counter causes a refresh,
  // whichever way it moves.
  if (!w.made || w.generation != generation) {
    const std::string_view message = message_id(action);
    // The message id is a view of constant text and cannot be appended to, so the second key is
    // built in a string of its own. This allocation falls only on the refresh path, not on calls
    // answered from the cache.
    std::string attribute(message);
    attribute += ".description";
    // Both texts are replaced in one step, so an entry never pairs a name in one language with a
    // description in another because one lookup failed. If a lookup throws, the assignment is not
    // reached, the old stamp stays, and the next call tries again.
    w.label = Label{i18n::tr(message), i18n::tr(attribute)};
    // Stamped only after the texts are in place, so an entry counts as current only once its
    // wording has been stored.
    w.generation = generation;
    w.made = true;
  }
  // Returns a copy, so the caller's strings are unaffected when a later call refreshes the entry.
  // The copy is made on cached calls too.
  return w.label;
}

// Reads the table directly, with neither the i18n lookup nor the cache, so the result is the same
// in every interface language. The qualified name defines the function declared in the header's
// detail namespace, and that declaration has to come first.
Label detail::english_label(Action action) {
  return Label{std::string(row(action).english_name), std::string(row(action).english_description)};
}

}  // namespace tavro::keymap
