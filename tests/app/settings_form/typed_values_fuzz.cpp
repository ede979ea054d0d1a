// Fuzz target: any text typed into a percent box or a colour box reads as a value or as nothing,
// never a crash. What reads is finite and inside what the box can show, and a colour read back
// from the "#rrggbb" the Custom color row shows is the same colour.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/settings_form/backgrounds.h"
#include "app/settings_form/pages.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto v = app::settings_form::parse_percent(text)) {
    // At most 32 characters of digits: never infinite, never NaN.
    if (!std::isfinite(*v)) std::abort();
    const double snapped = app::settings_form::snap_scale(*v);
    if (snapped < app::settings_form::SCALE_MIN - 1e-9 ||
        snapped > app::settings_form::SCALE_MAX + 1e-9)
      std::abort();
    if (app::settings_form::scale_text(snapped).empty()) std::abort();
  }

  if (const auto c = settings::parse_hex_color(text)) {
    const auto shown = app::settings_form::hex_text(*c);
    const auto again = settings::parse_hex_color(shown);
    if (!again || again->r != c->r || again->g != c->g || again->b != c->b || again->a != 255)
      std::abort();
  }
  return 0;
}
