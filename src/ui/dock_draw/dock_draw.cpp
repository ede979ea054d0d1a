#include "ui/dock_draw/dock_draw.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <memory>

#include "app/layout/area_outcome.h"
#include "app/layout/area_state.h"
#include "app/settings_window/theme_preview_state.h"
#include "base/log.h"
#include "docking/labels.h"
#include "i18n/localizer.h"
#include "keymap/command_state.h"
#include "keymap/keys.h"
#include "ui/dock/area_apply.h"
#include "ui/dock/background_math.h"
#include "ui/dock/dock_geometry.h"
#include "ui/dock/picture_cache.h"
#include "ui/menus/command_state_fill.h"
#include "ui/menus/text_menu_rows.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/panels/registry/registry.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/pointer.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::dock_draw {
namespace {

// Layout rectangles are in window points; the toolkit draws in pixels from the region's origin.
struct Frame {
  toolkit::Context& ui;
  const app::core::View& app;
  app::core::CommandSink& commands;  // every change of the layout and the App's
  DockStates& dock;                  // the dock's and the panel kinds' own states
  docking::WindowRef window;
  toolkit::Vec2 origin;  // the window's (0, 0) on the screen
  float zoom = 1;
  std::optional<toolkit::Vec2> pointer;  // in window points

  [[nodiscard]] toolkit::Vec2 screen(toolkit::Vec2 p) const {
    return {origin.x + p.x * zoom, origin.y + p.y * zoom};
  }
  [[nodiscard]] toolkit::Rect screen(const toolkit::Rect& r) const {
    const toolkit::Vec2 a = screen(r.min), b = screen(r.max);
    return {{a.x, a.y}, {b.x, b.y}};
  }
};

// The widget that covers a body and takes its pointer input (the board, a chart) sets its own
// pointer shape: the hand is for the buttons drawn inside the body.
void register_body_surfaces(toolkit::Context& ui, std::size_t from, const toolkit::Rect& body) {
  const auto& widgets = ui.widgets_now();
  for (std::size_t i = from; i < widgets.size(); ++i) {
    if (dock::covers_body(widgets[i].rect, body)) toolkit::add_pointer_surface(ui, widgets[i].id);
  }
}

std::optional<toolkit::Vec2> pointer_points(const Frame& f) {
  const toolkit::Vec2 m = toolkit::io().mouse_pos();
  if (!toolkit::is_mouse_pos_valid(&m) || !std::isfinite(m.x) || !std::isfinite(m.y))
    return std::nullopt;
  return toolkit::Vec2{(m.x - f.origin.x) / f.zoom, (m.y - f.origin.y) / f.zoom};
}

docking::MessageLookup message_lookup() {
  return [](std::string_view id, const docking::MessageArgs& args) {
    std::vector<i18n::Arg> list;
    for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
    return i18n::lookup(id, std::span<const i18n::Arg>(list));
  };
}

toolkit::Id area_gui_id(const docking::AreaRef& a) {
  toolkit::Id id = toolkit::id("area");
  id = toolkit::id(id, a.window.popout_id.value_or(0));
  id = toolkit::id(id, (std::uint64_t{a.key.index} << 32) | a.key.version);
  return id;
}

void fill(toolkit::DrawList dl, const toolkit::Rect& r, float rounding, toolkit::Color c) {
  if (c.a == 0 || r.width() <= 0 || r.height() <= 0) return;
  dl.add_rect_filled({r.min.x, r.min.y}, {r.max.x, r.max.y}, toolkit::to_imgui(c), rounding);
}

constexpr std::string_view DOCK_DRAW_TARGET = "tavro_app::dock_view";

// The window's background pictures, kept in the toolkit's memory for as long as the window.
dock::PictureCache& pictures(toolkit::Context& ui) {
  auto& cache = ui.memory().get_or_insert<std::shared_ptr<dock::PictureCache>>(
      toolkit::id("background pictures"), nullptr);
  if (!cache) {
    const auto side = std::min<std::uint32_t>(ui.textures().max_side(), INT_MAX);
    cache = std::make_shared<dock::PictureCache>(static_cast<int>(side));
  }
  return *cache;
}

// Once a frame: pictures decoded since become textures, and each failure is told once.
void update_pictures(toolkit::Context& ui, app::core::CommandSink& commands,
                     dock::PictureCache& cache) {
  for (const dock::PictureFailure& failure : cache.poll()) {
    const std::string reason(dock::to_string(failure.problem));
    base::log::warn(
        DOCK_DRAW_TARGET, "could not show a background picture",
        {base::log::field("path", failure.key.path), base::log::field("reason", reason)});
    commands.push(app::notice_board::PostNotice{
        notices::NoticeKind::Warning,
        notices::message("areas-background-failed",
                         {{"path", failure.key.path}, {"reason", reason}})});
  }
  for (dock::PendingUpload& up : cache.take_uploads()) {
    const auto w = static_cast<std::uint32_t>(up.picture.width);
    const auto h = static_cast<std::uint32_t>(up.picture.height);
    auto texture = ui.textures().upload(toolkit::Picture{w, h, std::move(up.picture.rgba)});
    if (texture) {
      cache.set_texture(up.key,
                        dock::ReadyPicture{*texture, static_cast<float>(w), static_cast<float>(h)});
    } else {
      base::log::warn(
          DOCK_DRAW_TARGET, "could not upload a background picture",
          {base::log::field("path", up.key.path),
           base::log::field("reason", std::string(toolkit::to_string(texture.error())))});
      cache.upload_failed(up.key);
    }
  }
  // A picture on its way: look again soon (an idle window draws no frames of its own).
  if (cache.busy()) ui.request_repaint_after(std::chrono::milliseconds(30));
}

// A tiled picture repeats at its own pixel size, in at most this many copies (a tiny picture over
// a large window is drawn larger).
constexpr float MAX_TILES = 4096;

void paint_picture(toolkit::DrawList dl, const toolkit::Rect& r, float rounding,
                   const dock::ReadyPicture& pic, bool tile, float opacity) {
  const toolkit::PackedColor tint = toolkit::to_imgui(dock::picture_tint(opacity));
  const toolkit::Vec2 image{std::max(pic.width, 1.0F), std::max(pic.height, 1.0F)};
  if (!tile) {
    const toolkit::Rect uv = dock::cover_uv({r.width(), r.height()}, image);
    dl.add_image_rounded(pic.texture, {r.min.x, r.min.y}, {r.max.x, r.max.y}, {uv.min.x, uv.min.y},
                         {uv.max.x, uv.max.y}, tint, rounding);
    return;
  }
  float tw = image.x;
  float th = image.y;
  const float copies = std::ceil(r.width() / tw) * std::ceil(r.height() / th);
  if (!(copies <= MAX_TILES)) {
    const float k = std::sqrt(copies / MAX_TILES);
    tw *= k;
    th *= k;
  }
  dl.push_clip_rect({r.min.x, r.min.y}, {r.max.x, r.max.y}, true);
  for (float y = r.min.y; y < r.max.y; y += th) {
    for (float x = r.min.x; x < r.max.x; x += tw) {
      dl.add_image(pic.texture, {x, y}, {x + tw, y + th}, {0, 0}, {1, 1}, tint);
    }
  }
  dl.pop_clip_rect();
}

// A background over a screen rectangle: its colour (as it is painted over `under`), then its
// picture once that is loaded.
void paint_background(toolkit::DrawList dl, const toolkit::Rect& r, float rounding,
                      const docking::Background& bg, toolkit::Color fallback,
                      dock::PictureCache& cache,
                      std::optional<toolkit::Color> under = std::nullopt) {
  const float opacity = dock::clamp_opacity(bg.opacity);
  if (opacity <= 0 || !(r.width() > 0) || !(r.height() > 0)) return;
  fill(dl, r, rounding, dock::background_color(bg.color, bg.opacity, fallback, under));
  if (!bg.image || bg.image->empty()) return;
  if (auto pic = cache.lookup(*bg.image, bg.tile)) {
    paint_picture(dl, r, rounding, *pic, bg.tile, opacity);
  }
}

void paint_corners(toolkit::DrawList dl, const Frame& f, const toolkit::Rect& area_screen,
                   const docking::Background& window_bg, toolkit::Color window_fill,
                   std::optional<toolkit::Color> outline) {
  const float r_points =
      dock::corner_radius({{0, 0}, {area_screen.width() / f.zoom, area_screen.height() / f.zoom}});
  if (r_points <= 0) return;
  if (dock::clamp_opacity(window_bg.opacity) > 0) {
    const toolkit::Color c =
        dock::background_color(window_bg.color, window_bg.opacity, window_fill);
    for (const auto& piece : dock::corner_pieces(area_screen)) {
      std::array<toolkit::Vec2, 10> pts;
      for (std::size_t i = 0; i < piece.size(); ++i) pts[i] = {piece[i].x, piece[i].y};
      dl.add_convex_poly_filled(pts.data(), static_cast<int>(pts.size()), toolkit::to_imgui(c));
    }
  }
  if (outline) {
    dl.add_rect({area_screen.min.x, area_screen.min.y}, {area_screen.max.x, area_screen.max.y},
                toolkit::to_imgui(*outline), dock::AREA_CORNER_RADIUS * f.zoom,
                toolkit::DrawFlags::None, 1.0F * f.zoom);
  }
}

// The corner zone and grip of one area (inside its child, over the body).
void corner_zone(Frame& f, const docking::DockTree& tree, const docking::LeafRect& leaf) {
  const docking::Windows& windows = f.app.windows();
  const docking::AreaRef ref{f.window, leaf.key};
  const toolkit::Id zone =
      toolkit::id(toolkit::id(toolkit::id("corner_zone"), f.window.popout_id.value_or(0)),
                  (std::uint64_t{leaf.key.index} << 32) | leaf.key.version);
  const toolkit::Id grip = toolkit::id(zone, "grip");
  const bool dragging_this = windows.drag_source && *windows.drag_source == ref;
  const bool live = !tree.zoomed() && (!windows.drag_source || dragging_this);
  auto& memory = f.ui.memory();
  float& t = memory.get_or_insert<float>(toolkit::id(grip, "t"), 0.0F);
  // Pressed in the corner and still held: the corner keeps its button until the drag begins,
  // however fast the pointer leaves the triangle.
  bool& pressed = memory.get_or_insert<bool>(toolkit::id(grip, "pressed"), false);
  if (!toolkit::is_mouse_down(toolkit::MouseButton::Left)) pressed = false;
  std::optional<int> hovered;
  if (live) {
    if (f.pointer) hovered = dock::corner_hit(leaf.rect, *f.pointer);
    if (!hovered && (dragging_this || pressed)) {
      if (const int* kept = memory.get<int>(grip)) hovered = *kept;
    }
  }
  if (hovered) memory.put<int>(grip, *hovered);
  const float step = toolkit::io().delta_time() / 0.083F;
  t = std::clamp(t + (hovered ? step : -step), 0.0F, 1.0F);
  if (t > 0 && !hovered) f.ui.request_repaint();
  if (hovered) {
    const toolkit::Rect sq = f.screen(dock::corner_square(leaf.rect, *hovered));
    toolkit::set_cursor_screen_pos({sq.min.x, sq.min.y});
    toolkit::push_id(static_cast<int>(zone & 0x7fffffff));
    toolkit::invisible_button("##corner",
                              {std::max(sq.width(), 1.0F), std::max(sq.height(), 1.0F)});
    toolkit::pop_id();
    // A panel whose body is a scroll area of its own (the Moves table, the tree) covers the corner
    // with that child window, which then takes the pointer's hover: the corner is also pressed
    // when the pointer is in its triangle over any window of this area.
    const bool over_area =
        !f.ui.popup_open() && toolkit::is_window_hovered(toolkit::HoveredFlags::ChildWindows);
    const bool over_corner = toolkit::is_item_hovered() ||
                             (over_area && f.pointer && dock::corner_hit(leaf.rect, *f.pointer));
    if (over_corner || dragging_this) toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeAll);
    if (toolkit::is_item_activated() ||
        (over_corner && toolkit::is_mouse_clicked(toolkit::MouseButton::Left)))
      pressed = true;
    if ((toolkit::is_item_active() || pressed) &&
        toolkit::is_mouse_dragging(toolkit::MouseButton::Left) && !windows.drag_source) {
      f.commands.push(app::layout::SetDragSource{ref});
    }
  }
  // The drag ends with the button (the gesture that carries the area elsewhere takes over here).
  if (dragging_this && !toolkit::is_mouse_down(toolkit::MouseButton::Left))
    f.commands.push(app::layout::SetDragSource{std::nullopt});
  const int* shown = hovered ? &*hovered : memory.get<int>(grip);
  if (shown != nullptr && t > 0) {
    const auto text = toolkit::theme_colors(f.ui).text;
    const toolkit::Color c{dock::faded_channel(text.r, t), dock::faded_channel(text.g, t),
                           dock::faded_channel(text.b, t), dock::faded_channel(text.a, t)};
    for (const auto& stroke : dock::grip_strokes(leaf.rect, *shown)) {
      toolkit::window_draw_list().add_line(f.screen(stroke[0]), f.screen(stroke[1]),
                                           toolkit::to_imgui(c), 1.5F * f.zoom);
    }
  }
}

