#pragma once
// ui/install/install_progress.h: the progress of the install under way (heading, progress bar,
// step notes, a failure with its buttons), drawn in the status's corner box and, embedded, in the
// Engine tab's row of the build being installed; and what its buttons ask of the App.
//
// Not here: the corner box itself (ui/status_draw/overlays.h), the install's stages and texts
// (app/install_flow), what the App makes of a request (App::install_action).
//
//   const auto out = install_ui::install_progress_body(ui, flow, engine_ready, true);
//   if (auto command = install_ui::install_outcome_command(out)) sink.push(*command);
#include <cstdint>
#include <optional>
#include <string>

#include "app/core/command.h"

namespace tavro::ui::toolkit {
class Context;
}
namespace tavro::app::install_flow {
struct InstallFlow;
}

namespace tavro::ui::install {

// The corner box's content width, in points.
inline constexpr float BOX_WIDTH = 340.0F;

// RetryConfirmed: a retry the user allowed to download over a metered connection.
enum class InstallOutcome : std::uint8_t { None, Retry, RetryConfirmed, Cancel, Details, Dismiss };

// Embedded, the body takes the width it is given and leaves out the note about analysis waiting
// for the engine and the Details button. A retry that would download more over a metered
// connection asks first, with the size.
InstallOutcome install_progress_body(toolkit::Context& ui,
                                     const app::install_flow::InstallFlow& flow, bool engine_ready,
                                     bool embedded);
// What a button of the body asks of the App; none for None.
std::optional<app::core::Command> install_outcome_command(InstallOutcome out);

// A warning of the install (a metered connection, the question before a metered retry), wrapped to
// the room left and drawn in the theme's warning colour.
void warning_text(toolkit::Context& ui, const std::string& text);

// The Engine tab says in which frame it drew the install beside its build; the corner box stays
// away in that frame.
void install_shown_in_tab(toolkit::Context& ui);
bool install_was_shown_in_tab(toolkit::Context& ui);

}  // namespace tavro::ui::install
