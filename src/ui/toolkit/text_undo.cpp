#include "ui/toolkit/text_undo.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>

namespace tavro::ui::toolkit {

namespace {
template <class T>
void wipe(ImVector<T>& v) {
  if (!v.empty()) std::memset(static_cast<void*>(v.Data), 0, sizeof(T) * v.Size);
}
}  // namespace

void forget_text_field(Id field) {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr || field == 0) return;
  ImGuiInputTextState& state = g->InputTextState;
  if (state.ID != field) return;
  // A field emptied by the user stays in edit; one whose text was taken away stops.
  if (state.CurLenW > 0 && g->ActiveId == field) ImGui::ClearActiveID();
  wipe(state.TextW);
  wipe(state.TextA);
  wipe(state.InitialTextA);
  state.CurLenW = 0;
  state.CurLenA = 0;
  auto& undo = state.Stb.undostate;
  std::memset(static_cast<void*>(&undo), 0, sizeof(undo));
  undo.undo_point = 0;
  undo.undo_char_point = 0;
  undo.redo_point = STB_TEXTEDIT_UNDOSTATECOUNT;
  undo.redo_char_point = STB_TEXTEDIT_UNDOCHARCOUNT;
  state.CursorClamp();
}

bool text_field_has_undo(Id field) {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr || g->InputTextState.ID != field) return false;
  return g->InputTextState.GetUndoAvailCount() > 0;
}

}  // namespace tavro::ui::toolkit
