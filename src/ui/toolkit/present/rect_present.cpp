/*
 * Finds Mesa's GLX call for copying part of a back buffer and makes it for one rectangle at a
 * time. The factory hands out a presenter only after its checks pass, so display, window and
 * function pointer are then set together. All three are borrowed: nothing here closes or frees
 * them, and the presenter is of use only while the SDL window lives.
 */
#include "ui/toolkit/present/rect_present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>
#include <string_view>

namespace tavro::ui::toolkit::present {

std::optional<RectPresenter> RectPresenter::of(SDL_Window* window) {
  if (window == nullptr) return std::nullopt;
  SDL_SysWMinfo info;
  // SDL reads this version to know the struct's layout, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr) {
    return std::nullopt;
  }
  Display* display = info.info.x11.display;
  // Looked up rather than linked: the entry points of GLX come with the driver's library.
  using ExtensionsFn = const char* (*)(Display*, int);
  auto extensions =
      reinterpret_cast<ExtensionsFn>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (extensions == nullptr) return std::nullopt;
  const char* list = extensions(display, DefaultScreen(display));
  if (list == nullptr) return std::nullopt;
  // A whole word of the list, not a prefix of another.
  constexpr std::string_view NAME = "GLX_MESA_copy_sub_buffer";
  bool offered = false;
  // Walks the list word by word; a doubled space gives an empty word, which matches nothing.
  for (std::string_view rest(list); !rest.empty();) {
    const auto space = rest.find(' ');
    if (rest.substr(0, space) == NAME) offered = true;
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  if (!offered) return std::nullopt;
  auto copy = reinterpret_cast<CopyFn>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (copy == nullptr) return std::nullopt;
  RectPresenter p;
  p.display_ = display;
  p.drawable_ = info.info.x11.window;
  p.copy_ = copy;
  return p;
}

void RectPresenter::copy(int x, int y, int width, int height) const {
  if (copy_ == nullptr || width <= 0 || height <= 0) return;
  copy_(display_, drawable_, x, y, width, height);
}

bool RectPresenter::sized(int width, int height) const {
  if (display_ == nullptr) return false;
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned w = 0;
  unsigned h = 0;
  unsigned border = 0;
  unsigned depth = 0;
  // Asks the server itself, a round trip per call; 0 means the query failed, which counts as not
  // sized.
  if (XGetGeometry(static_cast<Display*>(display_), drawable_, &root, &x, &y, &w, &h, &border,
                   &depth) == 0) {
    return false;
  }
  return static_cast<int>(w) == width && static_cast<int>(h) == height;
}

}  // namespace tavro::ui::toolkit::present
