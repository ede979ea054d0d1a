#pragma once
// The guards that keep a late result of a replaced engine, document, request or window from
// touching the current state. Each result carries the stamp its job was started with; the
// interface thread compares it with what is current before handling the result.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::app::analysis {

enum class ResultKind {
  EngineBootFailed,
  EngineResolved,
  EngineCatalog,
  ModelCatalog,
  InstallReport,  // install progress, install step, smoke test
  Saved,
  UpdateProgress,
  FolderListed,
  TranslationsSubmitted,
  CoachAnswered,
  ServerSourceResult,  // refresh, older page, record downloaded
  ServerFormResult,    // player lookup, player details, job outcome
  AnalysisAnswer,      // an engine answer for one node of the open document
};
std::string_view to_string(ResultKind k);

// The stamp a background result carries.
struct ResultStamp {
  ResultKind kind = ResultKind::EngineBootFailed;
  std::uint64_t generation = 0;  // boot, resolution, fetch, job, request or form generation
  std::uint64_t document = 0;    // the document the job was started for
  std::uint64_t node = 0;        // the node an answer is for
  std::string language{};        // translations: the language submitted
  std::string player{};          // server player details: the player asked about
  bool source_exists = true;  // server source results: the source (kind and player) is still listed
};

// What is current on the interface thread.
struct CurrentState {
  std::uint64_t boot_generation = 0;
  std::uint64_t resolution_generation = 0;
  std::uint64_t engine_catalog_generation = 0;
  bool engine_catalog_fetching = false;
  std::uint64_t model_catalog_generation = 0;
  bool model_catalog_fetching = false;
  std::uint64_t setup_job = 0;
  bool install_idle = true;
  std::uint64_t document = 0;
  bool self_update_downloading = false;
  bool file_browser_open = false;
  std::optional<std::string> translation_window_language;  // absent: window closed
  std::uint64_t coach_request = 0;
  std::uint64_t server_form_generation = 0;
  std::optional<std::string> server_form_selected_player;
  std::uint64_t engine_generation = 0;                  // answers of a replaced engine are dropped
  std::function<bool(std::uint64_t node)> node_exists;  // empty: every node counts as present
};

enum class GuardVerdict {
  Current,          // handle the result
  Dropped,          // drop without a word
  DebugLogged,      // drop, with a debug line naming the replaced engine or document
  SourceForgotten,  // server source gone: forget its in-flight and failure entries, drop the result
  StatusKept,       // translations: record the submission, leave the window's status line alone
};
std::string_view to_string(GuardVerdict v);

// `stamp.generation` for an analysis answer is the engine generation it was asked of.
GuardVerdict guard_result(const ResultStamp& stamp, const CurrentState& now);

}  // namespace tavro::app::analysis
