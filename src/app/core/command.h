#pragma once
// app/core/command.h: what the interface asks of the App, as one variant of typed commands, and
// the sink the interface hands them to.
//
// A panel, a window, a menu or the dock draws from the App's read-only view (view.h) and answers
// with commands; it never holds the App. The shell gives each a `CommandSink`; the App carries a
// command out in `Core::apply` (carry_out.h lists how each kind is carried out). The shell's sink
// carries each command out at once, in the order given, so what draws after a command sees its
// effect; an editor preview gets a `DroppedCommands` and only draws; a test may keep them in a
// `RecordedCommands`.
//
// Not here: the command table of the keys and menus (keymap/action.h) and what each row becomes
// (`actions::AppCommand`, app/actions/commands.h): a row reaches the App as `Perform` or as one of
// the AppCommand alternatives, which are alternatives of this variant too.
//
//   sink.push(app::session::SelectNode{node});
//   sink.push(app::command::Perform{keymap::Action::Save});
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/actions/commands.h"
#include "app/board/board.h"
#include "app/core/scenes.h"
#include "app/documents/documents.h"
#include "app/engine_room/engine_room.h"
#include "app/engine_setup/window_rules.h"
#include "app/engine_window/engine_window.h"
#include "app/feedback/feedback.h"
#include "app/file_browser/file_browser.h"
#include "app/findings/findings.h"
#include "app/forms/game_info.h"
#include "app/forms/new_game.h"
#include "app/forms/questions.h"
#include "app/forms/quit_flow.h"
#include "app/forms/reanalyze.h"
#include "app/go_servers/commands.h"
#include "app/install_flow/texts.h"
#include "app/layout/layout.h"
#include "app/modes/modes.h"
#include "app/notice_board/notice_board.h"
#include "app/panels/panels.h"
#include "app/preferences/preferences.h"
#include "app/questions/questions.h"
#include "app/session/room.h"
#include "app/settings_form/theme_preview.h"
#include "app/settings_window/settings_window.h"
#include "app/training/commands.h"
#include "app/updates/updates.h"
#include "docking/gesture.h"
#include "docking/history.h"
#include "docking/layout_json.h"
#include "docking/popout.h"
#include "docking/tree.h"
#include "game/command.h"
#include "game/geometry.h"
#include "game/node.h"
#include "keymap/action.h"
#include "notices/notices.h"
#include "review/analysis.h"
#include "review/findings_filter.h"
#include "services/feedback.h"
#include "services/update_flow.h"
#include "settings/settings.h"

