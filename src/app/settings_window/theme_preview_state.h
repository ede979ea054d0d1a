#pragma once
// app/settings_window/theme_preview_state.h: the display settings the boards draw with while a
// theme choice is previewed (the stored ones with the choice in place); none when nothing is
// previewed.
#include <optional>

#include "settings/settings.h"

namespace tavro::app::settings_window {

struct ThemePreviewState {
  std::optional<settings::DisplaySection> display;
};

}  // namespace tavro::app::settings_window
