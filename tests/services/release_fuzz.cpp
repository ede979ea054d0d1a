// libFuzzer target: any bytes given to the release feed reader give a release or an error text,
// never a crash; every address of a release read carries a scheme.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/release.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro::services::updates;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto r = parse_release(text, "https://files.example/tavro/stable.json")) {
    for (const auto& a : r->artifacts)
      if (a.url.find(':') == std::string::npos) std::abort();
    (void)pick_artifact(*r, ArtifactKind::Tarball, Machine{});
    (void)is_newer_version(r->version, "0.6.2");
  }
  return 0;
}
