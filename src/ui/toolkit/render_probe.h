#pragma once
// ui/toolkit/render_probe.h: whether the window's OpenGL is likely drawn by the processor, told
// before the window opens (what the program does ahead of its first frame depends on it).

#include <functional>
#include <string>

namespace tavro::ui::toolkit {

// What the choice reads of the machine: an environment variable (null when unset), and whether a
// file exists.
struct DriverProbe {
  std::function<const char*(const char*)> env;
  std::function<bool(const std::string&)> exists;
};

// Whether Mesa likely draws the window in software: the user asked it to (LIBGL_ALWAYS_SOFTWARE, or
// a software Gallium driver named), or the machine has no graphics device to draw with (no render
// node in /dev/dri). Never where another vendor's library was named or rendering is indirect.
[[nodiscard]] bool software_rendering_likely(const DriverProbe& probe, bool has_render_node);

// Whether this machine has a render node of a graphics device.
[[nodiscard]] bool machine_has_render_node();

// The probe of this machine.
[[nodiscard]] DriverProbe machine_probe();

}  // namespace tavro::ui::toolkit
