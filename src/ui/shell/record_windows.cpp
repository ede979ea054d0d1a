// The rows of the Restore unsaved game? question and the Open from URL window.
#include "ui/shell/record_windows.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>
#include <string>

#include "app/core/record_windows.h"
#include "app/files/text.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
constexpr float RECOVERY_WIDTH = 420.0F;
constexpr float URL_BUTTON_ROOM = 80.0F;

// The link field's text as the field last reported it. A text the App put in since (a link from
// the clipboard) replaces what an active field holds, which it would otherwise write back.
struct FieldSync {
  std::string reported;
  const std::string* wanted = nullptr;
};

int replace_when_changed(ImGuiInputTextCallbackData* data) {
  auto* sync = static_cast<FieldSync*>(data->UserData);
  if (sync->wanted == nullptr || *sync->wanted == sync->reported) return 0;
  data->DeleteChars(0, data->BufTextLen);
  data->InsertChars(0, sync->wanted->c_str(), sync->wanted->c_str() + sync->wanted->size());
  sync->reported = *sync->wanted;
  return 0;
}

FieldSync& url_field_sync() {
  static FieldSync sync;  // one Open from URL window, on the interface thread
  return sync;
}

// A turning arc the height of a text line (the toolkit has no spinner of its own).
void spinner() {
  const float size = ImGui::GetTextLineHeight();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({size, size});
  const ImVec2 centre{at.x + size * 0.5F, at.y + size * 0.5F};
  const float radius = size * 0.4F;
  const auto start = static_cast<float>(std::fmod(ImGui::GetTime() * 6.0, 2.0 * 3.14159265));
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->PathArcTo(centre, radius, start, start + 4.2F, 16);
  draw->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, size * 0.12F);
}
}  // namespace

app::WindowResult recovery_row(FrameScope& scope, const app::WindowSpec& window) {
  app::WindowResult result;
  const auto& offers = scope.app.view().recovery_offers();
  if (offers.empty()) return result;
  const app::RecoveryBody body =
      app::recovery_body(offers.front(), scope.app.view().unix_seconds());
  const ImGuiViewport* view = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos({view->Pos.x + view->Size.x * 0.5F, view->Pos.y + view->Size.y * 0.5F},
                          ImGuiCond_Appearing, {0.5F, 0.5F});
  const std::string title = i18n::tr(window.title) + "###" + std::string(window.gui_id);
  ImGui::Begin(title.c_str(), nullptr,
               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings);
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + RECOVERY_WIDTH);
  gui::label(scope.ui, body.prompt);
  ImGui::PopTextWrapPos();
  ImGui::Dummy({RECOVERY_WIDTH, 6.0F});
  if (gui::button(scope.ui, i18n::tr("files-recovery-restore"))) {
    result.outcome = app::window_outcome::RecoveryAnswered{true};
  }
  ImGui::SameLine();
  if (gui::button(scope.ui, i18n::tr("files-recovery-discard"))) {
    result.outcome = app::window_outcome::RecoveryAnswered{false};
  }
  ImGui::End();
  return result;
}

app::WindowResult url_row(FrameScope& scope, const app::WindowSpec& window) {
  app::WindowResult result;
  bool open = true;
  const auto& url = scope.app.view().open_from_url();
  aux_window::show(
      scope.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      Placement::Kind::Centred, [&](gui::Context& ui) {
        const bool enabled = app::url_open_enabled(url);
        const std::string hint = i18n::tr("files-url-hint");
        std::string text = url.link;
        if (scope.app.take_url_focus()) ImGui::SetKeyboardFocusHere();
        ImGui::SetNextItemWidth(
            std::max(ImGui::GetContentRegionAvail().x - URL_BUTTON_ROOM, 40.0F));
        FieldSync& sync = url_field_sync();
        sync.wanted = &url.link;
        const bool entered = ImGui::InputTextWithHint(
            "##link", hint.c_str(), &text,
            ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackAlways,
            &replace_when_changed, &sync);
        sync.wanted = nullptr;
        sync.reported = text;
        gui::record_last_item(ui, gui::Role::TextField, hint, true, true, text);
        if (ImGui::IsItemActive()) result.wants_keyboard = true;
        if (text != url.link) scope.app.set_url_text(text);
        ImGui::SameLine();
        const bool clicked = gui::button(ui, i18n::tr("files-url-open"), enabled);
        if (url.downloading) {
          spinner();
          ImGui::SameLine();
          gui::label(ui, i18n::tr("files-url-downloading"));
        } else if (url.error) {
          gui::label(ui, *url.error);
        }
        // Enabled is read again: the text may have changed in this frame.
        if ((clicked || entered) && app::url_open_enabled(scope.app.view().open_from_url())) {
          result.outcome = app::window_outcome::LinkTyped{
              std::string(files::text::trim_unicode(scope.app.view().open_from_url().link))};
        }
      });
  result.closed = !open;
  return result;
}

}  // namespace tavro::shell::passes
