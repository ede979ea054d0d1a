// Whether the window's OpenGL is likely drawn in software, as the machine tells it.
#include "ui/toolkit/render_probe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace tavro::ui::toolkit {
namespace {

// Stands in for the process environment and the file system, so a case depends on nothing set on
// the computer running the test.
struct FakeMachine {
  std::map<std::string, std::string> env;
  std::set<std::string> files;
  // Both callbacks capture this, so the FakeMachine must outlive the probe and keep its env
  // unchanged while a returned pointer is in use.
  DriverProbe probe() const {
    return {[this](const char* name) -> const char* {
              const auto it = env.find(name);
              // A missing name gives nullptr, while one set to "" gives a pointer to an empty
              // string; the "empty counts as unset" case needs that difference.
              return it == env.end() ? nullptr : it->second.c_str();
            },
            [this](const std::string& path) { return files.contains(path); }};
  }
};

TEST(RenderProbe, SoftwareRenderingIsLikelyWhereAskedForOrWithoutAGraphicsDevice) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    bool render_node;
    bool likely;
  };
  // Rows without a render node show what outweighs its absence: with no variables the answer is
  // true, with LIBGL_ALWAYS_INDIRECT=1 it is false, and with the vendor "mesa" it stays true.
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
    // The file set stays empty in each case, since the render node is passed directly as an
    // argument.
    const FakeMachine m{c.env, {}};
    EXPECT_EQ(software_rendering_likely(m.probe(), c.render_node), c.likely) << c.name;
  }
}

}  // namespace
}  // namespace tavro::ui::toolkit
