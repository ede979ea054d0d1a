#pragma once
// app/app/count_state.h: the Count tool's memory in the App's state set: the positions counted
// (a Count click was made on them), in the order they were first counted, and where the tool
// shelf drew its Count button in the main window this frame (the Count window opens beside it).
#include <optional>
#include <vector>

#include "game/node.h"

namespace tavro::app {

struct CountToolState {
  struct Box {
    float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    friend bool operator==(const Box&, const Box&) = default;
  };
  std::vector<game::NodeKey> counted;
  std::optional<Box> button;
};

}  // namespace tavro::app
