#pragma once
// ui/panels/move_controls/move_controls.h: the Move Controls row: steps through the game, jumps to
// a move number, walks the findings of the current line and sets the findings filter. The panel
// only reports what the user asked for (MoveControlsOutput); the area body carries it out.
//   move_controls::move_controls_ui(ui, width, remembered, input, output, filter, id);
//
// Not here: its texts and layout (rules.h), carrying the output out (draw.cpp, through the App's
// commands).
#include <span>

#include "keymap/keymap.h"
#include "review/findings_filter.h"
#include "ui/panels/move_controls/rules.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::panels::move_controls {

// The row, centred in `available` pixels by the width remembered from the last frame (read under
// the id and "move_controls_width"); a changed width is remembered and the frame drawn again. In
// a window of its own (the context's window id not 0) the row is measured before it is drawn, and
// no frame is drawn again.
void move_controls_ui(toolkit::Context& ui, float available, float remembered,
                      const MoveControlsInput& input, MoveControlsOutput& output,
                      review::FindingsFilter& filter, toolkit::Id id,
                      std::span<const keymap::KeyBinding> bindings);

// The id the row's width is remembered under.
toolkit::Id width_id(toolkit::Id id);

}  // namespace tavro::ui::panels::move_controls
