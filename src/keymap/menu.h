#pragma once
// keymap/menu.h: the menu bar's constant tree of rows, and the texts that describe menus and
// shortcuts without drawing the real bar (the shortcut lists, mock menus, help menu paths).
//
//   for (const keymap::Menu& menu : keymap::MENUS) {
//     auto title = keymap::menu_title(menu.id);
//     auto actions = keymap::menu_actions(menu.rows);   // commands, submenus descended in place
//   }

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/action.h"
#include "keymap/keymap.h"

namespace tavro::keymap {

enum class MenuId : std::uint8_t { File, Edit, View, Layout, Game, Go, Analysis, Mode, Help };
enum class SubmenuTitle : std::uint8_t { Area, StandardLayout };

struct MenuItem {
  enum class Kind : std::uint8_t {
    Command,
    Separator,
    Findings,
    RestoreLayout,
    OpenRecent,
    Panels,
    Submenu
  };
  Kind kind = Kind::Separator;
  Action action = Action::StepForward;      // for Command
  SubmenuTitle title = SubmenuTitle::Area;  // for Submenu
  std::span<const MenuItem> rows;           // for Submenu
};

struct Menu {
  MenuId id;
  std::span<const MenuItem> rows;
};

inline constexpr std::size_t MENU_COUNT = 9;
// The nine menus in the bar's order.
extern const std::array<Menu, MENU_COUNT> MENUS;

const Menu& menu(MenuId id);

// "menu-title-file" … "menu-title-help".
std::string_view menu_title_message(MenuId id);
std::string menu_title(MenuId id);
// The access letter: the title message's `.access-key`, trimmed, when it is one character.
std::optional<std::string> menu_access_key(MenuId id);
// The same rule over an attribute text (none when the attribute is missing).
std::optional<std::string> access_key_from(std::optional<std::string_view> attribute);

// A title split around the character to underline.
struct TitleRuns {
  std::string before;
  std::string underlined;
  std::string after;
};
// The first character of the title equal to the access letter ignoring case; none when no
// character matches (the title is then shown plain).
std::optional<TitleRuns> underline_runs(std::string_view title, std::string_view access_key);

std::string_view submenu_title_message(SubmenuTitle title);
std::string submenu_title(SubmenuTitle title);

// The commands a list of rows holds, in order, descending into named submenus.
std::vector<Action> menu_actions(std::span<const MenuItem> rows);

// The Area submenu of an area's right-click menu: move or split, a separator, maximize (with
// Focus Mode only where the area shows a board), duplicate, fixed size, a separator, close. The
// area's menu and the manual's pictures of it both take their rows from here.
std::vector<MenuItem> area_submenu_rows(bool shows_board);

// --- Texts for the shortcut lists, help pages and mock menus ---

struct ShortcutListRow {
  std::string name;
  std::string keys;  // the command's key texts joined by three spaces
};
// One row per command with at least one key, in the list's order.
std::vector<ShortcutListRow> shortcut_rows(std::span<const Action> actions,
                                           std::span<const KeyBinding> bindings, bool apple);
// A group of the Keyboard Shortcuts list: the nine menus in bar order, then the board's layers,
// its orientation, the area commands and the tools, which the bar does not hold.
struct ShortcutGroup {
  std::string title;
  std::vector<ShortcutListRow> rows;
};
// The groups that have at least one row, in order.
std::vector<ShortcutGroup> shortcut_groups(std::span<const KeyBinding> bindings, bool apple);
// The command a bare Escape runs, named in the note at the list's foot; none when nothing takes it.
std::optional<Action> escape_command(const Keymap& keymap);

// The command's key texts joined by two spaces (empty without keys).
std::string joined_shortcuts(std::span<const KeyBinding> bindings, Action action, bool apple);

struct MenuDisplayRow {
  enum class Look : std::uint8_t { Plain = 0, Icon = 1, CheckBox = 3 };
  bool separator = false;
  std::string label{};
  std::optional<std::string> shortcut{};
  Look look = Look::Plain;
  std::string_view icon{};  // meaningful for Look::Icon
  bool submenu = false;
  bool disabled = false;

  bool operator==(const MenuDisplayRow&) const = default;
};
// The rows of a mock menu; named submenus are single rows, the Findings submenu gives none.
std::vector<MenuDisplayRow> display_rows(std::span<const MenuItem> rows,
                                         std::span<const KeyBinding> bindings, bool apple,
                                         bool any_layout_saved);

// A command's text in the application menu of platforms that have one.
struct AppMenuText {
  enum class Kind : std::uint8_t { Text, InWindowMenu, NotInAppMenu };
  Kind kind = Kind::NotInAppMenu;
  std::string text;
};
AppMenuText app_menu_text(Action action);

// Menu names as the help's text marks them up (between U+E002 and U+E003).
std::string layout_title_label();
std::string area_group_label();

// The Keyboard Shortcuts window's Customize… button.
inline constexpr std::string_view CUSTOMIZE_MESSAGE = "menu-shortcuts-customize";
inline constexpr std::string_view CUSTOMIZE_HINT_MESSAGE = "menu-shortcuts-customize-hint";

}  // namespace tavro::keymap
