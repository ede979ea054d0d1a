#pragma once
// ui/dock/area_apply.h: an area's outcome carried out on the App, and the frame's
// bookkeeping of the areas (previews, the kinds drawn, the panel flash).
//
//   dock_view::begin_areas_frame(app);
//   ... for each area: outcome = body(...);
//                      dock_view::apply_area_outcome(app, images, area, outcome);
//   dock_view::end_areas_frame(app);

#include <chrono>
#include <optional>
#include <string_view>

#include "app/core/app.h"
#include "docking/popout.h"
#include "ui/dock/area_outcome.h"
#include "ui/dock/image_dialog.h"

namespace tavro::dock_view {

// A settings background as the layouts keep it (the image as a plain path).
[[nodiscard]] docking::Background to_docking_background(const settings::Background& b);

// Applies one area's outcome, in this order: help, the chosen editor (one layout step), then,
// only while the area's window is open, the leaf's options (each skipped for a stale key), the
// settings' board look and backgrounds, the previews and the queued commands (with the area
// targeted). A pop-out that closed this frame drops the outcome whole. `images`: the picture
// dialog a board's Choose file asks.
void apply_area_outcome(app::App& app, ImageDialogState& images, const docking::AreaRef& area,
                        AreaOutcome outcome);

// The help page of an editor kind ("help-title-panel-board"; coach and blank: "help-title-areas").
std::string_view help_page(const docking::Editor& editor);

// Before the first area of the frame: no kind has been drawn yet.
void begin_areas_frame(app::App& app);
// Whether this is the first area of its kind this frame (and notes it drawn).
bool first_of_kind(app::App& app, docking::EditorKind kind);
// After the last area: previews not renewed this frame end; the flags are reset.
void end_areas_frame(app::App& app);

// The panel flash's strength now: 1 when it starts, falling to 0 at 0.8 s; none once over (the
// flash is then cleared).
std::optional<float> flash_strength(app::App& app, std::chrono::steady_clock::time_point now);

}  // namespace tavro::dock_view
