#pragma once
// ui/status/app_status.h: the App's view as the engine status, the notes and the strip read it.
// What their buttons do is the App's (app/engine_room/status_action.h, pushed as
// engine_room::RunStatusAction); the one check that raises a notice pushes it as a command.
//
// Not here: the drawing (draw/), the decisions made of these figures (engine_status.h,
// activity.h, empty_note.h).
//
//   const EngineState state = status::engine_state_of(app);
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/engine_window/install_report.h"
#include "keymap/action.h"
#include "ui/status/empty_note.h"
#include "ui/status/engine_status.h"
#include "ui/status/status_state.h"

namespace tavro::ui::status {

// The engine's state as the indicator shows it; a ready engine that has answered nothing for the
// quiet spell while queries wait is not answering.
EngineState engine_state_of(const app::core::View& app);
// How long until a ready engine with queries waiting would be shown as not answering (the frame
// to ask for); none while none wait.
std::optional<std::chrono::milliseconds> until_silent(const app::core::View& app);
// The quiet spell (tests shorten it); none puts back QUIET_SPELL.
void set_quiet_spell(std::optional<std::chrono::milliseconds> spell);
// The engine in use is not the one the settings choose (Restart engine brings it).
bool other_engine_chosen(const app::core::View& app);
// The install job's running step: the one a caller set in the status state (the documented
// scenes), else what the set-up job last reported.
std::optional<InstallStep> install_step_of(const app::core::View& app, const StatusState& status);
// A set-up job's reports as the indicator's step: downloading while bytes arrive (with its size
// when known), installing once the last byte is in, testing from the engine test on; none while
// no job runs.
std::optional<InstallStep> install_step(const app::engine_window::InstallReport& report);
// The engine's last error-stream lines, oldest first.
std::vector<std::string> engine_lines_of(const app::core::View& app);

// The popover's training row: none hidden, 0 off, 1 on, 2 not set up.
std::optional<std::uint8_t> training_state_of(const app::core::View& app);

// The text of the command's first key binding, none when it has none (or it holds no key).
std::optional<std::string> first_key_text(const app::core::View& app, keymap::Action command);

// The empty-analysis note of a panel about the position (scope 0) or the whole game (scope 1).
std::optional<empty_note::EmptyNote> empty_analysis_note(const app::core::View& app,
                                                         std::uint8_t scope);

// The names of `networks` other than the active one, in the set's order.
std::vector<std::string> differing_networks(const std::set<std::string>& networks,
                                            const std::optional<std::string>& active);
// Once per opened document, as soon as the engine's network is known: a warning with a
// Recompute button (pushed) when the record's stored analysis came from other networks.
void check_networks(const app::core::View& app, app::core::CommandSink& sink, StatusState& status);

// The progress strip's figures this frame.
struct StripFigures {
  bool busy = false;
  bool continuous = false;
  std::uint64_t done = 0;
  std::uint64_t total = 0;
  double fraction = 0;
  // The figures count the line's positions (the whole-game mode), not queued tasks.
  bool positions = false;
};
StripFigures strip_figures(const app::core::View& app, StatusState& status);

}  // namespace tavro::ui::status
