#include "app/analysis/engine_death.h"

#include <charconv>

#include "i18n/localizer.h"

namespace tavro::analysis {

std::string death_text(const engine::state::Dead& dead) {
  if (dead.cause == engine::DeathCause::NotAnswering)
    return i18n::tr("wizard-engine-not-answering");
  return dead.message;
}

bool reads_as_version(std::string_view version) {
  while (!version.empty() && (version.front() == ' ' || version.front() == '\t'))
    version.remove_prefix(1);
  while (!version.empty() && version.front() == 'v') version.remove_prefix(1);
  std::size_t i = 0, numbers = 0;
  while (true) {
    const std::size_t start = i;
    while (i < version.size() && version[i] >= '0' && version[i] <= '9') ++i;
    if (i == start) return false;
    ++numbers;
    if (i + 1 < version.size() && version[i] == '.' && version[i + 1] >= '0' &&
        version[i + 1] <= '9') {
      ++i;
      continue;
    }
    break;
  }
  return numbers >= 2;
}

std::optional<std::uint32_t> board_limit_of(std::string_view engine_error) {
  constexpr std::string_view LEAD = "Must provide an integer from 2 to ";
  if (!engine_error.starts_with(LEAD)) return std::nullopt;
  const std::string_view digits = engine_error.substr(LEAD.size());
  std::uint32_t limit = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), limit);
  if (ec != std::errc() || end == digits.data() || end != digits.data() + digits.size() ||
      limit < 2)
    return std::nullopt;
  return limit;
}

}  // namespace tavro::analysis