// The gap of one split: dragging it resizes the two sides, one undo step per drag.
void separator(Frame& f, const docking::SeparatorRect& sep) {
  const bool side_by_side = sep.direction == docking::SplitDirection::vertical;
  const toolkit::Id border =
      toolkit::id(toolkit::id("border"), (std::uint64_t{sep.key.index} << 32) | sep.key.version);
  // The toolkit grabs its resizable window edges 4 points to each side; one more here.
  constexpr float half = 4.0F + 1.0F;
  bool hovered = false, active = false, activated = false, deactivated = false;
  auto interact = [&](const toolkit::Rect& r_points, const char* label) {
    const toolkit::Rect r = f.screen(r_points);
    if (r.width() <= 0 || r.height() <= 0) return;
    toolkit::set_cursor_screen_pos({r.min.x, r.min.y});
    toolkit::push_id(static_cast<int>(border & 0x7fffffff));
    toolkit::invisible_button(label, {r.width(), r.height()});
    toolkit::pop_id();
    hovered |= toolkit::is_item_hovered();
    active |= toolkit::is_item_active();
    activated |= toolkit::is_item_activated();
    deactivated |= toolkit::is_item_deactivated();
  };
  interact(dock::to_gui(sep.strip), "##border");
  interact(dock::grab_strip(sep, half), "##beside");
  if (hovered || active)
    toolkit::set_mouse_cursor(side_by_side ? toolkit::MouseCursor::ResizeEW
                                           : toolkit::MouseCursor::ResizeNS);
  if (activated) f.dock.frame.pending_resize = docking::snapshot(f.app.windows());
  if (active && f.pointer) {
    if (const docking::DockTree* tree = f.app.windows().tree_of(f.window)) {
      if (const docking::SplitNode* split = tree->split(sep.key)) {
        const dock::SplitChange change =
            dock::dragged_split(*split, sep.whole, side_by_side ? f.pointer->x : f.pointer->y);
        // What the split takes of the change (a fixed size only on a fixed split).
        if (change.fraction || (change.fixed_size && split->fixed)) {
          f.commands.push(
              app::layout::DragSplit{f.window, sep.key, change.fraction, change.fixed_size});
          f.ui.request_repaint();
        }
      }
    }
  }
  if (deactivated) {
    std::optional<docking::LayoutSnapshot> before;
    before = std::exchange(f.dock.frame.pending_resize, std::nullopt);
    if (before) f.commands.push(app::layout::RecordLayoutChange{std::move(*before)});
  }
}

