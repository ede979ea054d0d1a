#pragma once
// app/board/board_draw_theme.h: the board's drawing looks as the display settings name them, kept
// in the board room and rebuilt after every settings change.
//
//   view.board().states().board_draw_theme.look   // BoardLook::Kaya unless the settings name
//   another
#include <cstdint>

#include "settings/settings.h"

namespace tavro::app::board {

enum class BoardLook : std::uint8_t { Kaya, LightWood, Walnut, Slate, Paper, Night };
enum class StoneLook : std::uint8_t { Worn, Flat, Glossy, Night };
enum class LastMoveMark : std::uint8_t { Ring, CornerFlag, Number, None };

struct BoardDrawTheme {
  BoardLook look = BoardLook::Kaya;
  StoneLook stones = StoneLook::Worn;
  LastMoveMark last_move = LastMoveMark::Ring;
  bool operator==(const BoardDrawTheme&) const = default;
};

// Names matched exactly: board "kaya", "light_wood", "walnut", "slate", "paper", "night" (others
// draw as kaya); stones "flat", "glossy", "night" (others, "worn" included, give worn); last move
// "corner_flag", "number", "none" (others, "ring" included, give ring).
BoardDrawTheme board_theme_from_settings(const settings::DisplaySection& display);

}  // namespace tavro::app::board
