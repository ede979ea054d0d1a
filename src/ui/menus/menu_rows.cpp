// Command rows and menu bodies, drawn through the toolkit's immediate-mode layer.
#include "ui/menus/menu_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/view.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::menus {

namespace {

using keymap::Action;
using Kind = keymap::MenuItem::Kind;

constexpr float SHORTCUT_GAP = 24.0F;
constexpr float CARD_WIDTH = 280.0F;

gui::Color style_color(gui::StyleColor col) { return gui::from_imgui(gui::color_u32(col)); }

std::optional<panels::Icon> icon_of(Action action) {
  const auto name = keymap::icon_name(action);
  if (name.empty()) return std::nullopt;
  return panels::icon_from_name(name);
}

// The opacity multiplied into a colour's four channels, rounded and clamped.
gui::Color with_opacity(gui::Color c, float opacity) { return gui::scaled(c, opacity); }

struct FocusNextRow {
  bool pending = false;
};
gui::Id focus_row_id() { return gui::id_pair("menu rows", "focus next row"); }

float row_height() { return std::max(SLOT, gui::text_line_height()); }

// The width a row needs: slot, name, gap and shortcut.
float row_width(std::string_view name, const std::optional<std::string>& shortcut) {
  const gui::Style style = gui::style();
  const std::string n(name);
  float w = SLOT + style.item_inner_spacing().x + gui::calc_text_size(n.c_str()).x;
  if (shortcut) w += SHORTCUT_GAP + gui::calc_text_size(shortcut->c_str()).x;
  return w;
}

}  // namespace

std::optional<std::string> row_shortcut(std::span<const keymap::KeyBinding> bindings, Action action,
                                        bool apple) {
  for (const auto& b : bindings) {
    if (b.action == action && b.chord) return keymap::binding_text(*b.chord, apple);
  }
  return std::nullopt;
}

void indent_past_slot() {
  const gui::Vec2 at = gui::cursor_screen_pos();
  gui::set_cursor_screen_pos(gui::Vec2(at.x + submenu_indent(), at.y));
}

void focus_next_row(gui::Context& ui) { ui.memory().put(focus_row_id(), FocusNextRow{true}); }

void check_box(gui::Painter& painter, const gui::Rect& slot, bool checked, float opacity,
               gui::Color accent) {
  const gui::Vec2 c{(slot.min.x + slot.max.x) * 0.5F, (slot.min.y + slot.max.y) * 0.5F};
  const gui::Rect box{{c.x - 6, c.y - 6}, {c.x + 6, c.y + 6}};
  if (checked) {
    painter.rect_filled(box, 3, with_opacity(accent, opacity));
    const gui::Color white = with_opacity(gui::WHITE, opacity);
    painter.line({c.x - 3.5F, c.y}, {c.x - 1, c.y + 2.5F}, 1.6F, white);
    painter.line({c.x - 1, c.y + 2.5F}, {c.x + 3.5F, c.y - 2.5F}, 1.6F, white);
  } else {
    painter.rect_filled(box, 3, with_opacity(style_color(gui::StyleColor::FrameBg), opacity));
    painter.rect_stroke(box, 3, 1, with_opacity(style_color(gui::StyleColor::Border), opacity));
  }
}

void quiet_heading(std::string_view text) {
  const std::string t(text);
  gui::text_disabled("%s", t.c_str());
}

void command_card(const RowContext& row, Action action, bool shortcut_line) {
  // The pointer's hover only: a row the keyboard moved to shows no card over the menu.
  if (!gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled) ||
      !gui::is_mouse_hovering_rect(gui::item_rect_min(), gui::item_rect_max()))
    return;
  command_card_now(row, action, shortcut_line);
}

