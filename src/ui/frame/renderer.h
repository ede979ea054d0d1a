#pragma once
// ui/frame/renderer.h: the main window's size and the renderer choice at launch.

#include <functional>
#include <optional>
#include <string>

#include "settings/settings.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::frame {

inline constexpr const char* APP_NAME = "Tavro.AI";
inline constexpr int MIN_WIDTH = 640;
inline constexpr int MIN_HEIGHT = 480;
inline constexpr int SCENE_WIDTH = 1500;
inline constexpr int SCENE_HEIGHT = 950;

// Reads one environment variable (std::getenv in the program); none when unset or not valid
// UTF-8.
using EnvReader = std::function<std::optional<std::string>(const char* name)>;
EnvReader process_env();

// TAVRO_RENDERER ("opengl" or "gpu", exactly) overrides the stored setting; `auto` draws with the
// GPU renderer on a Wayland session (WAYLAND_DISPLAY, else WAYLAND_SOCKET, not empty) and with
// OpenGL otherwise.
toolkit::Renderer choose_renderer(settings::Renderer stored, const EnvReader& env);

// The stored window size raised to at least 640 by 480 (a value that is not a number counts as the
// minimum); with `screenshots` a fixed 1500 by 950 that cannot be resized.
toolkit::WindowOptions window_options(const settings::UiSection& ui,
                                      const settings::DisplaySection& display, bool screenshots);

}  // namespace tavro::ui::frame
