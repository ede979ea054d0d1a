#pragma once
// help/references.h: the texts a page writes when it speaks of a command, a key, a menu place, a
// setting or a panel, so that the manual always quotes the program's own words and the user's own
// keys. Names come back wrapped as names and chords as keys (markup.h).
//
//   help::action_key_text(ctx, Action::Save)   // "\uE000Ctrl+S\uE001", or "File › Save" marked
//   help::action_location_text(Action::Open)   // "\uE002File › Open…\uE003"
//   help::menu_path_text(i18n::tr("settings-tab-keys"))  // "Edit › Settings… › Shortcuts"
//
// Not here: the key tables' own chips (the renderer reads the bindings itself).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "docking/panel_kinds.h"
#include "help/page.h"
#include "keymap/action.h"
#include "keymap/keymap.h"
#include "keymap/menu.h"
#include "settings/settings.h"

namespace tavro::help {

// The text of a message marked as a name, and unmarked ("[id]" when no language has it).
std::string text_of(std::string_view message);
std::string plain(std::string_view message);

// Whether the command's first record carries a chord: "yes" or "no" (later records never count).
std::string_view has_key(const PageContext& context, keymap::Action action);
// The chord of the command's first record as a key; else its menu place.
std::string action_key_text(const PageContext& context, keymap::Action action);
// The command's menu name, marked.
std::string action_name_text(keymap::Action action);
// "Menu › Name" of the menus off Apple systems, marked; the marked name for a command in no menu.
std::string action_location_text(keymap::Action action);

struct MenuPath {
  std::string menu;
  std::string item;
  bool operator==(const MenuPath&) const = default;
};
// Where the command sits. With the Apple flag, the application menu first (its four commands
// under "Tavro.AI"; full screen nowhere); then the bar's nine menus in order, submenus searched
// at any depth and named by their top menu.
std::optional<MenuPath> action_menu_path(keymap::Action action, bool mac);
bool menu_contains_action(keymap::Action action, const keymap::MenuItem& item);

// The thirteen groups: the bar's nine menus, then the board, orientation, area and tools groups.
struct CommandGroup {
  std::string title;
  std::vector<keymap::Action> actions;
};
std::vector<CommandGroup> command_groups();

// A place in the Settings window written as a menu path: "Edit › Settings… › <item>", marked.
std::string menu_path_text(std::string_view item);
// "Settings › <tab> › <option>", marked.
std::string settings_path(std::string_view tab, std::string_view option);

// The closing sentences of a setting's row.
std::string setting_range_text(std::string_view default_value, std::string_view min,
                               std::string_view max);
std::string setting_choices_text(std::span<const std::string> choices,
                                 std::string_view default_value);
TableRow setting_row(std::string label, std::string description, std::string detail);
// A command's plain name, its own description and its icon.
TableRow command_row(keymap::Action action);
// A command's plain name with its icon, and a text of the page's about it.
TableRow command_text_row(keymap::Action action, std::string text);
// A row of a term and a text, no swatch, no icon.
TableRow row(std::string term, std::string text);

// The shipped settings, built anew at each call (the settings model's own defaults).
settings::Settings settings_defaults();
// `value` with the unit message after it (" ms").
std::string with_unit(std::string_view value, std::string_view unit_message);
namespace settings_units {
std::string ms(std::string_view value);
}  // namespace settings_units

// The ten presets in order: display name, the Settings window's description.
std::vector<TableRow> preset_rows();
// Each experience's name and description.
std::vector<TableRow> experience_rows(std::span<const settings::Experience> experiences);

// The chords of the command's records, in order, as the keys show them.
std::vector<std::string> action_chord_texts(std::span<const keymap::KeyBinding> bindings, bool mac,
                                            keymap::Action action);
std::vector<std::string> first_action_chord_texts(std::span<const keymap::KeyBinding> bindings,
                                                  bool mac, keymap::Action action, std::size_t n);
// Each name wrapped as a key chord.
std::vector<std::string> key_chips(std::span<const std::string> names);

// A panel's title marked; the accessible name of an area showing the kind.
std::string panel_name(docking::EditorKind kind);
std::string area_label(docking::EditorKind kind);

// The panels the manual describes: every row of the table of panel kinds but the coach's, in the
// table's order (the Panel submenu's).
std::vector<docking::Editor> described_panels();
// The message of the layout chapter's line on a panel, named after its title's message:
// "areas-graph-force" gives "help-layout-areas-panel-graph-force".
std::string panel_line_message(const docking::Editor& editor);

}  // namespace tavro::help
