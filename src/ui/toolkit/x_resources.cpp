#include "ui/toolkit/x_resources.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace tavro::ui::toolkit {

std::optional<std::string> x_resources(SDL_Window* window) {
  if (window == nullptr) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr) {
    return std::nullopt;
  }
  const char* text = XResourceManagerString(info.info.x11.display);
  return std::string(text != nullptr ? text : "");
}

}  // namespace tavro::ui::toolkit
