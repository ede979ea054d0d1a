#pragma once
// ui/shell/window_placement.h: the main window's placement between runs, the desktop's monitors
// and the pointer's scale, each frame.
//
//   WindowPlacement placement(app.settings().ui);      // the stored placement, pending
//   placement.restore(ui);                             // first frame with a native window: once
//   placement.record(ui, app);                         // every frame
//   record_pointer_scale(ui);                          // before the frame's drawing

#include <optional>
#include <vector>

#include "app/core/app.h"
#include "settings/settings.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/placement.h"

namespace tavro::ui::shell {

// The desktop's monitors as last read (kept for placing pop-out windows).
struct MonitorList {
  std::vector<toolkit::Monitor> monitors;
};

// The kept fields of the settings' interface section, and back.
toolkit::PlacementRecord placement_of(const settings::UiSection& ui);
void store_placement(settings::UiSection& ui, const toolkit::PlacementRecord& record);

class WindowPlacement {
 public:
  explicit WindowPlacement(const settings::UiSection& stored) : pending_(placement_of(stored)) {}
  // On the first frame with a native window: takes the stored placement (whatever comes of it),
  // sends the window its commands and keeps the monitor list.
  void restore(toolkit::Context& ui);
  // Records the window's size, position and maximised state into the settings.
  static void record(const toolkit::Context& ui, app::core::App& app);
  [[nodiscard]] bool pending() const { return pending_.has_value(); }

 private:
  std::optional<toolkit::PlacementRecord> pending_;
  MonitorList monitors_;
};

// With a pointer move or button in this frame's input: keeps the pointer's scale (the window's
// pixels per point, else the one kept before, else 1, times the zoom) for the Settings window's
// scale drag (windows/settings: note_pointer_scale).
void record_pointer_scale(toolkit::Context& ui);
// The GUI memory id the scale is kept under.
toolkit::Id pointer_scale_id();

}  // namespace tavro::ui::shell
