/*
 * Pushes the display settings into the toolkit: two values into GUI memory, then theme, accent and
 * scale in one call.
 */
#include "ui/frame/settings_apply.h"

#include "ui/frame/aux_window.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::frame {

void apply_interface(const settings::Settings& settings, toolkit::Context& ui) {
  const auto& display = settings.display;
  ui.memory().put(toolkit::id(ANIMATION_STYLE_ID), display.animation_style);
  frame::set_separate_windows(ui, display.separate_windows);
  const auto theme = toolkit::interface_theme_from_name(display.interface_theme)
                         .value_or(toolkit::InterfaceTheme::BlenderDark);
  // Stays empty when no accent is set or its text does not parse as a colour.
  std::optional<toolkit::Color> accent;
  if (display.accent_color) {
    if (auto c = settings::parse_hex_color(*display.accent_color))
      accent = toolkit::Color{c->r, c->g, c->b, c->a};
  }
  toolkit::apply_theme(ui, theme, accent, display.interface_scale);
}

}  // namespace tavro::ui::frame
