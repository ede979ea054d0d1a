// Command rows and menu bodies, drawn through ImGui.
#include "ui/menus/menu_rows.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/core/app.h"
#include "i18n/localizer.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::menus {

namespace {

using keymap::Action;
using Kind = keymap::MenuItem::Kind;

constexpr float SHORTCUT_GAP = 24.0F;
constexpr float CARD_WIDTH = 280.0F;

gui::Color style_color(ImGuiCol col) { return gui::from_imgui(ImGui::GetColorU32(col)); }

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

float row_height() { return std::max(SLOT, ImGui::GetTextLineHeight()); }

// The width a row needs: slot, name, gap and shortcut.
float row_width(std::string_view name, const std::optional<std::string>& shortcut) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const std::string n(name);
  float w = SLOT + style.ItemInnerSpacing.x + ImGui::CalcTextSize(n.c_str()).x;
  if (shortcut) w += SHORTCUT_GAP + ImGui::CalcTextSize(shortcut->c_str()).x;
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
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(ImVec2(at.x + SLOT + ImGui::GetStyle().ItemInnerSpacing.x, at.y));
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
    painter.rect_filled(box, 3, with_opacity(style_color(ImGuiCol_FrameBg), opacity));
    painter.rect_stroke(box, 3, 1, with_opacity(style_color(ImGuiCol_Border), opacity));
  }
}

void quiet_heading(std::string_view text) {
  const std::string t(text);
  ImGui::TextDisabled("%s", t.c_str());
}

void command_card(const RowContext& row, Action action, bool shortcut_line) {
  // The pointer's hover only: a row the keyboard moved to shows no card over the menu.
  if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled) ||
      !ImGui::IsMouseHoveringRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()))
    return;
  const auto lbl = keymap::label(action);
  ImGui::BeginTooltip();
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + CARD_WIDTH);
  if (ImFont* strong = row.ui.font(gui::FontRole::Strong)) ImGui::PushFont(strong);
  ImGui::TextUnformatted(lbl.name.c_str());
  if (row.ui.font(gui::FontRole::Strong) != nullptr) ImGui::PopFont();
  if (!lbl.description.empty()) ImGui::TextUnformatted(lbl.description.c_str());
  if (shortcut_line) {
    if (auto keys = row_shortcut(row.bindings, action, row.apple)) {
      const std::string line = i18n::tr("board-tooltip-shortcut", {{"keys", *keys}});
      ImGui::TextDisabled("%s", line.c_str());
    }
  }
  ImGui::PopTextWrapPos();
  ImGui::EndTooltip();
}

bool command_row(const RowContext& row, Action action, bool enabled, bool keep_open) {
  const auto lbl = keymap::label(action);
  const auto shortcut = row_shortcut(row.bindings, action, row.apple);
  const auto check = keymap::checked(row.state, action);
  const float h = row_height();

  ImGui::PushID(static_cast<int>(action));
  if (!enabled) ImGui::BeginDisabled();
  ImGuiSelectableFlags flags = ImGuiSelectableFlags_None;
  if (keep_open) flags |= ImGuiSelectableFlags_DontClosePopups;
  // The body's width was set before its rows (push_body, body_width): the row spans it.
  const bool clicked = ImGui::Selectable("##menu_row", false, flags, ImVec2(0, h));
  const bool hovered = ImGui::IsItemHovered();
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

  if (ImGui::IsItemVisible()) {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    const float cy = (a.y + b.y) * 0.5F;
    const float opacity = enabled ? 1.0F : ImGui::GetStyle().DisabledAlpha;
    const gui::Color text =
        hovered ? gui::WHITE : gui::from_imgui(ImGui::GetColorU32(ImGuiCol_Text));
    const gui::Color accent = panels::theme::chrome(row.ui).accent;
    gui::DrawListPainter painter(ImGui::GetWindowDrawList(), row.ui);
    const gui::Rect slot{{a.x, cy - SLOT * 0.5F}, {a.x + SLOT, cy + SLOT * 0.5F}};
    if (auto icon = icon_of(action)) {
      const gui::Rect inner{{slot.min.x + 1, slot.min.y + 1}, {slot.max.x - 1, slot.max.y - 1}};
      const gui::Color colour = check.value_or(false) ? with_opacity(accent, opacity) : text;
      panels::icons::paint(painter, inner, *icon, colour, settings::LabelSequence::Upper,
                           panels::widgets::icon_text_measure(row.ui));
    } else if (check) {
      check_box(painter, slot, *check, opacity, accent);
    }
    ImDrawList* list = ImGui::GetWindowDrawList();
    const float ty = cy - ImGui::GetTextLineHeight() * 0.5F;
    const float tx = a.x + SLOT + ImGui::GetStyle().ItemInnerSpacing.x;
    list->AddText({tx, ty}, gui::to_imgui(text), lbl.name.c_str());
    if (shortcut) {
      const float w = ImGui::CalcTextSize(shortcut->c_str()).x;
      list->AddText({b.x - w, ty}, gui::to_imgui(text), shortcut->c_str());
    }
  }
  command_card(row, action, false);
  if (!enabled) ImGui::EndDisabled();
  ImGui::PopID();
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
  const ImVec4 fill(v[0], v[1], v[2], v[3]);
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, fill);
  ImGui::PushStyleColor(ImGuiCol_HeaderActive, fill);
  ImGui::Dummy(ImVec2(min_width, 0));
}

