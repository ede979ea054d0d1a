// app/core/command.cpp: the sinks' members, out of the header (see command.h).
#include "app/core/command.h"

#include <utility>

namespace tavro::app::core {

void DroppedCommands::push(Command /*command*/) { ++dropped_; }

void RecordedCommands::push(Command command) { commands_.push_back(std::move(command)); }

std::vector<Command> RecordedCommands::take() { return std::exchange(commands_, {}); }

}  // namespace tavro::app::core
