// The pop-out windows, after the main window's areas: each open pop-out is drawn as a native
// window of its own, titled "Tavro.AI — " and its panels, with its own dock tree; where no native
// window can open (headless, or a renderer without more windows) it is drawn inside the main
// window at its stored size instead, never lost. The first time a pop-out shows in a run it gets
// its stored place when that lies on a monitor; afterwards its place and size are read back into
// its record. A close by the window manager (or the embedded window's close button) is one undo
// step.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "docking/labels.h"
#include "docking/popout_size.h"
#include "i18n/localizer.h"
#include "ui/dock_draw/dock_draw.h"
#include "ui/shell/app_sink.h"
#include "ui/shell/passes.h"
#include "ui/shell/popout_input.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/pointer.h"
#include "ui/windows/shape_help/shape_help_popup.h"

namespace tavro::ui::shell::passes {

namespace {

constexpr std::string_view PRODUCT_PREFIX = "Tavro.AI \u2014 ";

std::string popout_title(const docking::DockTree& tree) {
  const docking::MessageLookup lookup = [](std::string_view id, const docking::MessageArgs& args) {
    std::vector<i18n::Arg> list;
    for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
    return i18n::lookup(id, std::span<const i18n::Arg>(list));
  };
  return std::string(PRODUCT_PREFIX) + tree.editor_list_text([&](const docking::Editor& e) {
    return docking::editor_title(e, lookup);
  });
}

bool finite_positive(float v) { return std::isfinite(v) && v > 0; }

// The native window's first frame in this run: its stored place, when that lies on a monitor.
void place_native(toolkit::Context& w, const docking::PopoutWindow& p) {
  const auto& native = w.native_state();
  if (!native) return;
  std::vector<docking::MonitorRect> monitors;
  for (const auto& m : native->monitors)
    monitors.push_back({m.bounds.min.x, m.bounds.min.y, m.bounds.width(), m.bounds.height()});
  std::optional<docking::Vec2> stored;
  if (p.x && p.y) stored = docking::Vec2{*p.x, *p.y};
  if (auto at = docking::stored_window_position(stored, monitors, 1.0F))
    w.push_command(toolkit::command::SetOuterPosition{{at->x, at->y}});
}

// What the window system says of the window goes back into its record.
app::layout::PopoutShownAt read_back_native(const toolkit::Context& w, std::uint64_t id) {
  app::layout::PopoutShownAt shown;
  shown.id = id;
  const auto& native = w.native_state();
  if (!native || native->minimized) return shown;
  if (native->outer && std::isfinite(native->outer->min.x) && std::isfinite(native->outer->min.y)) {
    shown.x = native->outer->min.x;
    shown.y = native->outer->min.y;
  }
  if (native->inner && finite_positive(native->inner->width()) &&
      finite_positive(native->inner->height())) {
    shown.width = native->inner->width();
    shown.height = native->inner->height();
  }
  return shown;
}

// Draws the pop-out's own window; true when its keys asked to close it.
bool native_body(toolkit::Context& w, app::core::App& app, dock_draw::DockStates& dock,
                 std::uint64_t id, const std::string& title, bool first) {
  const auto* p = app.view().windows().popout(id);
  if (p == nullptr) return false;
  if (first) place_native(w, *p);
  // The title follows the panels shown.
  const toolkit::Id title_id = toolkit::id(toolkit::id("popout_title"), id);
  if (const auto* shown = w.memory().get<std::string>(title_id);
      shown == nullptr || *shown != title) {
    w.memory().put<std::string>(title_id, title);
    w.push_command(toolkit::command::SetTitle{title});
  }
  const toolkit::Viewport vp = toolkit::main_viewport();
  toolkit::set_next_window_pos(vp.pos);
  toolkit::set_next_window_size(vp.size);
  toolkit::push_style_var(toolkit::StyleVar::WindowRounding, 0.0F);
  toolkit::push_style_var(toolkit::StyleVar::WindowBorderSize, 0.0F);
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {0, 0});
  // In front of the host's own background window (a window kept at the back is put behind the
  // ones made before it, which would cover this one and take its clicks).
  toolkit::begin_window("##popout_background", nullptr,
                        toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
                            toolkit::WindowFlags::NoSavedSettings);
  toolkit::pop_style_var(3);
  w.access().add(toolkit::make_node(w.background_layer(), toolkit::Role::Window, title));
  shell::AppSink commands(app);
  dock_draw::draw_dock(w, app.view(), commands, dock, docking::WindowRef::popout(id));
  toolkit::end_window();
  // A shape name clicked in this window's tables opens its help here.
  windows::shape_help::popup(w, app.view());
  toolkit::context_menu_backdrop(w);
  toolkit::pointer_surfaces(w);
  // Its keys, after its areas (as the main window's after its own).
  const bool close =
      app.view().windows().popout(id) != nullptr && shell::popout_frame_input(w, app, id);
  if (app.view().windows().popout(id) != nullptr) app.apply(read_back_native(w, id));
  return close;
}

// Drawn inside the main window: at its stored size (and place, the first time); false once its
// close button was pressed.
bool embedded(toolkit::Context& ui, app::core::App& app, dock_draw::DockStates& dock,
              std::uint64_t id, const std::string& title, bool first) {
  const auto* p = app.view().windows().popout(id);
  if (p == nullptr) return true;
  const docking::Vec2 size = docking::popout_shown_size(*p);
  const float width = size.x;
  const float height = size.y;
  const float zoom = std::max(ui.zoom(), 0.01F);
  const toolkit::Cond cond = first ? toolkit::Cond::Always : toolkit::Cond::Once;
  toolkit::set_next_window_size({width * zoom, height * zoom}, cond);
  if (first) {
    const toolkit::Viewport vp = toolkit::main_viewport();
    toolkit::Vec2 at{vp.pos.x + 40 * zoom, vp.pos.y + 60 * zoom};
    if (p->x && p->y && std::isfinite(*p->x) && std::isfinite(*p->y)) {
      // Kept on the main window: a stored place outside it is not shown.
      const float x = std::clamp(*p->x * zoom, vp.pos.x, vp.pos.x + vp.size.x - 60 * zoom);
      const float y = std::clamp(*p->y * zoom, vp.pos.y, vp.pos.y + vp.size.y - 40 * zoom);
      at = {x, y};
    }
    toolkit::set_next_window_pos(at, toolkit::Cond::Always);
  }
  bool open = true;
  const std::string name = title + "###popout" + std::to_string(id);
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {0, 0});
  if (toolkit::begin_window(name.c_str(), &open,
                            toolkit::WindowFlags::NoCollapse | toolkit::WindowFlags::NoScrollbar |
                                toolkit::WindowFlags::NoScrollWithMouse |
                                toolkit::WindowFlags::NoSavedSettings)) {
    const toolkit::Id window = toolkit::id(toolkit::id("popout"), id);
    ui.access().add(toolkit::make_node(window, toolkit::Role::Window, title));
    ui.access().push_parent(window);
    shell::AppSink commands(app);
    dock_draw::draw_dock(ui, app.view(), commands, dock, docking::WindowRef::popout(id));
    ui.access().pop_parent();
    if (app.view().windows().popout(id) != nullptr) {
      const toolkit::Vec2 pos = toolkit::window_pos();
      const toolkit::Vec2 size = toolkit::window_size();
      app.apply(app::layout::PopoutShownAt{.id = id,
                                           .x = pos.x / zoom,
                                           .y = pos.y / zoom,
                                           .width = size.x / zoom,
                                           .height = size.y / zoom});
    }
  }
  toolkit::end_window();
  toolkit::pop_style_var();
  return open;
}

}  // namespace