namespace tavro::app::core {

namespace command {

// ---- the command table ----
// A row of the command table, as a key, a menu row or a button gives it: the board context
// first, then the AppCommand it becomes.
struct Perform {
  keymap::Action action = keymap::Action::StepForward;
  bool operator==(const Perform&) const = default;
};

}  // namespace command

// One alternative a line, grouped as above; the AppCommand alternatives (app/actions/commands.h)
// first.
using Command = std::variant<
    // the command table
    actions::Plain, actions::Zoom, actions::PlayAs, actions::StandardLayout, board::SelectTool,
    actions::Area, actions::EngineSetup, command::Perform,
    // the preferences room (app/preferences/preferences.h): the settings record replaced
    preferences::ReplaceSettings,
    // the open game's room (app/session/room.h): a node selected, a move, an edit of the tree's
    // shape, a line kept as a variation, a line for the engine to read
    session::SelectNode, session::PlayAt, session::EditStructure, session::AddLineAsVariation,
    session::RequestLine,
    // the findings room (app/findings/findings.h): the jumps and the filter
    findings::JumpToFinding, findings::GoToFinding, findings::ApplyFindingsFilter,
    // the engine room's status buttons and statistics
    engine_room::RunStatusAction, engine_room::SampleEngineStats,
    // the board room's text box
    board::CommitTextBox,
    // the notice board (app/notice_board/notice_board.h): a notice posted, with a button or not,
    // and the corner cards' frame
    notice_board::PostNotice, notice_board::PostActionNotice, notice_board::ExpireNotices,
    notice_board::NoticeCardsSeen,
    // the updates room: the banner, the checks, the offer and the catalogues
    updates::PressUpdateStrip, updates::CheckForUpdates, updates::ShowOffer,
    updates::FetchCatalogues, updates::RefreshDownloadSizes,
    // the engine room: a restart and a new resolution
    engine_room::RestartEngine, engine_room::BeginResolution,
    // the modes room (app/modes/modes.h): the modes, Verify Findings, autoplay, a fresh request
    modes::ToggleMode, modes::StopAll, modes::VerifyFindings, modes::ToggleAutoplay,
    modes::RaiseVisitLimit, modes::RequestCurrent,
    // the Settings window room (app/settings_window/settings_window.h): its tab, the theme
    // previewed
    settings_window::SetSettingsTab, settings_window::SetThemePreview,
    // the engine window room (app/engine_window/engine_window.h): this computer's facts, the
    // Engine & Model window's actions, the First Run prompt, the install's requests
    engine_window::GatherEngineFacts, engine_window::RunSetupAction, engine_window::AnswerFirstRun,
    engine_window::OpenFirstRun, engine_window::RunInstallAction, engine_window::InstallReadyShown,
    engine_window::CheckComputerAgain,
    // the training room: the Training tab, the status switch, the feed
    training::SignIn, training::SignOut, training::SetChoices, training::OpenGame, training::Switch,
    training::SetFeedSlot,
    // the board room's pointer
    board::BoardClick, board::BoardDrag, board::BoardSecondaryClick, board::EndUnseenBoardDrag,
    // the board room (app/board/board.h): the key board, the text box, the tool shelf, the Count
    // window's counting
    board::SetKeyBoard, board::UpdateTextBox, board::SetLabelText, board::SetCountButton,
    board::SetCountHover, board::QueueRegionTransform, board::SetDrawColor, board::SetCountChoice,
    // the panels room (app/panels/panels.h): the Comment and Properties panels' boxes and edits,
    // the find bar, the tree's layout and folds, the coach's frame
    panels::SetCommentBoxes, panels::EndTyping, panels::FollowPropsNode, panels::SetPropsPanel,
    panels::SyncCommentEditor, panels::CommitNote, panels::CommitTitle, panels::FlushNodeProps,
    panels::ApplyPropEdit, panels::FindBarStart, panels::FindBarQuery, panels::FindBarAnswer,
    panels::RefreshTreeLayout, panels::ToggleCollapse, panels::PrepareCoach, panels::CoachAfterDraw,
    // the line's findings brought up to date before a panel reads them
    findings::RefreshLineFindings,
    // the dock: an area's outcome and a picture for a background (the layout room)
    layout::ApplyAreaOutcome, layout::StoreImage,
    // the file browser room (app/file_browser/file_browser.h)
    file_browser::OpenBrowser, file_browser::OpenDialog, file_browser::EditBrowser,
    file_browser::TakeOutcome, file_browser::CloseBrowser, file_browser::SettleBrowser,
    file_browser::UseFolderReader,
    // the documents room (app/documents/documents.h)
    documents::OpenRecord, documents::AnswerReplace, documents::Save, documents::SaveAs,
    documents::SaveWithoutAnalysis, documents::SaveTo, documents::RestoreRecovery,
    documents::DiscardRecovery, documents::SetUrlText, documents::TakeUrlFocus,
    documents::OpenDropped, documents::DropText,
    // the feedback room (app/feedback/feedback.h)
    feedback::SetFeedbackWindow, feedback::SendFeedback, feedback::EditTranslation,
    feedback::TranslateAfterWindow,
    // the layout room (app/layout/layout.h)
    layout::RecordLayoutChange, layout::RestoreMaximizedArea, layout::ShowPanel,
    layout::RestoreSavedLayout, layout::ReinsertSavedLayout, layout::TargetArea,
    layout::SetDragSource, layout::SetLaidOut, layout::DragSplit, layout::SetAreaGesture,
    layout::DropArea, layout::EndPanelFlash, layout::SetLayoutSwitchName,
    layout::AnswerLayoutSwitch, layout::SetLayoutsName, layout::RunLayoutsRequests,
    layout::WriteBackLayouts, layout::ClosePopout, layout::PopoutsPlaced, layout::PopoutShownAt,
    // the Go servers room (app/go_servers/commands.h)
    go_servers::command::OpenFromServerFrame, go_servers::command::ReplaceCache,
    go_servers::command::CloseOpenFromServer,
    // the questions room (app/questions/questions.h): the welcome screen, the quit flow, Discard
    // all analysis? and the New Game, Game Info and Re-analyze Game windows' forms
    questions::SetWelcomeChoices, questions::FinishWelcome, questions::ShowWelcome,
    questions::AnswerQuit, questions::AnswerDiscard, questions::SetNewGameForm,
    questions::CreateNewGame, questions::SetGameInfoForm, questions::ApplyGameInfo,
    questions::Reanalyze,
    // the Count window's commands on the targeted area (the layout room)
    layout::ApplyAreaActions,
    // the documented scenes (scenes.h)
    command::PrepareScenes, command::StageScene>;

// The command an AppCommand is (the same alternative).
Command to_command(const actions::AppCommand& command);

// Where the interface hands its commands.
//
// The sinks' members are defined in command.cpp: moving or destroying a Command instantiates the
// variant's visit over every alternative, which costs each file that includes this one seconds to
// compile; a file that only pushes commands pays for the alternatives it pushes.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  virtual void push(Command command) = 0;
};

// An editor preview's sink: every command dropped (and counted).
class DroppedCommands final : public CommandSink {
 public:
  void push(Command command) override;
  [[nodiscard]] std::size_t dropped() const { return dropped_; }

 private:
  std::size_t dropped_ = 0;
};

// Keeps the commands in order, for whoever carries them out later (and for tests).
class RecordedCommands final : public CommandSink {
 public:
  void push(Command command) override;
  [[nodiscard]] const std::vector<Command>& commands() const { return commands_; }
  std::vector<Command> take();

 private:
  std::vector<Command> commands_;
};

}  // namespace tavro::app::core
