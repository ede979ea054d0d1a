/*
 * Guesses from environment variables and /dev/dri whether the processor will draw, without making
 * an OpenGL context. The first rule that fits decides: indirect rendering or another vendor's
 * library says no, a software setting says yes, and otherwise a missing render node says yes. The
 * caller passes in both the probe and the render node answer, so made-up machines can be tried.
 */
#include "ui/toolkit/render_probe.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tavro::ui::toolkit {

namespace {
bool set(const DriverProbe& probe, const char* name) {
  const char* v = probe.env(name);
  return v != nullptr && *v != '\0';
}

// Whether the user asked for indirect rendering (the display server draws) or named another
// vendor's OpenGL library than Mesa's.
bool not_mesa_here(const DriverProbe& probe) {
  if (set(probe, "LIBGL_ALWAYS_INDIRECT")) return true;
  const char* vendor = probe.env("__GLX_VENDOR_LIBRARY_NAME");
  return vendor != nullptr && *vendor != '\0' && std::strcmp(vendor, "mesa") != 0;
}
}  // namespace

bool software_rendering_likely(const DriverProbe& probe, bool has_render_node) {
  if (not_mesa_here(probe)) return false;
  const char* soft = probe.env("LIBGL_ALWAYS_SOFTWARE");
  // "0" and "false" do not force hardware: they only fall through to the driver name and the
  // render node.
  if (soft != nullptr && *soft != '\0' && std::strcmp(soft, "0") != 0 &&
      std::strcmp(soft, "false") != 0) {
    return true;
  }
  const char* gallium = probe.env("GALLIUM_DRIVER");
  if (gallium != nullptr &&
      (std::strcmp(gallium, "llvmpipe") == 0 || std::strcmp(gallium, "softpipe") == 0)) {
    return true;
  }
  return !has_render_node;
}

bool machine_has_render_node() {
  std::error_code ec;
  // With the error code, a missing or unreadable directory ends the loop and gives false instead
  // of throwing.
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

DriverProbe machine_probe() {
  return {[](const char* name) -> const char* { return std::getenv(name); },
          [](const std::string& path) {
            std::error_code ec;
            return std::filesystem::is_regular_file(path, ec);
          }};
}

}  // namespace tavro::ui::toolkit
