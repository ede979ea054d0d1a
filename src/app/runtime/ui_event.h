#pragma once
// app/runtime/ui_event.h: the events background jobs send to the interface thread.
//
// One value per finished (or progressing) job. Every payload is owned by the event; nothing refers
// into the App. The variant order is fixed (the tag of each variant is its index). Payloads that
// are records of other components (a parsed game, folder entries, a server reply, ...) travel as
// `std::any` in `payload`; the component that starts the job and the result handler agree on the
// type stored there.
#include <any>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "app/runtime/launch.h"

namespace tavro::runtime {

// A job outcome whose failure is a text (the system's error text, or the task-failure text).
template <class T = std::monostate>
using Outcome = std::expected<T, std::string>;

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
};
struct SetupLaneOne {
  std::uint64_t lane_id = 0;
  Outcome<std::any> outcome;
};
struct SetupLaneTwo {
  std::uint64_t lane_id = 0;
  Outcome<std::any> outcome;
};
struct SetupJobReport {
  std::any payload;
};
struct SetupProgress {
  std::any payload;
};
struct SmokeTestResult {
  std::any payload;
};
struct SetupCheck {
  bool yes = false;
};
struct EngineResolved {
  Outcome<std::any> outcome;
  std::uint64_t generation = 0;  // the resolution generation the job was started with
};
struct RemovalDone {
  Outcome<> outcome;
};
struct UpdateCheckDone {
  Outcome<std::any> outcome;
};
struct SelfUpdateProgress {
  std::uint64_t done = 0;
  std::uint64_t total = 0;
};
struct SelfUpdateDone {
  Outcome<std::any> outcome;
};
struct RecordLoaded {
  Outcome<std::any> outcome;
};
struct FolderListed {
  std::uint64_t generation = 0;
  Outcome<std::any> outcome;
};
struct PreviewLoaded {
  std::filesystem::path path;
  Outcome<std::any> outcome;
};
struct RecordSaved {
  std::filesystem::path path;
  Outcome<> outcome;
  std::uint64_t document_id = 0;     // identity of the document when the save was taken
  std::uint64_t analysis_count = 0;  // its analysis count at that moment
};
struct Pasted {
  Outcome<std::any> outcome;
};
struct ServerRecordLoaded {
  Outcome<std::any> outcome;
};
struct LinkLoaded {
  std::string url;
  Outcome<std::any> outcome;
};
struct LaunchReceived {
  Launch launch;
};
// Copy Game and the feedback window's copy: the number of bytes put on the clipboard, or the error.
// `handback` is the value the feedback copy was started with (empty for Copy Game).
struct GameCopied {
  Outcome<std::size_t> outcome;
  std::any handback;
  bool for_feedback = false;
};
struct FeedbackGameWritten {
  Outcome<std::string> outcome;
};
struct SettingsSaved {
  Outcome<> outcome;
};
struct SavedWithoutAnalysis {
  Outcome<std::filesystem::path> outcome;
};
struct RecoveryLoaded {
  Outcome<std::any> outcome;
};
struct ServerUpdate {
  std::any payload;
};
struct TranslationsSent {
  Outcome<std::any> outcome;
};
struct CoachAnswered {
  Outcome<std::string> outcome;
};
struct Training {
  std::any payload;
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
