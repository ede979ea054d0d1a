#pragma once
// ui/toolkit/desktop_scale.h: the scale the desktop asks programs to draw at (no toolkit types).
//
// On X11 the desktop's scaling choice is the `Xft.dpi` resource (GNOME and KDE set it; 96 is
// 100 %); without it, GDK_SCALE or QT_SCALE_FACTOR as hints; else 1. SDL reads none of them.

#include <functional>
#include <optional>
#include <string_view>

namespace tavro::ui::toolkit {

// The scale of an `Xft.dpi` line of the X resource database text ("Xft.dpi:\t144" -> 1.5); none
// without one, or for a value that is not a positive number.
std::optional<float> xft_scale(std::string_view resources);

// The desktop's scale from the X resources (none: not on X11) and the environment, clamped to
// the interface's range (0.5 to 3).
float desktop_scale(std::optional<std::string_view> resources,
                    const std::function<const char*(const char*)>& getenv);

}  // namespace tavro::ui::toolkit