// The "Show all areas" strip while an area is maximized; answers the rectangle left for areas.
toolkit::Rect restore_strip(Frame& f, const docking::DockTree& tree, const toolkit::Rect& all) {
  const std::string label = i18n::tr("areas-restore");
  const toolkit::Vec2 text = f.ui.measure_text(toolkit::FontRole::Body, label);
  const toolkit::Rect button = dock::restore_button(all, text);
  const toolkit::Rect on_screen = f.screen(button);
  const toolkit::Id id =
      toolkit::id(toolkit::id(toolkit::id("restore"), f.window.popout_id.value_or(0)),
                  (std::uint64_t{tree.zoomed()->index} << 32) | tree.zoomed()->version);
  toolkit::set_cursor_screen_pos({on_screen.min.x, on_screen.min.y});
  toolkit::push_id(static_cast<int>(id & 0x7fffffff));
  const bool clicked =
      toolkit::invisible_button(label.c_str(), {on_screen.width(), on_screen.height()});
  toolkit::pop_id();
  const bool hovered = toolkit::is_item_hovered();
  float& t = f.ui.memory().get_or_insert<float>(toolkit::id(id, "t"), 0.0F);
  const float step = toolkit::io().delta_time() / 0.083F;
  t = std::clamp(t + (hovered ? step : -step), 0.0F, 1.0F);
  if (hovered) {
    const std::string key = [&] {
      auto chord = f.app.keymap().first_chord(keymap::Action::MaximizeArea);
      return chord ? keymap::binding_text(*chord, false) : std::string();
    }();
    toolkit::set_tooltip("%s", key.empty()
                                   ? i18n::tr("areas-restore-tip").c_str()
                                   : i18n::tr("areas-restore-tip-key", {{"key", key}}).c_str());
  }
  f.ui.access().add(toolkit::make_node(id, toolkit::Role::Button, label, {}, on_screen));
  const float k = 0.45F + 0.55F * t;
  const auto& style = toolkit::style();
  const toolkit::Vec4 bg = style.color(toolkit::StyleColor::Button);
  const toolkit::Vec4 fg = style.color(toolkit::StyleColor::Text);
  toolkit::DrawList dl = toolkit::window_draw_list();
  dl.add_rect_filled({on_screen.min.x, on_screen.min.y}, {on_screen.max.x, on_screen.max.y},
                     toolkit::color_u32(toolkit::Vec4(bg.x * k, bg.y * k, bg.z * k, bg.w * k)),
                     style.frame_rounding());
  dl.add_text(f.ui.font(toolkit::FontRole::Body), toolkit::FONT_SIZES[0] * f.zoom,
              {on_screen.min.x + 6 * f.zoom, on_screen.min.y + 2 * f.zoom},
              toolkit::color_u32(toolkit::Vec4(fg.x * k, fg.y * k, fg.z * k, fg.w * k)),
              label.c_str());
  if (clicked) {
    f.commands.push(app::layout::RestoreMaximizedArea{f.window.popout_id});
    return all;
  }
  return dock::below_restore_strip(all, button);
}

