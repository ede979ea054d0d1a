// The area gesture of one window's pass, after its areas are drawn: a corner drag arms it, every
// frame works out the drop target under the pointer and paints its preview, and the release (or
// Escape, or a right click) ends it; a drop is one undo step.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/layout/gesture_state.h"
#include "docking/history.h"
#include "ui/dock_draw/dock_draw.h"
#include "ui/dock_draw/gesture_preview.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::dock_draw {

namespace {

// The window a drop target changes (a join or a pop-out is the source window's).
docking::WindowRef target_window(const docking::DropTarget& target,
                                 const docking::WindowRef& source) {
  return std::visit(
      [&](const auto& x) -> docking::WindowRef {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, docking::drop::Swap> ||
                      std::is_same_v<T, docking::drop::Split> ||
                      std::is_same_v<T, docking::drop::Dock>) {
          return x.window;
        } else {
          return source;
        }
      },
      target);
}

// This window's entry of the window geometry table: a window of its own is a coordinate space of
// its own, placed on the screen where the window system says; a pop-out drawn inside the main
// window shares the main window's. A click inside the window brings it to the front of the order.
void record_window_geometry(toolkit::Context& ui, const app::core::View& app,
                            dock::WindowGeometryState& s, const docking::WindowRef& window,
                            toolkit::Vec2 origin, float zoom, const docking::Rect& laid_out) {
  const bool own_space =
      window.is_main() || ui.window_id() == toolkit::id(toolkit::id("popout"), *window.popout_id);
  docking::WindowGeometry g;
  g.window = window;
  g.space = own_space ? window : docking::WindowRef::main();
  if (ui.native_state() && ui.native_state()->inner) {
    const auto at = ui.native_state()->inner->min;
    if (std::isfinite(at.x) && std::isfinite(at.y)) g.origin = docking::Vec2{at.x, at.y};
  }
  g.scale = zoom;
  const docking::Vec2 offset{origin.x / zoom, origin.y / zoom};
  g.content = {{laid_out.min.x + offset.x, laid_out.min.y + offset.y},
               {laid_out.max.x + offset.x, laid_out.max.y + offset.y}};
  const toolkit::Vec2 m = toolkit::io().mouse_pos();
  const bool clicked_here = toolkit::is_mouse_clicked(toolkit::MouseButton::Left) &&
                            toolkit::is_mouse_pos_valid(&m) &&
                            g.content.contains({m.x / zoom, m.y / zoom});
  const docking::Windows& windows = app.windows();
  s.prune([&](const docking::WindowRef& w) { return windows.tree_of(w) != nullptr; });
  s.put(g, offset);
  if (clicked_here) s.focused(window);
}

// The pointer in the points of the window's coordinate space: the toolkit's (the window system
// keeps sending a drag's pointer to the window it began in, outside it too), else the
// desktop-wide pointer where the window system tells it and the window's place.
std::optional<docking::Vec2> pointer_in_space(const toolkit::Context& ui, float zoom) {
  if (zoom <= 0) return std::nullopt;
  const toolkit::Vec2 m = toolkit::io().mouse_pos();
  if (toolkit::is_mouse_pos_valid(&m) && std::isfinite(m.x) && std::isfinite(m.y))
    return docking::Vec2{m.x / zoom, m.y / zoom};
  const auto& native = ui.native_state();
  if (native && native->inner && native->global_pointer) {
    const auto g = *native->global_pointer;
    const auto at = native->inner->min;
    if (std::isfinite(g.x) && std::isfinite(g.y))
      return docking::Vec2{(g.x - at.x) / zoom, (g.y - at.y) / zoom};
  }
  return std::nullopt;
}

// The frame's primary release and secondary press, and the modifiers as at the release, else as
// held now.
struct ButtonEvents {
  toolkit::Modifiers mods;
  bool released = false, secondary = false;
};
ButtonEvents button_events(const toolkit::Context& ui) {
  ButtonEvents out{ui.input().modifiers()};
  for (const auto& e : ui.input().events()) {
    if (const auto* b = std::get_if<toolkit::PointerButtonEvent>(&e)) {
      if (b->button == toolkit::PointerButton::Primary && !b->pressed) {
        out.released = true;
        out.mods = b->modifiers;
      }
      if (b->button == toolkit::PointerButton::Secondary && b->pressed) out.secondary = true;
    }
  }
  return out;
}

// The window under the pointer (given in this window's space), in that window's own area
// coordinates; the moving cursor while it is this window.
std::optional<std::pair<docking::WindowRef, docking::Vec2>> window_under(
    const dock::WindowGeometryState& geometry, const docking::WindowRef& window,
    docking::Vec2 in_space) {
  std::vector<docking::WindowGeometry> table_now;
  for (const auto& e : geometry.entries) table_now.push_back(e.geometry);
  auto under = docking::window_under_pointer(table_now, geometry.order, window, in_space);
  if (under) {
    const auto* e = geometry.find(under->first);
    const docking::Vec2 o = e != nullptr ? e->offset : docking::Vec2{};
    under->second = {under->second.x - o.x, under->second.y - o.y};
    if (under->first == window) toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeAll);
  }
  return under;
}

