#pragma once
// engine/network.h: whether the network connection is metered, as NetworkManager reports it on
// the system bus through its command-line clients (busctl first, then dbus-send). Blocks the
// calling thread for at most about two seconds.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::engine {

enum class MeteredState : std::uint8_t { Metered = 0, Unmetered = 1, Unknown = 2 };
std::string_view to_string(MeteredState s);
MeteredState metered_state_of(std::uint32_t value);  // 1, 3 metered; 2, 4 unmetered; else unknown

MeteredState network_state_query();
MeteredState network_is_metered();

// Runs the program (looked up in the absolute PATH entries) with standard input and error on
// /dev/null; its standard output when it exits with status 0 before the deadline, else none (a
// late program is killed and reaped).
std::optional<std::string> run_with_deadline(const std::string& program,
                                             const std::vector<std::string>& args,
                                             std::chrono::steady_clock::time_point deadline);

std::optional<std::uint32_t> parse_busctl_metered(std::string_view output);
std::optional<std::uint32_t> parse_dbus_send_metered(std::string_view output);

}  // namespace tavro::engine
