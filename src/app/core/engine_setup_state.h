#pragma once
// app/core/engine_setup_state.h: what the Engine & Model window keeps while the program runs: the
// facts of this computer once they have been gathered off the interface thread, the own-KataGo
// field's text, the Model tab's pick, filter and row cache. Nothing here is written to the
// settings file.
//
//   const auto& s = app.states().engine_setup_window;
//   if (s.facts) ... draw the This computer section
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_setup/detection.h"
#include "app/engine_setup/window_rules.h"

namespace tavro::app {

struct EngineSetupWindowState {
  // The gathering under way, and what it found (absent until it arrived).
  std::shared_ptr<engine_setup::FactsSlot> detection;
  std::optional<engine_setup::ComputerFacts> facts;
  // The own-KataGo field's text, and the path it last synchronised from the settings.
  std::string own_path_text;
  std::optional<std::optional<std::filesystem::path>> own_path_synced;
  // The Model tab: the file picked in the table (none: the model in use), the added files seen
  // when it was last drawn, the filter and the rows.
  std::optional<std::filesystem::path> model_pick;
  std::optional<std::vector<std::filesystem::path>> added_seen;
  bool show_all = false;
  std::shared_ptr<engine_setup::ModelRowCache> rows =
      std::make_shared<engine_setup::ModelRowCache>();
  // The facts are gathered again (kept on show meanwhile) after an install or a removal.
  bool facts_stale = false;
  // The Engine tab's open confirmation block and its licence tick (for that build only).
  std::optional<std::string> engine_tab_expanded;
  std::optional<std::string> engine_tab_licences_for;
  bool engine_tab_licences = false;
  // The Model tab's open metered confirmation.
  std::optional<std::string> model_tab_expanded;
  // The Advanced tab's section a documented scene shows open (none: as the user left them).
  std::optional<std::uint8_t> scene_open_section;
  // The engine a documented scene shows running (none: the one the program runs, if any).
  std::optional<provision::InstalledEngine> scene_engine_in_use;
};

}  // namespace tavro::app
