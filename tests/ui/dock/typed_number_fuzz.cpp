// Fuzz target of the numbers typed into the board menu's sliders: the first byte picks the
// interface language (its decimal and grouping separators differ), the rest is the typed text.
// Nothing may crash and a number read is always finite ("1e309" and "NaN" are no numbers).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "i18n/localizer.h"
#include "ui/panels/board/point_menu.h"

using namespace tavro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr const char* LANGUAGES[] = {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"};
  static std::optional<std::size_t> in_force;
  if (size == 0) return 0;
  const std::size_t language = data[0] % std::size(LANGUAGES);
  if (in_force != language) {
    i18n::set_languages({*i18n::LanguageId::parse(LANGUAGES[language])});
    in_force = language;
  }
  const std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto value = ui::panels::board::point_menu::parse_typed_number(typed);
  if (value && !std::isfinite(*value)) std::abort();
  return 0;
}
