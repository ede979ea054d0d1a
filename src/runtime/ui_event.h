#pragma once
// runtime/ui_event.h: the events background jobs send to the interface thread.
//
// One value per finished (or progressing) job. Every payload is owned by the event; nothing refers
// into the App. The variant order is fixed (the tag of each variant is its index). Payloads that
// are records of components above the runtime (a parsed game, folder entries, an install report,
// ...) travel as shared pointers to their own types, declared here and defined by the component
// that starts the job; the runtime never looks inside them, the job and the handler see the whole
// type.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/launch.h"

namespace tavro::provision::job {
struct InstallProgress;
}
namespace tavro::provision::setup {
struct StageEvent;
struct SetupOutcome;
}  // namespace tavro::provision::setup
namespace tavro::services::updates {
struct UpdateCheck;
}
namespace tavro::services::self_update {
struct FlowDone;
}
namespace tavro::services::translate {
struct TranslationsSubmitted;
}
namespace tavro::app::files {
struct BrowserEntry;
struct FactsRead;
struct OpenedRecord;
struct ListingError;
struct SaveFailure;
}  // namespace tavro::app::files
namespace tavro::sgf {
struct RecordPreview;
}
namespace tavro::app::core {
struct BranchPasteResult;
}  // namespace tavro::app::core
namespace tavro::app::documents {
struct LoadResult;
struct RecoveryLoadResult;
struct PasteResult;
struct ClipboardText;
struct LinkResult;
}  // namespace tavro::app::documents
namespace tavro::app::go_servers {
struct ServerSourcesLoaded;
}  // namespace tavro::app::go_servers
namespace tavro::contribute {
struct TrainingMessage;
}

namespace tavro::runtime {

// A job outcome whose failure is a text (the system's error text, or the task-failure text), or
// a component's own error, worded where it is shown.
template <class T = std::monostate, class E = std::string>
using Outcome = std::expected<T, E>;

namespace ui_event {
struct EngineDied {
  std::string reason;
};
struct EngineReady {};
struct EnginePhase {
  std::string line;
};
struct EngineBootTimeout {
  std::string message;
  std::uint64_t generation = 0;
  bool silent = false;  // the program wrote nothing at all
};
// A step of the engine-setup job's lanes (the fetched catalogue text, say), with the lane's id.
struct SetupLaneOne {
  std::uint64_t lane_id = 0;
  Outcome<std::string> outcome;
};
struct SetupLaneTwo {
  std::uint64_t lane_id = 0;
  Outcome<std::string> outcome;
};
struct SetupJobReport {
  std::shared_ptr<provision::setup::StageEvent> payload;
};
struct SetupProgress {
  std::shared_ptr<provision::job::InstallProgress> payload;
};
struct SmokeTestResult {
  std::shared_ptr<provision::setup::SetupOutcome> payload;
};
struct SetupCheck {
  bool yes = false;
};
// The engine build the resolution settled on.
struct EngineResolved {
  Outcome<std::string> outcome;
  std::uint64_t generation = 0;  // the resolution generation the job was started with
};
struct RemovalDone {
  Outcome<> outcome;
};
struct UpdateCheckDone {
  Outcome<std::shared_ptr<services::updates::UpdateCheck>> outcome;
};
struct SelfUpdateProgress {
  std::uint64_t done = 0;
  std::uint64_t total = 0;
};
struct SelfUpdateDone {
  std::shared_ptr<services::self_update::FlowDone> done;
};
struct RecordLoaded {
  Outcome<std::shared_ptr<app::documents::LoadResult>> outcome;
};
struct FolderListed {
  std::uint64_t generation = 0;
  Outcome<std::shared_ptr<std::vector<app::files::BrowserEntry>>,
          std::shared_ptr<const app::files::ListingError>>
      outcome;
};
struct PreviewLoaded {
  std::filesystem::path path;
  Outcome<std::shared_ptr<app::files::FactsRead>> outcome;
};
struct RecordSaved {
  std::filesystem::path path;
  Outcome<std::monostate, std::shared_ptr<const app::files::SaveFailure>> outcome;
  std::uint64_t document_id = 0;     // identity of the document when the save was taken
  std::uint64_t analysis_count = 0;  // its analysis count at that moment
};
// The clipboard's text as the windowing layer delivered it, or the record read from a text.
struct Pasted {
  using Payload = std::variant<std::shared_ptr<app::documents::ClipboardText>,
                               std::shared_ptr<app::documents::PasteResult>,
                               std::shared_ptr<app::core::BranchPasteResult>>;
  Outcome<Payload> outcome;
};
struct ServerRecordLoaded {
  Outcome<std::shared_ptr<app::files::OpenedRecord>> outcome;
};
struct LinkLoaded {
  std::string url;
  Outcome<std::shared_ptr<app::documents::LinkResult>> outcome;
};
struct LaunchReceived {
  Launch launch;
};
// Copy Game and the feedback window's copy: the number of bytes put on the clipboard, or the error.
// `handback` is the ticket the feedback copy was started with (0 for Copy Game).
struct GameCopied {
  Outcome<std::size_t> outcome;
  std::uint64_t handback = 0;
  bool for_feedback = false;
};
struct FeedbackGameWritten {
  Outcome<std::string> outcome;
};
struct SettingsSaved {
  Outcome<> outcome;
};
struct SavedWithoutAnalysis {
  Outcome<std::filesystem::path, std::shared_ptr<const app::files::SaveFailure>> outcome;
};
struct RecoveryLoaded {
  Outcome<std::shared_ptr<app::documents::RecoveryLoadResult>> outcome;
};
struct ServerUpdate {
  std::shared_ptr<app::go_servers::ServerSourcesLoaded> payload;
};
struct TranslationsSent {
  Outcome<std::shared_ptr<services::translate::TranslationsSubmitted>> outcome;
};
struct CoachAnswered {
  Outcome<std::string> outcome;
};
struct Training {
  std::shared_ptr<contribute::TrainingMessage> payload;
};
// The engine process died and is being started again by the engine layer (its restart notice).
struct EngineRestarting {};
}  // namespace ui_event

using UiEvent =
    std::variant<ui_event::EngineDied, ui_event::EngineReady, ui_event::EnginePhase,
                 ui_event::EngineBootTimeout, ui_event::SetupLaneOne, ui_event::SetupLaneTwo,
                 ui_event::SetupJobReport, ui_event::SetupProgress, ui_event::SmokeTestResult,
                 ui_event::SetupCheck, ui_event::EngineResolved, ui_event::RemovalDone,
                 ui_event::UpdateCheckDone, ui_event::SelfUpdateProgress, ui_event::SelfUpdateDone,
                 ui_event::RecordLoaded, ui_event::FolderListed, ui_event::PreviewLoaded,
                 ui_event::RecordSaved, ui_event::Pasted, ui_event::ServerRecordLoaded,
                 ui_event::LinkLoaded, ui_event::LaunchReceived, ui_event::GameCopied,
                 ui_event::FeedbackGameWritten, ui_event::SettingsSaved,
                 ui_event::SavedWithoutAnalysis, ui_event::RecoveryLoaded, ui_event::ServerUpdate,
                 ui_event::TranslationsSent, ui_event::CoachAnswered, ui_event::Training,
                 ui_event::EngineRestarting>;

static_assert(std::variant_size_v<UiEvent> == 33);

// The variant's name ("LaunchReceived"), for logs.
std::string_view event_name(const UiEvent& event);

}  // namespace tavro::runtime
