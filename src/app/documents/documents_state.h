#pragma once
// app/documents/documents_state.h: what the documents room keeps for record files beside the
// open game: the loads in flight (only the newest applies), the saves in flight with the stamp
// each was taken with, the arrival waiting behind the Replace this game? question, the save
// dialog's start-folder hint, the Open from URL window and its download, and the recovery copy of
// unsaved work (this instance's store, the schedule of its writes, the copies left by earlier runs
// that wait to be offered).
//
// The payloads the record jobs post travel in their UiEvent as shared pointers to the structs
// below; the handlers take them out again.
#include <chrono>
#include <cstdint>
#include <deque>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/documents/url_paste.h"
#include "app/files/document.h"
#include "app/files/record.h"
#include "app/files/recovery.h"
#include "app/files/save.h"
#include "app/session/line_reading.h"
#include "app/tree_layout/layout.h"
#include "notices/notices.h"

namespace tavro::servers {
struct HttpClient;
}

namespace tavro::app::documents {

using notices::Notice;
using notices::NoticeKind;
using notices::Notices;

// Posts a notice made beforehand (by the readers of the open paths, say).
inline void post(Notices& list, Notice n) {
  list.post(n.kind, std::move(n.text), std::move(n.action));
}

// The tree's layout of a loaded game with nothing folded, made by the load job beside the
// game, so that installing a large record lays out nothing on the UI thread.
struct LoadedTreeLayout {
  tree_layout::TreeLayout layout;
  std::uint64_t shapes = 0;  // the game's shape count it was made at
  // The main line lit as the Tree area lights it for a node on it (none when it was not made).
  std::optional<tree_layout::LitLine> lit;
};

// What the load job of one file posts (UiEvent RecordLoaded).
struct LoadResult {
  std::uint64_t ticket = 0;
  std::filesystem::path path;
  std::expected<files::OpenedRecord, files::LoadError> record;
  std::optional<LoadedTreeLayout> tree;  // of the record's game, when it was read
  // The characters beyond ASCII of its game's names and comments (files::record_characters),
  // gathered beside the game so that the window need not walk every node for its glyphs.
  std::optional<std::string> characters;
  // Its main line read as the session and the areas read a whole line (session::LineReading),
  // made beside the game so that the frame that shows the record walks none of it.
  std::optional<session::LineReading> main_line;
};

// What the load job of a recovery copy posts (UiEvent RecoveryLoaded).
struct RecoveryLoadResult {
  files::FoundCopy copy;
  std::expected<files::OpenedRecord, std::string> record;
};

// What the paste job posts (UiEvent Pasted): the clipboard's text read as a record.
struct PasteResult {
  std::expected<files::OpenedRecord, files::LoadError> record;
};

// The clipboard's text as the windowing layer delivered it (UiEvent Pasted), and the command
// that asked for it: Paste SGF reads it as a link or a record, Paste Branch as a branch.
struct ClipboardText {
  enum class Use : std::uint8_t { Record, Branch };
  std::string text;
  Use use = Use::Record;
};

// What the link-load job posts (UiEvent LinkLoaded): the record with the names it opens under
// ("site: Black vs White"), or the text shown under the Open from URL window's field.
struct LinkResult {
  std::uint64_t ticket = 0;
  std::expected<files::OpenedRecord, std::string> record = std::unexpected(std::string());
  std::string site, black, white;
};

// The Open from URL window's state. It keeps its text and error line while closed, so reopening
// shows the last link.
struct OpenFromUrl {
  bool open = false;                 // the window is shown
  bool focus = false;                // its field takes the keyboard once after it opened
  std::string link;                  // the field's text
  std::optional<std::string> error;  // the line under the field after a failure
  bool downloading = false;          // a download started from the window is running
  std::uint64_t ticket = 0;          // the download in flight; results of other tickets are dropped
};

// The answers of the save dialog that answers later: its callback may run on any thread, the
// frame takes them out (`Documents`'s frame step).
struct SaveDialogAnswers {
  enum class Kind { WithAnalysis, WithoutAnalysis };
  void put(Kind kind, std::optional<std::filesystem::path> path);
  std::vector<std::pair<Kind, std::optional<std::filesystem::path>>> take();

