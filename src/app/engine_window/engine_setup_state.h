#pragma once
// app/engine_window/engine_setup_state.h: what the App keeps of this computer for the Engine &
// Model window and the First Run prompt while the program runs: the facts once they have been
// gathered off the interface thread, the gathering under way, and whether they are to be gathered
// again (the install flow and the engine's offers read them too); and the engine a documented scene
// shows running, which the scenes' set-up stores beside the sample facts.
//
// Not for what only the window's drawing keeps (the own-KataGo field, the Model tab's pick):
// that is the window's own (ui/windows/engine_setup/engine_setup_window_state.h). Nothing here is
// written to the settings file.
//
//   const auto& s = view.engine_window().engine_setup_window;
//   if (s.facts) ... draw the This computer section
#include <cstdint>
#include <memory>
#include <optional>

#include "app/engine_setup/detection.h"
#include "provision/records.h"

namespace tavro::app::engine_window {

struct EngineSetupWindowState {
  // The gathering under way, and what it found (absent until it arrived).
  std::shared_ptr<engine_setup::FactsSlot> detection;
  std::optional<engine_setup::ComputerFacts> facts;
  // The facts are gathered again (kept on show meanwhile) after an install or a removal.
  bool facts_stale = false;
  // The engine a documented scene shows running (none: the one the program runs, if any).
  std::optional<provision::InstalledEngine> scene_engine_in_use;
  // Bumped when the window is to open with the keyboard in the My own KataGo field; the window
  // remembers the last request it answered.
  std::uint64_t own_path_focus = 0;
};

}  // namespace tavro::app::engine_window
