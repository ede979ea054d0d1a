#pragma once
// Whether this test program is a sanitizer build. Such a build (Debug, AddressSanitizer and
// UBSan) runs the interface code 10 to 25 times slower than the optimised one (the Tree area of
// 10,001 nodes: 0.37 ms a frame, 8.5 ms under them), so a budget on the interface thread's time
// is checked there against the same frames without the work being timed.

namespace tavro::gui_testing {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized_build = true;
#else
inline constexpr bool sanitized_build = false;
#endif

// The budget `ms` for one frame; in a sanitizer build, the frame time `plain` measured without
// the work plus four times `ms`. The work such a budget is there to catch (a picture decoded on
// the interface thread, every row of a long list laid out each frame) takes hundreds of
// milliseconds there and still fails.
inline double frame_budget_ms(double ms, double plain) {
  return sanitized_build ? plain + 4 * ms : ms;
}

}  // namespace tavro::gui_testing
