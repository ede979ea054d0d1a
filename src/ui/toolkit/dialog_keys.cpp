#include "ui/toolkit/dialog_keys.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>

#include "ui/toolkit/key_codes.h"

namespace tavro::ui::toolkit {
namespace {
// The frame in which a modal dialog that reads every key itself was drawn.
constexpr std::string_view READS_KEYS = "modal dialog reads every key";
}  // namespace

std::optional<Id> front_modal_layer(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  if (g.OpenPopupStack.empty()) return std::nullopt;
  const ImGuiWindow* w = g.OpenPopupStack.back().Window;
  if (w == nullptr || (w->Flags & ImGuiWindowFlags_Modal) == 0) return std::nullopt;
  return w->ID;
}

void modal_reads_keys(Context& ui) { ui.memory().put(id(READS_KEYS), ui.frame_number()); }

bool modal_reads_keys_now(const Context& ui) {
  const auto* frame = ui.memory().get<std::uint64_t>(id(READS_KEYS));
  return frame != nullptr && *frame == ui.frame_number();
}

bool modal_read_keys(const Context& ui) {
  const auto* frame = ui.memory().get<std::uint64_t>(id(READS_KEYS));
  return frame != nullptr && *frame + 1 >= ui.frame_number();
}

Id text_input_layer(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  if (!ui.wants_text_input() || g.ActiveIdWindow == nullptr) return 0;
  const ImGuiWindow* root = g.ActiveIdWindow->RootWindow;
  return root != nullptr ? root->ID : g.ActiveIdWindow->ID;
}

bool focus_drawn(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  return g.NavWindow != nullptr && g.NavId != 0 && !g.NavDisableHighlight;
}

Id tab_target_id(Id layer) { return id(layer, "tab target"); }

bool panel_focus_shown(const Context& ui) {
  if (!focus_drawn(ui) || ui.wants_text_input() || ui.modal_open()) return false;
  const auto* target = ui.memory().get<Id>(tab_target_id(Context::background_layer()));
  return target != nullptr && *target == ui.imgui()->NavId;
}

void hide_focus(Context& ui) { ui.imgui()->NavDisableHighlight = true; }

namespace {
constexpr std::string_view ARROW_KEYS = "focus reads the arrow keys";
}  // namespace

void reads_arrow_keys(Context& ui, Id widget) { ui.memory().put(id(ARROW_KEYS), widget); }

bool focus_reads_arrow_keys(const Context& ui) {
  // No frame is asked of the mark: the quiet frames in between put the widget's last drawing
  // back without drawing it anew.
  const auto* widget = ui.memory().get<Id>(id(ARROW_KEYS));
  return widget != nullptr && focus_drawn(ui) && !ui.wants_text_input() &&
         ui.imgui()->NavId == *widget;
}

bool window_appearing() { return ImGui::IsWindowAppearing(); }

Id window_layer() {
  const ImGuiWindow* w = ImGui::GetCurrentWindow();
  return w != nullptr && w->RootWindow != nullptr ? w->RootWindow->ID : 0;
}

bool enter_went_to_field(const Context& ui) {
  const auto* went = ui.memory().get<bool>(id(ENTER_TO_FIELD_MARK));
  return went != nullptr && *went;
}

bool enter_for_window(Context& ui) {
  if (enter_went_to_field(ui) || ui.wants_text_input()) return false;
  const ImGuiContext& g = *ui.imgui();
  const ImGuiWindow* w = g.CurrentWindow;
  if (w == nullptr || g.NavWindow == nullptr || g.NavWindow->RootWindow != w->RootWindow)
    return false;
  if (!g.OpenPopupStack.empty()) {
    const ImGuiWindow* front = g.OpenPopupStack.back().Window;
    if (front == nullptr || front->RootWindow != w->RootWindow) return false;
  }
  const int taken =
      ui.input().consume_key(keys::ENTER, {}) + ui.input().consume_key(keys::KP_ENTER, {});
  return taken > 0;
}

}  // namespace tavro::ui::toolkit
