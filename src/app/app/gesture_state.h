#pragma once
// app/app/gesture_state.h: the area gesture the dock drawing keeps between frames (App state by
// type): the armed gesture with the corner drag's press point, and the drop target of the last
// frame (the preview).
#include <optional>

#include "docking/gesture.h"

namespace tavro::app {

struct AreaGestureState {
  docking::GestureState gesture;
  std::optional<docking::DropTarget> preview;
  // A corner drag ended (cancelled or dropped) while the button is still held: it arms no new
  // gesture until the button goes up.
  bool spent = false;
};

}  // namespace tavro::app