// What every area of the window is painted with.
struct AreaPaint {
  toolkit::DrawList dl;
  toolkit::ThemeColors colors;
  toolkit::ThemeChrome chrome;
  docking::Background window_bg, panel_bg;
  dock::PictureCache& cache;
  // The colour the areas lie on: the window's background where it is one opaque colour.
  std::optional<toolkit::Color> under;
};

// The area's right-click menu: the editing rows of the text box a right press landed on, the
// panel's own rows, then every area's. What a chosen row of the panel's own asks is carried out
// once the menu is drawn.
void area_context_menu(toolkit::Context& ui, const app::core::View& app,
                       app::core::CommandSink& commands, const docking::AreaView& view,
                       toolkit::Id id, std::size_t nodes_before,
                       app::layout::AreaOutcome& outcome) {
  // The text box a right press lands on gets the editing rows of the menu it opens.
  const toolkit::Id menu_box = toolkit::id(id, "text_menu_box");
  if (toolkit::is_mouse_clicked(toolkit::MouseButton::Right)) {
    if (const auto box = toolkit::text_menu::hovered_text_box(ui, nodes_before)) {
      ui.memory().put(menu_box, *box);
    } else {
      ui.memory().remove(menu_box);
    }
  }
  app::core::RecordedCommands after_menu;
  if (toolkit::begin_popup_context_window("##area_menu", toolkit::PopupFlags::MouseButtonRight)) {
    if (const toolkit::Id* box = ui.memory().get<toolkit::Id>(menu_box)) {
      const bool can_undo = keymap::enabled(panels::kit::area_commands(app), keymap::Action::Undo);
      const std::uint8_t chosen = menus::text_menu_rows(ui, *box, app.keymap().bindings, can_undo);
      if (chosen == menus::text_menu::UNDO) outcome.actions.push_back(keymap::Action::Undo);
      if (chosen != menus::text_menu::NOTHING) toolkit::close_current_popup();
      toolkit::separator();
    }
    panels::kit::MenuCall call{ui, app, commands, after_menu, view, id, outcome};
    panels::registry::draw_menu_rows(call);
    panels::kit::area_menu_rows(ui, app, view, outcome);
    toolkit::end_popup();
  }
  for (auto& c : after_menu.take()) commands.push(std::move(c));
}

