#pragma once
// Watching a freshly started engine: the model it was told to load, the wait for it to become
// ready (one failure report at most) and the forwarding of its events to the interface thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/process.h"
#include "runtime/ui_event.h"

namespace tavro::app::analysis {

inline constexpr std::chrono::milliseconds READY_DEADLINE{std::chrono::seconds(120)};
// A KataGo writes its first start-up lines at once; a program that has written nothing at all by
// then is not one.
inline constexpr std::chrono::milliseconds SILENT_START{std::chrono::seconds(15)};

// The argument after "-model" (exact spelling); absent when there is none or it is last.
std::optional<std::string> model_path_of(std::span<const std::string> args);

// What the watchers post to the interface thread, in this order: 0 the engine's new state,
// 1 the engine is restarting, 2 one line of engine output, 3 the boot failed.
namespace boot_event {
struct StateChanged {
  engine::EngineState state;
};
struct Restarting {};
struct Line {
  std::string line;
};
struct BootFailed {
  std::string message;
  std::uint64_t generation = 0;
  bool silent = false;  // the program wrote nothing at all: it does not answer as KataGo does
};
}  // namespace boot_event
using BootEvent = std::variant<boot_event::StateChanged, boot_event::Restarting, boot_event::Line,
                               boot_event::BootFailed>;
using BootPost = std::function<void(BootEvent)>;

// Blocks a background thread until the engine is ready, dead or `limit` has passed. Posts
// nothing when it became ready; otherwise one BootFailed: the death text, or "engine did not
// become ready in time (Starting { phase: Tuning })" naming the phase it was stuck in.
// A program that has written no line at all after `silent_limit` is reported at once, silent.
void await_ready(engine::EngineHandle& engine, const BootPost& post, std::uint64_t generation,
                 std::chrono::milliseconds limit = READY_DEADLINE,
                 std::chrono::milliseconds silent_limit = SILENT_START);

// Forwards the state the subscription started from, then states, restarts and output lines until
// the channel closes; parsed answers are left to the scheduler and an overrun is skipped.
void forward_events(engine::EngineHandle::Subscription subscription, const BootPost& post);

// The interface thread's event for a watcher's report: Ready -> EngineReady, Dead -> EngineDied
// with its text, a start-up phase or an output line -> EnginePhase with the phase name or the
// line, a boot failure -> EngineBootTimeout with its message and generation, the restart notice
// -> EngineRestarting. Absent for nothing today; kept optional for reports the App has no use for.
std::optional<runtime::UiEvent> to_ui_event(BootEvent event);

}  // namespace tavro::app::analysis
