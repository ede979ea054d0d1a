/*
 * Breaks the text into lines measured in the current font, then submits each unwrapped inside one
 * group, or returns false with nothing drawn.
 */
#include "ui/toolkit/cjk_text.h"

#include <imgui.h>

#include "ui/toolkit/internals.h"
#include "ui/toolkit/line_breaks.h"

namespace tavro::ui::toolkit {

bool cjk_wrapped_text(std::string_view text, bool wrap) {
  if (current_window_skips_items()) return false;
  float wrap_pos = current_text_wrap_pos();
  if (wrap_pos < 0.0F && !wrap) return false;
  if (!line_breaks::has_cjk(text)) return false;
  // Zero is ImGui's wrap position for the window's edge; one already pushed wins over `wrap`.
  if (wrap_pos < 0.0F) wrap_pos = 0.0F;
  const float width = wrap_width_at_cursor(wrap_pos);
  ImFont* font = ImGui::GetFont();
  const float scale = ImGui::GetFontSize() / font->FontSize;
  const auto lines = line_breaks::wrap(text, width, [&](char32_t c) {
    // U+20000 is measured as U+FFFD, since a 16-bit ImWchar would cut it to 0.
    const auto w = static_cast<ImWchar>(c <= 0xFFFF ? c : 0xFFFD);
    return font->GetCharAdvance(w) * scale;
  });
  // The lines as one item, as close together as the toolkit sets its own wrapped lines.
  ImGui::BeginGroup();
  // Negative turns wrapping off, so a pushed position can't break these lines again.
  ImGui::PushTextWrapPos(-1.0F);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0F});
  for (const auto line : lines) ImGui::TextUnformatted(line.data(), line.data() + line.size());
  ImGui::PopStyleVar();
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  return true;
}

}  // namespace tavro::ui::toolkit
