#pragma once
// ui/toolkit/x_resources.h: the X resource database text of a window's display (kept apart: the
// X11 headers' macros stay out of the rest of the toolkit).

#include <optional>
#include <string>

struct SDL_Window;

namespace tavro::ui::toolkit {

// The RESOURCE_MANAGER text of the window's X display ("" when it has none); none when the
// window is not on X11.
std::optional<std::string> x_resources(SDL_Window* window);

}  // namespace tavro::ui::toolkit
