#include "ui/shell/scene_engine_setup.h"

namespace tavro::ui::shell::scene_engine_setup {

void show_suggested(InterfaceStates& states) {
  states.engine_setup.show_all = false;  // the funnel lit: suggested, downloaded and added models
}

void forget_first_run(InterfaceStates& states) {
  states.first_run.licences.reset();
  show_suggested(states);
}

}  // namespace tavro::ui::shell::scene_engine_setup
