/*
 * Settles how the main window starts: which renderer draws it and how large it opens.
 * choose_renderer goes through the environment override, the stored setting and the session type
 * in that order and takes the first that decides. The environment is passed in as a function, so a
 * caller can supply values other than the process's own.
 */
#include "ui/frame/renderer.h"

#include <cmath>
#include <cstdlib>

#include "base/utf8.h"

namespace tavro::ui::frame {
namespace {
// NaN and both infinities give the minimum, and the cap keeps the rounded value within int. With a
// minimum of 640, 639.6 gives 640 and 800.5 gives 801.
int at_least(float value, int minimum) {
  if (!std::isfinite(value) || value < static_cast<float>(minimum)) return minimum;
  if (value > 100000.0F) return 100000;
  return static_cast<int>(std::lround(value));
}
}  // namespace

EnvReader process_env() {
  return [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    if (v == nullptr || !base::text::is_valid_utf8(v)) return std::nullopt;
    return std::string(v);
  };
}

toolkit::Renderer choose_renderer(settings::Renderer stored, const EnvReader& env) {
  // Another value, such as "OpenGL" with capitals, is ignored and the stored setting decides.
  if (auto forced = env("TAVRO_RENDERER")) {
    if (*forced == "opengl") return toolkit::Renderer::OpenGl;
    if (*forced == "gpu") return toolkit::Renderer::Gpu;
  }
  switch (stored) {
    case settings::Renderer::Opengl:
      return toolkit::Renderer::OpenGl;
    case settings::Renderer::Gpu:
      return toolkit::Renderer::Gpu;
    case settings::Renderer::Auto:
      break;
  }
  for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
    if (auto v = env(name); v && !v->empty()) return toolkit::Renderer::Gpu;
  }
  return toolkit::Renderer::OpenGl;
}

toolkit::WindowOptions window_options(const settings::UiSection& ui,
                                      const settings::DisplaySection& display, bool screenshots) {
  toolkit::WindowOptions o;
  o.title = APP_NAME;
  o.draw_changes_only = display.draw_changes_only;
  o.min_width = MIN_WIDTH;
  o.min_height = MIN_HEIGHT;
  if (screenshots) {
    // Minimum, maximum and size are all equal here, which pins the window to one size.
    o.width = o.min_width = SCENE_WIDTH;
    o.height = o.min_height = SCENE_HEIGHT;
    o.max_size = std::pair{SCENE_WIDTH, SCENE_HEIGHT};
    o.resizable = false;
    o.still = true;
  } else {
    o.width = at_least(ui.window_width, MIN_WIDTH);
    o.height = at_least(ui.window_height, MIN_HEIGHT);
  }
  return o;
}

}  // namespace tavro::ui::frame
