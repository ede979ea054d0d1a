#pragma once
// The variables a program started by a test keeps from the test's own environment when the test
// gives it a fresh one: the display's, and those a sanitizer build's runtime reads (its options,
// with the leak suppressions, and the GL driver loaded ahead of the program).
#include <array>

namespace tavro::gui_testing {

inline constexpr std::array<const char*, 8> passed_on_environment{
    "DISPLAY",      "XAUTHORITY",   "LIBGL_ALWAYS_SOFTWARE", "LD_PRELOAD",
    "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS",         "TSAN_OPTIONS"};

}  // namespace tavro::gui_testing
