#pragma once
// app/core/command.h: what the interface asks of the App, as one variant of typed commands, and
// the sink the interface hands them to.
//
// A panel, a window, a menu or the dock draws from the App's read-only view (view.h) and answers
// with commands; it never holds the App. The shell gives each a `CommandSink`; the App carries a
// command out in `App::apply` (carry_out.h lists how each kind is carried out). The shell's sink
// carries each command out at once, in the order given, so what draws after a command sees its
// effect; an editor preview gets a `DroppedCommands` and only draws; a test may keep them in a
// `RecordedCommands`.
//
// Not here: the command table of the keys and menus (keymap/action.h) and what each row becomes
// (`AppCommand`, commands.h): a row reaches the App as `Perform` or as one of the AppCommand
// alternatives, which are alternatives of this variant too.
//
//   sink.push(app::command::SelectNode{node});
//   sink.push(app::command::Perform{keymap::Action::Save});
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/core/browser_edit.h"
#include "app/core/coach_panel_state.h"
#include "app/core/commands.h"
#include "app/core/count_state.h"
#include "app/core/install_flow_state.h"
#include "app/core/layouts_window_state.h"
#include "app/core/node_props.h"
#include "app/core/open_from_server.h"
#include "app/core/status_action.h"
#include "app/core/translate_edit.h"
#include "app/core/updates.h"
#include "app/core/welcome_state.h"
#include "app/forms/game_info.h"
#include "app/forms/new_game.h"
#include "app/forms/questions.h"
#include "app/forms/reanalyze.h"
#include "docking/layout_json.h"
#include "docking/tree.h"
#include "game/command.h"
#include "game/node.h"
#include "keymap/action.h"
#include "notices/notices.h"
#include "review/analysis.h"
#include "review/findings_filter.h"
#include "services/feedback.h"
#include "services/update_flow.h"
#include "settings/settings.h"

namespace tavro::app {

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
struct SelectNode {
  game::NodeKey node;
};
// A move at the point (a pass with none) from the current node, as a click on the board would.
struct PlayAt {
  std::optional<game::Point> point;
};
struct EditStructure {
  game::Command command;
};
struct ApplyGameInfo {
  game::SetGameInfo edit;
};
struct AddLineAsVariation {
  game::NodeKey node;
  std::vector<review::Vertex> line;
};
// The game tree's fold of a node's children.
struct ToggleCollapse {
  game::NodeKey node;
};

// ---- findings ----
struct JumpToFinding {
  bool forward = true;
};
struct GoToFinding {
  std::size_t n = 0;
};
struct ApplyFindingsFilter {
  review::FindingsFilter filter;
};

// ---- the engine ----
// A button of the engine's status (status_action.h).
struct RunStatusAction {
  status::StatusAction action = status::StatusAction::Retry;
};
struct SampleEngineStats {};
// A line from a node for the engine to read (the graph's, the coach's and the board's previews).
struct RequestLine {
  game::NodeKey node;
  std::vector<review::Vertex> line;
  int priority = 0;
  bool needs_ownership = false;
};

// ---- the Comment panel ----
struct SyncCommentEditor {};
struct CommitNote {
  std::string text;
};
struct CommitTitle {
  std::string text;
};
struct EndTyping {};

// ---- the Properties panel ----
// Writes what the boxes hold and the node does not.
struct FlushNodeProps {};
struct ApplyPropEdit {
  game::NodeKey node;
  node_props::PropEdit edit;
};

// ---- the coach ----
// The frame's step before the coach is drawn: the answers that arrived, the plan, its lines asked.
struct PrepareCoach {};
struct CoachAfterDraw {
  coach::Frame frame;
  bool ask_pressed = false;
  std::optional<bool> auto_ask;
};

// ---- the board ----
// The board's text box: what it holds becomes the text drawing.
struct CommitTextBox {};

// ---- the menus, the status and its overlays ----
// File › Open Recent's choice: the record is read in the background, as Open… reads it.
struct OpenRecord {
  std::filesystem::path path;
};
// View › Panels' choice: an area showing the panel becomes the targeted one and flashes; when
// none does, a column a quarter of the window wide at the right shows it.
struct ShowPanel {
  docking::Editor editor;
};
// Layout › Restore Layout's choice: a copy of the saved layout at that position in the main
// window, one undo step; a position past the list changes nothing.
struct RestoreSavedLayout {
  std::size_t index = 0;
};
// The Undo of the notice of a deleted saved layout: the layout back at the place it had.
struct ReinsertSavedLayout {
  docking::SavedLayout layout;
  std::size_t index = 0;
};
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
// A button of a row of the update banner.
struct PressUpdateStrip {
  UpdateRow row = UpdateRow::Engine;
  services::updates::Button button = services::updates::Button::Dismiss;
};
// What the install overlay, and every window that shows the install, asks of the set-up job.
struct RunInstallAction {
  InstallAction action;
};
// The install's Ready stage drawn at `now` (the App clock's seconds): its four seconds start with
// the first; once they are past, the install is put away as by Dismiss.
struct InstallReadyShown {
  double now = 0;
};
// Check again of the notice of a blocked build: this computer's facts are read afresh.
struct CheckComputerAgain {};

// ---- the auxiliary windows and questions ----
// The answers of Replace this game?, Discard all analysis? and Replace your layout? (None is no
// answer), and the name typed into the last one.
struct AnswerReplace {
  dialogs::ReplaceAnswer answer = dialogs::ReplaceAnswer::None;
};
struct AnswerDiscard {
  dialogs::DiscardAnswer answer = dialogs::DiscardAnswer::None;
};
struct SetLayoutSwitchName {
  std::string name;
};
struct AnswerLayoutSwitch {
  dialogs::StandardLayoutAnswer answer = dialogs::StandardLayoutAnswer::None;
};
// Open from URL: the field's text as typed, and its focus taken once after the window opened.
struct SetUrlText {
  std::string text;
};
struct TakeUrlFocus {};
// The forms the App keeps, handed back whole by their windows; Create and Start.
struct SetGameInfoForm {
  dialogs::game_info::GameInfoForm form;
};
struct SetNewGameForm {
  dialogs::new_game::NewGameForm form;
};
struct CreateNewGame {  // the game the form describes, installed; its choices remembered
  dialogs::new_game::NewGameForm form;
};
struct Reanalyze {
  dialogs::reanalyze::ReanalyzeRequest request;
};
// The Layouts window's name field, and its buttons' requests of a frame.
struct SetLayoutsName {
  std::string name;
};
struct RunLayoutsRequests {
  layouts_window::Requests requests;
};
// A feedback window's form (its kind says which), and Send.
struct SetFeedbackWindow {
  services::feedback::FeedbackWindow window;
};
struct SendFeedback {
  services::feedback::FeedbackKind kind = services::feedback::FeedbackKind::Bug;
  services::feedback::FeedbackDraft draft;
};
// Help Translate: a change to the editor's model or the window's share (translate_edit.h), and
// the step after the window is drawn (a damaged overlay's notice, the submission Send asked for).
struct EditTranslation {
  translate_edit::Edit edit;
};
struct TranslateAfterWindow {};
// Open from Server: the window's state as the frame left it, and the frame's requests in order.
struct OpenFromServerFrame {
  OpenFromServerWindow window;
  std::vector<servers::ServersOutcome> outcomes;
};
// The in-app file browser's window: a change to the open browser (browser_edit.h).
struct EditFileBrowser {
  browser_edit::Edit edit;
};

// ---- the welcome screen, the find bar and the Count window ----
// The welcome screen's choices of a frame, and Get started with them.
struct SetWelcomeChoices {
  Welcome choices;
};
struct FinishWelcome {
  Welcome answers;
};
// The find bar's frame: its start (the reveal the Tree areas drew is dropped, the matches brought
// up to date), the query typed and whether the box holds the keyboard, then the close or the step
// (the reveal handed on to the Tree areas unless the bar closed).
struct FindBarStart {};
struct FindBarQuery {
  std::string query;
  bool box_active = false;
};
struct FindBarAnswer {
  bool close = false;
  std::optional<int> step;
};
// The counting the Count window chose, and its buttons' commands on the targeted area.
struct SetCountChoice {
  CountChoice choice = CountChoice::ByRules;
};
struct ApplyAreaActions {
  std::vector<keymap::Action> actions;
};

}  // namespace command