// What the frame tells the gesture: the pointer, the release, the button held, Escape and a
// secondary click.
docking::GestureEvents gesture_events(const toolkit::Context& ui,
                                      std::optional<docking::Vec2> pointer,
                                      const ButtonEvents& buttons) {
  docking::GestureEvents events;
  events.pointer = pointer;
  events.released = buttons.released || toolkit::is_mouse_released(toolkit::MouseButton::Left);
  events.button_down = toolkit::is_mouse_down(toolkit::MouseButton::Left);
  events.escape = ui.input().key_pressed(toolkit::keys::ESCAPE, {}) ||
                  toolkit::is_key_pressed(toolkit::key_index(toolkit::NamedKey::Escape));
  events.secondary_click =
      buttons.secondary || toolkit::is_mouse_clicked(toolkit::MouseButton::Right);
  events.click_distance = toolkit::io().mouse_drag_threshold();
  return events;
}

// Every window's areas as the frame laid them out.
std::vector<docking::WindowAreas> window_areas(const dock::AreasFrameState& frame) {
  std::vector<docking::WindowAreas> areas;
  for (const auto& w : frame.window_rects)
    areas.push_back({w.window, w.laid_out_in, w.rects.leaves});
  return areas;
}

// The pointer on the screen, where the window system tells where the window is.
std::optional<docking::Vec2> screen_pointer(const dock::WindowGeometryState& geometry,
                                            const docking::WindowRef& window,
                                            docking::Vec2 in_space, float zoom) {
  std::optional<docking::Vec2> screen;
  if (const auto* self = geometry.find(window); self && self->geometry.origin) {
    screen = docking::Vec2{self->geometry.origin->x + zoom * in_space.x,
                           self->geometry.origin->y + zoom * in_space.y};
  }
  return screen;
}

// A command gesture's overlay over the window's areas, a layer of its own above them: it takes
// the pointer's clicks, so that the click that ends the gesture reaches no panel under it.
// Whether it was clicked this frame.
bool overlay_clicked(const docking::WindowRef& window, const PreviewSpace& space,
                     const docking::Rect& laid_out) {
  const toolkit::Vec2 a = space.at(laid_out.min), b = space.at(laid_out.max);
  const toolkit::Vec2 size{std::max(b.x - a.x, 1.0F), std::max(b.y - a.y, 1.0F)};
  toolkit::set_next_window_pos(a);
  toolkit::set_next_window_size(size);
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {0, 0});
  toolkit::push_style_var(toolkit::StyleVar::WindowBorderSize, 0);
  const std::string name = "##area_gesture" + std::to_string(window.popout_id.value_or(0));
  bool clicked = false;
  if (toolkit::begin_window(name.c_str(), nullptr,
                            toolkit::WindowFlags::NoDecoration |
                                toolkit::WindowFlags::NoSavedSettings |
                                toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoNav |
                                toolkit::WindowFlags::NoMove)) {
    toolkit::set_cursor_screen_pos(a);
    clicked = toolkit::invisible_button("##overlay", size);
  }
  toolkit::end_window();
  toolkit::pop_style_var(2);
  return clicked;
}

}  // namespace

