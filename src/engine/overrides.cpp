/*
 * Filters key and value pairs through an entry function and merges what it accepts into the launch
 * arguments as one comma-separated list; a refused pair is left out without an error.
 */
#include "engine/overrides.h"

#include "base/text.h"

namespace tavro::engine {

std::optional<std::string> basic_override_entry(std::string_view key, std::string_view value) {
  value = base::text::trim(value);
  if (value.empty() || key.empty()) return std::nullopt;
  if (value.find_first_of("\n\r,=") != std::string_view::npos) return std::nullopt;
  for (char c : key) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return std::nullopt;
  }
  std::string out(key);
  out += '=';
  out += value;
  return out;
}

LaunchSpec launch_spec_with_overrides(LaunchSpec spec,
                                      const std::vector<std::pair<std::string, std::string>>& pairs,
                                      const OverrideEntry& entry) {
  std::vector<std::string> entries;
  for (const auto& [k, v] : pairs) {
    if (auto e = entry(k, v)) entries.push_back(std::move(*e));
  }
  if (entries.empty()) return spec;
  // Comparing i + 1 with the size keeps the value after the flag in range and avoids wrapping
  // around when args is empty.
  for (std::size_t i = 0; i + 1 < spec.args.size(); ++i) {
    if (spec.args[i] == "-override-config") {
      for (const auto& e : entries) {
        // An existing "a=1" with a new entry "b=2" becomes "a=1,b=2".
        spec.args[i + 1] += ',';
        spec.args[i + 1] += e;
      }
      return spec;
    }
  }
  std::string joined;
  for (const auto& e : entries) {
    if (!joined.empty()) joined += ',';
    joined += e;
  }
  spec.args.emplace_back("-override-config");
  spec.args.push_back(std::move(joined));
  return spec;
}

}  // namespace tavro::engine
