// The commands of the find bar and the Count window (command.h), each carried out by the part of
// the App it drives.
#include <utility>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/find_bar.h"
#include "app/core/states.h"

namespace tavro::app::core {

// ---- the find bar and the Count window ----
template <>
void carry_out(Core& app, const command::FindBarStart& /*c*/) {
  app.states_mut().panels.find.reveal.reset();
  refresh_find(app);
}
template <>
void carry_out(Core& app, const command::FindBarQuery& c) {
  {
    FindState& s = app.states_mut().panels.find;
    s.search.query = c.query;
    s.search.focus_request = false;
    s.box_active = c.box_active;
  }
  refresh_find(app);
}
template <>
void carry_out(Core& app, const command::FindBarAnswer& c) {
  if (c.close) {
    close_find(app);
    return;
  }
  if (c.step) find_step(app, *c.step);
  hand_on_reveal(app);
}
template <>
void carry_out(Core& app, const command::ApplyAreaActions& c) {
  app.apply_area_actions(c.actions);
}

}  // namespace tavro::app::core
