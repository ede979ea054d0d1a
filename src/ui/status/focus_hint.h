#pragma once
// ui/status/focus_hint.h: the one-line hint at the top of the window as Focus Mode starts: fully
// shown for 2.5 s, fading out over the next 0.5 s, gone at 3 s or at once when Focus Mode ends.
//
// Not here: the hint's drawing (draw/status_draw.h) nor Focus Mode itself (the layout's).
//
//   const auto shown = focus_hint::step(state, now, focus_on);
//   if (shown) { draw(text, shown->opacity); ask_repaint_after(shown->wake_after); }
#include <chrono>
#include <optional>
#include <string>

namespace tavro::ui::status::focus_hint {

using Clock = std::chrono::steady_clock;

struct FocusHintState {
  std::optional<Clock::time_point> shown_since;
  bool was_on = false;
};

struct HintFrame {
  float opacity = 1.0F;
  // When the next frame is wanted: the start of the fade while fully shown, the next frame
  // (zero) while fading.
  std::chrono::nanoseconds wake_after{0};
};

inline constexpr std::chrono::milliseconds OPAQUE_FOR{2500};
inline constexpr std::chrono::milliseconds GONE_AT{3000};
// The fade repaints at about 30 frames a second.
inline constexpr std::chrono::milliseconds FADE_FRAME{33};

// One frame: none when nothing is shown.
std::optional<HintFrame> step(FocusHintState& state, Clock::time_point now, bool focus_on);

// "Focus Mode — press Ctrl+Shift+F or Esc to leave", or the Esc-only text without a key.
std::string hint_text(const std::optional<std::string>& key);

}  // namespace tavro::ui::status::focus_hint
