/*
 * Turns the desktop's settings text into one drawing factor: the X resources are asked first, the
 * environment only when they yield nothing, and the clamp comes last. Both sources share one
 * strict number parser, so a malformed value counts as absent.
 */
#include "ui/toolkit/desktop_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/text.h"

namespace tavro::ui::toolkit {
namespace {

std::optional<float> positive(std::string_view text) {
  const std::string s(
      tavro::base::text::trim_end(tavro::base::text::trim_start(text, " \t"), " \t\r"));
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  // The whole text must be a number: "144" passes, while "144dpi", "inf" and "-1" give none.
  if (end == s.c_str() || *end != 0 || !std::isfinite(v) || v <= 0.0F) return std::nullopt;
  return v;
}

}  // namespace

std::optional<float> xft_scale(std::string_view resources) {
  // A later line with an unusable value leaves the earlier one standing.
  std::optional<float> out;
  while (!resources.empty()) {
    const auto nl = resources.find('\n');
    std::string_view line = resources.substr(0, nl);
    resources = nl == std::string_view::npos ? std::string_view{} : resources.substr(nl + 1);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos ||
        tavro::base::text::trim_end(tavro::base::text::trim_start(line.substr(0, colon), " \t"),
                                    " \t\r") != "Xft.dpi")
      continue;
    // The last setting of a resource holds.
    if (auto dpi = positive(line.substr(colon + 1))) out = *dpi / 96.0F;
  }
  return out;
}

float desktop_scale(std::optional<std::string_view> resources,
                    const std::function<const char*(const char*)>& getenv) {
  std::optional<float> scale;
  if (resources) scale = xft_scale(*resources);
  for (const char* name : {"GDK_SCALE", "QT_SCALE_FACTOR"}) {
    // An unusable GDK_SCALE still lets QT_SCALE_FACTOR be tried.
    if (scale) break;
    const char* v = getenv ? getenv(name) : nullptr;
    if (v != nullptr) scale = positive(v);
  }
  return std::clamp(scale.value_or(1.0F), 0.5F, 3.0F);
}

}  // namespace tavro::ui::toolkit
