// The Settings window: the tab strip, the banner when the settings cannot be saved, and the page
// of the current tab. Every control edits a working copy of the settings that is handed back
// whole at the end of the frame; Restore defaults hands up the record as it was, for the notice.
#include "ui/windows/settings/settings_window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/settings_form/pages.h"
#include "app/settings_window/settings_sync.h"
#include "docking/experience.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/settings/settings_pages.h"

namespace tavro::ui::windows::settings {

namespace {
namespace sw = app::settings_form;
using tavro::settings::Settings;

toolkit::Vec4 vec4(toolkit::Color c) {
  const auto v = toolkit::to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

// The strip of five tab buttons; the clicked tab, when another one was clicked.
std::optional<sw::Tab> tab_strip(toolkit::Context& ui, sw::Tab current) {
  std::optional<sw::Tab> picked;
  const float width = toolkit::content_region_avail().x;
  const float spacing = toolkit::style().item_spacing().x;
  const float z = ui.zoom();
  const float each =
      std::max(40.0F * z, (width - spacing * (sw::TABS.size() - 1)) / sw::TABS.size());
  for (std::size_t i = 0; i < sw::TABS.size(); ++i) {
    const auto& tab = sw::TABS[i];
    if (i > 0) toolkit::same_line();
    const std::string text = i18n::tr(tab.message) + "##settings_tab" + std::to_string(i);
    const bool selected = tab.tab == current;
    if (toolkit::selectable(text.c_str(), selected, toolkit::SelectableFlags::None,
                            {each, 24.0F * z}) &&
        !selected)
      picked = tab.tab;
    toolkit::record_last_item(ui, toolkit::Role::Button, i18n::tr(tab.message), true, true,
                              selected ? "selected" : "");
  }
  return picked;
}

docking::Experience docking_experience(tavro::settings::Experience e) {
  return static_cast<docking::Experience>(static_cast<std::uint8_t>(e));
}

// Where the Settings window stands once a drag of the scale has ended: its size at the zoom now,
// its top-left corner where the drag began on the screen, within the main window's area.
toolkit::Rect placed_after_drag(const toolkit::Context& ui, const ScaleDrag& drag) {
  const toolkit::Rect& w = *drag.window;
  const float native = pixels_per_point(ui) / std::max(ui.zoom(), 0.01F);
  const float start_zoom = drag.start_pixels_per_point / std::max(native, 0.01F);
  const toolkit::Viewport vp = toolkit::main_viewport();
  const float z = ui.zoom();
  const toolkit::Vec2 size{std::min(w.width() * z, vp.size.x), std::min(w.height() * z, vp.size.y)};
  const toolkit::Vec2 at{std::clamp(w.min.x * start_zoom, vp.pos.x, vp.pos.x + vp.size.x - size.x),
                         std::clamp(w.min.y * start_zoom, vp.pos.y, vp.pos.y + vp.size.y - size.y)};
  return {at, {at.x + size.x, at.y + size.y}};
}

}  // namespace

ScaleGuard scale_drag_guard(toolkit::Context& ui, toolkit::Id layer, bool display_tab) {
  auto& memory = ui.memory();
  const bool released = toolkit::is_mouse_released(toolkit::MouseButton::Left);
  const bool held = display_tab && (toolkit::is_mouse_down(toolkit::MouseButton::Left) || released);
  ScaleGuard out{.scale_after = 1.0F, .held = std::nullopt};
  if (!held) {
    // The window takes the new scale where the drag left it on the screen: its top-left corner
    // where it was, moved in as far as it must to stay in the main window.
    if (const auto ended = memory.take<ScaleDrag>(scale_drag_id()); ended && ended->window)
      out.held = placed_after_drag(ui, *ended);
  }
  ScaleDrag* drag = memory.get_mut<ScaleDrag>(scale_drag_id());
  if (drag == nullptr) {
    ui.set_layer_scale(layer, 1.0F);
    return out;
  }
  drag->layer = layer;
  drag->guarded = ui.frame_number();
  const float now = pixels_per_point(ui);
  const float start = drag->start_pixels_per_point;
  // A frame follows the release, and ends the drag.
  if (released) ui.request_repaint();
  // The toolkit lays the pointer, which it gets in the window's own coordinates, against this
  // frame's zoom: it is measured at the pixels per point of now.
  ui.set_layer_scale(layer, start / now);
  out.scale_after = start / now;
  if (drag->window) {
    const float z = ui.zoom();
    out.held = toolkit::Rect{{drag->window->min.x * z, drag->window->min.y * z},
                             {drag->window->max.x * z, drag->window->max.y * z}};
  }
  return out;
}

void end_unguarded_scale_drag(toolkit::Context& ui) {
  const ScaleDrag* drag = ui.memory().get<ScaleDrag>(scale_drag_id());
  if (drag == nullptr || drag->guarded == ui.frame_number()) return;
  const toolkit::Id layer = drag->layer;
  ui.memory().take<ScaleDrag>(scale_drag_id());
  ui.set_layer_scale(layer, 1.0F);
}

toolkit::Id pointer_scale_id() { return toolkit::id("settings_scale_pointer"); }

void note_pointer_scale(toolkit::Context& ui) {
  const auto& events = ui.input().events();
  const bool pointer = std::any_of(events.begin(), events.end(), [](const toolkit::InputEvent& e) {
    return std::holds_alternative<toolkit::PointerMoved>(e) ||
           std::holds_alternative<toolkit::PointerButtonEvent>(e);
  });
  if (!pointer) return;
  const toolkit::Id ppp_key = toolkit::id("settings_scale_pointer pixels_per_point");
  float ppp = 1.0F;
  if (ui.native_state() && std::isfinite(ui.native_state()->pixels_per_point) &&
      ui.native_state()->pixels_per_point > 0.0F) {
    ppp = ui.native_state()->pixels_per_point;
    ui.memory().put(ppp_key, ppp);
  } else if (const float* kept = ui.memory().get<float>(ppp_key)) {
    ppp = *kept;
  }
  ui.memory().put(pointer_scale_id(), ppp * ui.zoom());
}

app::core::WindowResult draw(window_kit::WindowCall& call, dock::ImageDialogState& images) {
  app::core::WindowResult result;
  const app::core::View& app = call.app;
  const app::core::WindowSpec& window = call.spec;
  const sw::Tab tab = sw::shown_tab(app.questions().tabs().settings);
  const bool withheld = app.settings_window().sync().persist_withheld;
  Settings edited = app.settings();
  std::optional<sw::Tab> picked;
  std::optional<SettingsPageOutcome> page;
  bool open = true;
  const bool separate = frame::frame::separate_windows(call.ui);
  const bool native = separate && call.ui.can_open_windows();
  const toolkit::Id layer = native ? 0 : frame::aux_window::embedded_id(window.gui_id);
  const toolkit::Vec2 size =
      separate ? toolkit::Vec2{window.width, window.height} : toolkit::Vec2{520, 560};
  // Inside the main window a drag of the interface scale holds the window where it began.
  frame::Placement placement = frame::Placement::Kind::Centred;
  ScaleGuard guard;
  if (!native) {
    guard = scale_drag_guard(call.ui, layer, tab == sw::Tab::Display);
    placement.held = guard.held;
  }
  {
    const toolkit::ScaledLayout scaled(call.ui, layer);
    frame::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title), size, open, placement,
                            [&](toolkit::Context& ui) {
                              picked = tab_strip(ui, tab);
                              if (withheld) {
                                toolkit::push_style_color(toolkit::StyleColor::Text,
                                                          vec4(toolkit::theme_colors(ui).warning));
                                toolkit::push_text_wrap_pos(0.0F);
                                toolkit::label(ui, i18n::tr("settings-persist-withheld"));
                                toolkit::pop_text_wrap_pos();
                                toolkit::pop_style_color();
                              }
                              toolkit::separator();
                              toolkit::begin_child("settings_page");
                              page = settings_page_body(ui, call, images, tab, edited, layer);
                              toolkit::end_child();
                              if (toolkit::is_any_item_active()) result.wants_keyboard = true;
                            });
  }
  // Painted at the size it had as the drag began, whatever zoom it was laid out at.
  if (!native) call.ui.set_layer_scale(layer, guard.scale_after);
  if (picked)
    call.commands.push(app::settings_window::SetSettingsTab{static_cast<std::uint8_t>(*picked)});
  if (page && page->wants_keyboard) result.wants_keyboard = true;

  // A new experience goes through the layout switch, which stores it when it goes ahead.
  std::optional<tavro::settings::Experience> new_experience;
  if (edited.ui.experience != app.settings().ui.experience && edited.ui.experience) {
    new_experience = edited.ui.experience;
    edited.ui.experience = app.settings().ui.experience;
  }
  if (page && page->restored) {
    result.outcome = app::core::window_outcome::SettingsRestored{
        std::move(page->restored->previous), page->restored->tab};
  }
  if (!(edited == app.settings()))
    call.commands.push(app::preferences::ReplaceSettings{std::move(edited)});
  if (new_experience)
    call.commands.push(app::actions::StandardLayout{docking_experience(*new_experience)});
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::settings
