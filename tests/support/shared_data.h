#pragma once
// Where the tests find the shared collections of real material (recorded engine lines, game
// records): the folder named by TAVRO_SHARED_DIR, else the `shared` folder beside the checkout.
// Tests that read them skip, saying where they looked, when the folder is absent.
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace tavro::testing {

inline std::filesystem::path shared_dir(std::string_view sub = {}) {
  std::filesystem::path root;
  if (const char* env = std::getenv("TAVRO_SHARED_DIR"); env && *env) {
    root = env;
  } else {
    root = std::filesystem::path(TAVRO_SOURCE_DIR).parent_path() / "shared";
  }
  return sub.empty() ? root : root / sub;
}

}  // namespace tavro::testing
