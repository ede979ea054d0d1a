/*
 * Turns theme names from the display settings into enum values, testing each name in turn and
 * ending in a default, so an empty or misspelt name still gives a drawable look.
 */
#include "app/board/board_draw_theme.h"

#include <string>

namespace tavro::app::board {

BoardDrawTheme board_theme_from_settings(const settings::DisplaySection& display) {
  BoardDrawTheme t;
  const std::string& b = display.board_theme;
  t.look = b == "light_wood" ? BoardLook::LightWood
           : b == "walnut"   ? BoardLook::Walnut
           : b == "slate"    ? BoardLook::Slate
           : b == "paper"    ? BoardLook::Paper
           : b == "night"    ? BoardLook::Night
                             : BoardLook::Kaya;
  // Stones are matched apart from the board: "night" exists in both lists, so board "night" with
  // stones "worn" gives Night and Worn.
  const std::string& s = display.stone_theme;
  t.stones = s == "flat"     ? StoneLook::Flat
             : s == "glossy" ? StoneLook::Glossy
             : s == "night"  ? StoneLook::Night
                             : StoneLook::Worn;
  const std::string& m = display.last_move_mark;
  t.last_move = m == "corner_flag" ? LastMoveMark::CornerFlag
                : m == "number"    ? LastMoveMark::Number
                : m == "none"      ? LastMoveMark::None
                                   : LastMoveMark::Ring;
  return t;
}

}  // namespace tavro::app::board
