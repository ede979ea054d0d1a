// The panels chapter, its second half: the Comment, Tree, Tools, SGF Properties, Game Info,
// Engine Stats, Move Controls and Players panels.
#include <array>

#include "help/pages/compose.h"
#include "help/pages/pages.h"

namespace tavro::help::pages {

using docking::EditorKind;
using keymap::Action;

namespace {
// The chapter goes to figure() together with a number, and each page function below fills a
// HelpPage with a lead and then its blocks, returning it by value. The literals in use run from 20
// to 27: tree 20 and 21, comment 22, tools 23, properties 24, game info 25, engine stats 26, move
// controls 27. The numbers that place_figure computes are passed under this same chapter, so a new
// literal has to stay clear of both sets.
constexpr auto RECORD = FigureChapter::RecordPanels;

// The place figure of a panel: the built-in layout in miniature, the panel's areas picked out.
std::uint8_t place_figure(EditorKind kind) {
  // The number is derived from the editor's own entry rather than written on the page, so a caller
  // names only the kind. The result goes straight into figure(RECORD, ...) on the five pages that
  // show where their panel sits.
  return place_figure_number(docking::Editor::of(kind));
}

// The labels of several fields or rows, joined as the panel lists them.
std::string comma_joined(std::initializer_list<std::string_view> messages) {
  // This overload takes message ids and looks each one up with plain. A braced list of literals
  // selects it over the vector overload, because C++ prefers converting such a list to an
  // initializer_list. An empty list gives an empty string.
  std::string out;
  for (std::string_view m : messages) {
    // The separator goes in front of a label once out holds text, so two labels give "A, B" with
    // nothing trailing. The test looks at out and not at the position: an empty first label gets
    // no comma after it, while an empty one in the middle gives "A, , B".
    if (!out.empty()) out += ", ";
    out += plain(m);
  }
  return out;
}

// This overload joins labels that are already resolved, such as the result of game_info_labels,
// and looks nothing up. Message ids passed in here would be printed as they stand.
std::string comma_joined(const std::vector<std::string>& labels) {
  std::string out;
  for (const std::string& l : labels) {
    if (!out.empty()) out += ", ";
    out += l;
  }
  return out;
}

// A tool's row: its shelf name, its tooltip and the icon of its button.
TableRow shelf_row(std::string_view name, std::string_view icon) {
  // One id serves both texts: "board-shelf-pen" gives the name, and "board-shelf-pen.tooltip" the
  // description. A new tool therefore needs both messages. The view is copied into a std::string
  // first because the suffix is appended with +.
  return icon_row(plain(name), plain(std::string(name) + ".tooltip"), icon);
}

// The Note dot and the current frame of the tree, in the colours the tree draws them.
constexpr Swatch NOTE_DOT{120, 200, 255, 255};
// Like the dot colour above, this is a fixed copy used by a swatch row in panel_tree. Nothing here
// reads the colour from the tree, so a change to the tree's drawing has to be repeated by hand.
constexpr Swatch CURRENT_FRAME{240, 200, 60, 255};
}  // namespace

// Each entry holds the name id, the key and the icon, in that order. panel_tools makes its
// transform rows from this table and shelf_transform_keys makes the key list from it, so both
// follow the order here and a new entry reaches both. The array size is part of the type and has
// to grow with the entries.
const std::array<ShelfTransform, 5> SHELF_TRANSFORMS{{
    {"board-shelf-flip-horizontal", "H", "Flip"},
    {"board-shelf-flip-vertical", "V", "FlipVertical"},
    {"board-shelf-flip-diagonal", "D", "FlipDiagonal"},
    {"board-shelf-rotate", "R", "Rotate"},
    {"board-shelf-invert-colors", "I", "Contrast"},
}};

// Builds the key list that panel_tools hands to its transform paragraph as "keys". With the table
// above it is the marked forms of H, V, D, R and I, in that order, with one space between
// neighbours.
std::string shelf_transform_keys() {
  std::string out;
  for (const ShelfTransform& b : SHELF_TRANSFORMS) {
    if (!out.empty()) out += " ";
    out += key_marked(b.key);
  }
  return out;
}

// Turns short field names into the labels of the game info form, one label per name, in the order
// given and with duplicates kept. The labels come back resolved, which is why panel_game_info
// passes them to the vector overload of comma_joined: the other overload would take "black" for a
// message id.
std::vector<std::string> game_info_labels(std::initializer_list<std::string_view> fields) {
  // These are the names whose message id is the prefix "files-game-info-" plus the name itself.
  // The count belongs to the type: a longer list does not compile until it is raised, and a count
  // larger than the list leaves empty views at the end, which would match an empty field name.
  static constexpr std::array<std::string_view, 10> KNOWN{
      "black", "black-rank", "white", "white-rank", "result",
      "date",  "event",      "place", "game-name",  "komi"};
  std::vector<std::string> out;
  out.reserve(fields.size());
  for (std::string_view f : fields) {
    bool known = false;
    // Comparison binds tighter than ||, so this reads known || (k == f). Once a match is found,
    // known stays true and the remaining names are no longer compared.
    for (std::string_view k : KNOWN) known = known || k == f;
    // "komi" is in the list and becomes "files-game-info-komi". "rules" is not listed and gets its
    // label from the fallback, and so does every other unlisted name: a misspelt field shows the
    // rules label instead of failing.
    out.push_back(known ? plain("files-game-info-" + std::string(f))
                        : plain("files-game-info-rules"));
  }
  return out;
}

// The context is needed for key texts, which depend on the reader's bindings or platform: the undo
// key, the next and previous comment keys, and the choice between Cmd and Ctrl.
HelpPage panel_comment(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-panels-comment-lead");
  // The names of other panels and the review label are looked up from their own messages and
  // passed in as arguments, so the help sentences do not repeat them in their own text. The
  // leading figure has a fixed number, while the one under the place heading is computed from the
  // comment kind.
  p.blocks = {
      figure(RECORD, 22),
      heading("help-panels-comment-parts-heading"),
      table({
          row(t("help-panels-comment-title"), t("help-panels-comment-title-text")),
          row(t("help-panels-comment-note"), t("help-panels-comment-note-text")),
          row(t("help-panels-comment-hint"), t("help-panels-comment-hint-text")),
          row(t("help-panels-comment-review", {{"label", plain("board-comment-from-review")}}),
              t("help-panels-comment-review-text")),
      }),
      heading("help-panels-comment-saving-heading"),
      bullets({
          t("help-panels-comment-saving-note", {{"undo", action_key_text(ctx, Action::Undo)}}),
          t("help-panels-comment-saving-title"),
          t("help-panels-comment-saving-move"),
          t("help-panels-comment-saving-save"),
      }),
      heading("help-panels-comment-keys-heading"),
      paragraph(t("help-panels-comment-keys",
                  {{"cmd", key_marked(ctx.mac ? "Cmd" : "Ctrl")}, {"esc", key_marked("Esc")}})),
      paragraph(t("help-panels-comment-menu")),
      heading("help-panels-comment-place-heading"),
      paragraph(t("help-panels-comment-place", {{"tree", panel_name(EditorKind::tree)},
                                                {"moves", panel_name(EditorKind::moves)}})),
      figure(RECORD, place_figure(EditorKind::comment)),
      tip(t("help-panels-comment-tip", {{"next", action_key_text(ctx, Action::NextComment)},
                                        {"prev", action_key_text(ctx, Action::PrevComment)}})),
      see_also({58, 41, 46, 24, 64}),
  };
  return p;
}

// Describes the tree in three passes: what its marks mean, how to move in it, and what its menu
// does. Only the warning about undo reads the context; the navigation keys are given as actions to
// key_table, which takes no context here.
HelpPage panel_tree(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-panels-tree-lead");
  // The page uses two fixed figures, 20 ahead of the legend and 21 between the mouse gestures and
  // the keys. Menu rows that explain several commands at once, such as cut, copy and paste, build
  // their first cell with joined_terms, so one explanation has to hold for all the commands named
  // in it.
  p.blocks = {
      figure(RECORD, 20),
      heading("help-panels-tree-reading-heading"),
      table({
          row(t("help-panels-tree-disc"), t("help-panels-tree-disc-text")),
          row(t("help-panels-tree-rows"), t("help-panels-tree-rows-text")),
          row(t("help-panels-tree-ring"), t("help-panels-tree-ring-text")),
          swatch_row(t("help-panels-tree-note"), t("help-panels-tree-note-text"), NOTE_DOT),
          swatch_row(t("help-panels-tree-current"), t("help-panels-tree-current-text"),
                     CURRENT_FRAME),
          row(t("help-panels-tree-plus"), t("help-panels-tree-plus-text")),
          row(t("help-panels-tree-match"),
              t("help-panels-tree-match-text", {{"find", action_name_text(Action::Search)}})),
          row(t("help-panels-tree-lines"), t("help-panels-tree-lines-text",
                                             {{"setting", text_of("settings-theme-tree-lines")}})),
      }),
      heading("help-panels-tree-using-heading"),
      bullets({
          t("help-panels-tree-using-click"),
          t("help-panels-tree-using-drag"),
          t("help-panels-tree-using-double"),
          t("help-panels-tree-using-scroll"),
      }),
      figure(RECORD, 21),
      paragraph(t("help-panels-tree-using-keys")),
      key_table({Action::TreeUp, Action::TreeDown, Action::NextSibling, Action::PrevSibling,
                 Action::NextFork, Action::PrevFork, Action::ReturnToMainLine}),
      heading("help-panels-tree-menu-heading"),
      paragraph(t("help-panels-tree-menu")),
      table({
          row(joined_terms({"board-tree-collapse", "board-tree-expand"}),
              t("help-panels-tree-menu-collapse")),
          row(plain("board-tree-promote"), t("help-panels-tree-menu-promote")),
          row(plain("board-tree-prune-siblings"), t("help-panels-tree-menu-prune")),
          row(joined_terms(
                  {"board-tree-cut-branch", "board-tree-copy-branch", "board-tree-paste-branch"}),
              t("help-panels-tree-menu-clipboard")),
          row(plain("board-tree-delete-branch"), t("help-panels-tree-menu-delete")),
          row(joined_terms({"board-tree-color-good", "board-tree-color-mistakes"}),
              t("help-panels-tree-menu-colors")),
          row(plain("board-tree-orientation"), t("help-panels-tree-menu-orientation",
                                                 {{"horizontal", text_of("board-tree-horizontal")},
                                                  {"vertical", text_of("board-tree-vertical")},
                                                  {"auto", text_of("board-tree-auto")}})),
      }),
      warning(t("help-panels-tree-caution", {{"undo", action_key_text(ctx, Action::Undo)}})),
      heading("help-panels-tree-place-heading"),
      paragraph(t("help-panels-tree-place", {{"moves", panel_name(EditorKind::moves)}})),
      figure(RECORD, place_figure(EditorKind::tree)),
      see_also({21, 57, 24, 34, 68}),
  };
  return p;
}

// The parameter is unnamed because nothing in this page asks for a bound key or for the platform.
// The transform keys come from SHELF_TRANSFORMS, and the remaining commands are given as actions
// to command_row.
HelpPage panel_tools(const PageContext& /*context*/) {
  HelpPage p;
  p.lead = t("help-panels-tools-lead");
  // The rows are gathered before the block list because a loop cannot stand inside the braces. The
  // space is reserved up front, since the number of rows is known from the table.
  std::vector<TableRow> transforms;
  transforms.reserve(SHELF_TRANSFORMS.size());
  // Goes through the same helper as the other tools, so each transform needs its ".tooltip"
  // message too. The key is left out of the row; the paragraph above the table carries all of
  // them.
  for (const ShelfTransform& b : SHELF_TRANSFORMS) transforms.push_back(shelf_row(b.name, b.icon));
  // The four symbol tools share one row with a joined name, one explanation and the Triangle icon,
  // while each drawing tool has its own row. The transform rows are moved into their table, so the
  // vector must not be read after this statement; shelf_transform_keys is unaffected, as it reads
  // SHELF_TRANSFORMS itself.
  p.blocks = {
      figure(RECORD, 23),
      paragraph(t("help-panels-tools-layout")),
      heading("help-panels-tools-stones-heading"),
      table({
          shelf_row("board-shelf-play", "Stones"),
          shelf_row("board-shelf-move", "Move"),
          shelf_row("board-shelf-add-black", "BlackStone"),
          shelf_row("board-shelf-add-white", "WhiteStone"),
          shelf_row("board-shelf-erase", "Erase"),
      }),
      heading("help-panels-tools-count-heading"),
      table({shelf_row("board-shelf-score", "StoneGrid")}),
      heading("help-panels-tools-marks-heading"),
      table({
          icon_row(comma_joined({"board-shelf-triangle", "board-shelf-square", "board-shelf-circle",
                                 "board-shelf-cross"}),
                   t("help-panels-tools-symbols-text"), "Triangle"),
          shelf_row("board-shelf-label", "Label"),
          row(t("help-panels-tools-label-box"), t("help-panels-tools-label-box-text")),
          command_row(Action::ClearMarks),
      }),
      heading("help-panels-tools-draw-heading"),
      table({
          shelf_row("board-shelf-pen", "Pen"),
          shelf_row("board-shelf-line", "Line"),
          shelf_row("board-shelf-arrow", "Arrow"),
          shelf_row("board-shelf-rectangle", "Rectangle"),
          shelf_row("board-shelf-shade", "Shade"),
          shelf_row("board-shelf-text", "Text"),
          command_row(Action::ClearDrawings),
          icon_row(t("help-panels-tools-colors"), t("help-panels-tools-colors-text"), "Palette"),
      }),
      heading("help-panels-tools-region-heading"),
      table({
          command_row(Action::Region),
          command_row(Action::ExcludeRegion),
          command_row(Action::ClearRegions),
      }),
      heading("help-panels-tools-transform-heading"),
      paragraph(t("help-panels-tools-transform", {{"keys", shelf_transform_keys()}})),
      table(std::move(transforms)),
      heading("help-panels-tools-keys-heading"),
      paragraph(t("help-panels-tools-keys")),
      heading("help-panels-tools-place-heading"),
      paragraph(t("help-panels-tools-place", {{"board", panel_name(EditorKind::board)}})),
      figure(RECORD, place_figure(EditorKind::tools)),
      see_also({51, 52, 53, 54, 56}),
  };
  return p;
}

// The undo key is the only thing taken from the context. This page, like those of Game Info and
// Engine Stats, has no place figure; it tells how to open the panel through the menu label
// "board-menu-panel" instead.
HelpPage panel_properties(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-panels-properties-lead");
  // Adding a property is described as steps because the order matters: open, type, fill. The first
  // two steps quote different labels under the same argument name "add": "board-props-add" for
  // opening and "board-props-add-button" for the type step.
  p.blocks = {
      paragraph(
          t("help-panels-properties-open", {{"panel", text_of("board-menu-panel")},
                                            {"properties", panel_name(EditorKind::properties)}})),
      figure(RECORD, 24),
      heading("help-panels-properties-row-heading"),
      table({
          row(t("help-panels-properties-key"), t("help-panels-properties-key-text")),
          row(t("help-panels-properties-name"), t("help-panels-properties-name-text")),
          row(t("help-panels-properties-value"), t("help-panels-properties-value-text")),
          row(t("help-panels-properties-buttons"), t("help-panels-properties-buttons-text")),
      }),
      heading("help-panels-properties-editors-heading"),
      table({
          row(t("help-panels-properties-number"), t("help-panels-properties-number-text")),
          row(t("help-panels-properties-choice"), t("help-panels-properties-choice-text")),
          row(t("help-panels-properties-text"), t("help-panels-properties-text-text")),
          row(t("help-panels-properties-point"), t("help-panels-properties-point-text")),
          row(t("help-panels-properties-flag"), t("help-panels-properties-flag-text")),
          row(t("help-panels-properties-bad"), t("help-panels-properties-bad-text")),
      }),
      heading("help-panels-properties-locked-heading"),
      paragraph(t("help-panels-properties-locked")),
      heading("help-panels-properties-add-heading"),
      steps({
          t("help-panels-properties-add-open", {{"add", text_of("board-props-add")}}),
          t("help-panels-properties-add-type", {{"add", text_of("board-props-add-button")}}),
          t("help-panels-properties-add-fill"),
      }),
      heading("help-panels-properties-when-heading"),
      paragraph(t("help-panels-properties-when", {{"undo", action_key_text(ctx, Action::Undo)}})),
      warning(t("help-panels-properties-refused")),
      heading("help-panels-properties-source-heading"),
      paragraph(t("help-panels-properties-source")),
      see_also({58, 47, 66, 60}),
  };
  return p;
}

// The same information is reachable as a window and as a panel, so the opening paragraph takes the
// action's name and key for the first, and the menu label and panel name for the second. The
// context supplies that key and the undo key.
HelpPage panel_game_info(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-panels-game-info-lead");
  // The table groups eleven fields into five rows: four for the players, the result, four about
  // the game, the komi and the rules. Each first cell is made in two stages, game_info_labels to
  // resolve the names and comma_joined to join them. The rules row relies on the fallback in
  // game_info_labels.
  p.blocks = {
      paragraph(
          t("help-panels-game-info-open", {{"window", action_name_text(Action::ShowGameInfo)},
                                           {"key", action_key_text(ctx, Action::ShowGameInfo)},
                                           {"panel", text_of("board-menu-panel")},
                                           {"info", panel_name(EditorKind::game_info)}})),
      buttons({Action::ShowGameInfo}),
      figure(RECORD, 25),
      heading("help-panels-game-info-fields-heading"),
      paragraph(t("help-panels-game-info-fields")),
      table({
          row(comma_joined(game_info_labels({"black", "black-rank", "white", "white-rank"})),
              t("help-panels-game-info-players-text")),
          row(comma_joined(game_info_labels({"result"})), t("help-panels-game-info-result-text")),
          row(comma_joined(game_info_labels({"date", "event", "place", "game-name"})),
              t("help-panels-game-info-about-text")),
          row(comma_joined(game_info_labels({"komi"})), t("help-panels-game-info-komi-text")),
          row(comma_joined(game_info_labels({"rules"})), t("help-panels-game-info-rules-text")),
      }),
      heading("help-panels-game-info-apply-heading"),
      steps({
          t("help-panels-game-info-apply-edit"),
          t("help-panels-game-info-apply-apply", {{"apply", text_of("files-game-info-apply")},
                                                  {"undo", action_key_text(ctx, Action::Undo)}}),
          t("help-panels-game-info-apply-revert", {{"revert", text_of("files-game-info-revert")}}),
      }),
      paragraph(t("help-panels-game-info-analysis")),
      paragraph(t("help-panels-game-info-missing")),
      tip(t("help-panels-game-info-tip", {{"set", action_name_text(Action::SetResult)}})),
      see_also({59, 46, 56, 29}),
  };
  return p;
}

// Takes no context, since the page quotes no key. Its first cells use the "board-stats-" messages
// and not help texts of their own, so a label changed in those messages changes here as well.
HelpPage panel_engine_stats() {
  HelpPage p;
  p.lead = t("help-panels-engine-stats-lead");
  // Five tables follow the groups of the panel: reports, throughput, traffic, queue and process.
  // Readings explained together share a row through the id overload of comma_joined; the traffic
  // totals, for instance, put five labels in one cell, in the order of the list.
  p.blocks = {
      figure(RECORD, 26),
      paragraph(t("help-panels-engine-stats-sampling")),
      paragraph(
          t("help-panels-engine-stats-open", {{"panel", text_of("board-menu-panel")},
                                              {"stats", panel_name(EditorKind::engine_stats)}})),
      heading("help-panels-engine-stats-reports-heading"),
      table({
          row(plain("board-stats-interval"), t("help-panels-engine-stats-interval-text")),
          row(plain("board-stats-asked-for"),
              t("help-panels-engine-stats-asked-text",
                {{"setting", text_of("settings-analysis-report-interval")}})),
          row(plain("board-stats-reports-per-second"), t("help-panels-engine-stats-rate-text")),
          row(comma_joined({"board-stats-total", "board-stats-partial"}),
              t("help-panels-engine-stats-total-text")),
      }),
      heading("help-panels-engine-stats-throughput-heading"),
      table({
          row(plain("board-stats-visits-per-second"),
              t("help-panels-engine-stats-visits-rate-text")),
          row(plain("board-stats-visits"), t("help-panels-engine-stats-visits-text")),
      }),
      heading("help-panels-engine-stats-traffic-heading"),
      table({
          row(comma_joined({"board-stats-in-per-second", "board-stats-out-per-second"}),
              t("help-panels-engine-stats-io-text")),
          row(comma_joined({"board-stats-read", "board-stats-lines-read", "board-stats-written",
                            "board-stats-lines-written", "board-stats-unparsed"}),
              t("help-panels-engine-stats-totals-text")),
      }),
      heading("help-panels-engine-stats-queue-heading"),
      table({
          row(plain("board-stats-in-flight"), t("help-panels-engine-stats-in-flight-text")),
          row(plain("board-stats-queued"), t("help-panels-engine-stats-queued-text")),
          row(plain("board-stats-positions"), t("help-panels-engine-stats-positions-text")),
      }),
      heading("help-panels-engine-stats-process-heading"),
      table({
          row(plain("board-stats-state"), t("help-panels-engine-stats-state-text")),
          row(comma_joined({"board-stats-uptime", "board-stats-memory", "board-stats-restarts"}),
              t("help-panels-engine-stats-life-text")),
          row(comma_joined({"board-stats-version", "board-stats-model"}),
              t("help-panels-engine-stats-build-text")),
      }),
      tip(t("help-panels-engine-stats-tip")),
      see_also({32, 25, 74, 75, 67}),
  };
  return p;
}

// The panel's two jobs get a key table each: seven actions for stepping through moves and playing
// them automatically, then two for jumping between mistakes.
HelpPage panel_move_controls() {
  HelpPage p;
  p.lead = t("help-panels-move-controls-lead");
  // The two button labels are resolved once because both the findings paragraph and the later
  // "before" paragraph quote them. They are local strings, so each use gets the same wording.
  const std::string prev = text_of("board-controls-prev-finding");
  const std::string next = text_of("board-controls-next-finding");
  // The finding buttons are quoted by label in the text, while their shortcuts appear through
  // PrevMistake and NextMistake in the second key table. A change to what the buttons do concerns
  // both places.
  p.blocks = {
      figure(RECORD, 27),
      heading("help-panels-move-controls-moves-heading"),
      table({row(t("help-panels-move-controls-box"), t("help-panels-move-controls-box-text"))}),
      paragraph(t("help-panels-move-controls-moves")),
      key_table({Action::GoStart, Action::StepBack10, Action::StepBack, Action::StepForward,
                 Action::StepForward10, Action::GoEnd, Action::ToggleAutoplay}),
      heading("help-panels-move-controls-findings-heading"),
      paragraph(t("help-panels-move-controls-findings", {{"prev", prev}, {"next", next}})),
      key_table({Action::PrevMistake, Action::NextMistake}),
      table({
          row(t("help-panels-move-controls-count"), t("help-panels-move-controls-count-text")),
          row(plain("board-controls-filter"), t("help-panels-move-controls-filter-text")),
      }),
      paragraph(t("help-panels-move-controls-before", {{"prev", prev}, {"next", next}})),
      heading("help-panels-move-controls-place-heading"),
      paragraph(t("help-panels-move-controls-place")),
      figure(RECORD, place_figure(EditorKind::move_controls)),
      see_also({20, 22, 23, 35, 42}),
  };
  return p;
}

// The page with the least in it: no context, no figure number of its own, and only the computed
// place figure. The to-play row takes its label from the "board-players-" messages; the other
// three rows use help texts for theirs.
HelpPage panel_players() {
  HelpPage p;
  p.lead = t("help-panels-players-lead");
  p.blocks = {
      table({
          row(t("help-panels-players-name"), t("help-panels-players-name-text")),
          row(t("help-panels-players-clock"), t("help-panels-players-clock-text")),
          row(t("help-panels-players-captures"), t("help-panels-players-captures-text")),
          row(plain("board-players-to-play"), t("help-panels-players-to-play-text")),
      }),
      // The Players page has no place heading of its own: it shares the Move Controls page's.
      heading("help-panels-move-controls-place-heading"),
      paragraph(t("help-panels-players-place")),
      figure(RECORD, place_figure(EditorKind::players)),
      see_also({47, 37}),
  };
  return p;
}

}  // namespace tavro::help::pages
