#include "ui/widgets/candidate_text_grid.h"

#include <string>

#include "app/settings_form/candidate_text.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::panels {

namespace sw = settings_window;

bool candidate_figure_list(gui::Context& ui, settings::CandidateText& text, std::size_t slot) {
  const settings::TextField held = sw::slot(text, slot);
  bool changed = false;
  for (const settings::TextField f : sw::FIELD_ORDER) {
    gui::push_id(static_cast<int>(f));
    const bool is = f == held;
    const std::string name = i18n::tr(sw::field_label(f));
    const bool clicked = gui::selectable(name.c_str(), is);
    gui::record_last_item(ui, gui::Role::MenuItem, name, true, true);
    if (auto* node = ui.access().find(gui::last_item_id())) node->checked = is;
    if (clicked && !is) {
      sw::slot(text, slot) = f;
      changed = true;
    }
    gui::pop_id();
  }
  return changed;
}

bool candidate_text_slots(gui::Context& ui, settings::CandidateText& text) {
  bool changed = false;
  for (std::size_t s = 0; s < sw::SLOT_COUNT; ++s) {
    const std::string label = i18n::tr(sw::slot_label(s));
    gui::table_next_row();
    gui::table_set_column_index(0);
    gui::align_text_to_frame_padding();
    gui::text_unformatted(label.c_str());
    gui::table_set_column_index(1);
    // The label's text is the box's id salt: a new language gives new boxes, closed.
    const std::string id = "##" + label;
    const std::string shown = i18n::tr(sw::field_label(sw::slot(text, s)));
    gui::set_next_item_width(140.0F);
    if (gui::begin_combo(id.c_str(), shown.c_str())) {
      if (candidate_figure_list(ui, text, s)) changed = true;
      gui::end_combo();
    }
    gui::record_last_item(ui, gui::Role::ComboBox, label, true, true, shown);
  }
  return changed;
}

}  // namespace tavro::panels
