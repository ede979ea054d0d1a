#pragma once
// ui/menus/bar_output.h: what drawing the menu bar chose this frame. The menus never change the
// App while they are drawn; after the whole bar is drawn the record becomes commands.
//
// Not for what the commands do: the App carries them out (app/core/carry_out.h).
//
//   menus::MenuBarOutput out;
//   menus::draw_bar(ui, app, state, out);   // fills it
//   menus::apply_output(app, sink, out);    // state lists first, then the commands in order

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "docking/tree.h"
#include "keymap/action.h"
#include "review/findings_filter.h"

namespace tavro::ui::menus {

struct MenuBarOutput {
  // The commands chosen, in the order chosen (a frame's one click chooses one).
  std::vector<keymap::Action> commands;
  // Layout › Restore Layout: the position of the saved layout chosen.
  std::optional<std::size_t> layout;
  // File › Open Recent: the record chosen, and whether Clear Menu was chosen.
  std::optional<std::filesystem::path> recent;
  bool clear_recent = false;
  // View › Panels: the panel chosen.
  std::optional<docking::Editor> panel;
  // Navigate › Findings: the findings filter as the rows left it.
  std::optional<review::FindingsFilter> findings;

  [[nodiscard]] bool empty() const {
    return commands.empty() && !layout && !recent && !clear_recent && !panel && !findings;
  }
};

}  // namespace tavro::ui::menus
