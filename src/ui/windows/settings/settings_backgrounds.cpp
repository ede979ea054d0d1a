// The Settings window's colour swatch, hex colour field, background lists and image dialog.
#include "ui/windows/settings/settings_backgrounds.h"

#include <array>
#include <cfloat>
#include <optional>
#include <vector>

#include "app/settings_form/backgrounds.h"
#include "app/settings_form/pages.h"
#include "i18n/localizer.h"
#include "ui/dock/image_dialog.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/color_picker.h"

namespace tavro::settings_ui {

namespace {
namespace sw = settings_window;
namespace tp = settings_window::theme_preview;

constexpr std::string_view SLOTS_ID = "theme_preview";

const panels::PickerLabels& picker_labels() { return panels::picker_labels(); }

void offer(gui::Context& ui, tp::Surface surface, const settings::Background& b) {
  tp::offer_background(ui.memory().get_or_insert<tp::Slots>(gui::id(SLOTS_ID)), surface, b);
  ui.request_repaint();
}

}  // namespace

bool color_swatch_button(gui::Context& ui, std::string_view id, std::string_view name,
                         panels::color::Rgb& rgb, bool open_picker) {
  const float side = gui::frame_height();
  gui::push_id(id.data(), id.data() + id.size());
  const bool clicked = gui::invisible_button("##swatch", {side, side});
  const gui::Id swatch = gui::last_item_id();
  const gui::Vec2 a = gui::item_rect_min();
  const gui::Vec2 b = gui::item_rect_max();
  gui::DrawList dl = gui::window_draw_list();
  dl.add_rect_filled(a, b, gui::packed_color(rgb.r, rgb.g, rgb.b, 255), 2.0F);
  const gui::StyleColor stroke = gui::is_item_active()    ? gui::StyleColor::ButtonActive
                                 : gui::is_item_hovered() ? gui::StyleColor::ButtonHovered
                                                          : gui::StyleColor::Border;
  dl.add_rect(a, b, gui::color_u32(stroke), 2.0F);
  gui::record_last_item(ui, gui::Role::Button, name, true, true, panels::color::canonical_hex(rgb));
  const bool changed = panels::color_picker_name(ui, gui::id(swatch, "picker"),
                                                 clicked || open_picker, rgb, picker_labels());
  gui::pop_id();
  return changed;
}

bool hex_color_field(gui::Context& ui, std::string_view id, std::string_view name,
                     std::string& text, bool open_picker) {
  const settings::Color shown =
      settings::parse_hex_color(text).value_or(settings_window::UNREADABLE_SWATCH);
  panels::color::Rgb rgb{shown.r, shown.g, shown.b};
  bool changed = false;
  gui::push_id(id.data(), id.data() + id.size());
  if (color_swatch_button(ui, "swatch", name, rgb, open_picker)) {
    text = sw::hex_text({rgb.r, rgb.g, rgb.b, 255});
    changed = true;
  }
  gui::same_line();
  gui::set_next_item_width(90.0F * ui.zoom());
  if (gui::input_text("##hex", &text)) changed = true;
  gui::record_last_item(ui, gui::Role::TextField, name, true, true, text);
  gui::pop_id();
  return changed;
}

void background_picker(gui::Context& ui, windows::WindowCall& call,
                       dock_view::ImageDialogState& images, settings::Background& background,
                       std::string_view id, tp::Surface surface, gui::Color shade,
                       std::string_view row_label) {
  const auto closed = sw::closed_text(background);
  const std::string shown = closed.message ? i18n::tr(closed.text) : closed.text;
  const std::string custom_label = i18n::tr("settings-background-custom-color");
  const std::string combo = "##" + std::string(id);
  gui::set_next_item_width(160.0F * ui.zoom());
  gui::set_next_window_size_constraints({0, 0}, {FLT_MAX, 320.0F * ui.zoom()});
  if (gui::begin_combo(combo.c_str(), shown.c_str())) {
    for (std::size_t i = 0; i < sw::BACKGROUND_PRESETS.size(); ++i) {
      const auto& preset = sw::BACKGROUND_PRESETS[i];
      std::optional<std::string> color;
      if (preset.color) color = std::string(*preset.color);
      gui::push_id(static_cast<int>(i));
      const bool clicked =
          gui::selectable(i18n::tr(preset.label).c_str(), sw::preset_selected(background, i));
      if (gui::is_item_hovered()) offer(ui, surface, sw::with_color(background, color));
      if (clicked) background = sw::with_color(background, color);
      gui::pop_id();
    }
    const std::string value = sw::custom_value(background, {shade.r, shade.g, shade.b, 255});
    const bool custom_clicked =
        gui::selectable((custom_label + "##custom").c_str(), sw::custom_selected(background));
    if (gui::is_item_hovered()) offer(ui, surface, sw::with_color(background, value));
    if (custom_clicked) background = sw::with_color(background, value);
    gui::separator();
    if (gui::selectable(i18n::tr("settings-choose-file").c_str(), false))
      dock_view::ask_image(call.app, call.commands, images, surface,
                           "settings-background-pick-image");
    gui::end_combo();
  }
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr(row_label), true, true, shown);
  gui::same_line();
  gui::push_id(id.data(), id.data() + id.size());
  gui::checkbox(ui, i18n::tr("settings-tile"), background.tile);
  if (sw::shows_hex_field(background)) {
    gui::same_line();
    hex_color_field(ui, "hex", i18n::tr(row_label), *background.color);
  }
  gui::pop_id();
}

}  // namespace tavro::settings_ui