void area_gesture(toolkit::Context& ui, const app::core::View& app,
                  app::core::CommandSink& commands, DockStates& dock,
                  const docking::WindowRef& window, toolkit::Vec2 origin, float zoom) {
  const docking::Windows& windows = app.windows();
  zoom = std::max(zoom, 0.01F);
  if (const auto* laid = dock.frame.rects_of(window))
    record_window_geometry(ui, app, dock.window_geometry, window, origin, zoom, laid->laid_out_in);
  auto gs = app.layout().states().area_gesture;
  const toolkit::Io io = toolkit::io();
  const PreviewSpace space{{origin.x, origin.y}, zoom};
  auto paint_preview = [&](const docking::DropTarget& target, const docking::Rect& laid_out,
                           std::optional<docking::Vec2> pointer) {
    toolkit::DrawListPainter painter(toolkit::foreground_draw_list(), ui);
    paint_gesture_preview(painter, space, target, laid_out, pointer,
                          toolkit::theme_chrome(ui).accent);
  };
  auto to_points = [&](toolkit::Vec2 m) -> std::optional<docking::Vec2> {
    if (!toolkit::is_mouse_pos_valid(&m) || !std::isfinite(m.x) || !std::isfinite(m.y))
      return std::nullopt;
    return docking::Vec2{(m.x - origin.x) / zoom, (m.y - origin.y) / zoom};
  };
  // A gesture whose source window closed under way (or whose area went) ends in whichever window
  // draws next: only the source's pass would end it otherwise. The same holds for a button held
  // at a gesture's end in a window since closed, whose release no pass will see.
  if (docking::disarm_if_source_gone(gs.gesture, windows)) gs.preview.reset();
  if (gs.spent && windows.tree_of(gs.spent_window) == nullptr) gs.spent = false;
  if (!toolkit::is_mouse_down(toolkit::MouseButton::Left) && gs.spent_window == window)
    gs.spent = false;
  // A corner drag that has just begun arms the gesture, from the point it was pressed at.
  if (!gs.gesture.armed && !gs.spent && windows.drag_source &&
      windows.drag_source->window == window && toolkit::is_mouse_down(toolkit::MouseButton::Left)) {
    if (auto press = to_points(io.mouse_clicked_pos(toolkit::MouseButton::Left))) {
      gs.gesture.arm_drag({window, windows.drag_source->key, docking::GestureMode::free, true},
                          *press);
    }
  }
  if (!gs.gesture.armed || !(gs.gesture.armed->window == window)) {
    if (!gs.gesture.armed) {
      gs.preview.reset();
    } else if (const auto* here = dock.frame.rects_of(window)) {
      // A gesture of another window: its preview is painted here when it lands here, and a
      // click on this window's areas (either button) or Escape here ends it without a drop. The
      // overlay takes the click, so that it reaches no area beneath.
      if (gs.preview && target_window(*gs.preview, gs.gesture.armed->window) == window)
        paint_preview(*gs.preview, here->laid_out_in, std::nullopt);
      // A window drawn inside the source's (a pop-out without a window of its own, or the main
      // window around one) shares its input: the source's pass reads it.
      const auto space_of = [&](const docking::WindowRef& w) {
        const auto* e = dock.window_geometry.find(w);
        return e != nullptr ? e->geometry.space : w;
      };
      if (!(space_of(window) == space_of(gs.gesture.armed->window))) {
        const bool clicked = overlay_clicked(window, space, here->laid_out_in);
        const docking::GestureEvents events = gesture_events(ui, std::nullopt, button_events(ui));
        if (clicked || events.secondary_click || events.escape) {
          gs.gesture = {};
          gs.preview.reset();
          if (events.escape) gs.escape_frame = ui.frame_number();
          commands.push(app::layout::SetDragSource{std::nullopt});
        }
      }
    }
    commands.push(app::layout::SetAreaGesture{std::move(gs)});
    return;
  }
  const docking::AreaGesture gesture = *gs.gesture.armed;
  const docking::DockTree* tree = windows.tree_of(window);
  const auto* table = dock.frame.rects_of(window);
  if (tree == nullptr || table == nullptr || !tree->is_leaf(gesture.key)) {
    gs = {};
    commands.push(app::layout::SetDragSource{std::nullopt});
    commands.push(app::layout::SetAreaGesture{std::move(gs)});
    return;
  }
  const ButtonEvents buttons = button_events(ui);
  const docking::Vec2 offset{origin.x / zoom, origin.y / zoom};
  const std::optional<docking::Vec2> in_space = pointer_in_space(ui, zoom);
  std::optional<docking::Vec2> p;
  if (in_space) p = docking::Vec2{in_space->x - offset.x, in_space->y - offset.y};
  const std::vector<docking::WindowAreas> areas = window_areas(dock.frame);
  std::optional<std::pair<docking::WindowRef, docking::Vec2>> under;
  std::optional<docking::Vec2> screen;
  if (in_space) {
    under = window_under(dock.window_geometry, window, *in_space);
    screen = screen_pointer(dock.window_geometry, window, *in_space, zoom);
  }
  const docking::GestureModifiers modifiers{buttons.mods.shift,
                                            buttons.mods.command || buttons.mods.ctrl};
  auto target = docking::resolve_target(windows, areas, gesture, under, modifiers, screen);
  docking::GestureEvents events = gesture_events(ui, p, buttons);
  if (!gesture.pointer_drag) events.clicked = overlay_clicked(window, space, table->laid_out_in);
  if (target && target_window(*target, window) == window) {
    paint_preview(*target, table->laid_out_in, p);
  }
  gs.preview = target;
  // A drop into another window needs neither window zoomed (the target's is checked with it).
  const auto end =
      docking::gesture_frame(gs.gesture, events, target.has_value(), tree->zoomed().has_value());
  if (end == docking::GestureEnd::Going) {
    ui.request_repaint();
  } else {
    gs.preview.reset();
    gs.spent = events.button_down;
    gs.spent_window = window;
    if (events.escape) gs.escape_frame = ui.frame_number();
    commands.push(app::layout::SetDragSource{std::nullopt});
  }
  commands.push(app::layout::SetAreaGesture{std::move(gs)});
  if (end == docking::GestureEnd::Dropped) {
    // One undo step for the layout the drop leaves.
    commands.push(app::layout::DropArea{gesture, *target});
    ui.request_repaint();
  }
}

}  // namespace tavro::ui::dock_draw
