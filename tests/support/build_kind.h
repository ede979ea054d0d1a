#pragma once
// Whether this test program is a sanitizer build. Such a build makes every frame several times
// slower, so a budget on the interface thread's time is checked there against the same frames
// without the work being timed, rather than as a number of milliseconds.

namespace tavro::gui_testing {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized_build = true;
#else
inline constexpr bool sanitized_build = false;
#endif

// The budget `ms` for one frame, or, in a sanitizer build, `ms` beyond the frame time `plain`
// measured without the work.
inline double frame_budget_ms(double ms, double plain) { return sanitized_build ? plain + ms : ms; }

}  // namespace tavro::gui_testing
