/*
 * Each request writes both popover flags, so the newer one replaces an opposite request still
 * waiting in the shared state.
 */
#include "ui/shell/scene_status.h"

#include "ui/status/status_state.h"
namespace tavro::ui::shell::scene_status {

void close_popover(InterfaceStates& states) {
  states.status.open_popover = false;
  states.status.close_popover = true;
}

void open_popover(InterfaceStates& states) {
  states.status.open_popover = true;
  states.status.close_popover = false;
}

}  // namespace tavro::ui::shell::scene_status