// The editor the pointer rests on in the Panel submenu, over the body in a layer of its own.
void editor_preview(Frame& f, const AreaPaint& paint, const docking::AreaRef& ref,
                    const docking::AreaView& view, toolkit::Id id, const toolkit::Rect& r,
                    const docking::Background& bg) {
  toolkit::Context& ui = f.ui;
  const auto& preview = f.dock.frame.editor_preview;
  if (preview && preview->first == ref && app::layout::kinds_differ(preview->second, view.editor)) {
    docking::AreaView shown = view;
    shown.editor = preview->second;
    const toolkit::Id preview_id = toolkit::id(toolkit::id("editor_preview"), id);
    toolkit::set_next_window_pos({r.min.x, r.min.y});
    toolkit::set_next_window_size({r.width(), r.height()});
    toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {0, 0});
    toolkit::push_style_var(toolkit::StyleVar::WindowBorderSize, 0);
    const std::string name = "##editor_preview" + std::to_string(preview_id);
    if (toolkit::begin_window(
            name.c_str(), nullptr,
            toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoInputs |
                toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::NoFocusOnAppearing |
                toolkit::WindowFlags::NoNav | toolkit::WindowFlags::NoBackground)) {
      paint_background(toolkit::window_draw_list(), r, dock::AREA_CORNER_RADIUS * f.zoom, bg,
                       paint.colors.panel_fill, paint.cache);
      app::layout::AreaOutcome dropped;
      // A preview only draws: what its body asks of the App is dropped. The App's caches a body
      // reads are brought up to date for it first (an area's body asks for them itself).
      f.commands.push(app::panels::RefreshTreeLayout{});
      f.commands.push(app::findings::RefreshLineFindings{});
      app::core::DroppedCommands no_commands;
      panels::kit::BodyContext body{ui,         f.app, no_commands, f.dock.hints, ref,    shown,
                                    preview_id, r,     false,       true,         dropped};
      panels::registry::draw_body(body, f.dock);
    }
    toolkit::end_window();
    toolkit::pop_style_var(2);
  }
}