// One alternative a line, grouped as above; the AppCommand alternatives (commands.h) first.
using Command = std::variant<
    // the command table
    command::Plain, command::Zoom, command::PlayAs, command::StandardLayout, command::SelectTool,
    command::Area, command::EngineSetup, command::Perform,
    // the settings and the notices
    command::ReplaceSettings, command::PostNotice,
    // the game and the current node
    command::SelectNode, command::PlayAt, command::EditStructure, command::ApplyGameInfo,
    command::AddLineAsVariation, command::ToggleCollapse,
    // findings
    command::JumpToFinding, command::GoToFinding, command::ApplyFindingsFilter,
    // the engine
    command::RunStatusAction, command::SampleEngineStats, command::RequestLine,
    // the Comment panel
    command::SyncCommentEditor, command::CommitNote, command::CommitTitle, command::EndTyping,
    // the Properties panel
    command::FlushNodeProps, command::ApplyPropEdit,
    // the coach
    command::PrepareCoach, command::CoachAfterDraw,
    // the board
    command::CommitTextBox,
    // the menus, the status and its overlays
    command::OpenRecord, command::ShowPanel, command::RestoreSavedLayout,
    command::ReinsertSavedLayout, command::PostActionNotice, command::ExpireNotices,
    command::NoticeCardsSeen, command::PressUpdateStrip, command::RunInstallAction,
    command::InstallReadyShown, command::CheckComputerAgain,
    // the auxiliary windows and questions
    command::AnswerReplace, command::AnswerDiscard, command::SetLayoutSwitchName,
    command::AnswerLayoutSwitch, command::SetUrlText, command::TakeUrlFocus,
    command::SetGameInfoForm, command::SetNewGameForm, command::CreateNewGame, command::Reanalyze,
    command::SetLayoutsName, command::RunLayoutsRequests, command::SetFeedbackWindow,
    command::SendFeedback, command::EditTranslation, command::TranslateAfterWindow,
    command::OpenFromServerFrame, command::EditFileBrowser,
    // the welcome screen, the find bar and the Count window
    command::SetWelcomeChoices, command::FinishWelcome, command::FindBarStart,
    command::FindBarQuery, command::FindBarAnswer, command::SetCountChoice,
    command::ApplyAreaActions>;

// The command an AppCommand is (the same alternative).
Command to_command(const AppCommand& command);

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

}  // namespace tavro::app
