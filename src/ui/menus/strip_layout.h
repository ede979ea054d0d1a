#pragma once
// ui/menus/strip_layout.h: where the command strip sits in the bar, and which commands it shows.
//
// The strip is centred in the bar with the width it was last drawn with (0 before its first
// frame), never left of the menu titles; when its drawn width differs from that by more than half
// a point the frame is laid out again once with the drawn width.
//
// Not here: the strip's drawing (bar.cpp) and what its buttons run (the chosen commands).
//
//   float left = menus::strip_left(bar_left, bar_right, after_titles, remembered);
//   if (menus::strip_width_changed(remembered, drawn)) ui.request_discard(...);

#include <array>

#include "keymap/action.h"
#include "keymap/command_state.h"

namespace tavro::ui::menus {

inline constexpr float STRIP_HEIGHT = 22.0F;
inline constexpr float STRIP_SPACING = 2.0F;
inline constexpr std::array<keymap::Action, 5> STRIP_COMMANDS{
    keymap::Action::Deeper, keymap::Action::Alternatives, keymap::Action::Equalize,
    keymap::Action::Sweep, keymap::Action::StopAll};

float strip_left(float bar_left, float bar_right, float after_titles, float remembered_width);
// The width the strip draws: the five icon buttons and their spacings, or the one "Back to
// analysis" button, its text `back_text_width` wide within the frame's padding.
float strip_width(bool back_button, float back_text_width, float frame_padding_x);
bool strip_width_changed(float remembered_width, float drawn_width);

// While guessing or playing the engine the strip is one "Back to analysis" button.
bool strip_shows_back_button(const keymap::CommandState& state);
// A strip button is shown selected when its command is checked (Stop never is).
bool strip_selected(const keymap::CommandState& state, keymap::Action action);

}  // namespace tavro::ui::menus
