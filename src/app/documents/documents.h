#pragma once
// app/documents/documents.h: the documents room of the App: the record files of the open game.
// It reads records in the background (only the newest load applies), offers an arriving game over
// the open one (at once, or behind the Replace this game? question with its answers), asks the
// save dialog and takes its answers, writes the game on the background runtime and carries out
// what a save's result does to the document, keeps the recovery copy of unsaved work (written
// when due, the copies of earlier runs restored or discarded, released at exit) and the Open
// from URL window's state (documents_state.h). One class owns it (`Documents`); the Core keeps
// it, routes the room's commands and the record jobs' results to it, and hands it what it needs
// of the rest (`Needs`) at each call.
//
// Installing an arrival into the session is the Core's: the room hands it over through
// `Needs::apply_opened` when it applies (at once, after Replace, or once a Save first landed).
//
//   sink.push(app::documents::OpenRecord{path});   // File › Open Recent
//   if (const auto& p = view.files().pending_open) draw_replace_question(*p);
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "app/documents/documents_state.h"
#include "app/files/document.h"
#include "app/files/record.h"
#include "app/files/recovery.h"
#include "app/files/source_record.h"
#include "app/forms/questions.h"
#include "base/file_dialogs.h"
#include "game/game.h"
#include "notices/notices.h"
#include "review/analysis.h"
#include "runtime/runtime.h"
#include "runtime/ui_event.h"
#include "settings/settings.h"

namespace tavro::app::documents {

// ---- The room's commands --------------------------------------------------------------------
// A record to open (File › Open Recent's choice): read in the background, as Open… reads it.
struct OpenRecord {
  std::filesystem::path path;
};
// The answer to Replace this game? (None is no answer).
struct AnswerReplace {
  forms::ReplaceAnswer answer = forms::ReplaceAnswer::None;
};
// File › Save: to the document's file, or through the save dialog when it has none.
struct Save {};
// File › Save As…: the save dialog, then the record with its analysis.
struct SaveAs {};
// File › Save without Analysis…: the save dialog, then the game alone.
struct SaveWithoutAnalysis {};
// The record written to `path` now, with its analysis or without.
struct SaveTo {
  std::filesystem::path path;
  bool with_analysis = true;
};
// The answer to the recovery question: the first copy offered is restored, or deleted.
struct RestoreRecovery {};
struct DiscardRecovery {};
using Command = std::variant<OpenRecord, AnswerReplace, Save, SaveAs, SaveWithoutAnalysis, SaveTo,
                             RestoreRecovery, DiscardRecovery>;

// What the room is handed at each call.
struct Needs {
  const runtime::UiEventSender& sender;
  // The same channel with a wake-up that asks for a frame at once: a record being opened is
  // shown as soon as it is read.
  const runtime::UiEventSender& prompt_sender;
  runtime::BackgroundRuntime& runtime;
  notices::Notices& notices;
  // The save folder and the maps of a save are read; the last directory is written back.
  settings::Settings& settings;
  // The open game's document (its path, origin, unsaved edits), and the mark that the interface
  // shows it afresh.
  files::Document& document;
  bool& document_view_changed;
  // What the imported file said, forgotten once the game is saved as SGF.
  files::SourceRecord& source_record;
  // The quit flow: a save that ends it closes the window (`complete`: the file holds every
  // edit) or asks again; a cancelled save dialog asks again.
  std::function<void(bool complete)> save_finished;
  std::function<void()> save_dialog_cancelled;
  // The game the New Game window made replaced the open one: the window starts afresh.
  std::function<void()> new_game_installed;
  // The file dialogs (null: none) and the wake-up of an answer that comes later.
  base::dialogs::FileDialogs* dialogs;
  std::function<void()> wake;
  // The open game and its analysis, as they are when asked.
  std::function<const game::Game&()> game;
  std::function<const review::AnalysisStore&()> store;
  // Commits what is typed into the game before it is saved or replaced.
  std::function<void()> commit_edits;
  // Commits what is typed and brings the game's marks up to date.
  std::function<void()> refresh;
  // Installs an arrival into the session (the Core's).
  std::function<void(files::OpenedRecord, const files::IncomingGame&)> apply_opened;
  // The game the window started on gets its first analysis (the command line's record failed).
  std::function<void()> start_analysis;
  // Puts a record at the front of the recent files.
  std::function<void(const std::filesystem::path&)> remember_record;
  // Something the interface shows changed off the interface thread (a dialog's answer taken).
  std::function<void()> note_activity;
  // Asks for a frame.
  std::function<void()> repaint;
  // The App's clocks: the steady one that times the recovery copy, and milliseconds since the
  // Unix epoch (the time a copy was written).
  std::function<std::chrono::steady_clock::time_point()> now;
  std::function<std::int64_t()> unix_ms;
  // What the recovery copy holds when written now (the heads of the undo and redo lists, the
  // document and its edits): a copy that holds it is not written again.
  std::function<files::RecoveryStamp()> recovery_stamp;
  // The data folder: the recovery copies live in its "recovery" folder.
  const std::filesystem::path& data_root;
  // Asks for a frame at the given time (the recovery copy's next write).
  std::function<void(std::chrono::steady_clock::time_point)> repaint_at;
};

class Documents {
 public:
  // Carries out one of the room's commands now.
  void apply(const Command& command, const Needs& needs);

