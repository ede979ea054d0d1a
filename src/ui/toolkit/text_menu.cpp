#include "ui/toolkit/text_menu.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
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

const QueuedTextCommand* queued(const Context& ui) {
  return ui.memory().get<QueuedTextCommand>(queued_id());
}

const KeptTextSelection* kept(const Context& ui) {
  return ui.memory().get<KeptTextSelection>(kept_id());
}

}  // namespace tavro::ui::toolkit::text_menu
