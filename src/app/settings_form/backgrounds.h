#pragma once
// app/settings_form/backgrounds.h: what the Theme tab's background, accent and progress-strip
// rows show and store, without the GUI: the background presets and how a stored colour is named,
// the closed text of a background list, the value of its Custom color row, the folder an image
// dialog starts in, and the order and stillness of the progress strip's styles.
//
//   const auto preset = settings_window::preset_of(display.panel_background.color);
//   if (settings_window::shows_hex_field(display.panel_background)) ...
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace tavro::app::settings_form {

struct BackgroundPreset {
  std::string_view name;
  std::optional<std::string_view> color;  // none: the surface's own theme shade
  std::string_view label;                 // message id
};
inline constexpr std::array<BackgroundPreset, 6> BACKGROUND_PRESETS{{
    {"theme_shade", std::nullopt, "settings-background-preset-theme-shade"},
    {"black", "#000000", "settings-background-preset-black"},
    {"charcoal", "#1e1e1e", "settings-background-preset-charcoal"},
    {"slate", "#2e3440", "settings-background-preset-slate"},
    {"light_gray", "#d8d8d8", "settings-background-preset-light-gray"},
    {"white", "#ffffff", "settings-background-preset-white"},
}};

// The preset a stored colour names: Theme shade when absent, a preset whose colour text equals
// the whole text exactly (case counts), else none (a colour of the user's).
std::optional<std::size_t> preset_of(const std::optional<std::string>& color);
// "#rrggbb" in lower case; alpha dropped.
std::string hex_text(const settings::Color& color);
// The Custom color row's value: the stored colour text, else the shade as "#rrggbb".
std::string custom_value(const settings::Background& background, const settings::Color& shade);
// The background a row offers for preview or stores on a click: the colour given, no image, the
// surface's own tile and opacity.
settings::Background with_color(const settings::Background& background,
                                std::optional<std::string> color);
// The last component of an image path, ill-formed UTF-8 replaced; the whole path as text when it
// has no file name.
std::string image_name(const settings::Path& path);

// What the closed list shows: the image's name, a preset's label (its message id) or Custom color.
struct ClosedText {
  std::string text;
  bool message = false;  // `text` is a message id to look up
};
ClosedText closed_text(const settings::Background& background);
// Whether the hex field follows the list: a colour is stored, no image, no preset matches.
bool shows_hex_field(const settings::Background& background);
// Whether the preset row is marked: no image and the colour matches it.
bool preset_selected(const settings::Background& background, std::size_t preset);
// Whether the Custom color row is marked: no image and no preset matches.
bool custom_selected(const settings::Background& background);

// The folder an image dialog starts in: the current image's folder when it is a directory, else
// the remembered one, else none.
std::optional<settings::Path> image_start_folder(
    const std::optional<settings::ImageSource>& current,
    const std::optional<settings::Path>& remembered);
// Whether a chosen image can be stored (the settings file holds paths as UTF-8 text).
bool storable_image(const settings::Path& path);

// The progress strip's styles in the order of its list.
inline constexpr std::array<std::uint8_t, 10> PROGRESS_STYLE_ORDER{0, 1, 2, 3, 4, 6, 7, 5, 8, 9};
// Whether the strip beside the list stands still: Animations off, or a solid style.
bool strip_still(std::uint8_t style, bool animations);

// The accent a ticked Custom box starts from: the applied theme's accent as "#rrggbb".
std::string accent_text(const settings::Color& theme_accent);
// The panel opacity slider: 0 % to 100 %, the stored value as percent, and what a moved slider
// stores.
inline constexpr float OPACITY_PERCENT_MIN = 0.0F;
inline constexpr float OPACITY_PERCENT_MAX = 100.0F;
float opacity_percent(float opacity);
float opacity_from_percent(float percent);

}  // namespace tavro::app::settings_form
