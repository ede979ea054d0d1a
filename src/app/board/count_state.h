#pragma once
// app/board/count_state.h: the Count tool's memory in the board room: the positions counted
// (a Count click was made on them), in the order they were first counted, where the tool shelf
// drew its Count button in the main window this frame (the Count window opens beside it), the
// counting the window chose over the rules' own, the position the tool was taken up on, the
// engine's last dead-stone guess and what the count says of the point under the pointer (the key
// board writes it, the Count window shows it).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/node.h"
#include "game/point.h"

namespace tavro::app::board {

// How the Count tool counts: as the game's rules say, or by territory or area whatever they say.
// Kept in memory only; it never changes the game's rules.
enum class CountChoice : std::uint8_t { ByRules, Territory, Area };

struct CountToolState {
  struct Box {
    float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    friend bool operator==(const Box&, const Box&) = default;
  };
  struct Guess {
    game::NodeKey node{};
    std::vector<game::Point> points;
    std::size_t groups = 0;
  };
  std::vector<game::NodeKey> counted;
  std::optional<Box> button;
  CountChoice choice = CountChoice::ByRules;
  std::optional<game::NodeKey> anchor;
  std::optional<Guess> last_guess;
  std::optional<std::string> hover;
};

}  // namespace tavro::app::board
