#pragma once
// help/layout_captions.h: the step captions of the layout chapter's animated figures and the
// captions of its still ones, in the interface language: what the figures show under their
// scenes and what the help search finds them by. Commands are named by their menu names, keys by
// the user's bindings.
//
//   auto names = help::layout_figures::area_menu_names();
//   std::vector<std::string> c = help::layout_figures::layout_captions(3);

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/keymap.h"

namespace tavro::help::layout_figures {

// The names of the area menu's submenus and of the Layout menu.
struct AreaMenuNames {
  std::string panel, theme, background, area, layout;
};
AreaMenuNames area_menu_names();

std::vector<std::string> areas_menu_captions(const AreaMenuNames& names);
std::vector<std::string> split_command_captions(const AreaMenuNames& names);
std::vector<std::string> corner_dock_captions();
std::vector<std::string> join_captions();
std::vector<std::string> modifiers_captions(bool mac);
std::vector<std::string> border_drag_captions();
std::vector<std::string> fixed_size_captions();
std::vector<std::string> add_close_captions(const AreaMenuNames& names);
std::vector<std::string> duplicate_captions(const AreaMenuNames& names);
std::vector<std::string> saved_layouts_captions(const AreaMenuNames& names);
std::vector<std::string> area_background_captions(const AreaMenuNames& names);
// Maximize Area and Focus Mode, named by the user's keys (their menu places when unbound).
std::vector<std::string> maximize_captions(std::span<const keymap::KeyBinding> bindings, bool mac);
// The key named in the swap and pop-out captions: Cmd on macOS, else Ctrl.
std::string_view command_key(bool mac);

// The backgrounds figure's cells: caption, the background preset shown, the panels' opacity.
struct BackgroundCellText {
  std::string caption;
  std::size_t preset;
  int percent;
};
std::vector<BackgroundCellText> background_cell_texts();
std::vector<std::string> background_cell_captions();

// The captions of a figure for the help search: 4 and 8 only those naming no key; numbers past
// 13 give figure 0's.
std::vector<std::string> layout_captions(std::uint8_t number);
// The animation's name, which its figure key derives from.
std::string_view animation_name(std::uint8_t number);

}  // namespace tavro::help::layout_figures
