// Customizing your layout: areas and panels, splitting and moving, resizing, maximize and focus,
// areas in their own windows, saved layouts, and themes and backgrounds.
#include "help/pages/compose.h"
#include "help/pages/pages.h"
#include "keymap/menu.h"

namespace tavro::help::pages {

using docking::Editor;
using docking::EditorKind;
using keymap::Action;

namespace {
// Chapter tag for figures 0 to 13, numbered on from page to page: areas has 0, split_move 1 to 4,
// resize 5 to 7, maximize_focus 8, popouts 9, saved_layouts 10 and themes 11 to 13. A picture
// added in the middle shifts the numbers in the pages after it.
constexpr auto LAYOUT = FigureChapter::Layout;
// The spaces are part of the constant, so code that joins menu titles with it adds none of its
// own.
constexpr std::string_view SEPARATOR = " \u203A ";  // " › "

// The key a gesture holds for commands: Cmd on Apple systems, Ctrl elsewhere.
std::string command_key(const PageContext& ctx) { return key_marked(ctx.mac ? "Cmd" : "Ctrl"); }

// The form for use inside sentences, shared by areas and split_move. The menu table in areas takes
// the same message id through plain() instead, because there it is a term, so both forms follow
// one label.
std::string panel_label() { return text_of("board-menu-panel"); }

// A panel's plain title.
std::string title_of(const Editor& editor) { return plain(editor.title_message()); }

// A panel's title and the layout chapter's line on it.
TableRow panel_row(const Editor& editor) {
  // The title comes from the editor itself and the explanation from panel_line_message, so the two
  // are looked up separately and a described panel needs both messages.
  return row(title_of(editor), t(panel_line_message(editor)));
}
}  // namespace

// Sits outside the unnamed namespace, so code in other source files can call it and show the same
// rows as the areas page. It appends to the caller's vector, keeping rows already there, and goes
// on after a match because several described panels may share the graph kind. With no match the
// vector is left as it was.
void graph_kind_rows(std::vector<TableRow>& rows) {
  for (const Editor& e : described_panels()) {
    if (e.kind == EditorKind::graph) rows.push_back(panel_row(e));
  }
}

// The main page on areas: choosing a panel, the area menu, the list of panels, and which area a
// command acts on. It needs the context because two paragraphs quote shortcuts.
HelpPage areas(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-layout-areas-lead");
  // A menu path is put together from the two menu titles and marked once as a whole, so the
  // separator lies inside the mark. The constant is copied into a std::string because adding a
  // string_view to a string with + is not supported before C++26.
  const std::string panels =
      marked(plain("menu-title-view") + std::string(SEPARATOR) + plain("menu-panels-title"));
  // One row for each described panel, in the order described_panels gives them. A panel added
  // there appears in this table without an edit here. The graph panels come through this loop too,
  // with the same wording that graph_kind_rows gives.
  std::vector<TableRow> kinds;
  for (const Editor& e : described_panels()) kinds.push_back(panel_row(e));
  // The rows in kinds are moved into their table, so that vector is spent once the blocks are
  // built. The two group labels, for areas and for layouts, are the menu's own: one is fetched by
  // id as a term, the other through keymap::layout_title_label(). The undo paragraph gets both the
  // name and the key of the action, while the target paragraph gets only the key of MaximizeArea.
  // The key table gathers eight area commands, including some that later pages explain in full.
  p.blocks = {
      figure(LAYOUT, 0),
      heading("help-layout-areas-choose-heading"),
      steps({
          t("help-layout-areas-choose-click"),
          t("help-layout-areas-choose-panel", {{"panel", panel_label()}}),
      }),
      paragraph(t("help-layout-areas-view-panels", {{"panels", panels}})),
      paragraph(t("help-layout-areas-keeps")),
      heading("help-layout-areas-menu-heading"),
      paragraph(t("help-layout-areas-menu")),
      table({
          row(plain("board-menu-panel"), t("help-layout-areas-menu-panel-text")),
          row(plain("board-menu-theme"), t("help-layout-areas-menu-theme-text")),
          row(plain("menu-group-area"), t("help-layout-areas-menu-area-text")),
          row(plain("areas-menu-help"), t("help-layout-areas-menu-help-text")),
      }),
      heading("help-layout-areas-panels-heading"),
      table(std::move(kinds)),
      tip(t("help-layout-areas-twice")),
      heading("help-layout-areas-target-heading"),
      paragraph(
          t("help-layout-areas-target", {{"key", action_key_text(ctx, Action::MaximizeArea)}})),
      paragraph(t("help-layout-areas-target-menu")),
      heading("help-layout-areas-commands-heading"),
      key_table({Action::MoveSplitArea, Action::SplitAreaHorizontal, Action::SplitAreaVertical,
                 Action::MaximizeArea, Action::FocusMode, Action::DuplicateArea,
                 Action::ToggleFixedSize, Action::CloseArea}),
      paragraph(t("help-layout-areas-default", {{"reset", action_name_text(Action::ResetLayout)},
                                                {"layout", keymap::layout_title_label()}})),
      paragraph(t("help-layout-areas-undo", {{"undo", action_name_text(Action::Undo)},
                                             {"key", action_key_text(ctx, Action::Undo)}})),
      see_also({5, 6, 9, 10, 0}),
  };
  return p;
}

// Presents several routes to the same results in turn: the area menu, dragging a corner, joining,
// holding keys while dragging, and the command that combines moving and splitting. The figures
// follow that order.
HelpPage split_move(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-layout-split-lead");
  // Only this name depends on the platform; Shift and Esc are written alike everywhere. The three
  // are held in locals because each goes into more than one message, and a sentence about a drag
  // should name the key just as the drop table does.
  const std::string cmd = command_key(ctx);
  const std::string shift = key_marked("Shift");
  const std::string esc = key_marked("Esc");
  // In the drop table the first three rows are plain drops told apart by where the corner lands,
  // and the next three by the keys held: Shift, the command key, then both. Watch the argument
  // names: "key" carries Shift in the Shift row but the command key in the swap and pop rows,
  // where "shift" is separate. Swapping the values would still build and would describe the wrong
  // gesture. Esc is given once for the menu route and once for the corner drag, since a reader may
  // come to either section alone.
  p.blocks = {
      heading("help-layout-split-menu-heading"),
      figure(LAYOUT, 1),
      steps({
          t("help-layout-split-menu-choose",
            {{"area", keymap::area_group_label()},
             {"horizontal", action_name_text(Action::SplitAreaHorizontal)},
             {"vertical", action_name_text(Action::SplitAreaVertical)}}),
          t("help-layout-split-menu-aim"),
          t("help-layout-split-menu-click", {{"esc", esc}}),
      }),
      paragraph(t("help-layout-split-copy", {{"panel", panel_label()}})),
      heading("help-layout-split-corner-heading"),
      paragraph(t("help-layout-split-corner")),
      figure(LAYOUT, 2),
      table({
          row(t("help-layout-split-drop-other"), t("help-layout-split-drop-other-text")),
          row(t("help-layout-split-drop-edge"), t("help-layout-split-drop-edge-text")),
          row(t("help-layout-split-drop-own"), t("help-layout-split-drop-own-text")),
          row(t("help-layout-split-drop-shift", {{"key", shift}}),
              t("help-layout-split-drop-shift-text")),
          row(t("help-layout-split-drop-swap", {{"key", cmd}}),
              t("help-layout-split-drop-swap-text")),
          row(t("help-layout-split-drop-pop", {{"key", cmd}, {"shift", shift}}),
              t("help-layout-split-drop-pop-text")),
      }),
      paragraph(t("help-layout-split-cancel", {{"esc", esc}})),
      heading("help-layout-split-join-heading"),
      figure(LAYOUT, 3),
      paragraph(t("help-layout-split-join", {{"shift", shift}})),
      heading("help-layout-split-keys-heading"),
      figure(LAYOUT, 4),
      paragraph(t("help-layout-split-keys", {{"key", cmd}, {"shift", shift}})),
      heading("help-layout-split-command-heading"),
      paragraph(t("help-layout-split-command",
                  {{"move_split", action_name_text(Action::MoveSplitArea)}, {"shift", shift}})),
      key_table({Action::MoveSplitArea, Action::SplitAreaHorizontal, Action::SplitAreaVertical}),
      tip(t("help-layout-split-windows", {{"key", cmd}})),
      warning(
          t("help-layout-split-maximized", {{"maximize", action_name_text(Action::MaximizeArea)}})),
      see_also({4, 6, 8, 9}),
  };
  return p;
}

// Quotes no shortcut in its sentences, so it takes no context; the key table is handed the actions
// alone.
HelpPage resize() {
  HelpPage p;
  p.lead = t("help-layout-resize-lead");
  // The bullet on defaults names three panels and two layouts by hand, so it has to be checked
  // when the fixed areas in the built-in layouts change. Their titles still come from panel_name
  // and action_name_text, so a mere rename needs no edit. The add paragraph names the blank panel
  // in the same way. The key table puts the four add commands between fixing and closing, in the
  // order left, right, top, bottom.
  p.blocks = {
      figure(LAYOUT, 5),
      steps({t("help-layout-resize-point"), t("help-layout-resize-drag")}),
      heading("help-layout-resize-fixed-heading"),
      paragraph(
          t("help-layout-resize-fixed", {{"area", keymap::area_group_label()},
                                         {"fixed", action_name_text(Action::ToggleFixedSize)}})),
      figure(LAYOUT, 6),
      bullets({
          t("help-layout-resize-fixed-axis"),
          t("help-layout-resize-fixed-drag"),
          t("help-layout-resize-fixed-sibling"),
          t("help-layout-resize-fixed-default",
            {{"players", panel_name(EditorKind::players)},
             {"controls", panel_name(EditorKind::move_controls)},
             {"advanced", action_name_text(Action::LayoutAdvanced)},
             {"developer", action_name_text(Action::LayoutDeveloper)},
             {"tools", panel_name(EditorKind::tools)}}),
          t("help-layout-resize-fixed-grayed"),
      }),
      heading("help-layout-resize-add-heading"),
      figure(LAYOUT, 7),
      paragraph(t("help-layout-resize-add", {{"layout", keymap::layout_title_label()},
                                             {"area", keymap::area_group_label()},
                                             {"blank", panel_name(EditorKind::blank)}})),
      paragraph(t("help-layout-resize-close", {{"close", action_name_text(Action::CloseArea)}})),
      key_table({Action::ToggleFixedSize, Action::AddLeftColumn, Action::AddRightColumn,
                 Action::AddTopRow, Action::AddBottomRow, Action::CloseArea}),
      see_also({5, 4, 7, 9}),
  };
  return p;
}

// Treats three ways of enlarging the view in separate sections, maximize, focus and fullscreen,
// because they are distinct actions with their own shortcuts.
HelpPage maximize_focus(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-layout-maximize-lead", {{"maximize", action_name_text(Action::MaximizeArea)},
                                           {"focus", action_name_text(Action::FocusMode)}});
  // The area menu's label is needed both in the first maximize step and in the warning about
  // leaving focus mode. The focus shortcut is held for the same reason, as the paragraph that
  // introduces it and the warning must show the same key.
  const std::string area = keymap::area_group_label();
  const std::string focus_key = action_key_text(ctx, Action::FocusMode);
  // The restore label is passed with plain() where most labels in sentences use text_of(), so it
  // reaches the message in its plain form. How to leave focus mode is set as a warning and is
  // given the shortcut, the menu label, the command name and Esc, so the reader has more than one
  // way back. Fullscreen is not in the key table; its shortcut is given in its own paragraph after
  // it.
  p.blocks = {
      figure(LAYOUT, 8),
      heading("help-layout-maximize-heading"),
      steps({
          t("help-layout-maximize-step-press",
            {{"key", action_key_text(ctx, Action::MaximizeArea)},
             {"area", area},
             {"maximize", action_name_text(Action::MaximizeArea)}}),
          t("help-layout-maximize-step-back", {{"restore", plain("areas-restore")}}),
      }),
      paragraph(t("help-layout-maximize-hidden")),
      heading("help-layout-focus-heading"),
      paragraph(
          t("help-layout-focus", {{"key", focus_key}, {"board", panel_name(EditorKind::board)}})),
      warning(t("help-layout-focus-leave", {{"key", focus_key},
                                            {"area", area},
                                            {"focus", action_name_text(Action::FocusMode)},
                                            {"esc", key_marked("Esc")}})),
      key_table({Action::MaximizeArea, Action::FocusMode}),
      tip(t("help-layout-maximize-fixed", {{"maximize", action_name_text(Action::MaximizeArea)}})),
      heading("help-layout-fullscreen-heading"),
      paragraph(
          t("help-layout-fullscreen", {{"fullscreen", action_name_text(Action::ToggleFullscreen)},
                                       {"key", action_key_text(ctx, Action::ToggleFullscreen)}})),
      see_also({4, 37, 6, 77}),
  };
  return p;
}

