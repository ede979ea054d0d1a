#include "ui/shell/window_placement.h"

#include <algorithm>
#include <cmath>
#include <variant>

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
  pending_.reset();
  const toolkit::NativeState& window = *ui.native_state();
  const toolkit::RestorePlan plan = toolkit::restore_plan(stored, window);
  if (plan.position) ui.push_command(toolkit::command::SetOuterPosition{*plan.position});
  if (plan.maximize) ui.push_command(toolkit::command::Maximize{});
  monitors_.monitors = window.monitors;
}

void WindowPlacement::record(const toolkit::Context& ui, app::core::App& app) {
  if (!ui.native_state()) return;
  toolkit::PlacementRecord record = placement_of(app.view().settings().ui);
  if (!toolkit::record_placement(record, *ui.native_state())) return;
  settings::Settings settings = app.view().settings();
  store_placement(settings.ui, record);
  app.apply(app::preferences::ReplaceSettings{std::move(settings)});
}

toolkit::Id pointer_scale_id() { return toolkit::id("settings_scale_pointer"); }

void record_pointer_scale(toolkit::Context& ui) {
  const auto& events = ui.input().events();
  const bool moved = std::any_of(events.begin(), events.end(), [](const toolkit::InputEvent& e) {
    return std::holds_alternative<toolkit::PointerMoved>(e);
  });
  if (!moved) return;
  const toolkit::Id ppp_key = toolkit::id("settings_scale_pointer pixels_per_point");
  float ppp = 1.0F;
  if (ui.native_state() && std::isfinite(ui.native_state()->pixels_per_point) &&
      ui.native_state()->pixels_per_point > 0.0F) {
    ppp = ui.native_state()->pixels_per_point;
    ui.memory().put(ppp_key, ppp);
  } else if (const float* kept = ui.memory().get<float>(ppp_key)) {
    ppp = *kept;
  }
  ui.memory().put(pointer_scale_id(), ppp * ui.zoom());
}

}  // namespace tavro::ui::shell
