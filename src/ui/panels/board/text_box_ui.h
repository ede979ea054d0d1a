#pragma once
// ui/panels/board/text_box_ui.h: the board's text box shown on the area that claimed it.
//
// Not here: the text box's record and its commit (app/board/text_box_steps.h), the text drawing's
// painting (ui/board/markup.h).
//
// Every frame of a board area: a box without an area is claimed by it; on its area the box shows
// a text field over the text's place, focused on its first frame, in the drawing's colour on a
// light plate. Enter, a click elsewhere (the field losing the focus), another node or another
// tool closes it and commits the text.
#include <cstdint>

#include "app/core/command.h"
#include "app/core/view.h"
#include "game/geometry.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::panels::board {

void text_box_ui(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands,
                 const game::BoardGeometry& geometry, std::uint64_t area_id);

}  // namespace tavro::ui::panels::board