  // ---- Loads --------------------------------------------------------------------------------
  // Starts reading the record in the background; the newest load started is the one applied.
  void open_path(const std::filesystem::path& path, const Needs& needs);
  // A load job's result: applied when it is the newest load's, else dropped.
  void loaded(runtime::ui_event::RecordLoaded& loaded, const Needs& needs);
  // Applies an arrival now, or parks it behind the Replace this game? question.
  void offer_game(std::shared_ptr<files::OpenedRecord> record, files::IncomingGame incoming,
                  const Needs& needs);
  // Drops the game waiting behind the Replace this game? question and makes the result of a load
  // or link download still running arrive as stale.
  void abandon_pending_open();

  // ---- Replace this game? ------------------------------------------------------------------
  void answer_replace(forms::ReplaceAnswer answer, const Needs& needs);
  void replace_pending(const Needs& needs);  // Replace
  void cancel_pending();                     // Cancel
  // Save first: the arrival applies once a complete save has landed; false when no save started.
  bool save_first(const Needs& needs);

  // ---- Saves --------------------------------------------------------------------------------
  // Save: true once the write is started or the save dialog asked.
  bool save(const Needs& needs);
  // True once the save dialog is asked (false without dialogs, while one is already shown, or
  // when it was cancelled before returning); an answer that comes later is taken by a frame.
  bool save_as(const Needs& needs);
  void save_without_analysis(const Needs& needs);
  void save_to(const std::filesystem::path& path, bool with_analysis, const Needs& needs);
  // The frame's step for the save dialog's answer: a chosen path starts the write, a cancel drops
  // a Save first. True when the answer was a cancel.
  bool take_save_answers(const Needs& needs);
  // A save job's result, and a save without analysis's.
  void saved(const runtime::ui_event::RecordSaved& saved, const Needs& needs);
  void saved_without_analysis(const runtime::ui_event::SavedWithoutAnalysis& saved,
                              const Needs& needs);

  // ---- The recovery copy -------------------------------------------------------------------
  // The frame's step: tells a failed write once, deletes this run's copy when nothing unsaved is
  // left, writes it when it is due, or asks for a frame at the time it will be.
  void recovery_tick(const Needs& needs);
  // Writes this run's copy of the open game in the background now.
  void write_recovery(const Needs& needs);
  void restore_recovery(const Needs& needs);  // loads the first offered copy
  void discard_recovery(const Needs& needs);  // deletes the first offered copy
  // A copy's load job's result: the game is offered over the open one, a failure is told.
  void recovery_loaded(runtime::ui_event::RecoveryLoaded& loaded, const Needs& needs);
  // At exit: waits (bounded) for the writes under way on `runtime` (null: none left), then
  // deletes this run's copy for good.
  void release_recovery(runtime::BackgroundRuntime* runtime);

  // ---- What the room shows ------------------------------------------------------------------
  // Whether the record named on the command line is still being read.
  [[nodiscard]] bool command_line_record_pending() const { return state_.command_line.has_value(); }
  [[nodiscard]] const std::optional<PendingOpen>& pending_open() const { return state_.pending; }
  [[nodiscard]] bool save_dialog_shown() const { return state_.save_dialog_shown; }
  [[nodiscard]] bool saving_first() const { return state_.save_first; }
  // The folder a file dialog starts in: the document's, the one its imported file came from, the
  // last record's, the last one a dialog chose.
  [[nodiscard]] std::optional<std::filesystem::path> dialog_start_folder(
      const files::Document& document, const settings::Settings& settings) const;
  [[nodiscard]] const FilesState& state() const { return state_; }
  // The state the Core's own record steps (links, pastes, installing an arrival) still work on.
  [[nodiscard]] FilesState& state() { return state_; }

 private:
  bool ask_save_dialog(SaveDialogAnswers::Kind kind, const Needs& needs);
  void write_record(const std::filesystem::path& path, const Needs& needs);

  FilesState state_;
};

}  // namespace tavro::app::documents
