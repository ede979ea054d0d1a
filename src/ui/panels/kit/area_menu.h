#pragma once
// ui/panels/kit/area_menu.h: the rows every area's right-click menu has, which the dock draws under
// a panel's own rows and which a panel with a menu of its own (the tree's, a Foresight area's)
// draws at its foot: a board's Orientation submenu, the Panel, Theme and Area submenus and the
// help row. Chosen commands go to the outcome's actions, run for this area; the settings are only
// read.
//
// Not here: a panel's own rows (its folder's), the text box rows a right click on a text field
// gets (ui/menus/text_menu_rows.h).
//
//   const unsigned menu = area_menu_id();   // before the body pushes ids
//   ... the body's child region ...
//   open_area_menu_over(menu);              // inside it, after its content
#include <span>
#include <string>
#include <string_view>

#include "app/core/view.h"
#include "app/layout/area_outcome.h"
#include "docking/tree.h"
#include "docking/view_options.h"
#include "keymap/action.h"
#include "keymap/command_state.h"
#include "settings/settings.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::panels::kit {

// A body drawn in a child region of its own covers the area's window, so the area's right-click
// menu would not open over it: `area_menu_id` (called before the body pushes ids, in the area's
// window) names the menu, and `open_area_menu_over` (called inside the body's outermost child,
// after its content) opens it on a right-click anywhere over the child.
unsigned area_menu_id();
void open_area_menu_over(unsigned menu);

// What the commands of an area's menus would act on: the targeted area and the modes (none of
// the rows an area's menus show follows a rule of the document).
keymap::CommandState area_commands(const app::core::View& app);

// A board's check rows in its menu's order: the seven layers, each named by its command, then the
// three rows of the board itself (the playout on hover, the next move, the board's buttons), each
// named by its message. The manual's board menus take their rows from here too.
struct BoardCheckRow {
  keymap::Action action = keymap::Action::ToggleCandidates;  // a layer's command
  std::string_view message;                                  // a board row's name; empty: a layer
  bool docking::BoardView::*flag = nullptr;
};
std::span<const BoardCheckRow> board_check_rows();
// The row's name in the interface language.
std::string board_check_label(const BoardCheckRow& row);

// The area's right-click menu: a board's Orientation submenu, the Panel and Area submenus and the
// help row (area_menu.cpp).
void area_menu_rows(toolkit::Context& ui, const app::core::View& app, const docking::AreaView& view,
                    app::layout::AreaOutcome& outcome);

// An area's Theme submenu: its own Background, and on a board Board and Stones (previewed on
// hover) and the Margin slider; and a board's Candidate Text submenu (theme_submenus.cpp).
void theme_rows(toolkit::Context& ui, const settings::DisplaySection& display,
                const docking::AreaView& view, app::layout::AreaOutcome& outcome);
void candidate_text_rows(toolkit::Context& ui, const settings::CandidateText& text,
                         app::layout::AreaOutcome& outcome);

}  // namespace tavro::ui::panels::kit
