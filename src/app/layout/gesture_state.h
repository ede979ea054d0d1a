#pragma once
// app/layout/gesture_state.h: the area gesture the dock drawing keeps between frames (App state by
// type): the armed gesture with the corner drag's press point, and the drop target of the last
// frame (the preview).
#include <cstdint>
#include <optional>

#include "docking/gesture.h"

namespace tavro::app::layout {

struct AreaGestureState {
  docking::GestureState gesture;
  std::optional<docking::DropTarget> preview;
  // A corner drag ended (cancelled or dropped) while the button is still held: it arms no new
  // gesture until the button goes up.
  bool spent = false;
  // The window whose button that is (only its pass sees the button go up).
  docking::WindowRef spent_window;
  // The frame whose Escape cancelled the gesture: that Escape does nothing else.
  std::optional<std::uint64_t> escape_frame;

  // Whether the keys of frame `frame` find a gesture under way (or ended by their Escape).
  [[nodiscard]] bool holds_escape(std::uint64_t frame) const {
    return gesture.armed.has_value() || escape_frame == frame;
  }
};

}  // namespace tavro::app::layout