// Begins with making a window from an area, then what can be done inside it, and ends with
// closing. The context is needed twice, for the command key and for the CloseWindow shortcut.
HelpPage popouts(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-layout-popouts-lead");
  const std::string cmd = command_key(ctx);
  // The closing paragraph draws on two different actions: the name of CloseArea and the key of
  // CloseWindow. They must not be made to agree, since one acts on an area and the other on a
  // window. The command key is passed as "key" in the gesture messages, whereas in the closing
  // paragraph "key" is the window shortcut. The key table holds DuplicateArea alone, the command
  // the first step starts from.
  p.blocks = {
      figure(LAYOUT, 9),
      steps({
          t("help-layout-popouts-step-choose",
            {{"area", keymap::area_group_label()},
             {"duplicate", action_name_text(Action::DuplicateArea)}}),
          t("help-layout-popouts-step-place"),
      }),
      paragraph(t("help-layout-popouts-shift", {{"key", cmd}, {"shift", key_marked("Shift")}})),
      heading("help-layout-popouts-inside-heading"),
      bullets({
          t("help-layout-popouts-inside-areas"),
          t("help-layout-popouts-inside-drag", {{"key", cmd}}),
          t("help-layout-popouts-inside-title"),
          t("help-layout-popouts-inside-kept"),
      }),
      heading("help-layout-popouts-close-heading"),
      paragraph(
          t("help-layout-popouts-close", {{"close", action_name_text(Action::CloseArea)},
                                          {"key", action_key_text(ctx, Action::CloseWindow)}})),
      warning(t("help-layout-popouts-main", {{"reset", action_name_text(Action::ResetLayout)}})),
      key_table({Action::DuplicateArea}),
      see_also({5, 9, 4}),
  };
  return p;
}

