// Which OpenGL driver the window's start loads ahead, and that what it loaded is let go.
#include "ui/toolkit/driver_preload.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace tavro::ui::toolkit {
namespace {

// Checks the guesses about which OpenGL driver a window will use, then makes one real load and
// unload through the dynamic loader. The guess tests hand the functions a probe built on a made-up
// environment and file list, so their results do not depend on the machine that runs them. The
// last test asks the real machine instead and skips itself where no suitable driver is installed.
constexpr const char* GLX_DIR = "/usr/lib/x86_64-linux-gnu";

struct FakeMachine {
  std::map<std::string, std::string> env;
  std::set<std::string> files;
  // Both lambdas hold this, and the returned pointer points into env's string, so the machine must
  // outlive its probe and env must not change meanwhile. As with getenv, an unset variable gives
  // null and a variable set to nothing gives "", which lets the cases tell the two apart.
  DriverProbe probe() const {
    return {[this](const char* name) -> const char* {
              const auto it = env.find(name);
              return it == env.end() ? nullptr : it->second.c_str();
            },
            [this](const std::string& path) { return files.contains(path); }};
  }
};

TEST(DriverPreload, LoadsMesaAheadOnlyWhereTheDisplayLikelyUsesIt) {
  const std::string driver = std::string(GLX_DIR) + "/dri/swrast_dri.so";
  const std::string nvidia = std::string(GLX_DIR) + "/libGLX_nvidia.so.0";
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    std::set<std::string> files;
    bool likely;
  };
  // The driver file is present in every case, so a false comes from a variable or from the second
  // library, not from a missing driver.
  const Case cases[] = {
      {"plain machine", {}, {driver}, true},
      {"vendor named mesa", {{"__GLX_VENDOR_LIBRARY_NAME", "mesa"}}, {driver}, true},
      {"empty variables count as unset",
       {{"LIBGL_DRIVERS_PATH", ""}, {"__GLX_VENDOR_LIBRARY_NAME", ""}},
       {driver},
       true},
      {"drivers of the user's own", {{"LIBGL_DRIVERS_PATH", "/opt/mesa/dri"}}, {driver}, false},
      {"driver folder of the user's own", {{"LIBGL_DRIVERS_DIR", "/opt/mesa"}}, {driver}, false},
      {"indirect rendering", {{"LIBGL_ALWAYS_INDIRECT", "1"}}, {driver}, false},
      {"another vendor named", {{"__GLX_VENDOR_LIBRARY_NAME", "nvidia"}}, {driver}, false},
      {"NVIDIA's library beside Mesa's", {}, {driver, nvidia}, false},
  };
  for (const Case& c : cases) {
    const FakeMachine m{c.env, c.files};
    EXPECT_EQ(mesa_likely(m.probe(), GLX_DIR), c.likely) << c.name;
  }
}

TEST(DriverPreload, SoftwareRenderingIsLikelyWhereAskedForOrWithoutAGraphicsDevice) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    bool render_node;
    bool likely;
  };
  // Variables that ask for software rendering are paired with a graphics device, so the true can
  // come only from them. Indirect rendering and another vendor are paired with no device, which
  // alone would give true, to show that they win over it.
  const Case cases[] = {
      {"a graphics device", {}, true, false},
      {"no graphics device", {}, false, true},
      {"software asked for", {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, true, true},
      {"software asked for as true", {{"LIBGL_ALWAYS_SOFTWARE", "true"}}, true, true},
      {"software declined", {{"LIBGL_ALWAYS_SOFTWARE", "0"}}, true, false},
      {"software declined as false", {{"LIBGL_ALWAYS_SOFTWARE", "false"}}, true, false},
      {"empty counts as unset", {{"LIBGL_ALWAYS_SOFTWARE", ""}}, true, false},
      {"llvmpipe named", {{"GALLIUM_DRIVER", "llvmpipe"}}, true, true},
      {"softpipe named", {{"GALLIUM_DRIVER", "softpipe"}}, true, true},
      {"a hardware driver named", {{"GALLIUM_DRIVER", "radeonsi"}}, true, false},
      {"indirect rendering", {{"LIBGL_ALWAYS_INDIRECT", "1"}}, false, false},
      {"another vendor named", {{"__GLX_VENDOR_LIBRARY_NAME", "nvidia"}}, false, false},
      {"Mesa named", {{"__GLX_VENDOR_LIBRARY_NAME", "mesa"}}, false, true},
  };
  for (const Case& c : cases) {
    const FakeMachine m{c.env, {}};
    EXPECT_EQ(software_rendering_likely(m.probe(), c.render_node), c.likely) << c.name;
  }
}

TEST(DriverPreload, TheDriverIsTheSoftwareNameOfMesasOneDriverFile) {
  const FakeMachine present{{}, {std::string(GLX_DIR) + "/dri/swrast_dri.so"}};
  EXPECT_EQ(mesa_driver(present.probe(), GLX_DIR), std::string(GLX_DIR) + "/dri/swrast_dri.so");
  // A folder ending in a slash must give the same string, without a doubled slash before dri.
  EXPECT_EQ(mesa_driver(present.probe(), std::string(GLX_DIR) + "/"),
            std::string(GLX_DIR) + "/dri/swrast_dri.so");
  const FakeMachine absent{{}, {}};
  EXPECT_EQ(mesa_driver(absent.probe(), GLX_DIR), std::nullopt);
  EXPECT_EQ(mesa_driver(present.probe(), ""), std::nullopt);
}

// Without a window to hold it, the driver loaded ahead is unloaded again when let go.
TEST(DriverPreload, WhatNoWindowUsesIsUnloaded) {
  const auto driver = mesa_driver(machine_probe(), GLX_DIR);
  if (!driver || !mesa_likely(machine_probe(), GLX_DIR))
    GTEST_SKIP() << "no Mesa driver in " << GLX_DIR;
  // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in the process.
  // Had something else loaded it, the last check could not show that letting go unloads it.
  ASSERT_EQ(::dlopen(driver->c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "loaded before";
  {
    DriverPreload preload;
    EXPECT_EQ(preload.loaded(), 2U);
    void* held = ::dlopen(driver->c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(held, nullptr) << "not loaded ahead";
    // A successful RTLD_NOLOAD also adds a reference, so without this dlclose the driver would
    // stay loaded after finish().
    if (held != nullptr) ::dlclose(held);
    preload.finish();
    preload.finish();  // twice is harmless
    EXPECT_EQ(preload.loaded(), 0U);
  }
  EXPECT_EQ(::dlopen(driver->c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
}  // namespace tavro::ui::toolkit