// One area: its background, its body in a child window of its own with the area's menu and
// corners, the editor preview over it; then what the frame asked of it is carried out.
void draw_area(Frame& f, const AreaPaint& paint, const docking::DockTree& tree,
               const docking::LeafRect& leaf, const docking::AreaView& view,
               const docking::MessageLookup& lookup) {
  toolkit::Context& ui = f.ui;
  const docking::AreaRef ref{f.window, leaf.key};
  const toolkit::Rect r = f.screen(dock::to_gui(leaf.rect));
  if (r.width() < 1 || r.height() < 1) return;
  const auto& frame_state = f.dock.frame;
  const docking::Background& bg =
      frame_state.background_preview && frame_state.background_preview->first == ref
          ? frame_state.background_preview->second
          : (view.background ? *view.background : paint.panel_bg);
  paint_background(paint.dl, r, dock::AREA_CORNER_RADIUS * f.zoom, bg, paint.colors.panel_fill,
                   paint.cache, paint.under);

  app::layout::AreaOutcome outcome;
  const toolkit::Id id = area_gui_id(ref);
  // The first area of its kind drawn this frame (marked so once its child is open).
  const bool first = !f.dock.frame.kinds_drawn.test(static_cast<std::size_t>(view.editor.kind));
  toolkit::set_cursor_screen_pos({r.min.x, r.min.y});
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {0, 0});
  const bool open =
      toolkit::begin_child(static_cast<toolkit::Id>(id), {r.width(), r.height()}, false,
                           toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                               toolkit::WindowFlags::NoScrollWithMouse);
  toolkit::pop_style_var();
  if (open) {
    (void)dock::first_of_kind(f.dock.frame, view.editor.kind);
    const std::string label = docking::area_label(view.editor, lookup);
    ui.access().add(toolkit::make_node(id, toolkit::Role::Group, label, {}, r));
    Frame g{f.ui, f.app, f.commands, f.dock, f.window, f.origin, f.zoom, f.pointer};
    panels::kit::BodyContext body{ui, f.app, f.commands, f.dock.hints, ref,    view,
                                  id, r,     first,      false,        outcome};
    const std::size_t widgets_before = ui.widgets_now().size();
    const std::size_t nodes_before = ui.access().nodes().size();
    panels::registry::draw_body(body, f.dock);
    register_body_surfaces(ui, widgets_before, r);
    area_context_menu(ui, f.app, f.commands, view, id, nodes_before, outcome);
    paint_corners(toolkit::window_draw_list(), g, r, paint.window_bg, paint.colors.window_fill,
                  paint.chrome.border);
    corner_zone(g, tree, leaf);
  }
  toolkit::end_child();
  editor_preview(f, paint, ref, view, id, r, bg);
  dock::apply_area_outcome(f.app, f.commands, f.dock.frame, f.dock.image_dialog, ref,
                           std::move(outcome));
}

