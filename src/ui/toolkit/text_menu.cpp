#include "ui/toolkit/text_menu.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavro::ui::toolkit::text_menu {
namespace {

Id queued_id() { return id("text_menu_queued"); }
Id kept_id() { return id("text_menu_kept"); }

ImGuiInputTextState* state_of(Id box) {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr || box == 0 || g->InputTextState.ID != box) return nullptr;
  return &g->InputTextState;
}

void write_selection(Id box, const Selection& s) {
  ImGuiInputTextState* state = state_of(box);
  if (state == nullptr) return;
  state->Stb.select_start = s.start;
  state->Stb.select_end = s.end;
  state->Stb.cursor = s.cursor;
  state->CursorClamp();
}

}  // namespace

Id posted_keys_id() { return id("text_menu posted keys"); }

std::optional<Selection> selection_of(Id box) {
  const ImGuiInputTextState* state = state_of(box);
  if (state == nullptr) return std::nullopt;
  return Selection{state->Stb.select_start, state->Stb.select_end, state->Stb.cursor};
}

bool has_selection(Id box) {
  const auto s = selection_of(box);
  return s && s->start != s->end;
}

std::optional<Id> hovered_text_box(const Context& ui, std::size_t from) {
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  const Vec2 pointer{g.IO.MousePos.x, g.IO.MousePos.y};
  const auto& nodes = ui.access().nodes();
  for (std::size_t i = from; i < nodes.size(); ++i) {
    const AccessNode& node = nodes[i];
    if (node.role != Role::TextField || !node.bounds.contains(pointer)) continue;
    // The node's id, else the item the toolkit hovers (a box of several lines scrolls in a child
    // window of its own and may leave no id of its own on the node).
    if (node.id != 0) return node.id;
    if (g.HoveredId != 0) return g.HoveredId;
  }
  return std::nullopt;
}

void queue(Context& ui, Id box, Command command) {
  ui.memory().put(queued_id(), QueuedTextCommand{.box = box,
                                                 .command = command,
                                                 .selection = selection_of(box),
                                                 .window = ui.window_id(),
                                                 .frame = ui.frame_number()});
  ui.request_repaint();  // the command reaches the box over the next two frames
}

void keep_on_right_press(Context& ui) {
  if (!ImGui::IsMouseClicked(ImGuiMouseButton_Right)) return;
  // The box being edited: the right button does not move its caret, but the menu it opens takes
  // the keyboard from it.
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  const Id box = g.ActiveId;
  if (box == 0) return;
  if (const auto s = selection_of(box)) ui.memory().put(kept_id(), KeptTextSelection{box, *s});
}

void restore_kept(Context& ui) {
  const KeptTextSelection* kept = ui.memory().get<KeptTextSelection>(kept_id());
  if (kept == nullptr) return;
  const KeptTextSelection copy = *kept;
  // The menu opens as the button comes up: kept while the button is held, in the frame it comes
  // up and while a menu is open.
  if (!ui.popup_open() && !ImGui::IsMouseDown(ImGuiMouseButton_Right) &&
      !ImGui::IsMouseReleased(ImGuiMouseButton_Right))
    ui.memory().remove(kept_id());
  // Another box being edited now keeps its own.
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  if (g.ActiveId != 0 && g.ActiveId != copy.box) return;
  write_selection(copy.box, copy.selection);
}

void apply_queued(Context& ui) {
  QueuedTextCommand* q = ui.memory().get_mut<QueuedTextCommand>(queued_id());
  if (q == nullptr || q->window != ui.window_id()) return;
  // Each step waits for a frame of its own: ask for them rather than wait for the next input.
  ui.request_repaint();
  if (q->frame == ui.frame_number()) return;
  ImGuiContext& g = *ImGui::GetCurrentContext();
  if (!q->focused) {
    // The box takes the keyboard as it is drawn this frame, reading its text afresh.
    if (g.ActiveId != q->box) g.NavActivateInputId = q->box;
    q->focused = true;
    q->frame = ui.frame_number();
    return;
  }
  const QueuedTextCommand c = *q;
  ui.memory().remove(queued_id());
  ImGuiInputTextState* state = state_of(c.box);
  if (state == nullptr || g.ActiveId != c.box) return;  // the box is gone
  if (c.selection) {
    write_selection(c.box, *c.selection);
  } else {
    // A box that had no state: the caret goes to the end of its text.
    state->Stb.select_start = state->Stb.select_end = state->Stb.cursor = state->CurLenW;
  }
  state->CursorAnimReset();
  auto& posted = ui.memory().get_or_insert<std::vector<Command>>(posted_keys_id());
  posted.push_back(c.command);
}