void pop_body() { ImGui::PopStyleColor(2); }

void items(StateListScope& scope, std::span<const keymap::MenuItem> rows,
           std::vector<Action>& chosen) {
  const RowContext row{scope.ui, scope.state, scope.app.view().keymap().bindings, false};
  for (const auto& item : rows) {
    switch (item.kind) {
      case Kind::Command:
        if (command_row(row, item.action, keymap::enabled(scope.state, item.action),
                        item.action == Action::ToggleFixedSize)) {
          chosen.push_back(item.action);
        }
        break;
      case Kind::Separator:
        ImGui::Separator();
        break;
      case Kind::Submenu: {
        const std::string title = keymap::submenu_title(item.title) + "###submenu" +
                                  std::to_string(static_cast<int>(item.title));
        indent_past_slot();
        if (ImGui::BeginMenu(title.c_str())) {
          push_body(scope.ui,
                    std::max(MENU_MIN_WIDTH, body_width(item.rows, row.bindings, row.apple)));
          items(scope, item.rows, chosen);
          pop_body();
          ImGui::EndMenu();
        }
        break;
      }
      default:
        if (const StateList* list = state_list(item.kind); list != nullptr && list->draw) {
          list->draw(scope);
        } else {
          const std::string title = i18n::tr(state_list_title(item.kind));
          indent_past_slot();
          ImGui::BeginMenu(title.c_str(), false);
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
  ImGui::Dummy(ImVec2(std::max(MENU_MIN_WIDTH, body_width(ROWS, row.bindings, row.apple)), 0));
  const auto add = [&](Action a) {
    if (command_row(row, a, keymap::enabled(row.state, a), a == Action::ToggleFixedSize))
      chosen.push_back(a);
  };
  add(Action::MoveSplitArea);
  add(Action::SplitAreaHorizontal);
  add(Action::SplitAreaVertical);
  ImGui::Separator();
  add(Action::MaximizeArea);
  if (shows_board) add(Action::FocusMode);
  add(Action::DuplicateArea);
  add(Action::ToggleFixedSize);
  ImGui::Separator();
  add(Action::CloseArea);
}

void orientation_submenu(const RowContext& row, bool turned, std::vector<Action>& chosen) {
  constexpr Action ROWS[] = {Action::RotateView, Action::FlipView, Action::ResetView};
  ImGui::Dummy(ImVec2(std::max(MENU_MIN_WIDTH, body_width(ROWS, row.bindings, row.apple)), 0));
  if (command_row(row, Action::RotateView, true, true)) chosen.push_back(Action::RotateView);
  if (command_row(row, Action::FlipView, true, true)) chosen.push_back(Action::FlipView);
  ImGui::Separator();
  if (command_row(row, Action::ResetView, turned, true)) chosen.push_back(Action::ResetView);
}

}  // namespace tavro::menus
