/*
 * Probes fixed places around the executable for the shipped engine components.
 */
#include "runtime/startup_helpers.h"

namespace tavro::runtime {

std::optional<std::filesystem::path> bundled_dir(
    const std::optional<std::filesystem::path>& executable) {
  if (!executable || !executable->has_parent_path()) return std::nullopt;
  auto folder = executable->parent_path();
  for (const char* candidate : {"../Resources/bundled", "bundled", "../share/tavro/bundled"}) {
    auto dir = folder / candidate;
    std::error_code ec;
    // With an error_code, a missing or unreadable candidate counts as false instead of throwing,
    // so the next one is tried.
    if (std::filesystem::is_regular_file(dir / "bundle.json", ec)) return dir;
  }
  return std::nullopt;
}

}  // namespace tavro::runtime