// Covers saving and restoring, then the window that lists layouts, then files and resetting. It
// describes the window's buttons and the file commands in separate tables because they are reached
// from different places.
HelpPage saved_layouts() {
  HelpPage p;
  p.lead = t("help-layout-saved-lead");
  // Three messages send the reader to this menu, so its label is fetched once and they stay alike.
  const std::string layout = keymap::layout_title_label();
  // The window table has two export rows with separate labels, "files-layouts-export-current" and
  // "files-layouts-export", and neither is the ExportLayout command, which is in the files table.
  // The use button is both a row there and the "using" argument of the restore paragraph.
  // ResetLayout is named in the reset paragraph, in the one about the standard layouts and in the
  // caution, where it is paired with Undo so the reader learns of it beside the risk. The three
  // built-in layouts are listed in that paragraph and again in the key table, so a new one is
  // added twice.
  p.blocks = {
      figure(LAYOUT, 10),
      heading("help-layout-saved-save-heading"),
      steps({
          t("help-layout-saved-step-open",
            {{"layout", layout}, {"save", action_name_text(Action::SaveLayout)}}),
          t("help-layout-saved-step-name", {{"save", text_of("files-layouts-save")},
                                            {"replace", text_of("files-layouts-replace")}}),
      }),
      paragraph(
          t("help-layout-saved-restore-para", {{"layout", layout},
                                               {"restore", text_of("menu-restore-layout-title")},
                                               {"using", text_of("files-layouts-use")}})),
      heading("help-layout-saved-window-heading"),
      table({
          row(plain("files-layouts-name"), t("help-layout-saved-window-name")),
          row(plain("files-layouts-import"), t("help-layout-saved-window-import")),
          row(plain("files-layouts-export-current"), t("help-layout-saved-window-export")),
          row(plain("files-layouts-use"), t("help-layout-saved-window-use")),
          row(plain("files-layouts-export"), t("help-layout-saved-window-export-one")),
          row(plain("files-layouts-delete"), t("help-layout-saved-window-delete")),
      }),
      buttons({Action::SaveLayout}),
      heading("help-layout-saved-holds-heading"),
      paragraph(t("help-layout-saved-holds")),
      paragraph(t("help-layout-saved-holds-not")),
      heading("help-layout-saved-files-heading"),
      table({
          command_text_row(Action::ExportLayout, t("help-layout-saved-export-text")),
          command_text_row(Action::ImportLayout, t("help-layout-saved-import-text")),
      }),
      heading("help-layout-saved-reset-heading"),
      paragraph(
          t("help-layout-saved-reset-para", {{"reset", action_name_text(Action::ResetLayout)}})),
      paragraph(t("help-layout-saved-experiences-para",
                  {{"layout", layout},
                   {"standard", text_of("menu-standard-layout-title")},
                   {"simple", action_name_text(Action::LayoutSimple)},
                   {"advanced", action_name_text(Action::LayoutAdvanced)},
                   {"developer", action_name_text(Action::LayoutDeveloper)},
                   {"reset", action_name_text(Action::ResetLayout)}})),
      warning(
          t("help-layout-saved-reset-caution", {{"reset", action_name_text(Action::ResetLayout)},
                                                {"undo", action_name_text(Action::Undo)}})),
      key_table({Action::SaveLayout, Action::ImportLayout, Action::ExportLayout,
                 Action::ResetLayout, Action::LayoutSimple, Action::LayoutAdvanced,
                 Action::LayoutDeveloper}),
      see_also({4, 8, 10}),
  };
  return p;
}

