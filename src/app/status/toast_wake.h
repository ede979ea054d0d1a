#pragma once
// app/status/toast_wake.h: when the notices in the window corner next need a frame of their own:
// the instant the first of them expires. Cards that stay until dismissed, and a list that has
// not been drawn yet, need none (the pointer's and the program's own frames redraw them).
//
//   notices.expire(now);
//   if (auto wait = toasts::next_expiry_in(notices, now)) ui.request_repaint_after(*wait);
#include <chrono>
#include <optional>

#include "app/notices/notices.h"

namespace tavro::status::toasts {

// The time from `now` (seconds on the clock the notices were stamped with) until the earliest
// expiry, rounded up to whole milliseconds and at least 1 ms; none when no listed notice expires.
std::optional<std::chrono::milliseconds> next_expiry_in(const notices::Notices& notices,
                                                        double now);

}  // namespace tavro::status::toasts