namespace {

// The width of the characters [from, to) of the box's text at the font's size.
float text_width(const ImFont* font, float size, const ImWchar* from, const ImWchar* to) {
  float w = 0;
  for (const ImWchar* c = from; c < to; ++c) w += font->GetCharAdvance(*c);
  return w * size / font->FontSize;
}

// The child window a box of several lines scrolls its text in.
ImGuiWindow* text_window_of(Id box) {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  for (ImGuiWindow* w : g.Windows) {
    if (w->ChildId == box && (w->Flags & ImGuiWindowFlags_ChildWindow) != 0 && w->WasActive)
      return w;
  }
  return nullptr;
}

}  // namespace

void draw_kept_selection(Context& ui, Id box, const Rect& frame) {
  const KeptTextSelection* kept = ui.memory().get<KeptTextSelection>(kept_id());
  if (kept == nullptr || kept->box != box || box == 0) return;
  ImGuiContext& g = *ImGui::GetCurrentContext();
  if (g.ActiveId == box) return;  // the box draws its own
  const ImGuiInputTextState* state = state_of(box);
  if (state == nullptr || state->TextW.Size < state->CurLenW) return;
  const int first =
      std::clamp(std::min(kept->selection.start, kept->selection.end), 0, state->CurLenW);
  const int last =
      std::clamp(std::max(kept->selection.start, kept->selection.end), 0, state->CurLenW);
  if (first == last) return;
  const ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  if (font == nullptr || !(size > 0) || !(font->FontSize > 0)) return;
  const bool lines = (state->Flags & ImGuiInputTextFlags_Multiline) != 0;
  ImVec2 origin;
  ImDrawList* list = nullptr;
  ImVec4 clip{frame.min.x, frame.min.y, frame.max.x, frame.max.y};
  if (lines) {
    ImGuiWindow* w = text_window_of(box);
    if (w == nullptr) return;
    origin = w->DC.CursorStartPos;
    list = w->DrawList;
    clip = {w->InnerClipRect.Min.x, w->InnerClipRect.Min.y, w->InnerClipRect.Max.x,
            w->InnerClipRect.Max.y};
  } else {
    const ImVec2 pad = g.Style.FramePadding;
    origin = {frame.min.x + pad.x - state->ScrollX, frame.min.y + pad.y};
    list = ImGui::GetWindowDrawList();
  }
  // As the toolkit draws a selection: a band per line from the first selected character to the
  // last, half a space wide for an empty stretch (a selected line break).
  const ImU32 colour = ImGui::GetColorU32(ImGuiCol_TextSelectedBg);
  const float up = lines ? 0.0F : -1.0F;
  const float down = lines ? 0.0F : 2.0F;
  const ImWchar* text = state->TextW.Data;
  list->PushClipRect({clip.x, clip.y}, {clip.z, clip.w}, true);
  int line = 0;
  for (int start = 0, end = 0; start <= state->CurLenW && start <= last; start = end + 1, ++line) {
    end = start;
    while (end < state->CurLenW && text[end] != '\n') ++end;
    const int a = std::max(first, start);
    const int b = std::min(last, end);
    const bool line_break = first <= end && end < last;  // the line's break is selected
    if (a > b || (a == b && !line_break)) continue;
    const float x0 = text_width(font, size, text + start, text + a);
    float w = text_width(font, size, text + a, text + b);
    if (w <= 0) w = std::floor(font->GetCharAdvance(' ') * 0.5F * size / font->FontSize);
    const float y = origin.y + static_cast<float>(line) * size;
    list->AddRectFilled({origin.x + x0, y + up}, {origin.x + x0 + w, y + size + down}, colour);
  }
  list->PopClipRect();
}

const QueuedTextCommand* queued(const Context& ui) {
  return ui.memory().get<QueuedTextCommand>(queued_id());
}

const KeptTextSelection* kept(const Context& ui) {
  return ui.memory().get<KeptTextSelection>(kept_id());
}

}  // namespace tavro::ui::toolkit::text_menu