void command_card_now(const RowContext& row, Action action, bool shortcut_line) {
  const auto lbl = keymap::label(action);
  gui::begin_tooltip();
  gui::push_text_wrap_pos(gui::cursor_pos_x() + CARD_WIDTH);
  if (gui::Font* strong = row.ui.font(gui::FontRole::Strong)) gui::push_font(strong);
  gui::text_unformatted(lbl.name.c_str());
  if (row.ui.font(gui::FontRole::Strong) != nullptr) gui::pop_font();
  if (!lbl.description.empty()) gui::text_unformatted(lbl.description.c_str());
  if (shortcut_line) {
    if (auto keys = row_shortcut(row.bindings, action, row.apple)) {
      const std::string line = i18n::tr("board-tooltip-shortcut", {{"keys", *keys}});
      gui::text_disabled("%s", line.c_str());
    }
  }
  gui::pop_text_wrap_pos();
  gui::end_tooltip();
}

float submenu_indent() {
  const gui::Style style = gui::style();
  return SLOT + style.item_inner_spacing().x - std::floor(style.item_spacing().x * 0.5F);
}

bool command_row(const RowContext& row, Action action, bool enabled, bool keep_open) {
  const auto lbl = keymap::label(action);
  const auto shortcut = row_shortcut(row.bindings, action, row.apple);
  const auto check = keymap::checked(row.state, action);
  const float h = row_height();

  gui::push_id(static_cast<int>(action));
  if (!enabled) gui::begin_disabled();
  gui::SelectableFlags flags = gui::SelectableFlags::None;
  if (keep_open) flags |= gui::SelectableFlags::DontClosePopups;
  // The body's width was set before its rows (push_body, body_width): the row spans it.
  const bool clicked = gui::selectable("##menu_row", false, flags, gui::Vec2(0, h));
  const bool hovered = gui::is_item_hovered();
  gui::record_last_item(row.ui, gui::Role::MenuItem, lbl.name, true, enabled,
                        shortcut.value_or(""));
  if (check) {
    if (gui::AccessNode* node = row.ui.access().find(gui::last_item_id())) node->checked = *check;
  }
  if (auto* focus = row.ui.memory().get_mut<FocusNextRow>(focus_row_id());
      focus != nullptr && focus->pending) {
    focus->pending = false;
    row.ui.request_focus(gui::last_item_id());
  }
  gui::honour_focus_request(row.ui);

  if (gui::is_item_visible()) {
    const gui::Vec2 a = gui::item_rect_min();
    const gui::Vec2 b = gui::item_rect_max();
    const float cy = (a.y + b.y) * 0.5F;
    const float opacity = enabled ? 1.0F : gui::style().disabled_alpha();
    const gui::Color text =
        hovered ? gui::WHITE : gui::from_imgui(gui::color_u32(gui::StyleColor::Text));
    const gui::Color accent = panels::theme::chrome(row.ui).accent;
    gui::DrawListPainter painter(gui::window_draw_list(), row.ui);
    const gui::Rect slot{{a.x, cy - SLOT * 0.5F}, {a.x + SLOT, cy + SLOT * 0.5F}};
    if (auto icon = icon_of(action)) {
      const gui::Rect inner{{slot.min.x + 1, slot.min.y + 1}, {slot.max.x - 1, slot.max.y - 1}};
      const gui::Color colour = check.value_or(false) ? with_opacity(accent, opacity) : text;
      panels::icons::paint(painter, inner, *icon, colour, settings::LabelSequence::Upper,
                           panels::widgets::icon_text_measure(row.ui));
    } else if (check) {
      check_box(painter, slot, *check, opacity, accent);
    }
    gui::DrawList list = gui::window_draw_list();
    const float ty = cy - gui::text_line_height() * 0.5F;
    const float tx = a.x + SLOT + gui::style().item_inner_spacing().x;
    list.add_text({tx, ty}, gui::to_imgui(text), lbl.name.c_str());
    if (shortcut) {
      const float w = gui::calc_text_size(shortcut->c_str()).x;
      list.add_text({b.x - w, ty}, gui::to_imgui(text), shortcut->c_str());
    }
  }
  command_card(row, action, false);
  if (!enabled) gui::end_disabled();
  gui::pop_id();
  return clicked && enabled;
}

float body_width(std::span<const keymap::MenuItem> rows,
                 std::span<const keymap::KeyBinding> bindings, bool apple) {
  float w = 0;
  for (const auto& item : rows) {
    if (item.kind == Kind::Command) {
      w = std::max(w, row_width(keymap::label(item.action).name,
                                row_shortcut(bindings, item.action, apple)));
    } else if (item.kind == Kind::Submenu) {
      w = std::max(w, row_width(keymap::submenu_title(item.title), std::nullopt));
    }
  }
  return w;
}

