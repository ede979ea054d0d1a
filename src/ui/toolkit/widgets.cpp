#include "ui/toolkit/widgets.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "ui/toolkit/access_publisher.h"
#include "ui/toolkit/cjk_text.h"
#include "ui/toolkit/popups.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/theme_legibility.h"

namespace tavro::ui::toolkit {
namespace {

Id current_layer() {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  return w != nullptr ? w->RootWindow->ID : 0;
}

// A focus request for a widget that is not a text field: give it the navigation focus.
void apply_nav_focus(Context& ui, Id item) {
  if (ui.focus_request() == item) {
    ImGui::SetFocusID(item, ImGui::GetCurrentWindow());
    ImGuiContext& g = *GImGui;
    g.NavDisableHighlight = false;
    g.NavDisableMouseHover = true;
    ui.clear_focus_request();
  }
}

// The part of an ImGui label that is shown (before any "##").
std::string_view shown(const std::string& label) {
  const char* end = ImGui::FindRenderedTextEnd(label.c_str());
  return {label.c_str(), static_cast<std::size_t>(end - label.c_str())};
}

}  // namespace

void record_last_item(Context& ui, Role role, std::string_view name, bool focusable, bool enabled,
                      std::string_view value) {
  const Id item = ImGui::GetItemID();
  // Tab reaches every focusable widget, also those drawn without the helpers here; a text field
  // it reaches opens for typing in the next frame.
  if (focusable && enabled && role == Role::TextField && ui.focus_request() == item) {
    ImGui::SetKeyboardFocusHere(-1);
    ui.clear_focus_request();
    // The caret shows in the field in the next frame: draw it without waiting for more input.
    ui.request_repaint();
  }
  if (focusable && enabled) apply_nav_focus(ui, item);
  ImVec2 a = ImGui::GetItemRectMin();
  ImVec2 b = ImGui::GetItemRectMax();
  Rect r{{a.x, a.y}, {b.x, b.y}};
  // The focus ring, also round the widgets drawn by hand (a pictogram button, a row): the
  // toolkit's own widgets draw the same ring themselves.
  if (focusable && enabled) ImGui::RenderNavHighlight(ImRect(a, b), item);
  ui.register_widget(
      WidgetRecord{.id = item,
                   .layer = current_layer(),
                   .rect = r,
                   .click = role == Role::Button || role == Role::CheckBox ||
                            role == Role::MenuItem || role == Role::ComboBox,
                   .drag = false,
                   .focusable = focusable,
                   .enabled = enabled,
                   .hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)});
  AccessNode node = make_node(item, role, std::string(name), access_value(value), r);
  if (role == Role::TextField) {
    // The field being edited: where its caret and selection stand, in the characters the
    // toolkit edits (code points).
    const ImGuiContext& g = *GImGui;
    if (g.ActiveId == item && g.InputTextState.ID == item) {
      const ImGuiInputTextState& edit = g.InputTextState;
      const auto clamp = [&](int at) {
        return static_cast<std::uint32_t>(std::clamp(at, 0, edit.CurLenW));
      };
      node.caret = clamp(edit.Stb.cursor);
      node.selection_start = clamp(std::min(edit.Stb.select_start, edit.Stb.select_end));
      node.selection_end = clamp(std::max(edit.Stb.select_start, edit.Stb.select_end));
    }
  }
  ui.access().add(std::move(node));
  if (role == Role::TextField) text_menu::draw_kept_selection(ui, item, r);
}

void honour_focus_request(Context& ui) { apply_nav_focus(ui, ImGui::GetItemID()); }

void activate_for_reader(Context& ui, Id widget) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ui.make_current();
  ImGui::ActivateItem(static_cast<ImGuiID>(widget));
  ImGui::SetCurrentContext(previous);
}

void close_popups() {
  if (!GImGui->OpenPopupStack.empty()) ImGui::ClosePopupToLevel(0, true);
}

void close_popup(Id popup) {
  auto& stack = GImGui->OpenPopupStack;
  for (int i = 0; i < stack.Size; ++i) {
    if (stack[i].PopupId == popup) {
      ImGui::ClosePopupToLevel(i, true);
      return;
    }
  }
}

void begin_background(Context& ui) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->Pos);
  ImGui::SetNextWindowSize(vp->Size);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0F);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0F);
  ImGui::Begin("##tavro_background", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_MenuBar);
  ImGui::PopStyleVar(2);
  ui.access().add(make_node(Context::background_layer(), Role::Window, "Tavro.AI"));
}

void end_background() { ImGui::End(); }

bool button(Context& ui, std::string_view label, bool enabled) {
  const std::string text(label);
  if (!enabled) ImGui::BeginDisabled();
  const bool pressed = ImGui::Button(text.c_str());
  if (!enabled) ImGui::EndDisabled();
  record_last_item(ui, Role::Button, shown(text), true, enabled);
  if (enabled) apply_nav_focus(ui, ImGui::GetItemID());
  return pressed && enabled;
}

bool text_field(Context& ui, std::string_view label, std::string& text) {
  const std::string l(label);
  const Id item = ImGui::GetID(l.c_str());
  if (ui.focus_request() == item) {
    ImGui::SetKeyboardFocusHere();
    ui.clear_focus_request();
  }
  const bool changed = ImGui::InputText(l.c_str(), &text);
  record_last_item(ui, Role::TextField, shown(l), true, true, text);
  return changed;
}

bool checkbox(Context& ui, std::string_view label, bool& value) {
  const std::string l(label);
  ImGui::PushStyleColor(ImGuiCol_Border, to_imgui(control_outline()));
  const bool changed = ImGui::Checkbox(l.c_str(), &value);
  ImGui::PopStyleColor();
  record_last_item(ui, Role::CheckBox, shown(l), true, true);
  if (AccessNode* n = ui.access().find(ImGui::GetItemID())) n->checked = value;
  apply_nav_focus(ui, ImGui::GetItemID());
  return changed;
}

void label(Context& ui, std::string_view text) {
  if (!cjk_wrapped_text(text, false))
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ui.access().add(make_node(0, Role::Label, std::string(text)));
}

void weak_label(Context& ui, std::string_view text) {
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  if (!cjk_wrapped_text(text, false))
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  ui.access().add(make_node(0, Role::Label, std::string(text)));
}

FoldHeading fold_heading(const std::string& title, bool folded) {
  const ImGuiID id = ImGui::GetID("##section");
  ImGui::GetStateStorage()->SetInt(id, folded ? 0 : 1);
  const bool open = ImGui::TreeNodeBehavior(
      id, ImGuiTreeNodeFlags_NoTreePushOnOpen | ImGuiTreeNodeFlags_SpanAvailWidth, title.c_str());
  return FoldHeading{open, ImGui::IsItemToggledOpen()};
}

Id last_item_id() { return ImGui::GetItemID(); }

bool combo_popup_open(Id combo) {
  // ImGui's combo popup id is the combo's id hashed with "##ComboPopup".
  const ImGuiID popup = ImHashStr("##ComboPopup", 0, combo);
  return ImGui::IsPopupOpen(popup, ImGuiPopupFlags_None);
}

}  // namespace tavro::ui::toolkit
