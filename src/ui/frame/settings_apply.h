#pragma once
// ui/frame/settings_apply.h: the part of applying the settings that touches only the GUI
// toolkit: the analysis animation style and the separate-windows choice in GUI memory, the
// interface theme with its accent colour, and the interface scale.

#include "settings/settings.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::frame {

inline constexpr std::string_view ANIMATION_STYLE_ID = "analysis_animation_style";

void apply_interface(const settings::Settings& settings, toolkit::Context& ui);

}  // namespace tavro::ui::frame
