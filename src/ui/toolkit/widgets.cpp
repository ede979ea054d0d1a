#include "ui/toolkit/widgets.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "ui/toolkit/access_publisher.h"
#include "ui/toolkit/cjk_text.h"
#include "ui/toolkit/internals.h"
#include "ui/toolkit/popups.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/theme_legibility.h"

namespace tavro::ui::toolkit {
namespace {

Id current_layer() { return current_window_root(); }

// The widget drawn last has just been given the keyboard focus: the areas it is drawn in scroll
// to show it (a tool shelf's button Tab reaches below the area's edge), in the next frame.
void bring_into_view(Context& ui) {
  if (scroll_last_item_into_view()) ui.request_repaint();
}

// A focus request for a widget that is not a text field: give it the navigation focus.
void apply_nav_focus(Context& ui, Id item) {
  if (ui.focus_request() == item) {
    focus_item(item);
    ui.clear_focus_request();
    bring_into_view(ui);
  }
}

// The part of an ImGui label that is shown (before any "##").
std::string_view shown(const std::string& label) {
  return {label.c_str(), shown_label_size(label.c_str())};
}

}  // namespace

void record_last_item(Context& ui, Role role, std::string_view name, bool focusable, bool enabled,
                      std::string_view value) {
  const Id item = last_item_id();
  // Tab reaches every focusable widget, also those drawn without the helpers here; a text field
  // it reaches opens for typing in the next frame.
  if (focusable && enabled && role == Role::TextField && ui.focus_request() == item) {
    ImGui::SetKeyboardFocusHere(-1);
    ui.clear_focus_request();
    bring_into_view(ui);
    // The caret shows in the field in the next frame: draw it without waiting for more input.
    ui.request_repaint();
  }
  if (focusable && enabled) apply_nav_focus(ui, item);
  ImVec2 a = ImGui::GetItemRectMin();
  ImVec2 b = ImGui::GetItemRectMax();
  Rect r{{a.x, a.y}, {b.x, b.y}};
  // The focus ring, also round the widgets drawn by hand (a pictogram button, a row): the
  // toolkit's own widgets draw the same ring themselves.
  if (focusable && enabled) draw_focus_ring(r, item);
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
    if (active_item() == item) {
      if (const auto edit = edited_text(item)) {
        const auto clamp = [&](int at) {
          return static_cast<std::uint32_t>(std::clamp(at, 0, edit->length));
        };
        const TextSelection& sel = edit->selection;
        node.caret = clamp(sel.cursor);
        node.selection_start = clamp(std::min(sel.start, sel.end));
        node.selection_end = clamp(std::max(sel.start, sel.end));
      }
    }
  }
  ui.access().add(std::move(node));
  if (role == Role::TextField) text_menu::draw_kept_selection(ui, item, r);
}

void honour_focus_request(Context& ui) { apply_nav_focus(ui, last_item_id()); }

void activate_for_reader(Context& ui, Id widget) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ui.make_current();
  activate_item(widget);
  ImGui::SetCurrentContext(previous);
}

void close_popups() { close_every_popup(); }

void close_popup(Id popup) { close_popup_from(popup); }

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
  if (enabled) apply_nav_focus(ui, last_item_id());
  return pressed && enabled;
}

bool text_field(Context& ui, std::string_view label, std::string& text) {
  const std::string l(label);
  const Id item = ImGui::GetID(l.c_str());
  const bool asked = ui.focus_request() == item;
  if (asked) {
    ImGui::SetKeyboardFocusHere();
    ui.clear_focus_request();
  }
  const bool changed = ImGui::InputText(l.c_str(), &text);
  if (asked) bring_into_view(ui);
  record_last_item(ui, Role::TextField, shown(l), true, true, text);
  return changed;
}

bool checkbox(Context& ui, std::string_view label, bool& value) {
  const std::string l(label);
  ImGui::PushStyleColor(ImGuiCol_Border, to_imgui(control_outline()));
  const bool changed = ImGui::Checkbox(l.c_str(), &value);
  ImGui::PopStyleColor();
  record_last_item(ui, Role::CheckBox, shown(l), true, true);
  if (AccessNode* n = ui.access().find(last_item_id())) n->checked = value;
  apply_nav_focus(ui, last_item_id());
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
  const bool open = heading_node(id, title.c_str());
  return FoldHeading{open, ImGui::IsItemToggledOpen()};
}

Id last_item_id() { return last_item(); }

bool combo_popup_open(Id combo) {
  // ImGui's combo popup id is the combo's id hashed with "##ComboPopup".
  return popup_open(hash_text("##ComboPopup", combo));
}

}  // namespace tavro::ui::toolkit
