// The App's commands: which room carries out each row of the command table. The board context
// comes first (moves through the tree and node edits to the open game's room, view switches to the
// layout room's step on the key board's view, undo and redo to the list whose step is newest, the
// count's result to the board room); what it hands on is run_command's, which hands each row to
// its room.
#include <optional>
#include <utility>

#include "app/actions/undo_order.h"
#include "app/board/table_rows.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/input_handler.h"
#include "app/documents/clipboard_request.h"
#include "app/layout/table_rows.h"
#include "app/modes/table_rows.h"
#include "app/panels/table_rows.h"
#include "app/session/table_rows.h"
#include "base/log.h"
#include "base/overloaded.h"

namespace tavro::app::core {

using keymap::Action;

namespace {
constexpr std::string_view APP_COMMANDS_TARGET = "tavro_app::app";

// The stamp of the newest of an undo list's steps (the one Undo or Redo would take next).
template <class Steps>
std::optional<std::uint64_t> newest_stamp(const Steps& steps) {
  return steps.empty() ? std::nullopt : std::optional(steps.back().stamp);
}

// What the modes room's rows ask of the board room.
modes::BoardSteps board_steps(board::Board& board) {
  return modes::BoardSteps{
      .take_play_tool = [&board] { board.take_play_tool(); },
      .end_interaction = [&board] { board.end_interaction(); },
  };
}
}  // namespace

void Core::perform(Action action) {
  if (auto c = apply_board_action(action)) run_command(*c);
}

std::optional<actions::AppCommand> Core::apply_board_action(Action action) {
  session::stay_in_tree(session_room_, session_needs());
  if (session::run_table_row(session_room_, action, session_needs())) return std::nullopt;
  // The overlay switches and turns act on the key board's view.
  if (auto asks_engine = layout::change_view(key_board_view(), action)) {
    if (*asks_engine) document().view_changed = true;
    return std::nullopt;
  }
  switch (action) {
    case Action::Undo:
      if (actions::undo_takes_layout(layout_.history().newest_undo_stamp(),
                                     newest_stamp(history().undo_steps())))
        return actions::Plain{actions::PlainCommand::Undo};
      session_room_.undo(session_needs());
      return std::nullopt;
    case Action::Redo:
      if (actions::redo_takes_layout(layout_.history().newest_redo_stamp(),
                                     newest_stamp(history().redo_steps())))
        return actions::Plain{actions::PlainCommand::Redo};
      session_room_.redo(session_needs());
      return std::nullopt;
    case Action::SetResult:
      board::set_result_from_count(board_, board_needs());
      return std::nullopt;
    case Action::PasteSgf:
      // Not a command of its own: the clipboard's text arrives later and opens as a pasted game
      // (or a link), like any other paste.
      documents::request_clipboard_text(services_.clipboard, sender_,
                                        documents::ClipboardText::Use::Record);
      return std::nullopt;
    default:
      return actions::app_command_for(action);
  }
}

void Core::run_command(const actions::AppCommand& c) {
  base::log::debug(APP_COMMANDS_TARGET, "command", {{"command", actions::describe(c)}});
  std::visit(base::overloaded{
                 [&](const actions::Plain& p) { run_plain(p.kind); },
                 [&](const actions::Zoom& z) { preferences_.zoom(z.step); },
                 [&](const actions::PlayAs& p) {
                   modes::play_as(modes_, p.color, modes_needs(), board_steps(board_));
                 },
                 [&](const actions::StandardLayout& s) {
                   layout_.standard_layout(s.experience, layout_needs());
                 },
                 [&](const board::SelectTool& t) { board_.apply(t, board_needs()); },
                 [&](const actions::Area& a) {
                   layout::run_area_command(layout_, a.command, layout_needs());
                 },
                 [&](const actions::EngineSetup& e) {
                   if (questions_.open_engine_setup(e.tab)) engine_setup_opened();
                 },
             },
             c);
}

// The File menu's commands; false for a command of another group.
bool Core::run_file_command(actions::PlainCommand c) {
  using P = actions::PlainCommand;
  switch (c) {
    case P::NewGame:
      questions_.set_window_open(WindowId::NewGame, true);
      return true;
    case P::Open:
      questions_.ask(questions::Questions::Ask::OpenRecord);
      return true;
    case P::OpenFromServer:
      servers_.prepare(servers_needs());
      return true;
    case P::OpenFromUrl:
      documents_.open_url_window(documents_needs());
      return true;
    case P::Save:
      apply_documents(documents::Save{});
      return true;
    case P::SaveAs:
      apply_documents(documents::SaveAs{});
      return true;
    case P::SaveWithoutAnalysis:
      apply_documents(documents::SaveWithoutAnalysis{});
      return true;
    case P::CopySgf:
      documents::copy_game(documents_needs(), services_.clipboard);
      return true;
    default:
      return false;
  }
}

// The analysis modes, findings, autoplay and the guessing game; false for another group's.
bool Core::run_analysis_command(actions::PlainCommand c) {
  using P = actions::PlainCommand;
  if (modes::run_table_row(modes_, c, modes_needs(), board_steps(board_))) return true;
  switch (c) {
    case P::Region:
      board_.toggle_interaction(board::BoardInteraction::Region);
      return true;
    case P::ExcludeRegion:
      board_.toggle_interaction(board::BoardInteraction::Exclude);
      return true;
    case P::StopAll:
      apply_modes(modes::StopAll{});
      // The command stops contribution too while the user wants it running.
      training_.stop_all(training_needs());
      return true;
    case P::NextFinding:
      apply_findings(findings::JumpToFinding{true});
      return true;
    case P::PrevFinding:
      apply_findings(findings::JumpToFinding{false});
      return true;
    case P::RecomputeAnalysis:
      if (!session().store().analyses.empty()) {
        questions_.flags_mut().discard_question = true;
      } else {
        apply_modes(modes::RequestCurrent{});
      }
      return true;
    case P::GuessDeadStones:
      // The marks are drawn by the Count tool, with the territory they leave: a guess asked for
      // from the menu or a key takes the tool up, so that what it marked is on the board.
      if (board::guess_dead_stones(board_needs()) && board_.active_tool() != board::Tool::Score)
        perform(keymap::Action::ToolScore);
      return true;
    default:
      return false;
  }
}

void Core::run_plain(actions::PlainCommand c) {
  // The windows, the layout's files, feedback and leaving are the questions room's rows; the
  // search and the moves between branches the panels room's.
  if (run_file_command(c) || run_analysis_command(c) ||
      questions_.run_window_command(c, questions_needs()) ||
      panels::run_table_row(panels_, c, panels_needs()))
    return;
  // The branch copies and pastes, and the layout's undo and redo.
  using P = actions::PlainCommand;
  switch (c) {
    case P::CutBranch:
      documents::copy_branch(current_node(), documents_needs());
      session_room_.delete_current_node(session_needs());
      break;
    case P::CopyBranch:
      documents::copy_branch(current_node(), documents_needs());
      break;
    case P::PasteBranch:
      questions_.requests_mut().paste_frame = frame_;
      FrameInputHandler::request_branch_paste(*this);
      documents::request_clipboard_text(services_.clipboard, sender_,
                                        documents::ClipboardText::Use::Branch);
      break;
    case P::Undo:
      layout::undo_layout_change(layout_);
      break;
    case P::Redo:
      layout::redo_layout_change(layout_);
      break;
    default:
      break;
  }
}

}  // namespace tavro::app::core
