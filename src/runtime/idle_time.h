#pragma once
// runtime/idle_time.h: how long the user has not touched keyboard or pointer.
#include <chrono>
#include <optional>

namespace tavro::runtime {

// The time since the user's last input, from the X server's screen-saver extension; none under
// Wayland (WAYLAND_DISPLAY set), without a reachable X server, or on any request error. The X
// libraries are opened at run time; the connection is made once per process, on the first call, and
// a failed attempt is remembered. Safe from any thread (one process-wide lock).
std::optional<std::chrono::milliseconds> idle_time();

}  // namespace tavro::runtime
