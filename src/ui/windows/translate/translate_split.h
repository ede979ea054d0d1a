#pragma once
// ui/windows/translate/translate_split.h: the bar between Help Translate's list and its entry
// editor, the window's own state. The editor panel keeps the height its bar was dragged to for the
// rest of the run (the shell keeps the split with the interface's states); until then it takes half
// of the room between the top and foot panels.
//
// Not here: the list and the editor themselves (translate_window.cpp).
//
//   float h = translate_split::editor_height(split, left);   // left: room for list and editor
//   translate_split::drag(split, left, start, dy);           // the bar moved dy points down
#include <algorithm>
#include <optional>

namespace tavro::ui::windows::translate {

struct TranslateSplit {
  std::optional<float> editor_height;  // none until the bar is dragged
  std::optional<float> drag_start;     // the height when the press on the bar began
  bool operator==(const TranslateSplit&) const = default;
};

namespace translate_split {

inline constexpr float EDITOR_MIN = 120.0F;  // the editor never gets lower
inline constexpr float LIST_KEEP = 100.0F;   // and leaves the list at least this much
inline constexpr float BAR = 6.0F;           // the bar's own height

struct Range {
  float low = EDITOR_MIN;
  float high = EDITOR_MIN;
  float initial = EDITOR_MIN;
};

// With `left` points between the top and foot panels: the editor spans 120 points to `left` less
// 100 (never below 120), half of `left` at first.
inline Range range(float left) {
  Range r;
  r.high = std::max(EDITOR_MIN, left - LIST_KEEP);
  r.initial = std::clamp(left / 2, r.low, r.high);
  return r;
}

// This frame's height: the dragged one kept within the range (a smaller window squeezes it, a
// larger one gives it back), else the initial one.
inline float editor_height(const TranslateSplit& split, float left) {
  const Range r = range(left);
  return split.editor_height ? std::clamp(*split.editor_height, r.low, r.high) : r.initial;
}

// The bar pressed (`start` the height then) and moved `dy` points down since: the editor loses
// what the list gains.
inline void drag(TranslateSplit& split, float left, float start, float dy) {
  const Range r = range(left);
  split.editor_height = std::clamp(start - dy, r.low, r.high);
}

}  // namespace translate_split
}  // namespace tavro::ui::windows::translate
