#pragma once
// app/analysis/failure_report.h: reporting a failed engine build to the crash-report service: the
// failure (the stage of reading, installing, testing or starting that failed, with the end of its
// log), its tags and grouping, the home directory taken out of every text, and the machine and
// engine contexts that every report of the program carries.
//
// Not here: the crash-report client and the reports of crashes (platform/crash_report), the words
// for an engine's death (app/analysis/engine_death.h).
//
//   analysis::send_engine_failure(std::move(failure), home, "stable");   // never fails
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/crash_report/event.h"
#include "provision/gpus.h"

namespace tavro::app::analysis {

enum class FailureSource { Bundle, Offer };
std::string_view to_string(FailureSource s);

// One failed attempt to read, install, test or start an engine build.
struct EngineFailure {
  std::string error;
  std::vector<std::string> log_tail;
  std::optional<std::string> asset;
  std::optional<std::string> backend;
  std::optional<std::string> katago_tag;
  std::string_view stage;    // "verify", "smoke-test", ...
  std::string_view channel;  // "stable" or "beta"
  FailureSource source = FailureSource::Bundle;
};

// What the crash reports say of the engine in use.
struct EngineDescription {
  std::string channel;  // "stable" or "beta"
  std::string origin;   // "custom", "on-path", "automatic" or "pinned"
  std::optional<std::string> backend;
  std::optional<std::string> version;
  std::optional<std::string> model;
};

using Tags = std::vector<std::pair<std::string, std::string>>;

// "gpu.vendor" from the first discrete device (else the first device), then the engine's
// "engine.backend" when known and "engine.channel".
Tags engine_failure_tags(const provision::Gpus& gpus, const EngineDescription* engine);

// The event of a failure whose texts are already redacted; `app_channel` is "beta" or "stable".
platform::crash_report::Event engine_failure_report(const EngineFailure& redacted,
                                                    std::string_view app_channel);
// The grouping of the service: "engine-failure", the stage, the back end or "none".
std::vector<std::string> engine_failure_fingerprint(const EngineFailure& f);
// Redacts, builds and hands the event to `capture` (the bound crash-report client when empty).
// Never fails toward the caller.
void send_engine_failure(EngineFailure failure, std::string_view home, std::string_view app_channel,
                         const std::function<void(platform::crash_report::Event)>& capture = {});
// The failure with the home directory taken out of its error and every log line.
EngineFailure redacted(EngineFailure failure, std::string_view home);

namespace crash_context {
platform::crash_report::Context gpu_context(const provision::Device& device,
                                            const std::optional<std::string>& nvidia_driver);
std::vector<std::pair<std::string, platform::crash_report::Context>> machine_contexts(
    const provision::Gpus& gpus, bool avx2);
platform::crash_report::Context engine_context(const EngineDescription& engine);
// Onto the program's report scope, so every report carries them.
void set_machine(const provision::Gpus& gpus, bool avx2);
// Replaces the engine part; an "engine.backend" left from an earlier engine goes when unknown now.
void set_engine(const EngineDescription& engine);
}  // namespace crash_context

}  // namespace tavro::app::analysis
