#pragma once
// keymap/command_groups.h: the four command groups the menu bar does not hold (the board's
// layers, its orientation, the area commands and the tools), each with the message of its title.
// With the bar's nine menus they hold every command once.
//
//   for (const keymap::CommandList& g : keymap::extra_command_groups()) ...

#include <span>
#include <string_view>

#include "keymap/action.h"

namespace tavro::keymap {

struct CommandList {
  std::string_view title_message;
  std::span<const Action> actions;
};
std::span<const CommandList> extra_command_groups();

}  // namespace tavro::keymap
