#pragma once
// app/files/save.h: writing records. The names a save dialog proposes, the snapshot of a game and
// its analysis that a background save owns, the blocking write steps (with analysis, without
// analysis), and what a save's result does to the Document and which notice it raises.
//   auto snap = files::SaveSnapshot::take(game, store, doc);          // interface thread
//   auto r = files::write_with_analysis(path, snap, IncludeMaps::Yes); // blocking worker
//   auto outcome = files::apply_save_result(doc, snap.info(path), r, current_plain_text);
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "app/files/document.h"
#include "base/atomic_write.h"
#include "game/game.h"
#include "review/analysis.h"
#include "review/sgf/payload.h"
#include "runtime/task_failure.h"

namespace tavro::app::files {

// ---- suggested names --------------------------------------------------------------------------
std::string file_name_safe(std::string_view text);
std::string server_game_name(std::string_view server, std::string_view players);
std::string game_info_name(const std::optional<std::string>& black,
                           const std::optional<std::string>& white,
                           const std::optional<std::string>& date);
// A plain stem; the caller appends the extension.
std::string suggested_name(const std::optional<std::filesystem::path>& path,
                           const DocumentSource& source, const game::GameInfo& info);
inline std::string suggested_name(const Document& d, const game::GameInfo& info) {
  return suggested_name(d.path, DocumentSource::of_document(d), info);
}

// ---- writing ------------------------------------------------------------------------------------

// Why a record could not be written.
namespace save_error {
struct Path {  // the final target of a linked path could not be found
  std::error_code error;
  friend bool operator==(const Path&, const Path&) = default;
};
struct Write {  // the file could not be written
  base::IoError error;
};
struct Rebuild {  // the game could not be rebuilt from its record tree
  game::GameError error;
  friend bool operator==(const Rebuild&, const Rebuild&) = default;
};
struct AnalysisMismatch {  // the analysis was taken from a game with another number of nodes
  std::size_t nodes = 0;
  std::size_t analyses = 0;
  friend bool operator==(const AnalysisMismatch&, const AnalysisMismatch&) = default;
};
}  // namespace save_error
using SaveError = std::variant<save_error::Path, save_error::Write, save_error::Rebuild,
                               save_error::AnalysisMismatch>;
std::string to_string(const SaveError& e);  // English, for logs
// The reason as the save notices show it (the system's error text in the interface language).
std::string save_error_text(const SaveError& e);
// Why a save did not finish: the write's own reason, or the save job ended by an exception (logged
// where it happened).
struct SaveFailure {
  std::variant<SaveError, runtime::TaskFailure> reason;
};
// The reason as the save notices show it: save_error_text, or the words for a failed job.
std::string save_failure_text(const SaveFailure& e);

// Replaces the file's content in one step. A path that is a symbolic link has its target
// replaced, never the link; the rest is write_atomically (exclusive temporary sibling that never
// follows a link, mode kept, file and folder flushed).
std::expected<void, SaveError> replace_file(const std::filesystem::path& path,
                                            std::string_view bytes);

// Everything a background save needs, copied on the interface thread.
struct SaveSnapshot {
  game::SgfNode tree;  // the game as a record tree, stamped for saving
  // Per node in depth-first order: its analysis and explored lines (empty when none).
  std::vector<std::optional<review::NodeAnalysis>> analyses;
  std::vector<review::ExploredMap> explored;
  std::vector<bool> unreadable;
  std::set<std::string> models;
  std::string collection_rest;  // other games of the record's collection, written after it
  std::string plain_text;       // the SGF text without analysis, to tell edits made meanwhile
  std::uint64_t document_id = 0;
  std::uint64_t analysis_revision = 0;

  static SaveSnapshot take(const game::Game& game, const review::AnalysisStore* store,
                           const Document& document);
};

// The SGF text of a game without any analysis property: what the edit-since test compares.
std::string plain_text(const game::Game& game);

// The record text with the program's analysis properties; the game is rebuilt from the tree as
// it is (no handicap stones added) and the analysis is paired only when the node counts agree.
std::expected<std::string, SaveError> record_text(const SaveSnapshot& snapshot,
                                                  review::payload::IncludeMaps maps);
std::expected<void, SaveError> write_with_analysis(const std::filesystem::path& path,
                                                   const SaveSnapshot& snapshot,
                                                   review::payload::IncludeMaps maps);
// Every analysis property (ours and other programs') removed.
std::expected<void, SaveError> write_without_analysis(const std::filesystem::path& path,
                                                      game::SgfNode tree,
                                                      const std::string& collection_rest);

// ---- results
// --------------------------------------------------------------------------------------
struct SaveRequestInfo {
  std::filesystem::path path;
  std::uint64_t document_id = 0;
  std::uint64_t analysis_revision = 0;
  std::string plain_text;
};

enum class SaveNotice { Saved, SavedMissedEdits, SavedMissedAnalysis, Failed };
struct SaveOutcome {
  SaveNotice notice = SaveNotice::Saved;
  std::string text;                   // in the interface language
  std::optional<std::string> button;  // "files-save-again" or "files-save-as", worded
  bool document_changed = false;      // false when the result belonged to a document since replaced
};
// Applies a record save's result. A result for another document than the open one only gives
// its notice. On success the document takes the saved path (Save As moves it), loses its origin,
// records the saved revision and stays modified only if edits arrived meanwhile.
SaveOutcome apply_save_result(Document& document, const SaveRequestInfo& request,
                              const std::expected<void, SaveFailure>& result,
                              std::string_view current_plain_text);
std::string save_without_analysis_notice(const std::filesystem::path& path,
                                         const std::expected<void, SaveFailure>& result);

}  // namespace tavro::app::files
