// The documents room's side in the Core: what the room is handed at each call, its commands, and
// the Core's steps that hand it a record to open or an arrival to offer.
#include <filesystem>
#include <memory>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/startup_logic.h"

namespace tavro::app::core {

namespace {
// Gathers the stamp from values the history and the document already keep, without reading the
// game's content. With undo steps stamped 3 and 7, undo_head becomes 7, the step Undo would take
// next.
files::RecoveryStamp recovery_stamp(const game::History& history, const Document& document) {
  files::RecoveryStamp s;
  // An empty list has no back(), so the head then keeps the value the struct starts with; the redo
  // list below is treated alike.
  if (!history.undo_steps().empty()) s.undo_head = history.undo_steps().back().stamp;
  if (!history.redo_steps().empty()) s.redo_head = history.redo_steps().back().stamp;
  s.document_id = document.id;
  s.edits[0] = document.revision;
  s.analysis_revision = document.analysis_revision;
  return s;
}
}  // namespace

// Built anew for each call into the room. Plain members such as the document are read here, while
// the callbacks capture this and look up the session, settings and clock when they run, so they
// see a game installed in between. They must not outlive the Core.
documents::Needs Core::documents_needs() {
  return documents::Needs{
      .sender = sender_,
      .prompt_sender = prompt_sender_,
      .runtime = *runtime_,
      .notices = notice_board_.list(),
      .settings = settings(),
      .document = document(),
      .document_view_changed = document().view_changed,
      .source_record = session_room_.source_record(),
      .save_finished = [this](bool complete) { questions_.save_finished(complete); },
      .save_dialog_cancelled = [this] { questions_.save_dialog_cancelled(); },
      .new_game_installed = [this] { questions_.new_game_installed(); },
      .dialogs = services_.dialogs.get(),
      .wake = services_.repaint,
      .game = [this]() -> const game::Game& { return session().game(); },
      .store = [this]() -> const review::AnalysisStore& { return session().store(); },
      .commit_edits = [this] { commit_pending_edits(); },
      .refresh = [this] { session_room_.refresh_after_game_change(session_needs()); },
      .apply_opened =
          [this](files::OpenedRecord record, const files::IncomingGame& incoming) {
            // The record is this callback's own, so it is moved on; incoming is only borrowed from
            // the room for the call.
            apply_opened(std::move(record), incoming);
          },
      .start_analysis = [this] { request_initial_analysis(session().current()); },
      .remember_record =
          [this](const std::filesystem::path& path) { (void)remember_record(settings().ui, path); },
      .repaint = [this] { repaint(); },
      .now = [this] { return now(); },
      .unix_ms = [this] { return unix_ms(); },
      .recovery_stamp = [this] { return recovery_stamp(history(), document()); },
      .data_root = data_root_,
      .repaint_at = [this](std::chrono::steady_clock::time_point at) { ask_repaint_at(at); },
      .link_http = services_.link_http,
      .clipboard = services_.clipboard.get(),
  };
}

// Reached from Core::apply for the interface's commands and from run_file_command, where P::Save
// arrives as documents::Save, so both take the same path.
void Core::apply_documents(const documents::Command& command) {
  documents_.apply(command, documents_needs());
}

void Core::open_path(const std::filesystem::path& path) {
  documents_.open_path(path, documents_needs());
}

// Both arguments are taken by value and moved on; a caller that keeps its own shared_ptr still
// shares the record.
void Core::offer_game(std::shared_ptr<files::OpenedRecord> record, files::IncomingGame incoming) {
  documents_.offer_game(std::move(record), std::move(incoming), documents_needs());
}

}  // namespace tavro::app::core