// Works from the whole application down to one area: interface themes, then window and panel
// backgrounds, then the theme of a single area.
HelpPage themes(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-layout-themes-lead");
  // The tile choice is mentioned for the general backgrounds and again in the last step for one
  // area, both times with the area menu's label.
  const std::string tile = text_of("board-menu-tile");
  // The id prefix shows the scope: "settings-" labels are found in the settings window and
  // "board-menu-" labels in the menu of one area. Opacity exists in both, as
  // "settings-interface-panel-opacity" and "board-menu-opacity", and the two should not be
  // exchanged. The opening paragraph gives the location and the shortcut of the same action, plus
  // the tab to pick there. A new interface theme needs its own row, because the four themes are
  // written out here and not read from a list.
  p.blocks = {
      figure(LAYOUT, 11),
      paragraph(
          t("help-layout-themes-where", {{"window", text_of("settings-title")},
                                         {"settings", action_location_text(Action::ShowSettings)},
                                         {"key", action_key_text(ctx, Action::ShowSettings)},
                                         {"tab", text_of("settings-tab-theme")}})),
      heading("help-layout-themes-interface-heading"),
      table({
          row(plain("settings-theme-interface-blender-dark"), t("help-layout-themes-blender-dark")),
          row(plain("settings-theme-interface-midnight"), t("help-layout-themes-midnight")),
          row(plain("settings-theme-interface-light"), t("help-layout-themes-light")),
          row(plain("settings-theme-interface-high-contrast"),
              t("help-layout-themes-high-contrast")),
          row(plain("settings-interface-accent"),
              t("help-layout-themes-accent",
                {{"custom", text_of("settings-interface-accent-custom")}})),
      }),
      heading("help-layout-themes-backgrounds-heading"),
      figure(LAYOUT, 12),
      table({
          row(plain("settings-interface-background"), t("help-layout-themes-window-text")),
          row(plain("settings-interface-panels"), t("help-layout-themes-panels-text")),
          row(plain("settings-interface-panel-opacity"), t("help-layout-themes-opacity-text")),
      }),
      paragraph(t("help-layout-themes-choices", {{"tile", tile}})),
      heading("help-layout-themes-area-heading"),
      figure(LAYOUT, 13),
      steps({
          t("help-layout-themes-area-open", {{"theme", text_of("board-menu-theme")},
                                             {"background", text_of("board-menu-background")}}),
          t("help-layout-themes-area-rest"),
          t("help-layout-themes-area-click",
            {{"tile", tile}, {"opacity", text_of("board-menu-opacity")}}),
      }),
      paragraph(
          t("help-layout-themes-area-default", {{"default", text_of("board-menu-panel-default")}})),
      warning(t("help-layout-themes-board", {{"board", text_of("board-menu-board")},
                                             {"stones", text_of("board-menu-stones")},
                                             {"margin", text_of("board-menu-margin")}})),
      see_also({68, 19, 4, 9}),
  };
  return p;
}

}  // namespace tavro::help::pages
