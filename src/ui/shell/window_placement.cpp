/*
 * Carries the main window's placement between the settings and the native window. restore() turns
 * the stored record into window commands once; record() writes the window's current state back
 * through the App. Both do nothing on a frame without a native state.
 */
#include "ui/shell/window_placement.h"

#include "ui/windows/settings/settings_window.h"

namespace tavro::ui::shell {

toolkit::PlacementRecord placement_of(const settings::UiSection& ui) {
  return {.width = ui.window_width,
          .height = ui.window_height,
          .x = ui.window_x,
          .y = ui.window_y,
          .maximized = ui.window_maximized};
}

void store_placement(settings::UiSection& ui, const toolkit::PlacementRecord& record) {
  ui.window_width = record.width;
  ui.window_height = record.height;
  ui.window_x = record.x;
  ui.window_y = record.y;
  ui.window_maximized = record.maximized;
}

void WindowPlacement::restore(toolkit::Context& ui) {
  if (!pending_ || !ui.native_state()) return;
  const toolkit::PlacementRecord stored = *pending_;
  // Cleared whatever the plan holds, so a later frame cannot move the window again.
  pending_.reset();
  const toolkit::NativeState& window = *ui.native_state();
  const toolkit::RestorePlan plan = toolkit::restore_plan(stored, window);
  if (plan.position) ui.push_command(toolkit::command::SetOuterPosition{*plan.position});
  if (plan.maximize) ui.push_command(toolkit::command::Maximize{});
  monitors_.monitors = window.monitors;
}

void WindowPlacement::record(const toolkit::Context& ui, app::core::App& app) {
  if (!ui.native_state()) return;
  // Starts from the saved values, so a field that record_placement leaves alone keeps its own.
  // When that returns false, the settings are not replaced.
  toolkit::PlacementRecord record = placement_of(app.view().settings().ui);
  if (!toolkit::record_placement(record, *ui.native_state())) return;
  settings::Settings settings = app.view().settings();
  store_placement(settings.ui, record);
  app.apply(app::preferences::ReplaceSettings{std::move(settings)});
}

toolkit::Id pointer_scale_id() { return windows::settings::pointer_scale_id(); }

void record_pointer_scale(toolkit::Context& ui) { windows::settings::note_pointer_scale(ui); }

}  // namespace tavro::ui::shell