void popouts(FrameScope& scope) {
  app::core::App& app = scope.app;
  std::vector<std::uint64_t> ids;
  for (const auto& p : app.view().windows().popouts()) ids.push_back(p.id);
  std::vector<std::uint64_t> placed;
  for (const std::uint64_t id : ids) {
    const auto* p = app.view().windows().popout(id);
    if (p == nullptr) continue;  // closed by an earlier window of this frame
    const std::string title = popout_title(p->tree);
    const bool first = !app.view().layout().states().popout_windows.was_placed(id);
    bool close = false;
    bool shown = false;
    if (scope.ui.can_open_windows()) {
      const toolkit::Id window = toolkit::id(toolkit::id("popout"), id);
      const docking::Vec2 size = docking::popout_shown_size(*p);
      shown = scope.ui.show_native(
          window, title, {size.x, size.y}, [&](toolkit::Context& w, bool wm_close) {
            const bool asked = native_body(w, app, scope.ui_states.dock, id, title, first);
            close = wm_close || asked;
          });
    }
    if (!shown) close = !embedded(scope.ui, app, scope.ui_states.dock, id, title, first);
    if (first) placed.push_back(id);
    if (close) app.apply(app::layout::ClosePopout{id});
  }
  // The ones placed this frame are kept; closed pop-outs leave the placed list.
  app.apply(app::layout::PopoutsPlaced{std::move(placed)});
}

}  // namespace tavro::ui::shell::passes
