// The update banner under the menu bar while an engine, model or program update is on offer: the
// engine row, then the release row, each a line of labels and buttons that wraps when the window
// is narrow. The areas start under it.
#include "app/core/update_banner.h"

#include <imgui.h>

#include "i18n/localizer.h"
#include "ui/shell/passes.h"
#include "ui/shell/question_window.h"
#include "ui/shell/update_row.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
namespace up = services::updates;

// Starts the next item on this line when it fits before `right`, else on a new line.
void flow_item(float width, bool first, float left, float right) {
  if (first) return;
  ImGui::SameLine();
  if (ImGui::GetCursorScreenPos().x + width > right) {
    ImGui::NewLine();
    ImGui::SetCursorScreenPos({left, ImGui::GetCursorScreenPos().y});
  }
}

}  // namespace

std::optional<up::Button> update_row(gui::Context& ui, const up::Row& r, float left, float right) {
  std::optional<up::Button> pressed;
  ImGui::SetCursorScreenPos({left, ImGui::GetCursorScreenPos().y});
  bool first = true;
  const ImGuiStyle& style = ImGui::GetStyle();
  for (std::size_t i = 0; i < r.labels.size(); ++i) {
    const std::string text = app::label_text(r.labels[i]);
    // The spinner goes before the last label (the busy text).
    const bool busy = r.spinner && i + 1 == r.labels.size();
    const float width = ImGui::CalcTextSize(text.c_str()).x +
                        (busy ? ImGui::GetTextLineHeight() + style.ItemSpacing.x : 0.0F);
    flow_item(width, first, left, right);
    first = false;
    ImGui::AlignTextToFramePadding();
    if (busy)
      question_window::busy_line(ui, text);
    else
      gui::label(ui, text);
  }
  for (const up::Button b : r.buttons) {
    const std::string text = i18n::tr(app::button_message(b));
    const float width = ImGui::CalcTextSize(text.c_str()).x + style.FramePadding.x * 2;
    flow_item(width, first, left, right);
    first = false;
    if (gui::button(ui, text)) pressed = b;
  }
  return pressed;
}

void update_banner(FrameScope& scope) {
  app::App& app = scope.app;
  if (app.windows().main_tree().focus()) return;
  const app::UpdateBanner banner = app::update_banner(app.view());
  if (banner.empty()) return;
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const ImGuiStyle& style = ImGui::GetStyle();
  const float left = vp->Pos.x + style.WindowPadding.x;
  const float right = vp->Pos.x + vp->Size.x - style.WindowPadding.x;
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const gui::Id group = scope.ui.access().add(
      gui::make_node(gui::Id{ImGui::GetID("update_banner")}, gui::Role::Group, "update_banner"));
  scope.ui.access().push_parent(group);
  ImGui::PushID("update_banner");
  ImGui::SetCursorScreenPos({left, top.y + style.ItemSpacing.y});
  std::optional<std::pair<app::UpdateRow, up::Button>> pressed;
  // Each row acts after the whole banner is drawn, so the frame shows it as it was.
  if (banner.engine) {
    ImGui::PushID("engine");
    if (auto b = update_row(scope.ui, *banner.engine, left, right))
      pressed = std::pair{app::UpdateRow::Engine, *b};
    ImGui::PopID();
  }
  if (banner.release) {
    ImGui::PushID("release");
    if (auto b = update_row(scope.ui, *banner.release, left, right))
      pressed = std::pair{app::UpdateRow::Release, *b};
    ImGui::PopID();
  }
  ImGui::PopID();
  scope.ui.access().pop_parent();
  // A rule under the banner; the areas start below it.
  const float bottom = ImGui::GetCursorScreenPos().y;
  if (gui::AccessNode* node = scope.ui.access().find(group))
    node->bounds = {{vp->Pos.x, top.y}, {vp->Pos.x + vp->Size.x, bottom + 1}};
  ImGui::GetWindowDrawList()->AddLine({vp->Pos.x, bottom}, {vp->Pos.x + vp->Size.x, bottom},
                                      ImGui::GetColorU32(ImGuiCol_Separator));
  ImGui::SetCursorScreenPos({top.x, bottom + 1});
  if (pressed) app.press_update_strip(pressed->first, pressed->second);
}

}  // namespace tavro::shell::passes
