// The window's frame steps as commands: drops, the quit question's answer, the layouts written
// back, and the pop-out windows' places.
#include <algorithm>

#include "app/core/area_layouts.h"
#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"
#include "docking/history.h"
#include "docking/popout.h"

namespace tavro::app::core {

template <>
void carry_out(Core& app, const command::OpenDropped& c) {
  app.open_dropped(c.files);
}
template <>
void carry_out(Core& app, const command::DropText& c) {
  app.drop_text(c.text);
}

template <>
void carry_out(Core& app, const command::WriteBackLayouts& /*c*/) {
  AreaLayoutsState& layouts = app.states_mut().areas.area_layouts;
  app.change_settings(
      [&](settings::Settings& s) { area_layouts::write_back(app.windows(), layouts, s.ui); });
}

template <>
void carry_out(Core& app, const command::ClosePopout& c) {
  if (app.windows().popout(c.id) == nullptr) return;
  auto before = docking::snapshot(app.windows());
  app.windows().close_popout(c.id);
  app.record_layout_change(std::move(before));
}

template <>
void carry_out(Core& app, const command::PopoutsPlaced& c) {
  PopoutWindowsState& s = app.states_mut().areas.popout_windows;
  for (const std::uint64_t id : c.placed) {
    if (!s.was_placed(id)) s.placed.push_back(id);
  }
  std::erase_if(s.placed, [&](std::uint64_t id) { return app.windows().popout(id) == nullptr; });
}

template <>
void carry_out(Core& app, const command::PopoutShownAt& c) {
  docking::PopoutWindow* p = app.windows().popout(c.id);
  if (p == nullptr) return;
  if (c.x) p->x = *c.x;
  if (c.y) p->y = *c.y;
  if (c.width) p->width = *c.width;
  if (c.height) p->height = *c.height;
}

}  // namespace tavro::app::core
