#pragma once
// ui/help_examples/support/presets.h: the preset comparison figure: a chip per command group, a
// chip per shortcut preset, and a table of the chosen group's commands with their keys in three
// presets as they ship (the reader's own rebinds never show). The reader's picks stay in the
// figure's state.
//
//   auto [demo, state] = examples::state_for<support::PresetCompareState>(states, key);
//   support::preset_compare_figure(region, state, context);
#include <cstdint>
#include <string>
#include <vector>

#include "keymap/action.h"
#include "keymap/keymap.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::support {

struct PresetCompareState {
  std::vector<keymap::KeymapPreset> picked;  // oldest pick first
  std::size_t menu = 5;                      // the Navigate menu while every menu has commands
};

// Every command by the group the help lists it in: the menu bar's menus, then the board's,
// orientation, area and tool groups, groups without commands left out.
struct CommandGroup {
  std::string title;
  std::vector<keymap::Action> actions;
};
std::vector<CommandGroup> collect_command_groups();

// The up to three presets the table shows: the one in use, then the picks from the newest back,
// then the presets in id order.
std::vector<keymap::KeymapPreset> shown_presets(keymap::KeymapPreset in_use,
                                                const std::vector<keymap::KeymapPreset>& picked);
// A pick: every earlier pick of the preset goes, and it becomes the newest.
void pick_preset(std::vector<keymap::KeymapPreset>& picked, keymap::KeymapPreset preset);

struct PresetColumnKeys {
  keymap::KeymapPreset preset = keymap::KeymapPreset::Katrain;
  keymap::Keymap keys;  // as the preset ships
};
std::vector<PresetColumnKeys> preset_columns(const std::vector<keymap::KeymapPreset>& shown);

// One table row's texts: a column's keys joined by two spaces (empty for none), and whether
// every column says the same.
struct PresetRowKeys {
  std::vector<std::string> keys;
  bool agree = true;
};
PresetRowKeys preset_row_keys(const std::vector<PresetColumnKeys>& columns, keymap::Action action,
                              bool mac);

// The table's columns: the command column (150 at least, a third of the width) and each preset's.
struct PresetTableWidths {
  float first = 0;
  float column = 0;
};
PresetTableWidths preset_table_widths(float width, std::size_t columns);

void preset_compare_figure(Region& region, PresetCompareState& state, const FigureContext& context);

}  // namespace tavro::ui::help_examples::support
