// The rows every area's right-click menu has: on a board its layer and board checkboxes and the
// Orientation submenu, then the Panel and Area submenus and Help on This Panel.
#include "ui/panels/kit/area_menu.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/layout/area_outcome.h"
#include "docking/labels.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "ui/dock/panel_lists.h"
#include "ui/menus/command_state_fill.h"
#include "ui/menus/menu_rows.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::kit {

unsigned area_menu_id() { return toolkit::scoped_id("##area_menu"); }

void open_area_menu_over(unsigned menu) {
  if (toolkit::is_mouse_released(toolkit::MouseButton::Right) &&
      toolkit::is_window_hovered(toolkit::HoveredFlags::ChildWindows |
                                 toolkit::HoveredFlags::AllowWhenBlockedByPopup))
    toolkit::open_popup(menu, toolkit::PopupFlags::MouseButtonRight);
}

std::span<const BoardCheckRow> board_check_rows() {
  using keymap::Action;
  using V = docking::BoardView;
  static constexpr BoardCheckRow ROWS[] = {
      {Action::ToggleCandidates, {}, &V::candidates},
      {Action::ToggleOwnership, {}, &V::ownership},
      {Action::TogglePolicy, {}, &V::policy},
      {Action::ToggleEvalDots, {}, &V::eval_dots},
      {Action::ToggleDeathMarks, {}, &V::death_marks},
      {Action::ToggleCoordinates, {}, &V::coordinates},
      {Action::ToggleVariationLetters, {}, &V::variation_letters},
      {Action::ToggleCandidates, "board-menu-preview-playout", &V::hover_pv},
      {Action::ToggleCandidates, "board-menu-next-move", &V::next_move},
      {Action::ToggleCandidates, "board-menu-board-buttons", &V::buttons},
  };
  return ROWS;
}

std::string board_check_label(const BoardCheckRow& row) {
  return row.message.empty() ? keymap::label(row.action).name : i18n::tr(row.message);
}

namespace {

// What this one board draws: a checkbox for each of seven layers, then three for the board. Every
// row edits one working copy of the board's options, handed on whole once a row changes it.
void board_rows(const docking::AreaView& view, app::layout::AreaOutcome& outcome) {
  docking::BoardView working = outcome.board_view ? *outcome.board_view : view.view;
  bool changed = false;
  const auto check = [&](const std::string& label, bool docking::BoardView::*flag) {
    if (toolkit::menu_item(label.c_str(), nullptr, working.*flag)) {
      working.*flag = !(working.*flag);
      changed = true;
    }
  };
  bool layers = true;
  for (const BoardCheckRow& row : board_check_rows()) {
    if (layers && !row.message.empty()) {
      toolkit::separator();
      layers = false;
    }
    check(board_check_label(row), row.flag);
  }
  if (changed) outcome.board_view = working;
}

// Help on This Panel: the help icon in the slot the command rows give theirs, then the name, as
// the command rows draw them (white over the hovered row's accent). True when clicked.
bool help_row(toolkit::Context& ui) {
  const std::string name = i18n::tr("areas-menu-help");
  const float h = std::max(menus::SLOT, toolkit::text_line_height());
  const bool clicked = toolkit::selectable("##areas_menu_help", false,
                                           toolkit::SelectableFlags::None, toolkit::Vec2(0, h));
  const bool hovered = toolkit::is_item_hovered();
  toolkit::record_last_item(ui, toolkit::Role::MenuItem, name, true, true, "");
  if (hovered) toolkit::set_tooltip("%s", i18n::tr("areas-menu-help.tooltip").c_str());
  if (!toolkit::is_item_visible()) return clicked;
  const toolkit::Vec2 a = toolkit::item_rect_min();
  const float cy = (a.y + toolkit::item_rect_max().y) * 0.5F;
  const toolkit::Color text =
      hovered ? toolkit::WHITE : toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::Text));
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  const toolkit::Rect slot{{a.x, cy - menus::SLOT * 0.5F},
                           {a.x + menus::SLOT, cy + menus::SLOT * 0.5F}};
  const toolkit::Rect inner{{slot.min.x + 1, slot.min.y + 1}, {slot.max.x - 1, slot.max.y - 1}};
  widgets::icons::paint(painter, inner, widgets::Icon::Help, text, settings::LabelSequence::Upper,
                        widgets::widgets::icon_text_measure(ui));
  toolkit::DrawList list = toolkit::window_draw_list();
  list.add_text({a.x + menus::SLOT + toolkit::style().item_inner_spacing().x,
                 cy - toolkit::text_line_height() * 0.5F},
                toolkit::to_imgui(text), name.c_str());
  return clicked;
}

}  // namespace

keymap::CommandState area_commands(const app::core::View& app) {
  keymap::CommandState state;
  state.area = menus::area_part(app);
  state.mode = menus::mode_part(app);
  return state;
}

void area_menu_rows(toolkit::Context& ui, const app::core::View& app, const docking::AreaView& view,
                    app::layout::AreaOutcome& outcome) {
  const float zoom = ui.zoom();
  toolkit::dummy({200 * zoom, 0});
  // The command rows act on this area: it is the targeted one while its menu is open.
  const keymap::CommandState state = area_commands(app);
  const menus::RowContext row{ui, state, app.keymap().bindings, false};
  const bool board = view.editor.kind == docking::EditorKind::board;
  if (board) {
    board_rows(view, outcome);
    if (toolkit::begin_menu(i18n::tr("board-menu-orientation").c_str())) {
      menus::push_body(ui, menus::MENU_MIN_WIDTH);
      // The orientation commands turn the board view in force.
      const docking::Orientation straight;
      menus::orientation_submenu(row, app.board_view().orientation != straight, outcome.actions);
      menus::pop_body();
      toolkit::end_menu();
    }
    toolkit::separator();
  }
  auto lookup = [](std::string_view id, const docking::MessageArgs&) { return i18n::lookup(id); };
  bool chosen = false;
  if (toolkit::begin_menu(i18n::tr("board-menu-panel").c_str())) {
    toolkit::dummy({150 * zoom, 0});
    for (const dock::PanelRow& row : dock::panel_submenu_rows(view.editor)) {
      toolkit::push_id(row.editor.id());
      const auto r =
          widgets::widgets::menu_radio(ui, docking::editor_title(row.editor, lookup), row.on);
      toolkit::pop_id();
      if (r.hovered) outcome.hovered_editor = row.editor;
      if (r.clicked) {
        outcome.chosen_editor = row.editor;
        chosen = true;
      }
    }
    toolkit::end_menu();
  }
  if (chosen) toolkit::close_current_popup();  // the whole menu closes
  theme_rows(ui, app.settings().display, view, outcome);
  if (toolkit::begin_menu(i18n::tr("board-menu-area").c_str())) {
    menus::push_body(ui, menus::MENU_MIN_WIDTH);
    menus::area_submenu(row, board, outcome.actions);
    menus::pop_body();
    toolkit::end_menu();
  }
  toolkit::separator();
  if (help_row(ui)) outcome.open_help = true;
}

}  // namespace tavro::ui::panels::kit
