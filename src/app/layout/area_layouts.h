#pragma once
// app/layout/area_layouts.h: the stored layout, the saved layouts and the pop-out windows, read
// from the settings at start and written back as the user changes them.
//
// A stored layout that cannot be read shows the advanced standard layout and a notice, and its
// stored value is written back as it was until the user changes the layout: a layout from a newer
// version, or damaged by hand, is not destroyed by the next save. Each saved layout follows the
// same rule. Pop-outs that cannot be read are left out (the docking component logs why).
//
//   std::vector<std::string> problems;
//   auto windows = area_layouts::read_at_start(settings.ui, layouts_state, problems);
//   ...
//   area_layouts::write_back(windows, layouts_state, settings.ui);   // once a frame

#include <memory>
#include <string>
#include <vector>

#include "app/layout/area_state.h"
#include "docking/popout.h"
#include "settings/settings.h"

namespace tavro::app::layout::area_layouts {

// The windows model the settings describe; `problems` receives the on-screen text of each layout
// that could not be read.
std::unique_ptr<docking::Windows> read_at_start(const settings::UiSection& ui,
                                                AreaLayoutsState& state,
                                                std::vector<std::string>& problems);

// Writes what changed into the settings record (stored layout, saved layouts, pop-outs); true
// when the record changed.
bool write_back(const docking::Windows& windows, AreaLayoutsState& state, settings::UiSection& ui);

// Undoes the deletion of a saved layout: it goes back to the position it had, or to the end of a
// list that has become shorter.
void restore_saved(AreaLayoutsState& state, docking::SavedLayout layout, std::size_t index);

// The settings' pop-out records as the docking component's stored JSON list, and back.
std::string popouts_text(const std::vector<settings::PopoutRecord>& records);
std::vector<settings::PopoutRecord> popout_records(const std::string& text);

}  // namespace tavro::app::layout::area_layouts
