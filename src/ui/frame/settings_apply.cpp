#include "ui/frame/settings_apply.h"

#include "ui/frame/aux_window.h"
#include "ui/toolkit/theme.h"

namespace tavro::shell {

void apply_interface(const settings::Settings& settings, gui::Context& ui) {
  const auto& display = settings.display;
  ui.memory().put(gui::id(ANIMATION_STYLE_ID), display.animation_style);
  frame::set_separate_windows(ui, display.separate_windows);
  const auto theme = gui::interface_theme_from_name(display.interface_theme)
                         .value_or(gui::InterfaceTheme::BlenderDark);
  std::optional<gui::Color> accent;
  if (display.accent_color) {
    if (auto c = settings::parse_hex_color(*display.accent_color))
      accent = gui::Color{c->r, c->g, c->b, c->a};
  }
  gui::apply_theme(ui, theme, accent, display.interface_scale);
}

}  // namespace tavro::shell
