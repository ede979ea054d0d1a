#pragma once
// app/documents/documents.h: the documents room of the App: the record files of the open game.
// It reads records in the background (only the newest load applies), offers an arriving game over
// the open one (at once, or behind the Replace this game? question with its answers), asks the
// save dialog and takes its answers, writes the game on the background runtime and carries out
// what a save's result does to the document, keeps the recovery copy of unsaved work (written
// when due, the copies of earlier runs restored or discarded, released at exit), and takes the
// records that come another way: web links through the Open from URL window (its field, its look
// at the clipboard, the download), pasted texts read as links or records, files and texts
// dropped on the window (documents_state.h). One class owns it (`Documents`); the Core keeps it,
// routes the room's commands and the record jobs' results to it, and hands it what it needs of
// the rest (`Needs`) at each call.
//
// Installing an arrival into the session is the Core's: the room hands it over through
// `Needs::apply_opened` when it applies (at once, after Replace, or once a Save first landed).
//
//   sink.push(app::documents::OpenRecord{path});   // File › Open Recent
//   if (const auto& p = view.files().pending_open) draw_replace_question(*p);
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/documents/documents_state.h"
#include "app/documents/file_dialogs_state.h"
#include "app/files/document.h"
#include "app/files/record.h"
#include "app/files/recovery.h"
#include "app/files/source_record.h"
#include "app/forms/questions.h"
#include "base/file_dialogs.h"
#include "game/game.h"
#include "notices/notices.h"
#include "platform/clipboard/clipboard.h"
#include "review/analysis.h"
#include "runtime/runtime.h"
#include "runtime/ui_event.h"
#include "settings/settings.h"

namespace tavro::servers {
struct HttpClient;
}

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
// The Open from URL window: its field's text as typed, and the field's focus taken once after the
// window opened.
struct SetUrlText {
  std::string text;
};
struct TakeUrlFocus {};
// Files dropped on the window: the first record opens (the others are named in a notice).
struct OpenDropped {
  std::vector<std::filesystem::path> files;
};
// Text dropped on the window: a link opens, a record's text is read as a record.
struct DropText {
  std::string text;
};
using Command =
    std::variant<OpenRecord, AnswerReplace, Save, SaveAs, SaveWithoutAnalysis, SaveTo,
                 RestoreRecovery, DiscardRecovery, SetUrlText, TakeUrlFocus, OpenDropped, DropText>;

// What a pasted or dropped text is as a web link: none (it is read as a record), the address of
// a record, or an address that holds no record the program reads. A text longer than any web
// address is none, unlooked at.
enum class LinkForm : std::uint8_t { None, Record, Unreadable };
// `trimmed` is the text without its surrounding blanks; a record's address goes to `link`.
LinkForm link_form(std::string_view trimmed, std::string* link = nullptr);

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
  // Asks for a frame at the given time (the recovery copy's next write, the end of the Open from
  // URL window's wait for the clipboard).
  std::function<void(std::chrono::steady_clock::time_point)> repaint_at;
  // The client links are downloaded with (null: the program's default client, built at the first
  // link), and the clipboard the Open from URL window looks at for a link (null: none).
  std::shared_ptr<servers::HttpClient> link_http;
  platform::clipboard::Clipboard* clipboard;
};

class Documents {
 public:
  // Carries out one of the room's commands now.
  void apply(const Command& command, const Needs& needs);

  // ---- Loads --------------------------------------------------------------------------------
  // Starts reading the record in the background; the newest load started is the one applied.
  void open_path(const std::filesystem::path& path, const Needs& needs);
  // A record handed over by a later launch: loaded as `open_path` does, but applied (or asked
  // about) whatever loads start after it, and waiting its turn behind a Replace this game?
  // question that asks about another record instead of taking that one's place.
  void open_handed_over(const std::filesystem::path& path, const Needs& needs);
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
  // The session ends: with unsaved edits or analysis the copy is written now (a file job) and
  // kept past the exit, where the next start offers it as after a crash; the room then writes and
  // deletes no more copies. False (and nothing done) when there is nothing unsaved to keep.
  bool keep_for_next_start(const Needs& needs);

