// app/core/app_findings.cpp: the findings room's side in the Core: what the room is handed at
// each call (the selection of a node stays the session room's) and its commands.
#include "app/core/core.h"

namespace tavro::app::core {

findings::Needs Core::findings_needs() {
  return findings::Needs{
      .session = session(),
      .document = document(),
      .select_node =
          [this](game::NodeKey node) { session_room_.select_node(node, session_needs()); },
  };
}

void Core::apply_findings(const findings::Command& command) {
  findings_.apply(command, findings_needs());
}

}  // namespace tavro::app::core
