#pragma once
// ui/menus/state_lists.h: the submenus of the bar whose rows come from the application's state
// (File › Open Recent, Layout › Restore Layout, View › Panels, Navigate › Findings).
//
// Each list is a function of its own, in a file of its own, registered by one line in
// state_lists.cpp: `draw` shows the submenu row and, while it is open, its body, from the App's
// view, writing the choice into the bar's output; `apply` pushes the choice's commands after the
// bar is drawn (before the chosen commands). A list nobody registered yet shows its row greyed.
//
// Not for what a choice does: its command's carrying out is the App's.
//
//   StateListScope scope{ui, app, state, out};
//   if (const auto* list = menus::state_list(keymap::MenuItem::Kind::OpenRecent))
//   list->draw(scope);

#include <span>

#include "app/core/command.h"
#include "keymap/command_state.h"
#include "keymap/menu.h"
#include "ui/menus/bar_output.h"
#include "ui/toolkit/context.h"

namespace tavro::app::core {
class View;
}

namespace tavro::ui::menus {

struct StateListScope {
  toolkit::Context& ui;
  const app::core::View& app;
  const keymap::CommandState& state;
  MenuBarOutput& out;
};

struct StateList {
  keymap::MenuItem::Kind kind = keymap::MenuItem::Kind::OpenRecent;
  void (*draw)(StateListScope& scope) = nullptr;
  // Null when the choice needs nothing after the bar.
  void (*apply)(const app::core::View& app, const MenuBarOutput& out,
                app::core::CommandSink& sink) = nullptr;
};

// Every registered list, in registration order.
std::span<const StateList> state_lists();
const StateList* state_list(keymap::MenuItem::Kind kind);

// The title message of a state submenu's row.
std::string_view state_list_title(keymap::MenuItem::Kind kind);

// ---- the lists (one file each) ------------------------------------------------------------
// File › Open Recent: the recent records, greyed when gone; Clear Menu.
void open_recent_list(StateListScope& scope);
void apply_open_recent(const app::core::View& app, const MenuBarOutput& out,
                       app::core::CommandSink& sink);
// View › Panels: every panel but Blank, ticked when shown; the choice brings it into view.
void panels_list(StateListScope& scope);
void apply_panels(const app::core::View& app, const MenuBarOutput& out,
                  app::core::CommandSink& sink);
// Layout › Restore Layout: the saved layouts by name; the choice puts one in place.
void restore_layout_list(StateListScope& scope);
void apply_restore_layout(const app::core::View& app, const MenuBarOutput& out,
                          app::core::CommandSink& sink);
// Navigate › Findings: the findings filter's player, kind and class rows.
void findings_list(StateListScope& scope);
void apply_findings(const app::core::View& app, const MenuBarOutput& out,
                    app::core::CommandSink& sink);

}  // namespace tavro::ui::menus
