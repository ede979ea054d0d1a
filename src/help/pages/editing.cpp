// Editing a game: playing moves, setting up a position, marks and labels, drawing, moving stones,
// counting, editing the tree, comments, the game's information, and undo and redo.
#include <array>

#include "help/pages/compose.h"
#include "help/pages/pages.h"

namespace tavro::help::pages {

using docking::EditorKind;
using keymap::Action;

namespace {
// Passed with a number to each figure call below. The numbers run from 0 to 9 in the order of the
// builders, one figure to a page, so a page put in between needs a number of its own rather than a
// neighbour's.
constexpr auto EDITING = FigureChapter::Editing;

// A row of a tool: its shelf name, a text and the icon of its button.
TableRow tool_row(std::string_view name, std::string text, std::string_view icon) {
  // Unlike icon_row, which takes a finished term, this takes the message id of the shelf name and
  // lets plain turn it into the term. The text must already have gone through t. The swatch stays
  // empty because these rows show an icon instead.
  return TableRow{plain(name), std::move(text), std::nullopt, icon};
}

// The letters of the region keys, in the order this chapter writes them.
std::string region_keys() {
  // The size is written out: a sixth letter without a larger size does not compile, while removing
  // a letter and leaving the 5 adds an empty string at the end, which would still be handed to
  // key_chips.
  const std::array<std::string, 5> letters{"R", "H", "V", "D", "I"};
  std::string out;
  // key_chips gives the marked form of the letters, and the loop joins them in the same order,
  // putting the comma before each one after the first. The result reads R, H, V, D, I, with each
  // letter in its marked form.
  for (const std::string& k : key_chips(letters)) {
    if (!out.empty()) out += ", ";
    out += k;
  }
  return out;
}
}  // namespace

// The page on playing moves. ctx is needed just for the pass key: action_key_text reads the key
// through it, whereas action_name_text, action_location_text and panel_name take no context. A
// sentence that quotes a key therefore needs ctx, and one that names a command or a panel does
// not.
HelpPage playing(const PageContext& ctx) {
  HelpPage p;
  // A mistyped id still compiles and shows up as the bracketed id in the page, so new ids need a
  // look at the built page. This goes for the ids in the block lists too.
  p.lead = t("help-editing-playing-lead");
  const std::string tools = panel_name(EditorKind::tools);
  // Argument names such as "tool" and "tools" have to match the names used inside the message, in
  // each language that has it. The see_also numbers are bare page ids that nothing here ties to a
  // title, so renumbering a page means changing them by hand. Both points hold for the builders
  // below as well.
  p.blocks = {
      figure(EDITING, 0),
      heading("help-editing-playing-how-heading"),
      steps({
          t("help-editing-playing-step-tool",
            {{"tool", text_of("board-shelf-play")}, {"tools", tools}}),
          t("help-editing-playing-step-go"),
          t("help-editing-playing-step-click"),
      }),
      heading("help-editing-playing-variations-heading"),
      bullets({
          t("help-editing-playing-variations-new"),
          t("help-editing-playing-variations-end"),
          t("help-editing-playing-variations-existing"),
          t("help-editing-playing-variations-promote",
            {{"promote", action_name_text(Action::PromoteToMain)}}),
      }),
      heading("help-editing-playing-pass-heading"),
      paragraph(t("help-editing-playing-pass", {{"key", action_key_text(ctx, Action::Pass)},
                                                {"pass", action_location_text(Action::Pass)}})),
      heading("help-editing-playing-illegal-heading"),
      paragraph(t("help-editing-playing-illegal")),
      heading("help-editing-playing-other-heading"),
      bullets({
          t("help-editing-playing-other-table",
            {{"candidates", panel_name(EditorKind::candidates)}}),
          t("help-editing-playing-other-line"),
          t("help-editing-playing-other-paste",
            {{"paste", action_name_text(Action::PasteSubtree)}}),
          t("help-editing-playing-other-handicap"),
      }),
      key_table({Action::Pass, Action::ToolPlay, Action::Undo}),
      tip(t("help-editing-playing-tip-shift", {{"shift", key_marked("Shift")}})),
      warning(t("help-editing-playing-guess",
                {{"guess", action_location_text(Action::ToggleGuessMode)}})),
      warning(
          t("help-editing-playing-play-as", {{"white", action_name_text(Action::PlayAsWhite)},
                                             {"black", action_name_text(Action::PlayAsBlack)}})),
      see_also({21, 57, 13, 60, 31}),
  };
  return p;
}

// The context parameter is unnamed because no sentence on this page quotes an action's key. It
// stays in the signature so that this builder can be called like its neighbours. The key table
// needs no context here either, since it is handed actions and not key texts.
HelpPage setup_stones(const PageContext& /*context*/) {
  HelpPage p;
  p.lead = t("help-editing-setup-lead");
  // The three tool rows and the three actions of the key table follow the same order: black,
  // white, erase. They are separate lists, so a tool added to one has to be added to the other.
  // The icon names are plain strings that the compiler does not check.
  p.blocks = {
      figure(EDITING, 1),
      table({
          tool_row("board-shelf-add-black", t("help-editing-setup-black"), "BlackStone"),
          tool_row("board-shelf-add-white", t("help-editing-setup-white"), "WhiteStone"),
          tool_row("board-shelf-erase", t("help-editing-setup-erase"), "Erase"),
      }),
      heading("help-editing-setup-use-heading"),
      bullets({
          t("help-editing-setup-use-click"),
          t("help-editing-setup-use-drag"),
          t("help-editing-setup-use-clear"),
          t("help-editing-setup-use-shift", {{"shift", key_marked("Shift")}}),
      }),
      heading("help-editing-setup-where-heading"),
      paragraph(t("help-editing-setup-where")),
      warning(t("help-editing-setup-where-caution")),
      paragraph(t("help-editing-setup-transforms", {{"tools", panel_name(EditorKind::tools)}})),
      key_table({Action::ToolSetupBlack, Action::ToolSetupWhite, Action::ToolErase}),
      see_also({55, 30, 44, 46, 60}),
  };
  return p;
}

// The page on marks and labels. ctx serves the one sentence that quotes the key of ClearMarks; the
// mark tools' own keys are left to the key table.
HelpPage marks(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-editing-marks-lead");
  // Where the label setting is found, built from the tab's name first and the setting's name
  // second. Both come from the settings' own messages, so a renamed tab or setting carries over
  // into the sentence that receives this as its "setting" argument.
  const std::string labels_setting =
      settings_path(plain("settings-tab-display"), plain("settings-display-labels"));
  // There is no table of tools on this page: the four shapes and the label tool are listed just in
  // the key table at the end, followed by ClearMarks. A new mark tool would be added there.
  p.blocks = {
      figure(EDITING, 2),
      heading("help-editing-marks-place-heading"),
      bullets({
          t("help-editing-marks-place-click"),
          t("help-editing-marks-place-drag"),
          t("help-editing-marks-place-node"),
      }),
      paragraph(t("help-editing-marks-colors")),
      heading("help-editing-marks-labels-heading"),
      steps({
          t("help-editing-marks-labels-type", {{"label", text_of("board-shelf-label")}}),
          t("help-editing-marks-labels-click"),
          t("help-editing-marks-labels-remove"),
      }),
      paragraph(t("help-editing-marks-labels-sequence", {{"setting", labels_setting}})),
      paragraph(t("help-editing-marks-labels-keys")),
      paragraph(t("help-editing-marks-labels-drag")),
      heading("help-editing-marks-clear-heading"),
      paragraph(t("help-editing-marks-clear", {{"clear", action_name_text(Action::ClearMarks)},
                                               {"key", action_key_text(ctx, Action::ClearMarks)}})),
      key_table({Action::ToolTriangle, Action::ToolSquare, Action::ToolCircle, Action::ToolCross,
                 Action::ToolLabel, Action::ClearMarks}),
      see_also({54, 17, 44, 46}),
  };
  return p;
}

HelpPage drawings(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-editing-drawings-lead");
  // Marked up once and used by five rows: line, arrow, rectangle, shade and text. The pen's
  // message gets no such argument, so mentioning the key there means passing it in as well.
  const std::string shift = key_marked("Shift");
  // The rows run pen, line, arrow, rectangle, shade, text, and the key table repeats that order
  // before ending with ClearDrawings, which has no row because it is a command and not a tool.
  // Keep the two lists in step.
  p.blocks = {
      figure(EDITING, 3),
      table({
          tool_row("board-shelf-pen", t("help-editing-drawings-pen"), "Pen"),
          tool_row("board-shelf-line", t("help-editing-drawings-line", {{"shift", shift}}), "Line"),
          tool_row("board-shelf-arrow", t("help-editing-drawings-arrow", {{"shift", shift}}),
                   "Arrow"),
          tool_row("board-shelf-rectangle", t("help-editing-drawings-rect", {{"shift", shift}}),
                   "Rectangle"),
          tool_row("board-shelf-shade", t("help-editing-drawings-shade", {{"shift", shift}}),
                   "Shade"),
          tool_row(
              "board-shelf-text",
              t("help-editing-drawings-text",
                {{"shift", shift}, {"enter", key_marked("Enter")}, {"esc", key_marked("Esc")}}),
              "Text"),
      }),
      paragraph(t("help-editing-drawings-anywhere")),
      heading("help-editing-drawings-colors-heading"),
      paragraph(t("help-editing-drawings-colors")),
      paragraph(t("help-editing-drawings-colors-more",
                  {{"pick", text_of("board-shelf-pick-color")},
                   {"reset", text_of("board-shelf-reset-colors-menu")}})),
      heading("help-editing-drawings-remove-heading"),
      bullets({
          t("help-editing-drawings-remove-click"),
          t("help-editing-drawings-remove-all",
            {{"clear", action_name_text(Action::ClearDrawings)},
             {"key", action_key_text(ctx, Action::ClearDrawings)}}),
          t("help-editing-drawings-remove-text"),
      }),
      key_table({Action::ToolPen, Action::ToolLine, Action::ToolArrow, Action::ToolRect,
                 Action::ToolShade, Action::ToolText, Action::ClearDrawings}),
      tip(t("help-editing-drawings-tip-node")),
      see_also({53, 55, 44, 64}),
  };
  return p;
}

// The page on moving stones and regions. The key that starts Region is read through ctx, but the
// letters from region_keys, like Delete, Backspace and Shift, are written out in the code. If one
// of those keys changes, the text has to be changed by hand.
HelpPage move_tool(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-editing-move-lead");
  // The message receives the joined letters as the single argument "turn", so it cannot place them
  // one by one or reorder them. A language that needs another order would need separate arguments.
  p.blocks = {
      figure(EDITING, 4),
      steps({
          t("help-editing-move-step-tool",
            {{"tool", text_of("board-shelf-move")}, {"tools", panel_name(EditorKind::tools)}}),
          t("help-editing-move-step-drag"),
          t("help-editing-move-step-drop"),
      }),
      heading("help-editing-move-group-heading"),
      paragraph(t("help-editing-move-group", {{"region", action_name_text(Action::Region)},
                                              {"key", action_key_text(ctx, Action::Region)}})),
      paragraph(t("help-editing-move-group-keys", {{"turn", region_keys()},
                                                   {"delete", key_marked("Delete")},
                                                   {"backspace", key_marked("Backspace")}})),
      paragraph(t("help-editing-move-group-paste")),
      heading("help-editing-move-text-heading"),
      paragraph(t("help-editing-move-text", {{"shift", key_marked("Shift")}})),
      warning(t("help-editing-move-setup")),
      key_table({Action::ToolMove, Action::Region}),
      see_also({52, 30, 54, 60}),
  };
  return p;
}

HelpPage scoring(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-editing-scoring-lead");
  // Built by hand because joined_terms would put a slash in both gaps. Here the first gap is a
  // space and just the two choices are split by the slash: texts A, B and C give "A B / C".
  const std::string count_as = plain("board-count-as") + " " + plain("board-count-territory") +
                               " / " + plain("board-count-area");
  // Row terms that name a control come through plain from the board's own messages, so a renamed
  // button changes here too; the title and lines rows have no such label and use help messages.
  // The set-result label appears both ways: through text_of inside a step's sentence, through
  // plain as a row's term. The same split between sentences and terms runs through this chapter.
  p.blocks = {
      figure(EDITING, 5),
      steps({
          t("help-editing-scoring-step-end"),
          t("help-editing-scoring-step-tool", {{"tool", text_of("board-shelf-score")},
                                               {"tools", panel_name(EditorKind::tools)},
                                               {"esc", key_marked("Esc")}}),
          t("help-editing-scoring-step-dead"),
          t("help-editing-scoring-step-result", {{"set", text_of("board-count-set-result")}}),
      }),
      heading("help-editing-scoring-box-heading"),
      table({
          row(t("help-editing-scoring-box-title"), t("help-editing-scoring-box-count")),
          row(count_as, t("help-editing-scoring-box-rules")),
          row(t("help-editing-scoring-box-lines"), t("help-editing-scoring-box-lines-text")),
          row(plain("board-count-set-result"),
              t("help-editing-scoring-box-set",
                {{"command", action_name_text(Action::SetResult)},
                 {"key", action_key_text(ctx, Action::SetResult)}})),
          row(plain("board-count-autoscore"),
              t("help-editing-scoring-box-auto",
                {{"command", action_name_text(Action::AutoMarkDead)}})),
          row(plain("board-count-clear"), t("help-editing-scoring-box-clear",
                                            {{"command", action_name_text(Action::ClearDead)},
                                             {"key", action_key_text(ctx, Action::ClearDead)}})),
      }),
      heading("help-editing-scoring-board-heading"),
      paragraph(t("help-editing-scoring-board")),
      paragraph(t("help-editing-scoring-hover")),
      paragraph(t("help-editing-scoring-saved")),
      tip(t("help-editing-scoring-tip-rules", {{"info", action_name_text(Action::ShowGameInfo)}})),
      warning(t("help-editing-scoring-auto-caution",
                {{"dead", action_name_text(Action::ToggleDeathMarks)}})),
      key_table({Action::ToolScore, Action::SetResult, Action::AutoMarkDead, Action::ClearDead}),
      see_also({59, 14, 44, 60}),
  };
  return p;
}

// The page on editing the tree. ctx supplies two keys, those of CopySgf and Undo, for the warning
// and the tip. The editing commands themselves show their keys through the key table.
HelpPage tree_edits(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-editing-tree-lead");
  // The key table and the table below it do not match line for line. Cut and copy are two entries
  // in the first but share one row in the second, and collapse and expand have a row but no key
  // entry. CopySgf in the warning is a different action from CopySubtree, so the two must not be
  // swapped.
  p.blocks = {
      figure(EDITING, 6),
      paragraph(t("help-editing-tree-where", {{"tree", panel_name(EditorKind::tree)}})),
      key_table({Action::PromoteToMain, Action::PruneSiblings, Action::DeleteNode,
                 Action::CutSubtree, Action::CopySubtree, Action::PasteSubtree}),
      heading("help-editing-tree-what-heading"),
      table({
          row(plain("board-tree-promote"), t("help-editing-tree-promote")),
          row(plain("board-tree-prune-siblings"), t("help-editing-tree-prune")),
          row(plain("board-tree-delete-branch"), t("help-editing-tree-delete")),
          row(joined_terms({"board-tree-cut-branch", "board-tree-copy-branch"}),
              t("help-editing-tree-copy")),
          row(plain("board-tree-paste-branch"), t("help-editing-tree-paste")),
          row(joined_terms({"board-tree-collapse", "board-tree-expand"}),
              t("help-editing-tree-collapse")),
      }),
      warning(t("help-editing-tree-caution-clipboard",
                {{"copy", action_name_text(Action::CopySgf)},
                 {"key", action_key_text(ctx, Action::CopySgf)}})),
      tip(t("help-editing-tree-tip-undo", {{"key", action_key_text(ctx, Action::Undo)}})),
      see_also({21, 41, 65, 60}),
  };
  return p;
}

// The context goes unused because the sentences here name commands and never quote an action's
// key. Quoting one through action_key_text would mean naming the parameter again.
HelpPage comments(const PageContext& /*context*/) {
  HelpPage p;
  p.lead = t("help-editing-comments-lead");
  // The find section puts its key table ahead of the paragraph, and that paragraph names the same
  // three actions: next, previous and search. Replacing one means changing both the table and the
  // argument.
  p.blocks = {
      figure(EDITING, 7),
      steps({
          t("help-editing-comments-step-go"),
          t("help-editing-comments-step-title", {{"comment", panel_name(EditorKind::comment)}}),
          t("help-editing-comments-step-note"),
      }),
      heading("help-editing-comments-saved-heading"),
      bullets({
          t("help-editing-comments-saved-note"),
          t("help-editing-comments-saved-title"),
          t("help-editing-comments-saved-move"),
          t("help-editing-comments-saved-dot"),
      }),
      heading("help-editing-comments-keys-heading"),
      paragraph(t("help-editing-comments-keys", {{"esc", key_marked("Esc")}})),
      heading("help-editing-comments-find-heading"),
      key_table({Action::NextComment, Action::PrevComment, Action::Search}),
      paragraph(t("help-editing-comments-find", {{"next", action_name_text(Action::NextComment)},
                                                 {"prev", action_name_text(Action::PrevComment)},
                                                 {"find", action_name_text(Action::Search)}})),
      paragraph(
          t("help-editing-comments-review", {{"from", text_of("board-comment-from-review")}})),
      see_also({40, 24, 41, 46}),
  };
  return p;
}

// The page on the game's information. It has no key table, so the key of ShowGameInfo reaches the
// reader through the first step, which is why ctx is needed.
HelpPage game_info(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-editing-info-lead");
  // Steps come first here and the figure follows the command button, while the chapter's other
  // pages open with their figure. Fields that share an explanation share a row: date, event, place
  // and game name give one term of the form "A / B / C / D". A field with a text of its own needs
  // its own row. The "panel" argument names the game_info panel, which is separate from the
  // ShowGameInfo action.
  p.blocks = {
      steps({
          t("help-editing-info-step-open", {{"info", action_location_text(Action::ShowGameInfo)},
                                            {"key", action_key_text(ctx, Action::ShowGameInfo)}}),
          t("help-editing-info-step-edit"),
          t("help-editing-info-step-apply", {{"apply", text_of("files-game-info-apply")},
                                             {"revert", text_of("files-game-info-revert")}}),
      }),
      buttons({Action::ShowGameInfo}),
      figure(EDITING, 8),
      heading("help-editing-info-fields-heading"),
      table({
          row(joined_terms({"files-game-info-black", "files-game-info-white"}),
              t("help-editing-info-players")),
          row(joined_terms({"files-game-info-black-rank", "files-game-info-white-rank"}),
              t("help-editing-info-ranks")),
          row(plain("files-game-info-result"), t("help-editing-info-result")),
          row(joined_terms({"files-game-info-date", "files-game-info-event",
                            "files-game-info-place", "files-game-info-game-name"}),
              t("help-editing-info-event")),
          row(plain("files-game-info-komi"), t("help-editing-info-komi")),
          row(plain("files-game-info-rules"), t("help-editing-info-rules")),
      }),
      heading("help-editing-info-apply-heading"),
      bullets({
          t("help-editing-info-apply-undo"),
          t("help-editing-info-apply-analysis"),
          t("help-editing-info-apply-draft"),
          t("help-editing-info-apply-panel", {{"panel", panel_name(EditorKind::game_info)}}),
      }),
      paragraph(t("help-editing-info-other", {{"properties", panel_name(EditorKind::properties)}})),
      tip(t("help-editing-info-tip-result", {{"set", action_name_text(Action::SetResult)}})),
      see_also({56, 47, 46, 64}),
  };
  return p;
}

// The page on undo and redo. ctx is used once, for the key of Save in the tip; the keys of Undo
// and Redo come from the key table.
HelpPage undo_redo(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-editing-undo-lead");
  // Two bullet lists stand against each other, one under the steps heading and one under the not
  // heading. When a kind of change starts or stops being undoable, its line has to move from one
  // list to the other, or the page contradicts itself.
  p.blocks = {
      figure(EDITING, 9),
      key_table({Action::Undo, Action::Redo}),
      heading("help-editing-undo-steps-heading"),
      bullets({
          t("help-editing-undo-steps-view"),
          t("help-editing-undo-steps-drag"),
          t("help-editing-undo-steps-typing"),
          t("help-editing-undo-steps-layout"),
          t("help-editing-undo-steps-new"),
          t("help-editing-undo-steps-limit"),
      }),
      heading("help-editing-undo-not-heading"),
      bullets({
          t("help-editing-undo-not-navigation"),
          t("help-editing-undo-not-collapse"),
          t("help-editing-undo-not-regions"),
      }),
      warning(t("help-editing-undo-caution-open")),
      tip(t("help-editing-undo-tip-unsaved", {{"key", action_key_text(ctx, Action::Save)}})),
      see_also({64, 57, 58, 51}),
  };
  return p;
}

}  // namespace tavro::help::pages
