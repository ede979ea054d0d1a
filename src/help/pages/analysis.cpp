// Analysis: what the engine reads by itself, the modes, analysing the whole game, verifying the
// findings, analysing again, regions, guess and play modes, and the engine's status icon.
#include "help/pages/compose.h"
#include "help/pages/pages.h"

namespace tavro::help::pages {

using keymap::Action;

namespace {
// Figures carry chapter bytes of their own: FigureChapter::Analysis is 5, while Chapter::Analysis
// is 3, so the contents' enum cannot stand in here. The builders below use the numbers 0 to 10
// under this byte, each once and in page order. A FigureId is compared by chapter and number
// alone, so a new figure needs a number not yet taken in this chapter.
constexpr auto ANALYSIS = FigureChapter::Analysis;

// The marks of a scored guess, as the board draws them.
constexpr Swatch GUESS_VIOLET{150, 96, 232, 255};
// These three swatches are written out as numbers, not read from the board's drawing code, so a
// changed mark colour has to be repeated here or the legend in guess_mode no longer matches the
// board.
constexpr Swatch GAME_MOVE_WHITE{250, 250, 250, 255};
constexpr Swatch BEST_MINT{130, 240, 195, 255};

}  // namespace

// Reads a single thing from the context, the chord bound to StopAll. The Esc chip further down is
// a fixed text instead, so it stays the same whatever the bindings say.
HelpPage how_analysis_works(const PageContext& ctx) {
  // The two visit budgets are looked up once and reused: fast goes into two messages and is also
  // the term of a row, max goes into one message and is a term as well. A term may carry markup,
  // so one string fits both uses, and the page names a setting the same way throughout.
  const std::string fast = text_of("settings-budget-fast-visits");
  const std::string max = text_of("settings-budget-max-visits");
  HelpPage p;
  p.lead = t("help-analysis-how-lead");
  // The list is the page from top to bottom, and the assignment replaces whatever the vector held.
  // The names on the left of the argument pairs, such as "fast" or "stop", are the ones the
  // translated messages refer to, so renaming one here means renaming it in the text of every
  // language too.
  p.blocks = {
      figure(ANALYSIS, 0),
      heading("help-analysis-how-auto-heading"),
      table({
          row(t("help-analysis-how-current"),
              t("help-analysis-how-current-text", {{"fast", fast}, {"max", max}})),
          row(t("help-analysis-how-line"), t("help-analysis-how-line-text", {{"fast", fast}})),
          row(t("help-analysis-how-known"), t("help-analysis-how-known-text")),
      }),
      heading("help-analysis-how-visits-heading"),
      paragraph(t("help-analysis-how-visits")),
      table({
          row(fast, t("help-analysis-how-fast-text")),
          row(max, t("help-analysis-how-max-text")),
          row(text_of("settings-budget-max-time"), t("help-analysis-how-time-text")),
      }),
      paragraph(
          t("help-analysis-how-budget-where", {{"heading", text_of("settings-budget-heading")}})),
      heading("help-analysis-how-move-heading"),
      bullets({
          t("help-analysis-how-move-deep"),
          t("help-analysis-how-move-cancel"),
          t("help-analysis-how-move-line"),
          t("help-analysis-how-move-mode"),
      }),
      heading("help-analysis-how-progress-heading"),
      paragraph(t("help-analysis-how-progress")),
      heading("help-analysis-how-stop-heading"),
      paragraph(t("help-analysis-how-stop", {{"stop", action_name_text(Action::StopAll)},
                                             {"key", action_key_text(ctx, Action::StopAll)}})),
      paragraph(t("help-analysis-how-stop-esc", {{"esc", key_marked("Esc")}})),
      tip(t("help-analysis-how-tip", {{"setting", text_of("settings-analysis-auto-load")}})),
      see_also({26, 27, 33, 67, 32}),
  };
  // The page leaves by value and keeps no tie to the context or to the locals above: the texts are
  // strings it owns, and the see-also entries are plain page numbers.
  return p;
}

// The three modes and StopAll are listed twice in the same order, first with a description each
// and then as a key table. A mode added to or dropped from one list has to be changed in the other
// as well.
HelpPage analysis_modes(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-analysis-modes-lead");
  // A command_text_row is given an action where row is given a term, so these rows need no message
  // of their own for the command's name. The chord in the tip is the only one looked up through
  // the context here; the key table just lists actions, because a KeyTable block has no room for
  // chords.
  p.blocks = {
      figure(ANALYSIS, 1),
      paragraph(t("help-analysis-modes-one")),
      table({
          command_text_row(Action::Deeper, t("help-analysis-modes-deeper")),
          command_text_row(Action::Alternatives, t("help-analysis-modes-alternatives")),
          command_text_row(Action::Equalize, t("help-analysis-modes-equalize")),
          command_text_row(Action::StopAll, t("help-analysis-modes-stop")),
      }),
      paragraph(t("help-analysis-modes-others", {{"sweep", action_name_text(Action::Sweep)}})),
      paragraph(t("help-analysis-modes-grayed", {{"back", text_of("menu-bar-back-to-analysis")}})),
      heading("help-analysis-modes-keys-heading"),
      key_table({Action::Deeper, Action::Alternatives, Action::Equalize, Action::StopAll}),
      heading("help-analysis-modes-settle-heading"),
      paragraph(t("help-analysis-modes-settle",
                  {{"setting", text_of("settings-analysis-stop-settled")}})),
      paragraph(t("help-analysis-modes-settle-limits")),
      tip(t("help-analysis-modes-tip", {{"region", action_name_text(Action::Region)},
                                        {"key", action_key_text(ctx, Action::Region)}})),
      see_also({25, 27, 30, 31, 67}),
  };
  return p;
}

// Sweep is the subject: its name fills the lead and the second step, and its chord is the only one
// this builder looks up. StopAll and VerifyFindings join it in the key table, since they end the
// run or follow it.
HelpPage analyze_game(const PageContext& ctx) {
  // These are the same message ids that how_analysis_works reads, so both pages call the budgets
  // by the same names. Here they appear only together, in the paragraph on the rounds.
  const std::string fast = text_of("settings-budget-fast-visits");
  const std::string max = text_of("settings-budget-max-visits");
  HelpPage p;
  p.lead = t("help-analysis-game-lead", {{"sweep", action_name_text(Action::Sweep)}});
  // The steps are shown in the order of this list, so a new step has to be inserted where the
  // reader should do it. The last one hands over to VerifyFindings, which is why that command is
  // named there and listed among the keys.
  p.blocks = {
      figure(ANALYSIS, 2),
      steps({
          t("help-analysis-game-step-line"),
          t("help-analysis-game-step-start", {{"sweep", action_name_text(Action::Sweep)},
                                              {"key", action_key_text(ctx, Action::Sweep)}}),
          t("help-analysis-game-step-review"),
          t("help-analysis-game-step-end", {{"verify", action_name_text(Action::VerifyFindings)}}),
      }),
      heading("help-analysis-game-rounds-heading"),
      paragraph(t("help-analysis-game-rounds", {{"fast", fast}, {"max", max}})),
      paragraph(t("help-analysis-game-progress")),
      heading("help-analysis-game-which-heading"),
      paragraph(
          t("help-analysis-game-which", {{"reanalyze", action_name_text(Action::ShowReanalyze)}})),
      tip(t("help-analysis-game-tip")),
      key_table({Action::Sweep, Action::StopAll, Action::VerifyFindings}),
      see_also({28, 29, 25, 35, 42}),
  };
  return p;
}

// VerifyFindings is named in the lead and again in the first step, where its chord is added. Both
// names come from the action and not from the help text, so a renamed command needs no edit of
// these messages.
HelpPage verify_findings(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-analysis-verify-lead", {{"verify", action_name_text(Action::VerifyFindings)}});
  // The marks are explained before the steps, because the later sections build on telling them
  // apart. NextMistake and PrevMistake stand in the key table only; no sentence receives their
  // names as an argument.
  p.blocks = {
      figure(ANALYSIS, 3),
      heading("help-analysis-verify-marks-heading"),
      paragraph(t("help-analysis-verify-marks")),
      heading("help-analysis-verify-how-heading"),
      steps({
          t("help-analysis-verify-step-choose",
            {{"verify", action_name_text(Action::VerifyFindings)},
             {"key", action_key_text(ctx, Action::VerifyFindings)}}),
          t("help-analysis-verify-step-both"),
          t("help-analysis-verify-step-fill"),
      }),
      heading("help-analysis-verify-what-heading"),
      bullets({
          t("help-analysis-verify-what-filter"),
          t("help-analysis-verify-what-line"),
          t("help-analysis-verify-what-skip"),
      }),
      heading("help-analysis-verify-auto-heading"),
      paragraph(t("help-analysis-verify-auto")),
      tip(t("help-analysis-verify-tip")),
      key_table({Action::VerifyFindings, Action::NextMistake, Action::PrevMistake}),
      see_also({35, 22, 27, 42, 34}),
  };
  return p;
}

// Two commands share this page, ShowReanalyze with its window and RecomputeAnalysis. Each has a
// heading of its own, and the figures 4 and 5 belong to the window and to the network section.
HelpPage reanalyze(const PageContext& ctx) {
  HelpPage p;
  // The lead gets only the names of the two commands. The chord of ShowReanalyze follows in the
  // first paragraph, and RecomputeAnalysis is passed through action_location_text in its own
  // section, so that its sentence receives more than the bare name.
  p.lead = t("help-analysis-reanalyze-lead",
             {{"reanalyze", action_name_text(Action::ShowReanalyze)},
              {"recompute", action_name_text(Action::RecomputeAnalysis)}});
  // The labels of the window are quoted through the window's own message ids, such as
  // files-reanalyze-visits, and only the descriptions are help texts. A relabelled field therefore
  // changes here too, but a removed id has to be taken out of this table. The buttons block stores
  // the action alone, so nothing is run while the page is built.
  p.blocks = {
      heading("help-analysis-reanalyze-window-heading"),
      paragraph(t("help-analysis-reanalyze-window",
                  {{"reanalyze", action_name_text(Action::ShowReanalyze)},
                   {"key", action_key_text(ctx, Action::ShowReanalyze)},
                   {"button", text_of("files-reanalyze-start")}})),
      figure(ANALYSIS, 4),
      table({
          row(plain("files-reanalyze-visits"), t("help-analysis-reanalyze-visits")),
          row(plain("files-reanalyze-mistakes"), t("help-analysis-reanalyze-mistakes")),
          row(plain("files-reanalyze-range"), t("help-analysis-reanalyze-range")),
      }),
      paragraph(
          t("help-analysis-reanalyze-tree", {{"sweep", action_name_text(Action::Sweep)},
                                             {"stop", action_name_text(Action::StopAll)},
                                             {"key", action_key_text(ctx, Action::StopAll)}})),
      buttons({Action::ShowReanalyze}),
      heading("help-analysis-reanalyze-recompute-heading"),
      paragraph(t("help-analysis-reanalyze-recompute",
                  {{"recompute", action_location_text(Action::RecomputeAnalysis)}})),
      warning(t("help-analysis-reanalyze-caution")),
      heading("help-analysis-reanalyze-network-heading"),
      paragraph(t("help-analysis-reanalyze-network", {{"button", text_of("files-recompute")}})),
      figure(ANALYSIS, 5),
      see_also({27, 25, 72, 64}),
  };
  return p;
}

// The one builder in this file that reads ctx.mac. It uses the context in two ways: the chords of
// Region and ClearRegions come from the bindings in force, while the modifier and edit keys are
// fixed texts.
HelpPage regions(const PageContext& ctx) {
  // The modifier names of the platform; like the edit keys, they do not follow the bindings.
  const std::string command = ctx.mac ? "Cmd" : "Ctrl";
  // Both modifier names hang on the same flag, so a page never mixes the two systems: with mac set
  // it says Cmd and Option, otherwise Ctrl and Alt. Shift has one name on both.
  const std::string option = ctx.mac ? "Option" : "Alt";
  // The unmarked command is kept beside this chip because the clipboard row joins the letter first
  // and marks the whole: key_marked("Ctrl" + "+C") gives one chip, Ctrl+C. Appending to the marked
  // string would put "+C" after the end marker, where it is drawn as plain text.
  const std::string ctrl = key_marked(command);
  const std::string alt = key_marked(option);
  const std::string shift = key_marked("Shift");
  HelpPage p;
  p.lead = t("help-analysis-regions-lead");
  p.blocks = {
      figure(ANALYSIS, 6),
      heading("help-analysis-regions-draw-heading"),
      steps({
          t("help-analysis-regions-step-tool", {{"region", action_name_text(Action::Region)},
                                                {"key", action_key_text(ctx, Action::Region)}}),
          t("help-analysis-regions-step-drag"),
          t("help-analysis-regions-step-add", {{"shift", shift}, {"ctrl", ctrl}}),
          t("help-analysis-regions-step-clear",
            {{"clear", action_name_text(Action::ClearRegions)},
             {"key", action_key_text(ctx, Action::ClearRegions)}}),
      }),
      table({
          command_text_row(Action::Region, t("help-analysis-regions-region")),
          command_text_row(Action::ExcludeRegion, t("help-analysis-regions-exclude")),
          command_text_row(Action::ClearRegions, t("help-analysis-regions-clear")),
      }),
      bullets({
          t("help-analysis-regions-alt", {{"alt", alt},
                                          {"ctrl", ctrl},
                                          {"shift", shift},
                                          {"region", action_name_text(Action::Region)},
                                          {"key", action_key_text(ctx, Action::Region)}}),
          t("help-analysis-regions-game"),
          t("help-analysis-regions-file"),
          t("help-analysis-regions-kept"),
          t("help-analysis-regions-move"),
          t("help-analysis-regions-whole"),
      }),
      heading("help-analysis-regions-keys-heading"),
      paragraph(t("help-analysis-regions-keys")),
      figure(ANALYSIS, 7),
      table({
          icon_row(plain("board-shelf-rotate"),
                   t("help-analysis-regions-rotate", {{"key", key_marked("R")}}), "Rotate"),
          icon_row(plain("board-shelf-flip-horizontal"),
                   t("help-analysis-regions-flip-h", {{"key", key_marked("H")}}), "Flip"),
          icon_row(plain("board-shelf-flip-vertical"),
                   t("help-analysis-regions-flip-v", {{"key", key_marked("V")}}), "FlipVertical"),
          icon_row(plain("board-shelf-flip-diagonal"),
                   t("help-analysis-regions-flip-d", {{"key", key_marked("D")}}), "FlipDiagonal"),
          icon_row(plain("board-shelf-invert-colors"),
                   t("help-analysis-regions-invert", {{"key", key_marked("I")}}), "Contrast"),
          row(t("help-analysis-regions-delete"),
              t("help-analysis-regions-delete-text",
                {{"delete", key_marked("Delete")}, {"backspace", key_marked("Backspace")}})),
          row(t("help-analysis-regions-clipboard"),
              t("help-analysis-regions-clipboard-text", {{"copy", key_marked(command + "+C")},
                                                         {"cut", key_marked(command + "+X")},
                                                         {"paste", key_marked(command + "+V")}})),
      }),
      paragraph(t("help-analysis-regions-undo")),
      warning(t("help-analysis-regions-caution")),
      see_also({26, 52, 55, 44, 12}),
  };
  // The icon names in the rows are views, not strings. They stay valid after the return because
  // they point at string literals; a name put together in a local string would dangle as soon as
  // this function ends.
  return p;
}

// Covers guess mode first and playing against the engine second, with the shared mode commands
// between them. NextMistake is the only command whose chord is put into a sentence; the mode
// commands get theirs through the key table.
HelpPage guess_mode(const PageContext& ctx) {
  // Needed at both ends of the page, in the step that switches the mode on and in the bullet on
  // how play ends. Its message id is the one analysis_modes quotes, so the way back has the same
  // name on both pages.
  const std::string back = text_of("menu-bar-back-to-analysis");
  HelpPage p;
  p.lead =
      t("help-analysis-guess-lead", {{"guess", action_location_text(Action::ToggleGuessMode)}});
  // The legend pairs each mark with its swatch by hand: violet for the guess, near white for the
  // game's move, mint for the best move. Swapping two constants would still compile, so check the
  // pairs when rows are moved.
  p.blocks = {
      figure(ANALYSIS, 8),
      steps({
          t("help-analysis-guess-step-on",
            {{"guess", action_location_text(Action::ToggleGuessMode)}, {"back", back}}),
          t("help-analysis-guess-step-hidden"),
          t("help-analysis-guess-step-click"),
          t("help-analysis-guess-step-answer"),
      }),
      heading("help-analysis-guess-marks-heading"),
      table({
          swatch_row(t("help-analysis-guess-mark-guess"), t("help-analysis-guess-mark-guess-text"),
                     GUESS_VIOLET),
          swatch_row(t("help-analysis-guess-mark-game"), t("help-analysis-guess-mark-game-text"),
                     GAME_MOVE_WHITE),
          swatch_row(t("help-analysis-guess-mark-best"), t("help-analysis-guess-mark-best-text"),
                     BEST_MINT),
      }),
      heading("help-analysis-guess-score-heading"),
      paragraph(t("help-analysis-guess-score")),
      paragraph(t("help-analysis-guess-tally")),
      tip(t("help-analysis-guess-tip-mistakes",
            {{"key", action_key_text(ctx, Action::NextMistake)}})),
      tip(t("help-analysis-guess-tip-advance",
            {{"setting", text_of("settings-analysis-guess-advance")}})),
      heading("help-analysis-guess-mode-heading"),
      paragraph(t("help-analysis-guess-mode", {{"analysis", action_name_text(Action::ModeAnalysis)},
                                               {"guess", action_name_text(Action::ToggleGuessMode)},
                                               {"white", action_name_text(Action::PlayAsWhite)},
                                               {"black", action_name_text(Action::PlayAsBlack)}})),
      key_table({Action::ModeAnalysis, Action::ToggleGuessMode, Action::PlayAsWhite,
                 Action::PlayAsBlack}),
      heading("help-analysis-guess-play-heading"),
      paragraph(t("help-analysis-guess-play", {{"white", action_name_text(Action::PlayAsWhite)},
                                               {"black", action_name_text(Action::PlayAsBlack)}})),
      bullets({
          t("help-analysis-guess-play-turn"),
          t("help-analysis-guess-play-visits",
            {{"visits", text_of("settings-analysis-play-visits")},
             {"stop", action_name_text(Action::StopAll)}}),
          t("help-analysis-guess-play-click"),
          t("help-analysis-guess-play-undo"),
          t("help-analysis-guess-play-step"),
          t("help-analysis-guess-play-end", {{"back", back}}),
      }),
      see_also({12, 22, 39, 34, 67}),
  };
  return p;
}

// The context has no name because no chord in force is quoted: StopAll is given by name only and
// Esc is a fixed chip. A sentence that needs a bound key would have to name the parameter first.
HelpPage engine_status(const PageContext& /*context*/) {
  // Setup and retry are each used twice, in the paragraph on the empty state and in the table of
  // troubles. One lookup keeps the two mentions identical.
  const std::string setup = text_of("wizard-banner-open-setup");
  const std::string retry = text_of("wizard-banner-retry");
  HelpPage p;
  p.lead = t("help-analysis-status-lead");
  // The first table takes its terms from help messages, since it describes how the icon looks. The
  // second takes them from the wizard-indicator messages, so its rows carry the status words of
  // the interface itself and the reader can match them.
  p.blocks = {
      figure(ANALYSIS, 9),
      table({
          row(t("help-analysis-status-ready"), t("help-analysis-status-ready-text")),
          row(t("help-analysis-status-busy"), t("help-analysis-status-busy-text")),
          row(t("help-analysis-status-trouble"), t("help-analysis-status-trouble-text")),
      }),
      paragraph(t("help-analysis-status-caption")),
      heading("help-analysis-status-empty-heading"),
      paragraph(
          t("help-analysis-status-empty",
            {{"setup", setup}, {"retry", retry}, {"stop", action_name_text(Action::StopAll)}})),
      heading("help-analysis-status-popover-heading"),
      paragraph(
          t("help-analysis-status-popover", {{"link", text_of("wizard-indicator-configure")}})),
      figure(ANALYSIS, 10),
      heading("help-analysis-status-trouble-heading"),
      paragraph(t("help-analysis-status-opens")),
      table({
          row(plain("wizard-indicator-failed"),
              t("help-analysis-status-failed", {{"retry", retry},
                                                {"cpu", text_of("wizard-banner-use-cpu")},
                                                {"output", text_of("wizard-banner-detail")}})),
          row(plain("wizard-indicator-restarting"), t("help-analysis-status-restarting")),
          row(plain("wizard-indicator-absent"),
              t("help-analysis-status-absent", {{"setup", setup}})),
      }),
      tip(t("help-analysis-status-tip", {{"esc", key_marked("Esc")}})),
      buttons({Action::ShowEngineSetup}),
      see_also({2, 75, 71, 74, 48}),
  };
  return p;
}

}  // namespace tavro::help::pages