float body_width(std::span<const Action> actions, std::span<const keymap::KeyBinding> bindings,
                 bool apple) {
  float w = 0;
  for (Action a : actions) {
    w = std::max(w, row_width(keymap::label(a).name, row_shortcut(bindings, a, apple)));
  }
  return w;
}

void push_body(gui::Context& ui, float min_width) {
  const gui::Color accent = panels::theme::chrome(ui).accent;
  const auto v = gui::to_imgui_vec(accent);
  const gui::Vec4 fill(v[0], v[1], v[2], v[3]);
  gui::push_style_color(gui::StyleColor::HeaderHovered, fill);
  gui::push_style_color(gui::StyleColor::HeaderActive, fill);
  gui::dummy(gui::Vec2(min_width, 0));
}

void pop_body() { gui::pop_style_color(2); }

void items(StateListScope& scope, std::span<const keymap::MenuItem> rows,
           std::vector<Action>& chosen) {
  const RowContext row{scope.ui, scope.state, scope.app.keymap().bindings, false};
  for (const auto& item : rows) {
    switch (item.kind) {
      case Kind::Command:
        if (command_row(row, item.action, keymap::enabled(scope.state, item.action),
                        item.action == Action::ToggleFixedSize)) {
          chosen.push_back(item.action);
        }
        break;
      case Kind::Separator:
        gui::separator();
        break;
      case Kind::Submenu: {
        const std::string title = keymap::submenu_title(item.title) + "###submenu" +
                                  std::to_string(static_cast<int>(item.title));
        indent_past_slot();
        if (gui::begin_menu(title.c_str())) {
          push_body(scope.ui,
                    std::max(MENU_MIN_WIDTH, body_width(item.rows, row.bindings, row.apple)));
          items(scope, item.rows, chosen);
          pop_body();
          gui::end_menu();
        }
        break;
      }
      default:
        if (const StateList* list = state_list(item.kind); list != nullptr && list->draw) {
          list->draw(scope);
        } else {
          const std::string title = i18n::tr(state_list_title(item.kind));
          indent_past_slot();
          gui::begin_menu(title.c_str(), false);
        }
        break;
    }
  }
}

void area_submenu(const RowContext& row, bool shows_board, std::vector<Action>& chosen) {
  constexpr Action ROWS[] = {Action::MoveSplitArea,     Action::SplitAreaHorizontal,
                             Action::SplitAreaVertical, Action::MaximizeArea,
                             Action::FocusMode,         Action::DuplicateArea,
                             Action::ToggleFixedSize,   Action::CloseArea};
  gui::dummy(gui::Vec2(std::max(MENU_MIN_WIDTH, body_width(ROWS, row.bindings, row.apple)), 0));
  const auto add = [&](Action a) {
    if (command_row(row, a, keymap::enabled(row.state, a), a == Action::ToggleFixedSize))
      chosen.push_back(a);
  };
  add(Action::MoveSplitArea);
  add(Action::SplitAreaHorizontal);
  add(Action::SplitAreaVertical);
  gui::separator();
  add(Action::MaximizeArea);
  if (shows_board) add(Action::FocusMode);
  add(Action::DuplicateArea);
  add(Action::ToggleFixedSize);
  gui::separator();
  add(Action::CloseArea);
}

void orientation_submenu(const RowContext& row, bool turned, std::vector<Action>& chosen) {
  constexpr Action ROWS[] = {Action::RotateView, Action::FlipView, Action::ResetView};
  gui::dummy(gui::Vec2(std::max(MENU_MIN_WIDTH, body_width(ROWS, row.bindings, row.apple)), 0));
  if (command_row(row, Action::RotateView, true, true)) chosen.push_back(Action::RotateView);
  if (command_row(row, Action::FlipView, true, true)) chosen.push_back(Action::FlipView);
  gui::separator();
  if (command_row(row, Action::ResetView, turned, true)) chosen.push_back(Action::ResetView);
}

}  // namespace tavro::menus
