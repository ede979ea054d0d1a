#pragma once
// engine/overrides.h: engine settings given on the command line, as the value of one
// "-override-config" argument ("key=value,key=value").
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/process.h"

namespace tavro::engine {

// Turns one (key, value) pair into an entry "key=value", or refuses it (none).
using OverrideEntry =
    std::function<std::optional<std::string>(std::string_view key, std::string_view value)>;

// The basic check every entry passes: the value is trimmed and must not be empty or hold a line
// feed, carriage return, comma or equals sign (each would change what the engine reads); the key
// must be letters, digits and underscores. The settings window adds its option catalogue on top.
std::optional<std::string> basic_override_entry(std::string_view key, std::string_view value);

// Adds the accepted pairs to the launch arguments: appended to the value after the first
// "-override-config" that has one, else as two new arguments. No accepted pair: the arguments are
// unchanged.
LaunchSpec launch_spec_with_overrides(LaunchSpec spec,
                                      const std::vector<std::pair<std::string, std::string>>& pairs,
                                      const OverrideEntry& entry = basic_override_entry);

}  // namespace tavro::engine
