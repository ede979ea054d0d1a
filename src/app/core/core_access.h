#pragma once
// app/core/core_access.h: the Core behind an App, for what must reach past the commands: the
// headless harness, which the tests reach the Core through.
//
// Not for drawing or for answering input: a panel or a window reads the view and pushes
// commands (the documented scenes' set-up too: command::StageScene, scenes.h).
//
//   app::Core& core = app::core_of(*app);
//   core.prepare_scenes();
#include "app/core/app.h"
#include "app/core/core.h"

namespace tavro::app::core {

Core& core_of(App& app);

}  // namespace tavro::app::core
