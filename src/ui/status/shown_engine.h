#pragma once
// ui/status/shown_engine.h: the engine the status indicator, its popover and the panels' notes
// show in place of the App's own. The documented scenes run no engine but show the one their
// Engine tab reports running; nothing else sets it.
//
//   status::show_engine_as(status::engine_state::Ready{});   // once, before the first scene
#include <optional>
#include <string>

#include "ui/status/engine_status.h"

namespace tavro::ui::status {

// The engine shown in place of the App's: its state, and the version and network its popover
// names (none: the App's own).
struct ShownEngineFacts {
  std::optional<std::string> version;
  std::optional<std::string> network;
};
void show_engine_as(std::optional<EngineState> state, ShownEngineFacts facts = {});
// The state set, or none (the App's own state holds).
const std::optional<EngineState>& shown_engine();
const ShownEngineFacts& shown_engine_facts();

}  // namespace tavro::ui::status
