// The Focus Mode hint at the top centre of the window.
#include <imgui.h>

#include <algorithm>
#include <string>

#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/widgets.h"

namespace tavro::status::draw {

void focus_hint_ui(gui::Context& ui, focus_hint::FocusHintState& state, bool focus_on,
                   const std::optional<std::string>& key, focus_hint::Clock::time_point now) {
  const auto shown = focus_hint::step(state, now, focus_on);
  if (!shown) return;
  if (shown->wake_after > std::chrono::nanoseconds{0}) {
    ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(shown->wake_after));
  } else {
    ui.request_repaint_after(focus_hint::FADE_FRAME);
  }
  const std::string text = focus_hint::hint_text(key);
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5F, vp->Pos.y + 12.0F * ui.zoom()),
                          ImGuiCond_Always, ImVec2(0.5F, 0.0F));
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, std::clamp(shown->opacity, 0.0F, 1.0F));
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs |
                                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("##focus hint", nullptr, flags)) {
    ImGui::TextUnformatted(text.c_str());
    gui::record_last_item(ui, gui::Role::Label, text, false, true);
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

}  // namespace tavro::status::draw
