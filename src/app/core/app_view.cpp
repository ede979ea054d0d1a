// The frame's view of the App (view.h): what the interface reads, gathered in one place.
#include "app/core/app.h"

namespace tavro::app {

void App::build_view() {
  view_ = View{
      .game = &session_->game(),
      .document = &document_,
      .current = session_->current(),
      .store = &session_->store(),
      .config = &session_->config(),
      .display = &settings_.display,
      .analysis = &settings_.analysis,
      .active_tool = active_tool_,
      .interaction = interaction_,
      .mode = mode_,
      .guess_mode = guess_mode_,
      .autoplay = autoplay_due_.has_value(),
      .vs_engine = vs_engine_.color,
      .engine_status = &engine_status_,
      .engine_flow = engine_flow_,
      .has_engine = !null_engine_,
      .notices = &notices_,
      .windows = windows_.get(),
      .frame = frame_,
  };
}

}  // namespace tavro::app
