#pragma once
// ui/shell/engine_setup_facts.h: the facts of this computer the Engine & Model window and
// the First Run prompt read, gathered on a blocking thread the first time either is drawn and
// taken in by a later frame (the frame asks to be drawn again meanwhile).
#include "app/core/app.h"
#include "ui/toolkit/context.h"

namespace tavro::shell::passes {

void gather_engine_setup_facts(gui::Context& ui, app::App& app);

}  // namespace tavro::shell::passes
