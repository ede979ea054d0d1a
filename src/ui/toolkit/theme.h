#pragma once
// ui/toolkit/theme.h: the four interface themes laid onto the toolkit's style, and the interface
// scale.
//
//   gui::apply_theme(ui, gui::InterfaceTheme::Midnight, std::nullopt, 1.25F);
//   gui::ThemeChrome chrome = gui::theme_chrome(ui);     // what the program's own widgets read
//   gui::ThemeColors colors = gui::theme_colors(ui);     // warning, error, weak text, hyperlink...
//
// Each call rebuilds the style from the toolkit's base dark or light style, so applying the same
// theme twice changes nothing. Dear ImGui 1.86 has no shadows and no widget expansion; those
// values of the palettes have nothing to apply to.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/toolkit/color.h"

namespace tavro::ui::toolkit {

class Context;

enum class InterfaceTheme : std::uint8_t { BlenderDark, Midnight, Light, HighContrast };
// The stored name ("blender_dark", "midnight", "light", "high_contrast").
std::string_view to_string(InterfaceTheme theme);
// Exact match of a stored name; anything else (hyphens, other case) is none.
std::optional<InterfaceTheme> interface_theme_from_name(std::string_view name);
// The label message of a theme ("settings-theme-interface-blender-dark", ...).
std::string_view label_message(InterfaceTheme theme);

enum class BoardTheme : std::uint8_t { Kaya, LightWood, Walnut, Slate, Paper, Night };
std::string_view to_string(BoardTheme theme);
std::optional<BoardTheme> board_theme_from_name(std::string_view name);
std::string_view label_message(BoardTheme theme);

// The colours the program's own widgets read to follow the theme.
struct ThemeChrome {
  std::optional<Color> border;
  Color accent;
  std::array<Color, 4> fills;
  Color shade;
  bool operator==(const ThemeChrome&) const = default;
};

// One theme's palette.
struct Palette {
  bool light = false;
  Color accent;
  Color panel_fill;
  Color window_fill;
  Color darkest;  // text fields and scroll backgrounds
  Color faint;    // stripes
  Color hyperlink;
  Color border;
  Color separator;
  Color text;
  Color widget_text;
  Color pressed_text;
  Color widget_rest;
  Color widget_hovered;
  Color widget_open;
  ThemeChrome chrome;
};
const Palette& palette(InterfaceTheme theme);

// Further colours of the applied theme that panels use.
struct ThemeColors {
  Color text;
  Color weak_text;
  Color warning;
  Color error;
  Color hyperlink;
  Color accent;
  Color window_fill;
  Color panel_fill;
  Color faint;
  Color darkest;
  bool light = false;
  bool operator==(const ThemeColors&) const = default;
};

// Lays the theme onto the style, stores the chrome record under "tavro_theme_chrome" and applies
// the scale (clamped to 0.5..3; not finite counts as 1). A scale that differs from the current
// zoom by more than 1.1920929e-7 becomes the zoom and asks for a repaint.
void apply_theme(Context& ui, InterfaceTheme theme, std::optional<Color> accent, float scale);

// The applied chrome record, or blender_dark's when none is stored.
ThemeChrome theme_chrome(const Context& ui);
ThemeColors theme_colors(const Context& ui);
// The clamped interface scale.
float clamp_scale(float scale);

}  // namespace tavro::ui::toolkit