  // ---- Links and the Open from URL window (links.cpp, url_window.cpp) ------------------------
  // Opens the window with the link in its field and starts the download at once.
  void open_link(std::string link, const Needs& needs);
  // The window's Open: checks the field's link and starts the download; ignored while one runs or
  // while a game waits behind the Replace this game? question.
  void submit_link(const Needs& needs);
  // The window's Open with the link it typed (trimmed): the field takes it, then as submit_link.
  void submit_link(std::string link, const Needs& needs);
  // A link download's result: the game is offered as one from its site, a failure is the line
  // under the field; the result of a download no longer awaited is dropped.
  void link_loaded(runtime::ui_event::LinkLoaded& loaded, const Needs& needs);
  // File › Open from URL…: opens the window and, when its field is empty, asks the clipboard for
  // a link to fill it with.
  void open_url_window(const Needs& needs);
  void close_url_window() { state_.url.open = false; }
  // The window's field, as the window edits it.
  void set_url_text(std::string text) { state_.url.link = std::move(text); }
  // True once after the window was opened: its field takes the keyboard.
  bool take_url_focus() { return std::exchange(state_.url.focus, false); }
  // The frame's step for the window's look at the clipboard: a link that answered within its
  // second fills a field still empty.
  void url_paste_tick(const Needs& needs);

  // ---- Pastes and drops of records (pastes.cpp, drops.cpp) ---------------------------------
  // A text pasted as a record (Paste SGF, or a text that is not a branch): a link goes to the
  // link loader (`open_link`); any other text is read as a record in the background and arrives
  // as a pasted game (`pasted`).
  void paste_text(std::string text, const Needs& needs);
  // A pasted text read as a record: offered over the open game, or its failure told as a warning.
  void pasted(std::expected<files::OpenedRecord, files::LoadError>& record, const Needs& needs);
  // The paste job's result (null: it reported none, which is ignored).
  void pasted(const std::shared_ptr<PasteResult>& result, const Needs& needs);
  // Files dropped on the window, in drop order: the first opens, an open under way is abandoned,
  // the others are reported with a warning ("files-drop-others").
  void open_dropped(const std::vector<std::filesystem::path>& files, const Needs& needs);
  // A text dropped on the window, read like a pasted text.
  void drop_text(std::string text, const Needs& needs);

  // ---- Set up by the Core's start and taken by its installing of a game -------------------
  // The record named on the command line is awaited (the move to show once it is installed);
  // then its load starts, the newest one.
  void await_command_line_record(std::optional<std::uint32_t> move) {
    state_.command_line = CommandLineLoad{0, move};
  }
  void open_command_line_record(const std::filesystem::path& path, const Needs& needs);
  // A game was installed: the command line's record is no longer awaited.
  void command_line_record_done() { state_.command_line.reset(); }
  // This instance's recovery store and the copies of earlier runs to offer, newest first.
  void start_recovery(std::optional<files::RecoveryStore> store,
                      std::vector<files::FoundCopy> found);
  // What came with the record being installed now (each once): the move it opens at, the
  // characters beyond ASCII of its names and comments, the tree's layout and the reading of its
  // main line made beside it.
  std::optional<std::uint32_t> take_installing_move() {
    return std::exchange(state_.installing_move, std::nullopt);
  }
  std::optional<std::string> take_installing_characters() {
    return std::exchange(state_.installing_characters, std::nullopt);
  }
  std::optional<LoadedTreeLayout> take_installing_tree() {
    return std::exchange(state_.installing_tree, std::nullopt);
  }
  std::optional<session::LineReading> take_installing_line() {
    return std::exchange(state_.installing_line, std::nullopt);
  }
  // An opened file was installed: the save dialog's start-folder hint is spent.
  void forget_start_folder_hint() { state_.start_folder_hint.reset(); }
  // The file dialogs the window's own pickers ask, and their wake-up: set once when the App is
  // made.
  void set_file_dialogs(FileDialogsState dialogs) { file_dialogs_ = std::move(dialogs); }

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
  // The Open from URL window: open or not, its field, its download.
  [[nodiscard]] const OpenFromUrl& url() const { return state_.url; }
  [[nodiscard]] const FilesState& state() const { return state_; }
  // The file dialogs the window's own pickers ask (the Settings window's image dialog).
  [[nodiscard]] const FileDialogsState& file_dialogs() const { return file_dialogs_; }

 private:
  // Offers the records waiting behind the question, one after the other, until one asks again.
  void offer_waiting(const Needs& needs);
  bool ask_save_dialog(SaveDialogAnswers::Kind kind, const Needs& needs);
  void write_record(const std::filesystem::path& path, const Needs& needs);

  FilesState state_;
  FileDialogsState file_dialogs_;
};

}  // namespace tavro::app::documents
