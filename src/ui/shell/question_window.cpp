/*
 * Draws a question as a centred modal popup and tells the caller how that popup stands among the
 * open ones. A caller runs show once per frame with a body that uses heading, lines or busy_line,
 * then passes the returned response to key_context to describe who may take Escape and Enter. The
 * popup is found again by an ID built from the question's id, so show and close_if_open must run
 * at the same ImGui ID stack level.
 */
#include "ui/shell/question_window.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/toolkit/popups.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::question_window {

namespace {
constexpr float BACKDROP_ALPHA = 100.0F / 255.0F;
}  // namespace

ModalResponse show(gui::Context& ui, std::string_view question_id,
                   const std::function<void(gui::Context&)>& body) {
  // Only the part from "###" on makes the ID, so each question_id has a popup of its own.
  const std::string name = "question###question " + std::string(question_id);
  const ImGuiID popup = ImGui::GetID(name.c_str());
  if (!ImGui::IsPopupOpen(name.c_str())) {
    // Another question (or modal) holds the screen: this one waits until it is answered. Opening
    // it now would replace the other, and the two would take turns, neither ever drawn.
    if (ui.modal_open()) return ModalResponse{};
    ImGui::OpenPopup(name.c_str());
  }
  const ImGuiViewport* view = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos({view->Pos.x + view->Size.x * 0.5F, view->Pos.y + view->Size.y * 0.5F},
                          ImGuiCond_Always, {0.5F, 0.5F});
  ImGui::PushStyleColor(ImGuiCol_ModalWindowDimBg, ImVec4(0, 0, 0, BACKDROP_ALPHA));
  if (ImGui::BeginPopupModal(name.c_str(), nullptr,
                             ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings)) {
    // The window sizes itself to its content, so the wrap position is what bounds the text's
    // width.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + WIDTH);
    body(ui);
    ImGui::PopTextWrapPos();
    ImGui::EndPopup();
  }
  ImGui::PopStyleColor();
  ModalResponse response;
  const auto open = ui.open_popups();
  const auto at = std::find(open.begin(), open.end(), static_cast<gui::Id>(popup));
  // The list's last popup is the top one: with [question, menu] top_most is false and popup_open
  // true, with [question] the reverse, and without the question both are false.
  response.top_most = at != open.end() && at + 1 == open.end();
  response.popup_open = at != open.end() && at + 1 != open.end();
  // Typing goes to the question, not to a field behind it.
  if (!response.top_most && at == open.end()) ui.release_text_focus();
  return response;
}

void close_if_open(std::string_view question_id) {
  const std::string name = "question###question " + std::string(question_id);
  gui::close_popup(ImGui::GetID(name.c_str()));
}

dialogs::QuestionKey keys(gui::Context& ui) {
  // Escape is tried first: if both keys arrive in one frame, it wins and Enter stays unconsumed.
  if (ui.input().consume_key(gui::keys::ESCAPE, {}) > 0) return dialogs::QuestionKey::Escape;
  if (ui.input().consume_key(gui::keys::ENTER, {}) > 0) return dialogs::QuestionKey::Enter;
  return dialogs::QuestionKey::None;
}

dialogs::KeyContext key_context(const gui::Context& ui, const ModalResponse& modal, bool answered) {
  return {modal.top_most, modal.popup_open, ui.wants_text_input(), answered};
}

void heading(gui::Context& ui, std::string_view title) {
  ImFont* strong = ui.font(gui::FontRole::Strong);
  if (strong != nullptr) ImGui::PushFont(strong);
  gui::label(ui, title);
  if (strong != nullptr) ImGui::PopFont();
  // Keeps the self-sizing window at least WIDTH wide when the texts are short.
  ImGui::Dummy({question_window::WIDTH, 4.0F});
}

void lines(gui::Context& ui, std::string_view text) {
  // The view may lack a terminating null, so its length is passed; a percent sign in the text
  // stays plain text.
  ImGui::TextWrapped("%.*s", static_cast<int>(text.size()), text.data());
  gui::record_last_item(ui, gui::Role::Label, text, false, true);
}

void busy_line(gui::Context& ui, std::string_view text) {
  // A turning arc the height of a text line (the toolkit has no spinner of its own).
  const float size = ImGui::GetTextLineHeight();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({size, size});
  const ImVec2 centre{at.x + size * 0.5F, at.y + size * 0.5F};
  // Six radians a second, a turn in about 1.05 s; at 2 s, 12 wraps to about 5.72. The wrap happens
  // in double, before narrowing, so a long run keeps its precision.
  const auto start = static_cast<float>(std::fmod(ImGui::GetTime() * 6.0, 2.0 * 3.14159265));
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->PathArcTo(centre, size * 0.4F, start, start + 4.2F, 16);
  draw->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, size * 0.12F);
  ImGui::SameLine();
  gui::label(ui, text);
}

}  // namespace tavro::shell::question_window
