#pragma once
// ui/toolkit/driver_preload.h: the OpenGL driver's libraries loaded on a thread of their own while
// the windowing layer starts.
//
// Opening an OpenGL window loads the driver first: on a Debian machine with Mesa that is one
// library of 25 MB with the compiler it links, about 30 ms of the dynamic loader's work on the
// thread that opens the window. Loaded ahead, while that thread connects to the display and reads
// its input method's tables, the window finds it loaded. The loaded libraries are let go once the
// window has its context: the driver in use holds them, any other is unloaded.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tavro::ui::toolkit {

// What the choice reads of the machine: an environment variable (null when unset), and whether a
// file exists.
struct DriverProbe {
  std::function<const char*(const char*)> env;
  std::function<bool(const std::string&)> exists;
};

// Whether Mesa's libraries are worth loading ahead: not where the user named drivers or a vendor
// of their own, asked for indirect rendering, or the machine has NVIDIA's OpenGL library beside
// Mesa's (in `glx_dir`, the folder of Mesa's GLX library), which its display then likely uses.
[[nodiscard]] bool mesa_likely(const DriverProbe& probe, std::string_view glx_dir);

// The driver library to load ahead beside Mesa's GLX library in `glx_dir`: every Mesa driver of
// that folder's `dri` is one file under many names, the software one among them; none when it
// is not there.
[[nodiscard]] std::optional<std::string> mesa_driver(const DriverProbe& probe,
                                                     std::string_view glx_dir);

// Whether Mesa likely draws the window in software: the user asked it to (LIBGL_ALWAYS_SOFTWARE, or
// a software Gallium driver named), or the machine has no graphics device to draw with (no render
// node in /dev/dri). Never where another vendor's library was named or rendering is indirect.
[[nodiscard]] bool software_rendering_likely(const DriverProbe& probe, bool has_render_node);

// Whether this machine has a render node of a graphics device.
[[nodiscard]] bool machine_has_render_node();

// The probe of this machine.
[[nodiscard]] DriverProbe machine_probe();

// Loads the libraries on its thread from construction; `finish` waits for it and lets the
// libraries go (the destructor too). A loader left running at exit would hold the dynamic
// loader's lock the exit needs.
class DriverPreload {
 public:
  DriverPreload();
  ~DriverPreload();
  DriverPreload(const DriverPreload&) = delete;
  DriverPreload& operator=(const DriverPreload&) = delete;
  void finish();
  // Waits for the loading; the libraries it holds (Mesa's GLX library, then its driver).
  [[nodiscard]] std::size_t loaded();

 private:
  std::thread thread_;
  std::vector<void*> handles_;
};

}  // namespace tavro::ui::toolkit
