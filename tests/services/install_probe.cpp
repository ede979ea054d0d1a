// Prints how the running copy is installed, as self-update sees it; copied into temporary
// folders by the tests so that /proc/self/exe names a real install.
#include <cstdio>

#include "base/overloaded.h"
#include "services/self_update.h"

int main() {
  using namespace tavro::services::self_update;
  auto target = desktop_entry(install_kind());
  if (!target) {
    std::puts("none");
    return 0;
  }
  std::visit(
      tavro::base::overloaded{
          [](const target::AppImage& a) { std::printf("appimage %s\n", a.file.c_str()); },
          [](const target::Tarball& t) { std::printf("tarball %s\n", t.executable.c_str()); }},
      *target);
  return 0;
}
