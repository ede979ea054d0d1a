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
#include "app/core/area_outcome.h"
#include "app/core/scenes.h"
#include "app/core/status_action.h"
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
#include "app/panels/panels.h"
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

// ---- the settings and the notices ----
// The settings record in place of the App's: the interface copies the view's settings, changes
// what it changes and hands the whole record back; the frame's check applies what the analysis
// reads, and the settings are saved 600 ms later.
struct ReplaceSettings {
  settings::Settings settings;
};
// A notice the interface raises itself (files dropped beside the one opened, say).
struct PostNotice {
  notices::NoticeKind kind = notices::NoticeKind::Info;
  notices::NoticeText text;
};

// ---- the game and the current node ----

// ---- the engine ----
// A button of the engine's status (status_action.h).
struct RunStatusAction {
  core::StatusAction action = core::StatusAction::Retry;
};
struct SampleEngineStats {};

// ---- the menus, the status and its overlays ----
// A notice with a button, raised by the interface (a record analysed by other networks, say).
struct PostActionNotice {
  notices::NoticeKind kind = notices::NoticeKind::Warning;
  notices::NoticeText text;
  notices::NoticeAction action;
};
// Before the corner's cards are drawn: the notices not drawn yet are stamped with `now` (the
// interface clock's seconds) and the expired ones go.
struct ExpireNotices {
  double now = 0;
};
// After they are drawn: the card under the pointer keeps its notice from `now` on, the clicked
// one leaves the list (by the notices' ids; one gone already changes nothing).
struct NoticeCardsSeen {
  double now = 0;
  std::optional<std::uint64_t> hovered;
  std::optional<std::uint64_t> removed;
};

// ---- the caches an area panel reads ----
// The App's caches an area panel reads, brought up to date before it reads them: the findings of
// the line the board is on.
struct RefreshLineFindings {};

// ---- the dock ----
// What one area's frame asked of the layout, the settings and the commands (area_outcome.h).
struct ApplyAreaOutcome {
  docking::AreaRef area;
  AreaOutcome outcome;
};
// The picture the image dialog answered with, for a surface's background; a path the settings
// file cannot hold is refused with a notice.
struct StoreImage {
  settings_form::theme_preview::Surface surface = settings_form::theme_preview::Surface::Window;
  std::filesystem::path chosen;
};

// ---- the Count window ----
// The Count window's buttons' commands on the targeted area.
struct ApplyAreaActions {
  std::vector<keymap::Action> actions;
};

}  // namespace command

// One alternative a line, grouped as above; the AppCommand alternatives (app/actions/commands.h)
// first.
using Command = std::variant<
    // the command table
    actions::Plain, actions::Zoom, actions::PlayAs, actions::StandardLayout, board::SelectTool,
    actions::Area, actions::EngineSetup, command::Perform,
    // the settings and the notices
    command::ReplaceSettings, command::PostNotice,
    // the open game's room (app/session/room.h): a node selected, a move, an edit of the tree's
    // shape, a line kept as a variation, a line for the engine to read
    session::SelectNode, session::PlayAt, session::EditStructure, session::AddLineAsVariation,
    session::RequestLine,
    // the findings room (app/findings/findings.h): the jumps and the filter
    findings::JumpToFinding, findings::GoToFinding, findings::ApplyFindingsFilter,
    // the engine's status
    command::RunStatusAction, command::SampleEngineStats,
    // the board room's text box
    board::CommitTextBox,
    // the menus, the status and its overlays
    command::PostActionNotice, command::ExpireNotices, command::NoticeCardsSeen,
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
    command::RefreshLineFindings,
    // the dock
    command::ApplyAreaOutcome, command::StoreImage,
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
    // the Count window
    command::ApplyAreaActions,
    // the documented scenes (scenes.h)
    command::PrepareScenes, command::StageScene>;

// The command an AppCommand is (the same alternative).
Command to_command(const actions::AppCommand& command);

// Where the interface hands its commands.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  virtual void push(Command command) = 0;
};

// An editor preview's sink: every command dropped (and counted).
class DroppedCommands final : public CommandSink {
 public:
  void push(Command /*command*/) override { ++dropped_; }
  [[nodiscard]] std::size_t dropped() const { return dropped_; }

 private:
  std::size_t dropped_ = 0;
};

// Keeps the commands in order, for whoever carries them out later (and for tests).
class RecordedCommands final : public CommandSink {
 public:
  void push(Command command) override { commands_.push_back(std::move(command)); }
  [[nodiscard]] const std::vector<Command>& commands() const { return commands_; }
  std::vector<Command> take() { return std::exchange(commands_, {}); }

 private:
  std::vector<Command> commands_;
};

}  // namespace tavro::app::core
