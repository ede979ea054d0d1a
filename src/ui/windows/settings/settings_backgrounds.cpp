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

namespace tavro::ui::windows::settings {

namespace {
namespace sw = app::settings_form;
namespace tp = app::settings_form::theme_preview;

// Key of the preview slots in the interface's memory; code that reads the offers must use the same
// one.
constexpr std::string_view SLOTS_ID = "theme_preview";

const widgets::PickerLabels& picker_labels() { return widgets::picker_labels(); }

// Puts a background up for preview without touching the setting. The slots are created on first
// use, and the repaint is requested so that the offer shows without waiting for further input.
void offer(toolkit::Context& ui, tp::Surface surface, const tavro::settings::Background& b) {
  tp::offer_background(ui.memory().get_or_insert<tp::Slots>(toolkit::id(SLOTS_ID)), surface, b);
  ui.request_repaint();
}

}  // namespace

bool color_swatch_button(toolkit::Context& ui, std::string_view id, std::string_view name,
                         widgets::color::Rgb& rgb, bool open_picker) {
  const float side = toolkit::frame_height();
  // A string_view need not end in a null, so the identity is built from both ends of the range.
  toolkit::push_id(id.data(), id.data() + id.size());
  const bool clicked = toolkit::invisible_button("##swatch", {side, side});
  // Kept before other items are drawn; the picker's identity derives from it, which gives each
  // swatch a picker of its own.
  const toolkit::Id swatch = toolkit::last_item_id();
  const toolkit::Vec2 a = toolkit::item_rect_min();
  const toolkit::Vec2 b = toolkit::item_rect_max();
  toolkit::DrawList dl = toolkit::window_draw_list();
  dl.add_rect_filled(a, b, toolkit::packed_color(rgb.r, rgb.g, rgb.b, 255), 2.0F);
  // Active is tested before hovered because a pressed swatch is usually under the pointer too and
  // would otherwise never show its pressed border.
  const toolkit::StyleColor stroke = toolkit::is_item_active() ? toolkit::StyleColor::ButtonActive
                                     : toolkit::is_item_hovered()
                                         ? toolkit::StyleColor::ButtonHovered
                                         : toolkit::StyleColor::Border;
  dl.add_rect(a, b, toolkit::color_u32(stroke), 2.0F);
  toolkit::record_last_item(ui, toolkit::Role::Button, name, true, true,
                            widgets::color::canonical_hex(rgb));
  // Called in every frame, not just on a click, since an open picker has to be redrawn to stay. It
  // edits rgb in place, and a click that only opens it does not count as a change.
  const bool changed = widgets::color_picker_name(ui, toolkit::id(swatch, "picker"),
                                                  clicked || open_picker, rgb, picker_labels());
  toolkit::pop_id();
  return changed;
}

bool hex_color_field(toolkit::Context& ui, std::string_view id, std::string_view name,
                     std::string& text, bool open_picker) {
  const tavro::settings::Color shown =
      tavro::settings::parse_hex_color(text).value_or(app::settings_form::UNREADABLE_SWATCH);
  widgets::color::Rgb rgb{shown.r, shown.g, shown.b};
  bool changed = false;
  toolkit::push_id(id.data(), id.data() + id.size());
  // The text is rewritten only after a pick, so half-typed input survives. The picker knows no
  // alpha, so a picked colour is written as opaque. The box below is drawn afterwards and gets the
  // new text in the same frame.
  if (color_swatch_button(ui, "swatch", name, rgb, open_picker)) {
    text = sw::hex_text({rgb.r, rgb.g, rgb.b, 255});
    changed = true;
  }
  toolkit::same_line();
  toolkit::set_next_item_width(90.0F * ui.zoom());
  if (toolkit::input_text("##hex", &text)) changed = true;
  toolkit::record_last_item(ui, toolkit::Role::TextField, name, true, true, text);
  toolkit::pop_id();
  return changed;
}

void background_picker(toolkit::Context& ui, window_kit::WindowCall& call,
                       dock::ImageDialogState& images, tavro::settings::Background& background,
                       std::string_view id, tp::Surface surface, toolkit::Color shade,
                       std::string_view row_label) {
  const auto closed = sw::closed_text(background);
  // The closed list shows either a message to translate or a literal text, and the flag tells
  // which.
  const std::string shown = closed.message ? i18n::tr(closed.text) : closed.text;
  const std::string custom_label = i18n::tr("settings-background-custom-color");
  const std::string combo = "##" + std::string(id);
  toolkit::set_next_item_width(160.0F * ui.zoom());
  // Applies to the next window begun, the list's popup: its height stops at 320 points scaled by
  // the zoom, its width is free.
  toolkit::set_next_window_size_constraints({0, 0}, {FLT_MAX, 320.0F * ui.zoom()});
  if (toolkit::begin_combo(combo.c_str(), shown.c_str())) {
    for (std::size_t i = 0; i < sw::BACKGROUND_PRESETS.size(); ++i) {
      const auto& preset = sw::BACKGROUND_PRESETS[i];
      // A preset without a colour stays nullopt, which is passed on as such and not as an empty
      // text.
      std::optional<std::string> color;
      if (preset.color) color = std::string(*preset.color);
      toolkit::push_id(static_cast<int>(i));
      const bool clicked =
          toolkit::selectable(i18n::tr(preset.label).c_str(), sw::preset_selected(background, i));
      // Hovering only offers a preview built from a copy; the setting itself changes on the click
      // below.
      if (toolkit::is_item_hovered()) offer(ui, surface, sw::with_color(background, color));
      if (clicked) background = sw::with_color(background, color);
      toolkit::pop_id();
    }
    // The surface's present shade, made opaque, goes in along with the background, so the custom
    // entry has a colour to start from.
    const std::string value = sw::custom_value(background, {shade.r, shade.g, shade.b, 255});
    const bool custom_clicked =
        toolkit::selectable((custom_label + "##custom").c_str(), sw::custom_selected(background));
    if (toolkit::is_item_hovered()) offer(ui, surface, sw::with_color(background, value));
    if (custom_clicked) background = sw::with_color(background, value);
    // Choosing a file changes nothing here: the request goes to the image dialog along with the
    // surface it is for.
    toolkit::separator();
    if (toolkit::selectable(i18n::tr("settings-choose-file").c_str(), false))
      dock::ask_image(call.app, call.commands, images, surface, "settings-background-pick-image");
    toolkit::end_combo();
  }
  // Recorded whether the list is open or closed. The text was taken before the list was drawn, so
  // a pick made in this frame is recorded from the next one.
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr(row_label), true, true, shown);
  toolkit::same_line();
  // Tile and the hex field have the same labels for every background, so the caller's id keeps two
  // pickers on one page apart.
  toolkit::push_id(id.data(), id.data() + id.size());
  toolkit::checkbox(ui, i18n::tr("settings-tile"), background.tile);
  // Asked after the list, so a custom colour picked in this frame shows its field at once. The
  // dereference relies on the answer being true only when a colour is set. The field edits that
  // colour in place, so its result is not needed.
  if (sw::shows_hex_field(background)) {
    toolkit::same_line();
    hex_color_field(ui, "hex", i18n::tr(row_label), *background.color);
  }
  toolkit::pop_id();
}

}  // namespace tavro::ui::windows::settings
