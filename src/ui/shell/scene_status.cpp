#include "ui/shell/scene_status.h"

#include "ui/status/status_state.h"

namespace tavro::shell::scene_status {

void close_popover(app::App& app) {
  app.update_state<status::StatusState>([](status::StatusState& s) {
    s.open_popover = false;
    s.close_popover = true;
  });
}

void open_popover(app::App& app) {
  app.update_state<status::StatusState>([](status::StatusState& s) {
    s.open_popover = true;
    s.close_popover = false;
  });
}

}  // namespace tavro::shell::scene_status
