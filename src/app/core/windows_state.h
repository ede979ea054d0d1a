#pragma once
// app/core/windows_state.h: what the window pass keeps for the App's frame input: the window that
// wanted the keyboard on the frame the pass last ran (see WindowResult::wants_keyboard).
//
//   const auto& w = app.states().windows.windows_pass;
//   bool elsewhere = w.keyboard && w.frame == app.frame();
#include <cstdint>
#include <optional>

#include "app/core/windows_registry.h"

namespace tavro::app::core {

struct WindowsPassState {
  std::uint64_t frame = 0;  // the App's frame of the pass
  std::optional<WindowId> keyboard;
};

}  // namespace tavro::app::core