 private:
  std::mutex mutex_;
  std::vector<std::pair<Kind, std::optional<std::filesystem::path>>> answers_;
};

// An arrival waiting for the user's answer to Replace this game?.
struct PendingOpen {
  std::shared_ptr<files::OpenedRecord> record;
  files::IncomingGame incoming;
  std::optional<std::uint32_t> move;  // the move to show (the command line's --move)
  // The question's text names a paste that was salvaged with warnings.
  [[nodiscard]] bool pasted_with_warnings() const;
};

// The record named on the command line: read at once for the documented scenes, else in the
// background (`CommandLineLoad`) while the first frames show the window.
struct StartupDocument {
  std::optional<files::OpenedRecord> record;  // none: a new 19x19 game
  files::Document document = files::Document::fresh();
  std::vector<Notice> notices;        // what reading it produced (a failure, an import)
  std::vector<std::string> warnings;  // the reader's warnings, joined after the settings' own
};
// Reads the file at once (the interface waits). An unreadable file or one that is not a record
// gives the error notice and a new game; never fails.
StartupDocument open_startup_paths(const std::optional<std::filesystem::path>& path);

// The load job's blocking part: reads the file (regular files only, capped) and reads it as a
// record with its name as the format hint.
std::expected<files::OpenedRecord, files::LoadError> load_record_file(
    const std::filesystem::path& path);
// load_record_file that leaves the file's bytes, its text and its parse tree in `leftovers`, for
// the caller to free once the record is handed over, and hands the parse tree to `parsed` before
// the game is built from it (files::read_record).
std::expected<files::OpenedRecord, files::LoadError> load_record_file(
    const std::filesystem::path& path, files::RecordLeftovers& leftovers,
    const files::ParsedGameHook& parsed = {});

// The notice of an arrival that was applied (none for a new or a training game). Its id and
// arguments are those of the words `files::document_for` gives it.
std::optional<Notice> applied_notice(const files::OpenedRecord& record,
                                     const files::IncomingGame& incoming);
// The error notice of a load that failed ("files-load-failed" with the reason's arguments).
Notice load_failed_notice(const files::LoadError& error, const std::filesystem::path& path);

// Recovery write failures are logged every time but told to the user once per run. The write job
// reports here; the frame takes the first failure out and shows it.
class RecoveryFailures {
 public:
  void report(std::string error);
  // The first failure of the run, once; none afterwards.
  std::optional<std::string> take_untold();

 private:
  std::mutex mutex_;
  std::optional<std::string> untold_;
  bool told_ = false;
};

// The record of the command line while its load runs: the load's ticket and the move to show.
// Until it is installed (or fails, or a newer load takes its place) the empty game the window
// starts on asks the engine for nothing.
struct CommandLineLoad {
  std::uint64_t ticket = 0;
  std::optional<std::uint32_t> move;
};

struct FilesState {
  files::LoadTickets loads;
  std::optional<CommandLineLoad> command_line;
  std::deque<files::SaveRequestInfo> saves;  // record saves in flight, in start order
  std::optional<PendingOpen> pending;
  // The loads of records handed over by later launches: each applies even when a newer load
  // started (a file manager opens a selection as one launch a record, all at once).
  std::set<std::uint64_t> handed_over;
  // Records handed over while Replace this game? asks about another: offered in turn, in the
  // order they arrived, once it is answered.
  std::deque<PendingOpen> waiting;
  // The layout that came with the record being installed now (taken by install_game).
  std::optional<LoadedTreeLayout> installing_tree;
  // The characters that came with it (taken by install_game into the document).
  std::optional<std::string> installing_characters;
  // The reading of its main line that came with it (taken by install_game).
  std::optional<session::LineReading> installing_line;
  // The move the record being installed now opens at (taken by install_game; else its line end).
  std::optional<std::uint32_t> installing_move;
  bool save_first = false;  // the user chose Save first for the pending arrival
  std::optional<std::filesystem::path> start_folder_hint;
  OpenFromUrl url;
  UrlPasteState url_paste;  // the window's look at the clipboard for a link
  std::shared_ptr<SaveDialogAnswers> save_answers = std::make_shared<SaveDialogAnswers>();
  bool save_dialog_shown = false;  // a save dialog was asked and has not answered yet
  // The client links are downloaded with (its pacing, retries and limits): the services' one, or
  // the program's default client built at the first link.
  std::shared_ptr<servers::HttpClient> link_client;

  std::optional<files::RecoveryStore> recovery;  // this instance's slot
  files::RecoverySchedule recovery_schedule;
  std::vector<files::FoundCopy> found;  // copies of earlier runs still to offer, newest first
  std::shared_ptr<RecoveryFailures> recovery_failures = std::make_shared<RecoveryFailures>();
  bool recovery_released = false;
  // The frame the recovery schedule wants even when the user does nothing.
  std::optional<std::chrono::steady_clock::time_point> repaint_at;
};

}  // namespace tavro::app::documents
