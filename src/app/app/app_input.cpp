// app/app/app_input.cpp: the App's per-frame keyboard and paste handling.
#include "app/app/app.h"

namespace tavro::app {

FrameInputResult App::handle_frame_input(const FrameInput& input) {
  (void)input;
  return {};
}

}  // namespace tavro::app