// The table the layout commands read: a fresh layout of what the frame left.
void publish_area_rects(Frame& f, const toolkit::Rect& laid, const toolkit::Rect& all) {
  const docking::WindowRef& window = f.window;
  const docking::DockTree* tree = f.app.windows().tree_of(window);
  const toolkit::Rect table_rect = tree->zoomed() && !tree->focus() ? laid : all;
  dock::WindowAreaRects entry{window, dock::to_docking(table_rect),
                              tree->leaf_rects(dock::to_docking(table_rect))};
  // The App measures Fixed Size in the same rectangle.
  const docking::Rect kept = dock::to_docking(table_rect);
  const auto& laid_out = f.app.layout().states().area_frame.laid_out;
  const auto known =
      std::ranges::find_if(laid_out, [&](const auto& e) { return e.first == window; });
  if (known == laid_out.end() || !(known->second == kept))
    f.commands.push(app::layout::SetLaidOut{window, kept});
  {
    dock::AreasFrameState& s = f.dock.frame;
    auto it =
        std::ranges::find_if(s.window_rects, [&](const auto& w) { return w.window == window; });
    if (it == s.window_rects.end()) {
      s.window_rects.push_back(std::move(entry));
    } else {
      *it = std::move(entry);
    }
  }
}

// The panel flash: an outline fading out over 0.8 s.
void paint_flash(Frame& f, toolkit::Color accent) {
  const app::core::View& app = f.app;
  if (auto strength = dock::flash_strength(app, f.commands, app.clock().now)) {
    const auto& flash = app.layout().states().area_frame.flash;
    if (flash && flash->area.window == f.window) {
      if (const auto* table = f.dock.frame.rects_of(f.window)) {
        for (const auto& l : table->rects.leaves) {
          if (!(l.key == flash->area.key)) continue;
          const toolkit::Rect r = f.screen(dock::to_gui(l.rect));
          const toolkit::Color c = toolkit::scaled(accent, *strength);
          toolkit::foreground_draw_list().add_rect(
              {r.min.x + f.zoom, r.min.y + f.zoom}, {r.max.x - f.zoom, r.max.y - f.zoom},
              toolkit::to_imgui(c), 4 * f.zoom, toolkit::DrawFlags::None, 3 * f.zoom);
        }
      }
    }
    f.ui.request_repaint();
  }
}

}  // namespace

