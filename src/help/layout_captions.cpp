/*
 * Turns message ids into the caption lists of the layout chapter's figures, with a small builder
 * for the steps of most figures. Menu wording is gathered first in an AreaMenuNames and handed to
 * the builders that quote it, while command names come from the action labels. For the search, a
 * figure number selects a builder; no bindings or platform are known there, so two figures get
 * shorter lists than their full builders return. The same numbers index the table of animation
 * names, so the table and the switch must keep one order.
 */
#include "help/layout_captions.h"

#include <array>

#include "help/figures.h"
#include "help/markup.h"
#include "help/references.h"
#include "i18n/localizer.h"
#include "keymap/menu.h"

namespace tavro::help::layout_figures {

// Filled by position in the order of the struct: panel, theme, background, area, layout. All five
// are strings, so two swapped entries would still compile and put the wrong menu name into the
// captions.
AreaMenuNames area_menu_names() {
  return {i18n::tr("board-menu-panel"), i18n::tr("board-menu-theme"),
          i18n::tr("board-menu-background"), i18n::tr("menu-group-area"),
          keymap::menu_title(keymap::MenuId::Layout)};
}

namespace {
// Needs no bindings, which lets the builders that name commands this way serve the search as well.
std::string name_of(keymap::Action a) { return keymap::label(a).name; }
}  // namespace

std::vector<std::string> areas_menu_captions(const AreaMenuNames& names) {
  return {i18n::tr("help-layout-areas-menu-open"),
          i18n::tr("help-layout-areas-menu-panel", {{"panel", names.panel}}),
          i18n::tr("help-layout-areas-menu-chosen")};
}

std::vector<std::string> split_command_captions(const AreaMenuNames& names) {
  return {i18n::tr("help-layout-split-command-choose",
                   {{"area", names.area}, {"split", name_of(keymap::Action::SplitAreaVertical)}}),
          i18n::tr("help-layout-split-command-follow"),
          i18n::tr("help-layout-split-command-click")};
}

std::vector<std::string> corner_dock_captions() {
  return {i18n::tr("help-layout-corner-grip"), i18n::tr("help-layout-corner-dock"),
          i18n::tr("help-layout-corner-dock-edge"), i18n::tr("help-layout-corner-dock-release")};
}

std::vector<std::string> join_captions() {
  // The key's name is written out here instead of being looked up, so it is the same in every
  // interface language.
  return {i18n::tr("help-layout-join-band", {{"key", std::string("Shift")}}),
          i18n::tr("help-layout-join-past"), i18n::tr("help-layout-join-release")};
}

// Both results are views of string literals, so a caller may keep them.
std::string_view command_key(bool mac) { return mac ? "Cmd" : "Ctrl"; }

std::vector<std::string> modifiers_captions(bool mac) {
  // One owned string serves both captions that name the key: with mac true, the swap step gets Cmd
  // and the pop-out step gets Cmd and Shift as separate arguments.
  const std::string key(command_key(mac));
  return {i18n::tr("help-layout-modifiers-swap", {{"key", key}}),
          i18n::tr("help-layout-modifiers-swapped"),
          i18n::tr("help-layout-modifiers-pop", {{"key", key}, {"shift", std::string("Shift")}}),
          i18n::tr("help-layout-modifiers-opened")};
}

std::vector<std::string> border_drag_captions() {
  return {i18n::tr("help-layout-border-point"), i18n::tr("help-layout-border-drag"),
          i18n::tr("help-layout-border-other")};
}

// The second caption quotes the move controls panel by its own title message, so the panel's name
// is resolved first and then passed in as an argument.
std::vector<std::string> fixed_size_captions() {
  return {
      i18n::tr("help-layout-fixed-narrow"),
      i18n::tr(
          "help-layout-fixed-short",
          {{"controls",
            i18n::tr(docking::Editor::of(docking::EditorKind::move_controls).title_message())}})};
}

std::vector<std::string> add_close_captions(const AreaMenuNames& names) {
  return {i18n::tr("help-layout-add-column", {{"layout", names.layout},
                                              {"area", names.area},
                                              {"add", name_of(keymap::Action::AddRightColumn)}}),
          i18n::tr("help-layout-close-area",
                   {{"area", names.area}, {"close", name_of(keymap::Action::CloseArea)}})};
}

std::vector<std::string> duplicate_captions(const AreaMenuNames& names) {
  return {i18n::tr("help-layout-duplicate-choose",
                   {{"area", names.area}, {"duplicate", name_of(keymap::Action::DuplicateArea)}}),
          i18n::tr("help-layout-duplicate-opens"), i18n::tr("help-layout-duplicate-own")};
}

// The save argument means two things here: in the first step it is the menu name of the SaveLayout
// command, in the second the text of another message, files-layouts-save.
std::vector<std::string> saved_layouts_captions(const AreaMenuNames& names) {
  return {i18n::tr("help-layout-saved-open",
                   {{"layout", names.layout}, {"save", name_of(keymap::Action::SaveLayout)}}),
          i18n::tr("help-layout-saved-name", {{"save", i18n::tr("files-layouts-save")}}),
          i18n::tr("help-layout-saved-reset",
                   {{"layout", names.layout}, {"reset", name_of(keymap::Action::ResetLayout)}}),
          i18n::tr("help-layout-saved-restore",
                   {{"layout", names.layout}, {"restore", i18n::tr("menu-restore-layout-title")}})};
}

std::vector<std::string> area_background_captions(const AreaMenuNames& names) {
  return {i18n::tr("help-layout-area-background-open",
                   {{"theme", names.theme}, {"background", names.background}}),
          i18n::tr("help-layout-area-background-preview"),
          i18n::tr("help-layout-area-background-keep")};
}

namespace {
// The index is the figure number: join stands at 3, where layout_captions returns join_captions,
// and area-background at 13. Inserting a name in the middle would shift every later one, so new
// names belong at the end.
constexpr std::array<std::string_view, 14> NAMES{
    "panel-menu",   "split-command", "corner-drag", "join",           "modifiers",
    "border-drag",  "fixed-size",    "add-close",   "maximize",       "duplicate",
    "save-restore", "themes",        "backgrounds", "area-background"};
}  // namespace

// The number is unsigned, so one comparison covers the range. From 14 on the result is panel-menu,
// the same fallback to figure 0 that layout_captions makes.
std::string_view animation_name(std::uint8_t number) {
  return number < NAMES.size() ? NAMES[number] : NAMES[0];
}

std::vector<std::string> layout_captions(std::uint8_t number) {
  switch (number) {
    case 1:
      return split_command_captions(area_menu_names());
    case 2:
      return corner_dock_captions();
    case 3:
      return join_captions();
    case 4:
      // Steps two and four of modifiers_captions, repeated by id because the other two need the
      // platform's key. A change of ids there has to be made here too.
      return {i18n::tr("help-layout-modifiers-swapped"), i18n::tr("help-layout-modifiers-opened")};
    case 5:
      return border_drag_captions();
    case 6:
      return fixed_size_captions();
    case 7:
      return add_close_captions(area_menu_names());
    case 8:
      // The second and fourth steps of maximize_captions, the ones that can be written without the
      // reader's bindings.
      return {i18n::tr("help-layout-maximize-back"), i18n::tr("help-layout-maximize-focus-back")};
    case 9:
      return duplicate_captions(area_menu_names());
    case 10:
      return saved_layouts_captions(area_menu_names());
    case 11: {
      // This figure has no step messages; its texts are the labels of the interface themes
      // numbered 0 to 3.
      static constexpr std::array<std::uint8_t, 4> THEMES{0, 1, 2, 3};
      return interface_theme_labels(THEMES);
    }
    case 12:
      return background_cell_captions();
    case 13:
      return area_background_captions(area_menu_names());
    default:
      return areas_menu_captions(area_menu_names());
  }
}

// The page context is made only to ask for the key texts and ends with the call, while the
// captions returned own their text.
std::vector<std::string> maximize_captions(std::span<const keymap::KeyBinding> bindings, bool mac) {
  const help::PageContext page{bindings, mac};
  const auto key = [&](keymap::Action a) {
    return help::strip_markup(help::action_key_text(page, a));
  };
  return {i18n::tr("help-layout-maximize-on", {{"key", key(keymap::Action::MaximizeArea)}}),
          i18n::tr("help-layout-maximize-back"),
          i18n::tr("help-layout-maximize-focus", {{"key", key(keymap::Action::FocusMode)}}),
          i18n::tr("help-layout-maximize-focus-back")};
}

std::vector<BackgroundCellText> background_cell_texts() {
  const std::vector<std::string> labels = background_preset_labels(BACKGROUND_PRESETS);
  // Falls back to the preset's built-in name when there are fewer labels than presets. The
  // fallback indexes BACKGROUND_PRESETS unchecked, so every preset number in CELLS must exist
  // there.
  const auto label = [&](std::size_t i) {
    return i < labels.size() ? labels[i] : std::string(BACKGROUND_PRESETS[i].name);
  };
  // The theme's shade, slate and light gray; panels at 75, 75 and 40 %.
  const std::array<std::pair<std::size_t, int>, 3> CELLS{{{0, 75}, {3, 75}, {4, 40}}};
  std::vector<BackgroundCellText> out;
  // Each pair feeds both the caption and the data beside it: for 3 and 75 the caption gets the
  // label of preset 3 and the number 75, and the cell carries the same two values, so picture and
  // text agree.
  for (const auto& [preset, percent] : CELLS)
    out.push_back(
        {i18n::tr("help-layout-themes-cell", {{"name", label(preset)}, {"percent", percent}}),
         preset, percent});
  return out;
}

std::vector<std::string> background_cell_captions() {
  std::vector<std::string> out;
  // The loop keeps the returned vector alive until it ends and nothing else holds it, so the
  // captions can be moved out instead of copied.
  for (BackgroundCellText& c : background_cell_texts()) out.push_back(std::move(c.caption));
  return out;
}

}  // namespace tavro::help::layout_figures
