#pragma once
// ui/windows/settings/settings_backgrounds.h: the Settings window's colour and background controls:
// a swatch that opens the colour picker, the hex colour field, the background list of a surface
// with its live preview (its Choose file… asks the image dialog, dock_view/image_dialog.h).
//
// Not for the colour picker itself (ui/widgets/color_picker.h) nor the rules of the lists
// (app/settings_form/backgrounds.h).
#include <string>
#include <string_view>

#include "app/settings_form/theme_preview.h"
#include "settings/settings.h"
#include "ui/dock/image_dialog.h"
#include "ui/toolkit/context.h"
#include "ui/widgets/color_model.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::settings {

// A swatch of the standard control size; a click toggles the colour picker under it. True when
// the picker changed the colour this frame.
bool color_swatch_button(toolkit::Context& ui, std::string_view id, std::string_view name,
                         widgets::color::Rgb& rgb, bool open_picker = false);
// The swatch and a 90-point text box over a colour text; text that does not read shows a grey
// swatch and is kept as typed. True when the text changed.
bool hex_color_field(toolkit::Context& ui, std::string_view id, std::string_view name,
                     std::string& text, bool open_picker = false);

// The background list of a surface (the window or the panels), its Tile box and, for a colour of
// the user's, the hex field.
void background_picker(toolkit::Context& ui, window_kit::WindowCall& call,
                       dock::ImageDialogState& images, tavro::settings::Background& background,
                       std::string_view id, app::settings_form::theme_preview::Surface surface,
                       toolkit::Color shade, std::string_view row_label);

}  // namespace tavro::ui::windows::settings
