#pragma once
// app/layout/popout_windows_state.h: what the pop-out windows keep in the App between frames (App
// state): the pop-outs already placed in this run, so that a window the user moved is
// never moved back to its stored place.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tavro::app::layout {

struct PopoutWindowsState {
  std::vector<std::uint64_t> placed;

  [[nodiscard]] bool was_placed(std::uint64_t id) const {
    return std::find(placed.begin(), placed.end(), id) != placed.end();
  }
};

}  // namespace tavro::app::layout
