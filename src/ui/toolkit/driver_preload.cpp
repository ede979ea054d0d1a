#include "ui/toolkit/driver_preload.h"

#include <dlfcn.h>
#include <limits.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tavro::ui::toolkit {

namespace {
constexpr const char* MESA_GLX = "libGLX_mesa.so.0";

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

bool mesa_likely(const DriverProbe& probe, std::string_view glx_dir) {
  if (set(probe, "LIBGL_DRIVERS_PATH") || set(probe, "LIBGL_DRIVERS_DIR") || not_mesa_here(probe))
    return false;
  return !probe.exists((std::filesystem::path(glx_dir) / "libGLX_nvidia.so.0").string());
}

std::optional<std::string> mesa_driver(const DriverProbe& probe, std::string_view glx_dir) {
  if (glx_dir.empty()) return std::nullopt;
  std::string path = (std::filesystem::path(glx_dir) / "dri" / "swrast_dri.so").string();
  if (!probe.exists(path)) return std::nullopt;
  return path;
}

bool software_rendering_likely(const DriverProbe& probe, bool has_render_node) {
  if (not_mesa_here(probe)) return false;
  const char* soft = probe.env("LIBGL_ALWAYS_SOFTWARE");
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

DriverPreload::DriverPreload() {
  // Started with the windowing layer, whose own loads of smaller libraries wait for it a few
  // milliseconds at most. Where no thread can be started, the window loads its driver itself.
  try {
    thread_ = std::thread([this] {
      const DriverProbe probe = machine_probe();
      void* glx = ::dlopen(MESA_GLX, RTLD_NOW | RTLD_LOCAL);
      if (glx == nullptr) return;
      handles_.push_back(glx);
      char dir[PATH_MAX] = {};
      if (::dlinfo(glx, RTLD_DI_ORIGIN, dir) != 0 || !mesa_likely(probe, dir)) return;
      if (const auto driver = mesa_driver(probe, dir)) {
        if (void* h = ::dlopen(driver->c_str(), RTLD_NOW | RTLD_LOCAL)) handles_.push_back(h);
      }
    });
  } catch (const std::system_error&) {
  }
}

std::size_t DriverPreload::loaded() {
  if (thread_.joinable()) thread_.join();
  return handles_.size();
}

void DriverPreload::finish() {
  (void)loaded();
  // The driver in use holds its own references; a driver not used goes.
  for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) ::dlclose(*it);
  handles_.clear();
}

DriverPreload::~DriverPreload() { finish(); }

}  // namespace tavro::ui::toolkit
