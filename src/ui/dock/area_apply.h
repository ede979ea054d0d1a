#pragma once
// ui/dock/area_apply.h: an area's outcome handed on once the area is drawn, and the frame's
// bookkeeping of the areas (previews, the kinds drawn, the panel flash).
//
// The App carries out what an outcome asks of the layout, the settings and the commands
// (layout::ApplyAreaOutcome); the dock keeps what is its own: the previews a menu row asks for
// and the picture dialog a board's Choose file opens.
//
// Not here: the outcome record itself and its carrying out (app/layout/area_outcome.h).
//
//   dock_view::begin_areas_frame(frame);
//   ... for each area: outcome = body(...);
//                      dock_view::apply_area_outcome(app, commands, frame, images, area, outcome);
//   dock_view::end_areas_frame(frame);
#include <chrono>
#include <optional>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/layout/area_outcome.h"
#include "docking/popout.h"
#include "ui/dock/areas_frame_state.h"
#include "ui/dock/image_dialog.h"

namespace tavro::ui::dock {

// Hands on one area's outcome, only while the area's window is open (a pop-out that closed this
// frame drops it whole): the App's part as one command, then the picture dialog a board's Choose
// file asks for (`images`), then the previews the outcome asks to keep.
void apply_area_outcome(const app::core::View& app, app::core::CommandSink& commands,
                        AreasFrameState& frame, ImageDialogState& images,
                        const docking::AreaRef& area, app::layout::AreaOutcome outcome);

// Before the first area of the frame: no kind has been drawn yet.
void begin_areas_frame(AreasFrameState& frame);
// Whether this is the first area of its kind this frame (and notes it drawn).
bool first_of_kind(AreasFrameState& frame, docking::EditorKind kind);
// After the last area: previews not renewed this frame end; the flags are reset.
void end_areas_frame(AreasFrameState& frame);

// The panel flash's strength now: 1 when it starts, falling to 0 at 0.8 s; none once over (the
// flash is then ended).
std::optional<float> flash_strength(const app::core::View& app, app::core::CommandSink& commands,
                                    std::chrono::steady_clock::time_point now);

}  // namespace tavro::ui::dock
