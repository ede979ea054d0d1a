#include "ui/widgets/candidate_text_grid.h"

#include <string>

#include "app/settings_form/candidate_text.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::widgets {

namespace sw = app::settings_form;

bool candidate_figure_list(toolkit::Context& ui, settings::CandidateText& text, std::size_t slot) {
  const settings::TextField held = sw::slot(text, slot);
  bool changed = false;
  for (const settings::TextField f : sw::FIELD_ORDER) {
    toolkit::push_id(static_cast<int>(f));
    const bool is = f == held;
    const std::string name = i18n::tr(sw::field_label(f));
    const bool clicked = toolkit::selectable(name.c_str(), is);
    toolkit::record_last_item(ui, toolkit::Role::MenuItem, name, true, true);
    if (auto* node = ui.access().find(toolkit::last_item_id())) node->checked = is;
    if (clicked && !is) {
      sw::slot(text, slot) = f;
      changed = true;
    }
    toolkit::pop_id();
  }
  return changed;
}

bool candidate_text_slots(toolkit::Context& ui, settings::CandidateText& text) {
  bool changed = false;
  for (std::size_t s = 0; s < sw::SLOT_COUNT; ++s) {
    const std::string label = i18n::tr(sw::slot_label(s));
    toolkit::table_next_row();
    toolkit::table_set_column_index(0);
    toolkit::align_text_to_frame_padding();
    toolkit::text_unformatted(label.c_str());
    toolkit::table_set_column_index(1);
    // The label's text is the box's id salt: a new language gives new boxes, closed.
    const std::string id = "##" + label;
    const std::string shown = i18n::tr(sw::field_label(sw::slot(text, s)));
    toolkit::set_next_item_width(140.0F);
    if (toolkit::begin_combo(id.c_str(), shown.c_str())) {
      if (candidate_figure_list(ui, text, s)) changed = true;
      toolkit::end_combo();
    }
    toolkit::record_last_item(ui, toolkit::Role::ComboBox, label, true, true, shown);
  }
  return changed;
}

}  // namespace tavro::ui::widgets
