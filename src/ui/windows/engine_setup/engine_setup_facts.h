#pragma once
// ui/windows/engine_setup/engine_setup_facts.h: the facts of this computer the Engine & Model
// window and the First Run prompt read: asked of the App the first time either is drawn (they are
// gathered on a blocking thread) and taken in by a later frame; the frame asks to be drawn again
// meanwhile.
//
// Not for the gathering itself (app/engine_setup/detection.h, carried out by the App).
#include "app/core/command.h"
#include "app/core/view.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::windows::engine_setup {

void gather_engine_setup_facts(toolkit::Context& ui, const app::core::View& app,
                               app::core::CommandSink& commands);

}  // namespace tavro::ui::windows::engine_setup
