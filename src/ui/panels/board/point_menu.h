#pragma once
// ui/panels/board/point_menu.h: the arithmetic of the board's point menu, without the toolkit.
//
// Not here: the menu's drawing (point_menu_rows.h), carrying a choice out (the App's commands).
//
// The point menu opens on a secondary click on a board. It offers the variation of the candidate
// under the pointer, the move that placed the stone under it, and four sliders. Each slider has a
// fixed run of stops; a stored value maps to a stop (an out-of-range value rests at the end stop
// and shows its own figure until the user moves the slider) and a stop maps back to a value.
//
//   const int stop = point_menu::count_stop(settings.display.candidate_count);  // 0 -> 21
//   settings.display.candidate_count = point_menu::count_of_stop(stop);         // 21 -> 0
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "docking/view_options.h"
#include "game/game.h"
#include "game/point.h"
#include "review/analysis.h"

namespace tavro::ui::panels::board::point_menu {

// "Candidates shown": stops 1 to 21; 21 is no limit (stored as 0).
inline constexpr int COUNT_LAST = 21;
int count_stop(std::uint32_t count);
std::uint32_t count_of_stop(int stop);
std::string count_text(int stop, std::uint32_t stored);

// "Candidate threshold": stops 0 to 101 in tenths of a point; 101 is no limit (no value).
inline constexpr int THRESHOLD_LAST = 101;
int threshold_stop(std::optional<float> threshold);
std::optional<float> threshold_of_stop(int stop);
std::string threshold_text(int stop, std::optional<float> stored);

// "Minimum visits": stops 0 to 20, in percent.
inline constexpr int VISITS_LAST = 20;
int visits_stop(std::uint32_t visits);
std::string visits_text(int stop, std::uint32_t stored);

// "Move numbers": 0 off, 1 to 30 the last that many moves, 31 every move.
inline constexpr int NUMBERS_LAST = 31;
int numbers_stop(const docking::BoardView& view);
// The view with the stop's numbering; the other options stay.
docking::BoardView with_numbers_stop(docking::BoardView view, int stop);
std::string numbers_text(int stop, const docking::BoardView& stored);

// The node of the move that put the stone now on `point` at `node`: the nearest move on that
// point towards the root, when it was of the stone's colour. Nothing for an empty point, a setup
// stone, or a stone whose point last saw a move of the other colour.
std::optional<game::NodeKey> placing_node(const game::Game& game, game::NodeKey node,
                                          game::Point point);

// A number typed into a slider, read in the interface language: its decimal separator, white
// space and its grouping separators ignored ("2,5" in German is 2.5). Nothing for a text that is
// no finite number.
std::optional<double> parse_typed_number(std::string_view typed);

}  // namespace tavro::ui::panels::board::point_menu
