/*
 * Reads meaning out of the texts an engine leaves behind: why it died, whether its model was at
 * fault, whether a string looks like a version, and which board size it accepts. The parsers match
 * fixed wordings and return an empty or false result when the text does not fit.
 */
#include "app/analysis/engine_death.h"

#include <cctype>
#include <charconv>

#include "base/text.h"
#include "i18n/localizer.h"

namespace tavro::app::analysis {

std::string death_text(const engine::state::Dead& dead) {
  if (dead.cause == engine::DeathCause::NotAnswering)
    return i18n::tr("wizard-engine-not-answering");
  return dead.message;
}

std::optional<std::string> model_failure_of(std::string_view death_message,
                                            std::string_view model_path) {
  std::string_view words = death_message;
  bool fatal = false;
  for (std::string_view lead :
       {std::string_view("what():"), std::string_view("Uncaught exception:")}) {
    // "what():" is looked for first, wherever it stands, and only one marker is cut off along with
    // everything before it.
    if (const auto at = words.find(lead); at != std::string_view::npos) {
      words.remove_prefix(at + lead.size());
      fatal = true;
      break;
    }
  }
  if (!fatal) return std::nullopt;
  const auto trim = [](std::string_view t) { return tavro::base::text::trim(t, " \t"); };
  words = trim(words);
  std::string lower(words);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes outside ASCII can be. The lowered copy serves the search only.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("model") == std::string::npos) return std::nullopt;
  // KataGo 1.17 says "Error loading or parsing model file <path>: ..."; earlier releases one of the
  // other two.
  for (std::string_view lead : {std::string_view("Error loading or parsing model file "),
                                std::string_view("Error parsing model file "),
                                std::string_view("Error loading model file ")}) {
    if (!words.starts_with(lead)) continue;
    std::string_view rest = words.substr(lead.size());
    // With the path /m/a.bin, "Error loading model file /m/a.bin: bad header" shortens to "bad
    // header". A different path, or nothing after the colon, returns the whole message.
    if (!model_path.empty() && rest.starts_with(model_path) &&
        rest.substr(model_path.size()).starts_with(":")) {
      rest.remove_prefix(model_path.size() + 1);
      rest = trim(rest);
      if (!rest.empty()) return std::string(rest);
    }
  }
  return std::string(words);
}

bool reads_as_version(std::string_view version) {
  version = tavro::base::text::trim_start(version, " \t");
  while (!version.empty() && version.front() == 'v') version.remove_prefix(1);
  std::size_t i = 0, numbers = 0;
  while (true) {
    const std::size_t start = i;
    while (i < version.size() && version[i] >= '0' && version[i] <= '9') ++i;
    if (i == start) return false;
    ++numbers;
    // A dot counts only with a digit after it, so "v1.15.3" has three numbers and passes, "1." has
    // one and fails, and "1.16-beta" passes with its tail ignored.
    if (i + 1 < version.size() && version[i] == '.' && version[i + 1] >= '0' &&
        version[i + 1] <= '9') {
      ++i;
      continue;
    }
    break;
  }
  return numbers >= 2;
}

// "boardXSize: Must provide an integer from 2 to 19" gives 19.
std::optional<std::uint32_t> board_limit_of(std::string_view engine_error) {
  // The refusal may lead with the key it names: "boardXSize: Must provide …".
  for (std::string_view key : {"boardXSize: ", "boardYSize: "})
    if (engine_error.starts_with(key)) engine_error.remove_prefix(key.size());
  constexpr std::string_view LEAD = "Must provide an integer from 2 to ";
  if (!engine_error.starts_with(LEAD)) return std::nullopt;
  const std::string_view digits = engine_error.substr(LEAD.size());
  std::uint32_t limit = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), limit);
  // The number must fill the rest of the text: "19." is refused, as are a value too large for 32
  // bits and a limit below 2.
  if (ec != std::errc() || end == digits.data() || end != digits.data() + digits.size() ||
      limit < 2)
    return std::nullopt;
  return limit;
}

}  // namespace tavro::app::analysis
