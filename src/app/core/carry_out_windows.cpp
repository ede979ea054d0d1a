// The commands of the find bar and the Count window (command.h), each carried out by the part of
// the App it drives.
#include <utility>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"
#include "app/panels/find_bar.h"

namespace tavro::app::core {

// ---- the find bar and the Count window ----
template <>
void carry_out(Core& app, const command::FindBarStart& /*c*/) {
  app.panels_.find.reveal.reset();
  panels::refresh_find(app.panels_.find, app.panels_needs());
}
template <>
void carry_out(Core& app, const command::FindBarQuery& c) {
  {
    panels::FindState& s = app.panels_.find;
    s.search.query = c.query;
    s.search.focus_request = false;
    s.box_active = c.box_active;
  }
  panels::refresh_find(app.panels_.find, app.panels_needs());
}
template <>
void carry_out(Core& app, const command::FindBarAnswer& c) {
  panels::Panels& room = app.panels_;
  if (c.close) {
    panels::close_find(room.find);
    return;
  }
  const panels::Needs needs = app.panels_needs();
  if (c.step) panels::find_step(room.find, room.tree, *c.step, needs);
  panels::hand_on_reveal(room.find, room.tree, needs);
}
template <>
void carry_out(Core& app, const command::ApplyAreaActions& c) {
  app.apply_area_actions(c.actions);
}

}  // namespace tavro::app::core
