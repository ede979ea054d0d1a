#pragma once
// ui/windows/engine_setup/engine_setup_window_state.h: what the Engine & Model window keeps for its
// own drawing while the program runs: the own-KataGo field's text, the Model tab's pick, filter and
// row cache, the Engine and Model tabs' open confirmations, the Training tab's typed form and
// output tail, and the Advanced tab's section a documented scene shows open.
//
// Not for what the App reads or acts on: this computer's facts and their gathering are the App's
// (app/engine_window/engine_setup_state.h), the tab shown is the App's window flag. Nothing here is
// written to the settings file.
//
//   EngineSetupState& s = ui_states.engine_setup;
//   if (s.model_pick) ... the row of that file is chosen
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_setup/window_rules.h"
#include "ui/windows/engine_setup/training_tab_state.h"

namespace tavro::ui::windows::engine_setup {

struct EngineSetupState {
  // The own-KataGo field's text, and the path it last synchronised from the settings.
  std::string own_path_text;
  std::optional<std::optional<std::filesystem::path>> own_path_synced;
  // The last request to put the keyboard in that field that the window answered.
  std::uint64_t own_path_focus_seen = 0;
  // The Model tab: the file picked in the table (none: the model in use), the added files seen
  // when it was last drawn, the filter and the rows.
  std::optional<std::filesystem::path> model_pick;
  std::optional<std::vector<std::filesystem::path>> added_seen;
  bool show_all = false;
  std::string model_search;
  std::shared_ptr<app::engine_setup::ModelRowCache> rows =
      std::make_shared<app::engine_setup::ModelRowCache>();
  // The Engine tab's open confirmation block and its licence tick (for that build only).
  std::optional<std::string> engine_tab_expanded;
  std::optional<std::string> engine_tab_licences_for;
  bool engine_tab_licences = false;
  // The Model tab's open metered confirmation.
  std::optional<std::string> model_tab_expanded;
  // The Training tab.
  TrainingTabState training;
  // The Advanced tab's section a documented scene shows open (none: as the user left them).
  std::optional<std::uint8_t> scene_open_section;
};

}  // namespace tavro::ui::windows::engine_setup
