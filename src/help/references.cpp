/*
 * Turns commands, bindings, settings and panels into the strings and table rows that manual pages
 * quote. Key texts start from the first binding record of a command and fall back to its menu
 * place, then to its bare name. Menu places come from a recursive search of the menu tables. Paths
 * are joined as plain text and marked once at the end, so callers must pass unmarked parts.
 * Nothing is cached: labels and messages are looked up at each call.
 */
#include "help/references.h"

#include "docking/labels.h"
#include "help/markup.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "keymap/command_groups.h"

namespace tavro::help {

namespace {

using keymap::Action;

constexpr std::string_view SEPARATOR = " \u203A ";  // " › "
// Stands in for the menu title when action_menu_path finds a command in the Apple application
// menu.
constexpr std::string_view PRODUCT = "Tavro.AI";

// Stops at the first record of the action even if it has no chord. The pointer refers into the
// context's bindings and must not outlive them; it is null when the action has no record.
const keymap::KeyBinding* first_record(const PageContext& context, Action action) {
  for (const keymap::KeyBinding& b : context.bindings) {
    if (b.action == action) return &b;
  }
  return nullptr;
}

// Lets the docking functions that build titles use this program's messages: it repacks their
// argument pairs as i18n arguments and hands back the lookup's optional unchanged.
std::optional<std::string> lookup_with(std::string_view id, const docking::MessageArgs& args) {
  std::vector<i18n::Arg> a;
  a.reserve(args.size());
  for (const auto& [name, value] : args) a.emplace_back(name, value);
  return i18n::lookup(id, a);
}

}  // namespace

std::string text_of(std::string_view message) { return marked(i18n::tr(message)); }
std::string plain(std::string_view message) { return i18n::tr(message); }

// Reads the same record as action_key_text, so the two agree. With records "no chord" and then
// Ctrl+S for one action, this gives "no" and the other gives the menu place.
std::string_view has_key(const PageContext& context, Action action) {
  const keymap::KeyBinding* b = first_record(context, action);
  return b != nullptr && b->chord ? "yes" : "no";
}

std::string action_key_text(const PageContext& context, Action action) {
  const keymap::KeyBinding* b = first_record(context, action);
  // Testing the chord as well as the pointer matters: a first record may exist without one.
  if (b != nullptr && b->chord) return key_marked(keymap::binding_text(*b->chord, context.mac));
  return action_location_text(action);
}

std::string action_name_text(Action action) { return marked(keymap::label(action).name); }

std::string action_location_text(Action action) {
  // The flag is false on every platform, so the text names the place in the ordinary menus, also
  // for a reader on a Mac.
  if (auto place = action_menu_path(action, false)) {
    return marked(place->menu + std::string(SEPARATOR) + place->item);
  }
  return action_name_text(action);
}

// Searches depth first and stops at the first match.
bool menu_contains_action(Action action, const keymap::MenuItem& item) {
  using Kind = keymap::MenuItem::Kind;
  if (item.kind == Kind::Command) return item.action == action;
  if (item.kind == Kind::Submenu) {
    for (const keymap::MenuItem& row : item.rows) {
      if (menu_contains_action(action, row)) return true;
    }
  }
  // Reached by submenus without a match and by any item that is neither a command nor a submenu.
  return false;
}

// With the flag set there are three outcomes: a text gives the application menu, InWindowMenu
// gives no place at all, and anything else falls through to the ordinary menus.
std::optional<MenuPath> action_menu_path(Action action, bool mac) {
  if (mac) {
    const keymap::AppMenuText app = keymap::app_menu_text(action);
    if (app.kind == keymap::AppMenuText::Kind::Text)
      return MenuPath{std::string(PRODUCT), app.text};
    // Returns at once rather than searching on, so the menu tables cannot supply a place for such
    // a command.
    if (app.kind == keymap::AppMenuText::Kind::InWindowMenu) return std::nullopt;
  }
  for (const keymap::Menu& menu : keymap::MENUS) {
    for (const keymap::MenuItem& item : menu.rows) {
      if (menu_contains_action(action, item)) {
        // Names the top menu and the command and leaves out the submenus between them. A command
        // listed in two menus is reported under the earlier one.
        return MenuPath{keymap::menu_title(menu.id), keymap::label(action).name};
      }
    }
  }
  return std::nullopt;
}

// A group's action list may come back empty; a caller that puts headings above them has to check,
// as the shortcuts page does.
std::vector<CommandGroup> command_groups() {
  std::vector<CommandGroup> groups;
  groups.reserve(keymap::MENU_COUNT + 4);
  for (const keymap::Menu& menu : keymap::MENUS) {
    groups.push_back(CommandGroup{keymap::menu_title(menu.id), keymap::menu_actions(menu.rows)});
  }
  // These follow the menus, and their actions are copied so that a caller may move them out of the
  // result.
  for (const keymap::CommandList& list : keymap::extra_command_groups()) {
    groups.push_back(CommandGroup{i18n::tr(list.title_message),
                                  std::vector<Action>(list.actions.begin(), list.actions.end())});
  }
  return groups;
}

// Uses the raw MenuPath rather than action_location_text, whose result is already marked and would
// leave markers in the middle of the path.
std::string menu_path_text(std::string_view item) {
  std::string path;
  if (auto place = action_menu_path(Action::ShowSettings, false)) {
    path = place->menu + std::string(SEPARATOR) + place->item;
  } else {
    // If the settings command is in no menu, the path starts with its name alone.
    path = keymap::label(Action::ShowSettings).name;
  }
  path += SEPARATOR;
  path += item;
  return marked(path);
}

// Starts from the window's own title, not from a menu, unlike menu_path_text.
std::string settings_path(std::string_view tab, std::string_view option) {
  std::string path = i18n::tr("settings-title");
  path += SEPARATOR;
  path += tab;
  path += SEPARATOR;
  path += option;
  return marked(path);
}

std::string setting_range_text(std::string_view default_value, std::string_view min,
                               std::string_view max) {
  return i18n::tr("help-settings-range", {{"default", default_value}, {"min", min}, {"max", max}});
}

std::string setting_choices_text(std::span<const std::string> choices,
                                 std::string_view default_value) {
  // An empty choice list becomes an empty string without calling the list formatter.
  const std::string joined = choices.empty() ? std::string() : i18n::render::list(choices);
  return i18n::tr("help-settings-choices", {{"choices", joined}, {"default", default_value}});
}

TableRow setting_row(std::string label, std::string description, std::string detail) {
  const std::vector<std::string> parts{std::move(description), std::move(detail)};
  return TableRow{std::move(label), i18n::render::sentences(parts), std::nullopt, {}};
}

TableRow command_row(Action action) {
  keymap::Label l = keymap::label(action);
  // The name and description are moved out of the local label; the icon is asked for by action, so
  // it does not depend on the emptied label.
  return TableRow{std::move(l.name), std::move(l.description), std::nullopt,
                  keymap::icon_name(action)};
}

TableRow command_text_row(Action action, std::string text) {
  return TableRow{keymap::label(action).name, std::move(text), std::nullopt,
                  keymap::icon_name(action)};
}

TableRow row(std::string term, std::string text) {
  return TableRow{std::move(term), std::move(text), std::nullopt, {}};
}

settings::Settings settings_defaults() { return settings::Settings::defaults(); }

// Adds no space of its own: the unit message has to bring it, so "200" with " ms" gives "200 ms".
std::string with_unit(std::string_view value, std::string_view unit_message) {
  return std::string(value) + i18n::tr(unit_message);
}

namespace settings_units {
std::string ms(std::string_view value) { return with_unit(value, "settings-unit-ms"); }
}  // namespace settings_units

std::vector<TableRow> preset_rows() {
  std::vector<TableRow> rows;
  for (keymap::KeymapPreset p : keymap::ALL_PRESETS) {
    rows.push_back(
        row(std::string(keymap::preset_name(p)), i18n::tr(keymap::preset_description_message(p))));
  }
  return rows;
}

std::vector<TableRow> experience_rows(std::span<const settings::Experience> experiences) {
  std::vector<TableRow> rows;
  for (settings::Experience e : experiences) {
    // Any value other than Simple and Advanced gets the developer texts, so a new experience needs
    // its own branch here.
    const std::string_view id = e == settings::Experience::Simple     ? "welcome-simple"
                                : e == settings::Experience::Advanced ? "welcome-advanced"
                                                                      : "welcome-developer";
    rows.push_back(row(i18n::tr(id), i18n::tr(std::string(id) + ".description")));
  }
  return rows;
}

std::vector<std::string> action_chord_texts(std::span<const keymap::KeyBinding> bindings, bool mac,
                                            Action action) {
  // SIZE_MAX serves as "no limit".
  return first_action_chord_texts(bindings, mac, action, SIZE_MAX);
}

std::vector<std::string> first_action_chord_texts(std::span<const keymap::KeyBinding> bindings,
                                                  bool mac, Action action, std::size_t n) {
  std::vector<std::string> out;
  for (const keymap::KeyBinding& b : bindings) {
    // Checked before each record, so n = 0 gives an empty list. Records without a chord do not use
    // up the limit, whereas action_key_text gives up when the first one has none.
    if (out.size() >= n) break;
    if (b.action == action && b.chord) out.push_back(keymap::binding_text(*b.chord, mac));
  }
  return out;
}

std::vector<std::string> key_chips(std::span<const std::string> names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& n : names) out.push_back(key_marked(n));
  return out;
}

std::string panel_name(docking::EditorKind kind) {
  return marked(docking::editor_title(docking::Editor::of(kind), lookup_with));
}

// Unmarked, unlike panel_name, so a page that sets it in a sentence wraps it itself.
std::string area_label(docking::EditorKind kind) {
  return docking::area_label(docking::Editor::of(kind), lookup_with);
}

std::vector<docking::Editor> described_panels() {
  std::vector<docking::Editor> out;
  for (const docking::PanelKind& k : docking::panel_kinds())
    if (k.editor.kind != docking::EditorKind::coach) out.push_back(k.editor);
  return out;
}

std::string panel_line_message(const docking::Editor& editor) {
  constexpr std::string_view TITLE_PREFIX = "areas-";
  std::string_view title = editor.title_message();
  // Cut only when present: a title message without the prefix is appended whole.
  if (title.starts_with(TITLE_PREFIX)) title.remove_prefix(TITLE_PREFIX.size());
  return "help-layout-areas-panel-" + std::string(title);
}

}  // namespace tavro::help