void draw_dock(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands,
               DockStates& dock, const docking::WindowRef& window) {
  const docking::Windows& windows = app.windows();
  if (windows.tree_of(window) == nullptr) return;  // a pop-out that is no longer open
  Frame f{ui,
          app,
          commands,
          dock,
          window,
          toolkit::cursor_screen_pos(),
          std::max(ui.zoom(), 0.01F),
          std::nullopt};
  const toolkit::Vec2 avail = toolkit::content_region_avail();
  const toolkit::Rect all{{0, 0},
                          {std::max(avail.x, 0.0F) / f.zoom, std::max(avail.y, 0.0F) / f.zoom}};
  f.pointer = pointer_points(f);
  toolkit::DrawList dl = toolkit::window_draw_list();
  const auto colors = toolkit::theme_colors(ui);
  const auto chrome = toolkit::theme_chrome(ui);
  // A background the pointer rests on in the Settings window shows before it is chosen.
  const auto& previewed = app.settings_window().theme_preview().display;
  const auto& display = previewed ? *previewed : app.settings().display;
  const docking::Background window_bg =
      app::layout::to_docking_background(display.window_background);
  const docking::Background panel_bg = app::layout::to_docking_background(display.panel_background);
  dock::PictureCache& cache = pictures(ui);
  update_pictures(ui, commands, cache);
  paint_background(dl, f.screen(all), 0, window_bg, colors.window_fill, cache);

  dock::begin_areas_frame(dock.frame);
  toolkit::Rect laid = all;
  {
    const docking::DockTree& tree = *windows.tree_of(window);
    if (tree.zoomed() && !tree.focus()) laid = restore_strip(f, tree, all);
  }
  const docking::DockTree* tree = windows.tree_of(window);
  const docking::TreeRects rects = tree->leaf_rects(dock::to_docking(laid));

  const bool hovering_here = toolkit::is_window_hovered(
      toolkit::HoveredFlags::ChildWindows | toolkit::HoveredFlags::AllowWhenBlockedByPopup);
  if (dock::may_retarget(windows.drag_source.has_value(), ui.popup_open(),
                         toolkit::is_mouse_clicked(toolkit::MouseButton::Right)) &&
      f.pointer && hovering_here) {
    if (auto key = dock::area_under(rects.leaves, *f.pointer))
      commands.push(app::layout::TargetArea{docking::AreaRef{window, *key}});
  }

  // A text box's selection through a right click and the rows chosen in its menu.
  toolkit::text_menu::keep_on_right_press(ui);
  toolkit::text_menu::restore_kept(ui);
  toolkit::text_menu::apply_queued(ui);

  const auto lookup = message_lookup();
  std::optional<toolkit::Color> under;
  if (!window_bg.image || window_bg.image->empty()) {
    const toolkit::Color c =
        dock::background_color(window_bg.color, window_bg.opacity, colors.window_fill);
    if (c.a == 255) under = c;
  }
  const AreaPaint paint{dl, colors, chrome, window_bg, panel_bg, cache, under};
  for (const docking::LeafRect& leaf : dock::drawing_order(*tree, rects.leaves, f.pointer)) {
    tree = windows.tree_of(window);
    if (tree == nullptr) break;  // the window closed while its areas were drawn
    const docking::AreaView* live = tree->leaf(leaf.key);
    if (live == nullptr) continue;  // went stale while earlier areas were applied
    const docking::AreaView view = *live;
    draw_area(f, paint, *tree, leaf, view, lookup);
  }

  tree = windows.tree_of(window);
  if (tree != nullptr) {
    for (const auto& sep : rects.separators) separator(f, sep);
    publish_area_rects(f, laid, all);
  }
  dock::end_areas_frame(dock.frame);
  area_gesture(ui, app, commands, dock, window, f.origin, f.zoom);
  paint_flash(f, chrome.accent);
  toolkit::set_cursor_screen_pos(f.origin);
  toolkit::dummy({avail.x, avail.y});
}

}  // namespace tavro::ui::dock_draw
