/*
 * Works out what the background, accent and opacity controls show and which values they store,
 * without touching any widget. The stored colour is matched to a preset by preset_of, and the
 * label, the hex field and the marked row all follow from that match. In each of them a set image
 * outranks the colour.
 */
#include "app/settings_form/backgrounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "base/utf8.h"

namespace tavro::app::settings_form {

std::optional<std::size_t> preset_of(const std::optional<std::string>& color) {
  if (!color) return 0;
  // Starts at 1 because entry 0 has no colour to dereference; each later entry must have one.
  for (std::size_t i = 1; i < BACKGROUND_PRESETS.size(); ++i) {
    if (*BACKGROUND_PRESETS[i].color == *color) return i;
  }
  return std::nullopt;
}

std::string hex_text(const settings::Color& color) {
  return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

std::string custom_value(const settings::Background& background, const settings::Color& shade) {
  return background.color ? *background.color : hex_text(shade);
}

settings::Background with_color(const settings::Background& background,
                                std::optional<std::string> color) {
  settings::Background b = background;
  b.color = std::move(color);
  // The image has to go, since it would otherwise hide the new colour in the list and leave no row
  // marked.
  b.image.reset();
  return b;
}

std::string image_name(const settings::Path& path) {
  // No file name (an empty path, the root, a folder, a step up to the parent): the whole path.
  const settings::Path name = path.filename();
  const bool none = name.empty() || name == "." || name == "..";
  const std::string text = none ? path.native() : name.native();
  return base::text::replace_invalid_utf8(text);
}

ClosedText closed_text(const settings::Background& background) {
  if (background.image) return {image_name(background.image->file), false};
  if (const auto preset = preset_of(background.color))
    return {std::string(BACKGROUND_PRESETS[*preset].label), true};
  return {"settings-background-custom-color", true};
}

bool shows_hex_field(const settings::Background& background) {
  return !background.image && background.color && !preset_of(background.color);
}

bool preset_selected(const settings::Background& background, std::size_t preset) {
  // A colour that matches no preset gives an empty optional, which equals no index, so no preset
  // row is marked.
  return !background.image && preset_of(background.color) == preset;
}

bool custom_selected(const settings::Background& background) {
  return !background.image && !preset_of(background.color);
}

std::optional<settings::Path> image_start_folder(
    const std::optional<settings::ImageSource>& current,
    const std::optional<settings::Path>& remembered) {
  if (current) {
    const settings::Path folder = current->file.parent_path();
    std::error_code ec;
    // With the error code a failed lookup counts as no directory instead of throwing, and the
    // remembered folder is used.
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder;
  }
  return remembered;
}

bool storable_image(const settings::Path& path) { return base::text::is_valid_utf8(path.native()); }

bool strip_still(std::uint8_t style, bool animations) {
  return !animations || style == 2 || style == 4 || style == 5;
}

std::string accent_text(const settings::Color& theme_accent) { return hex_text(theme_accent); }

float opacity_percent(float opacity) {
  // Clamping would let NaN through, so any non-finite value becomes fully opaque first. Otherwise
  // 0.35 gives 35 and 1.7 gives 100.
  if (!std::isfinite(opacity)) return 100.0F;
  return std::clamp(opacity, 0.0F, 1.0F) * 100.0F;
}

float opacity_from_percent(float percent) {
  // The reverse of opacity_percent, with the same fallback: 35 gives 0.35, 140 gives 1.
  if (!std::isfinite(percent)) return 1.0F;
  return std::clamp(percent, 0.0F, 100.0F) / 100.0F;
}

}  // namespace tavro::app::settings_form
