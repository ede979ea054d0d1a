#pragma once
// ui/status/engine_status.h: what the engine status indicator at the right end of the menu bar
// says, worked out every frame from the engine's state and the install job, without the toolkit:
// the indicator's text, ring and tone, the popover's message and buttons, the ring's outline,
// and the rule that opens the popover by itself when trouble starts.
//
// Not here: reading the engine's state from the App (app_status.h), the drawing
// (draw/status_draw.h, draw/overlays.h), what the buttons do (app/engine_room/status_action.h).
//
//   const EngineIndicator shown = indicator_label(state, install);
//   const auto banner = banner_text(state, engine_lines, install.has_value());
//   if (tracker.changed(state) && opens_popover(state, installing)) open_the_popover();
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/engine_room/status_action.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::status {

// The points the indicator keeps free at the menu bar's right end.
inline constexpr float BAR_END_WIDTH = 34.0F;

// The engine as the indicator sees it.
enum class StartStage : std::uint8_t { Starting, LoadingModel, Tuning };
namespace engine_state {
struct Absent {
  std::string reason;         // why none runs, in the interface language
  bool path_problem = false;  // a path the user gave is wrong; `reason` says which and why
};
struct Starting {
  StartStage stage = StartStage::Starting;
};
struct Ready {};
struct Restarting {
  std::string reason;
};
struct Failed {
  std::string message;
};
// Ready, but silent for longer than the queries waiting on it ask: it is started again by itself
// if it stays so, or at once by Restart engine.
struct NotAnswering {};
}  // namespace engine_state
using EngineState =
    std::variant<engine_state::Absent, engine_state::Starting, engine_state::Ready,
                 engine_state::Restarting, engine_state::Failed, engine_state::NotAnswering>;

// What the install job is doing, when it runs a step.
enum class InstallPhase : std::uint8_t { Downloading, Installing, Testing };
struct InstallStep {
  InstallPhase phase = InstallPhase::Downloading;
  bool model = false;  // the step handles the model (else the engine)
  std::uint64_t received = 0;
  std::optional<std::uint64_t> total;  // the download's size when known
  bool operator==(const InstallStep&) const = default;
};

enum class RingKind : std::uint8_t { None, Spinning, Fraction };
struct IndicatorRing {
  RingKind kind = RingKind::None;
  float fraction = 0;  // Fraction only, 0..1
  bool operator==(const IndicatorRing&) const = default;
};
enum class IndicatorTone : std::uint8_t { Busy = 0, Ready = 1, Trouble = 2 };

struct EngineIndicator {
  std::optional<std::string> text;  // none: ready
  IndicatorRing ring;
  IndicatorTone tone = IndicatorTone::Ready;
  bool operator==(const EngineIndicator&) const = default;
};

// The button's words ("Try again", "Set up an engine…").
std::string action_label(app::engine_room::StatusAction action);
// The action of a stored byte; none for 6 and above 7.
std::optional<app::engine_room::StatusAction> action_from_byte(std::uint8_t value);

struct EngineBanner {
  std::string message;
  std::vector<std::string> detail;  // the engine's last error-stream lines
  std::vector<app::engine_room::StatusAction> actions;
};

// The install step's indicator, or none when no step runs.
std::optional<EngineIndicator> progress_label(const std::optional<InstallStep>& install);
// The install job first, then the engine's state.
EngineIndicator indicator_label(const EngineState& state,
                                const std::optional<InstallStep>& install = std::nullopt);
// The popover's message: absent (no install under way), restarting, failed and not answering
// have one.
std::optional<EngineBanner> banner_text(const EngineState& state,
                                        const std::vector<std::string>& engine_lines,
                                        bool installing);
// The text of the indicator, or "Engine ready".
std::string line_of(const EngineIndicator& indicator);
// Each record's line (the manual's figures).
std::vector<std::string> ready_line(const std::vector<EngineIndicator>& indicators);

// The ring's outline around `r`: a rounded rectangle of radius 4 from the top centre clockwise,
// nine points per corner, closed by repeating the first point (38 points).
std::vector<toolkit::Vec2> ring_path(const toolkit::Rect& r);
// The stretch of the outline from `start` (its fractional part; negative values wrap) covering
// (end - start) of its length, clamped to 0..1; it may run past the top centre.
std::vector<toolkit::Vec2> ring_segment(const std::vector<toolkit::Vec2>& path, float start,
                                        float end);

// The popover opens by itself once per change of the engine's state to failed, restarting or
// absent (absent only while no install is under way). A change is a new kind, or the same kind
// with other details; ready never differs from itself.
class PopoverTracker {
 public:
  // Remembers the state; true when it differs from the last one seen (or none was seen).
  bool changed(const EngineState& state);
  [[nodiscard]] const std::optional<EngineState>& last() const { return last_; }

 private:
  std::optional<EngineState> last_;
};
// The popover's message when the engine in use is not the one the settings choose: Restart engine
// added to the banner's buttons, or a banner of its own saying so.
std::optional<EngineBanner> with_restart(std::optional<EngineBanner> banner, bool other_chosen);

// Whether a change to `state` opens the popover by itself: a failure, a restart, an engine that
// stopped answering, and a wrong path the user gave; plain absence is left to the First Run prompt
// and the indicator.
bool opens_popover(const EngineState& state, bool installing);

// How long a ready engine with queries waiting may write nothing before it is shown as not
// answering. Its searches report every second or so; the engine layer ends a silent engine after
// 30 s of silence past its queries' time limits, so the state shows well before that.
inline constexpr std::chrono::milliseconds QUIET_SPELL{10000};

// Whether a ready engine has gone silent: queries wait and no line came from it for the spell.
// The silence counts from the later of the first frame the queries were seen waiting and the last
// change of the engine's count of lines read; another engine (`identity`) starts afresh.
class SilenceWatch {
 public:
  using Clock = std::chrono::steady_clock;
  bool silent(const void* identity, std::uint64_t lines, bool waiting, Clock::time_point now,
              std::chrono::milliseconds spell);
  // How long until the spell runs out, while queries wait; none otherwise.
  [[nodiscard]] std::optional<std::chrono::milliseconds> until_silent(
      Clock::time_point now, std::chrono::milliseconds spell) const;

 private:
  const void* identity_ = nullptr;
  std::uint64_t lines_ = 0;
  std::optional<Clock::time_point> since_;
};

// The caption's tone as a byte (0 busy, 1 ready, 2 trouble).
inline std::uint8_t tone_byte(IndicatorTone tone) { return static_cast<std::uint8_t>(tone); }

}  // namespace tavro::ui::status
