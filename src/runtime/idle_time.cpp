/*
 * Asks the X server how long input has been idle, through function pointers looked up at run time,
 * so the program needs no X library to link or start. One connection sits in process-wide state
 * behind a mutex: the first call tries to make it, and later calls reuse it or its failure. Each
 * query then fills a freshly allocated record, reads one field and frees it.
 */
#include "runtime/idle_time.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace tavro::runtime {
namespace {

// The parts of Xlib and the screen-saver extension used here, opened by file name.
struct XDisplay;
using XWindow = unsigned long;
// The library writes into this through a pointer, so the order and types of the fields must match
// its own XScreenSaverInfo.
struct XssInfo {
  XWindow window;
  int state;
  int kind;
  unsigned long til_or_since;
  unsigned long idle;
  unsigned long event_mask;
};
using OpenDisplayFn = XDisplay* (*)(const char*);
using DefaultRootFn = XWindow (*)(XDisplay*);
using FreeFn = int (*)(void*);
using ErrorHandlerFn = int (*)(XDisplay*, void*);
using SetErrorHandlerFn = ErrorHandlerFn (*)(ErrorHandlerFn);
using QueryExtensionFn = int (*)(XDisplay*, int*, int*);
using AllocInfoFn = XssInfo* (*)();
using QueryInfoFn = int (*)(XDisplay*, XWindow, XssInfo*);

int ignore_x_error(XDisplay*, void*) { return 0; }

struct XIdle {
  bool tried = false;
  XDisplay* display = nullptr;
  DefaultRootFn default_root = nullptr;
  FreeFn free = nullptr;
  AllocInfoFn alloc_info = nullptr;
  QueryInfoFn query_info = nullptr;

  // The library handles stay open because the stored pointers lead into them. False can also come
  // back with `display` already set, when the server answers but lacks the extension.
  bool connect() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    void* xss = dlopen("libXss.so.1", RTLD_NOW | RTLD_LOCAL);
    if (x11 == nullptr || xss == nullptr) return false;
    auto open_display = reinterpret_cast<OpenDisplayFn>(dlsym(x11, "XOpenDisplay"));
    auto set_error_handler = reinterpret_cast<SetErrorHandlerFn>(dlsym(x11, "XSetErrorHandler"));
    auto query_extension =
        reinterpret_cast<QueryExtensionFn>(dlsym(xss, "XScreenSaverQueryExtension"));
    default_root = reinterpret_cast<DefaultRootFn>(dlsym(x11, "XDefaultRootWindow"));
    free = reinterpret_cast<FreeFn>(dlsym(x11, "XFree"));
    alloc_info = reinterpret_cast<AllocInfoFn>(dlsym(xss, "XScreenSaverAllocInfo"));
    query_info = reinterpret_cast<QueryInfoFn>(dlsym(xss, "XScreenSaverQueryInfo"));
    if (!open_display || !set_error_handler || !query_extension || !default_root || !free ||
        !alloc_info || !query_info) {
      return false;
    }
    // Xlib's default error handler ends the process; a failed query must only answer none.
    set_error_handler(&ignore_x_error);
    // Null makes Xlib take the server's name from the DISPLAY variable.
    display = open_display(nullptr);
    if (display == nullptr) return false;
    int event_base = 0, error_base = 0;
    return query_extension(display, &event_base, &error_base) != 0;
  }
};

std::mutex g_mutex;
XIdle g_x;

}  // namespace

std::optional<std::chrono::milliseconds> idle_time() {
  if (std::getenv("WAYLAND_DISPLAY") != nullptr) return std::nullopt;
  std::lock_guard lock(g_mutex);
  if (!g_x.tried) {
    g_x.tried = true;
    // Clearing the pointer makes it the single sign, tested below, that queries can be made.
    if (!g_x.connect()) g_x.display = nullptr;
  }
  if (g_x.display == nullptr) return std::nullopt;
  XssInfo* info = g_x.alloc_info();
  if (info == nullptr) return std::nullopt;
  std::optional<std::chrono::milliseconds> out;
  // Zero means the request failed; `out` then stays empty, and the record is still freed below.
  if (g_x.query_info(g_x.display, g_x.default_root(g_x.display), info) != 0) {
    out = std::chrono::milliseconds(info->idle);
  }
  g_x.free(info);
  return out;
}

}  // namespace tavro::runtime
