#pragma once
// app/core/theme_preview_state.h: the display settings the boards draw with while a theme choice
// is previewed (the stored ones with the choice in place); none when nothing is previewed.
#include <optional>

#include "settings/settings.h"

namespace tavro::app::core {

struct ThemePreviewState {
  std::optional<settings::DisplaySection> display;
};

}  // namespace tavro::app::core
