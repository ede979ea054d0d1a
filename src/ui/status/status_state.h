#pragma once
// ui/status/status_state.h: what the engine status, the progress strip, the notices and the
// Focus Mode hint keep between frames (the shell keeps it beside the App,
// ui/shell/interface_states.h).
//
// Not for what the App acts on: the engine, the notices' list, the install are the App's, read
// through its view.
//
//   ui_states.status.close_popover = true;
#include <cstdint>
#include <optional>

#include "ui/activity/activity.h"
#include "ui/status/engine_status.h"
#include "ui/status/focus_hint.h"

namespace tavro::ui::status {

struct StatusState {
  // The engine state the indicator saw last (the popover opens by itself on a change).
  PopoverTracker tracker;
  // The install job's running step, as the set-up reports it; none while no step runs.
  std::optional<InstallStep> install;
  // The progress strip's queue count.
  std::optional<activity::ProgressTracker> progress;
  // The visit target of the whole-game mode's last round (kept between its rounds).
  std::optional<std::uint32_t> sweep_target;
  focus_hint::FocusHintState hint;
  // The document whose stored analysis was last compared with the engine's network.
  std::optional<std::uint64_t> networks_checked;
  // The popover is to open at the next frame the bar is drawn (set in Focus Mode too).
  bool open_popover = false;
  // The popover is to close (the documented scenes photograph the window without it).
  bool close_popover = false;
  // Whether the popover shows (a floating window that blocks nothing; a click elsewhere or an
  // action closes it).
  bool popover_open = false;
};

}  // namespace tavro::ui::status
