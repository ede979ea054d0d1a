/*
 * Pure arithmetic and state tests that place the command strip, size it and choose its form.
 */
#include "ui/menus/strip_layout.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::menus {

// With a bar from 0 to 1000 and width 118 the strip starts at 441, or at 460 if the titles end
// there.
float strip_left(float bar_left, float bar_right, float after_titles, float remembered_width) {
  const float centre = (bar_left + bar_right) * 0.5F;
  return std::max(centre - remembered_width * 0.5F, after_titles);
}

float strip_width(bool back_button, float back_text_width, float frame_padding_x) {
  if (back_button) return back_text_width + 2 * frame_padding_x;
  const auto n = static_cast<float>(STRIP_COMMANDS.size());
  // Five square buttons and four gaps: 5 * 22 + 4 * 2 = 118.
  return n * STRIP_HEIGHT + (n - 1) * STRIP_SPACING;
}

bool strip_width_changed(float remembered_width, float drawn_width) {
  return std::fabs(drawn_width - remembered_width) > 0.5F;
}

bool strip_shows_back_button(const keymap::CommandState& state) {
  return state.mode.guessing || state.mode.playing_as.has_value();
}

bool strip_selected(const keymap::CommandState& state, keymap::Action action) {
  // A command without a checked state counts as unselected.
  return keymap::checked(state, action).value_or(false);
}

}  // namespace tavro::ui::menus
