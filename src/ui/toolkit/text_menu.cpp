#include "ui/toolkit/text_menu.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/toolkit/internals.h"

namespace tavro::ui::toolkit::text_menu {
namespace {

Id queued_id() { return id("text_menu_queued"); }
Id kept_id() { return id("text_menu_kept"); }

void write_selection(Id box, const Selection& s) {
  select_in_edited_text(box, {.start = s.start, .end = s.end, .cursor = s.cursor});
}

}  // namespace

Id posted_keys_id() { return id("text_menu posted keys"); }

std::optional<Selection> selection_of(Id box) {
  const std::optional<EditedText> edit = edited_text(box);
  if (!edit) return std::nullopt;
  return Selection{edit->selection.start, edit->selection.end, edit->selection.cursor};
}

bool has_selection(Id box) {
  const auto s = selection_of(box);
  return s && s->start != s->end;
}

std::optional<Id> hovered_text_box(const Context& ui, std::size_t from) {
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const Vec2 pointer{mouse.x, mouse.y};
  const auto& nodes = ui.access().nodes();
  for (std::size_t i = from; i < nodes.size(); ++i) {
    const AccessNode& node = nodes[i];
    if (node.role != Role::TextField || !node.bounds.contains(pointer)) continue;
    // The node's id, else the item the toolkit hovers (a box of several lines scrolls in a child
    // window of its own and may leave no id of its own on the node).
    if (node.id != 0) return node.id;
    if (const Id hovered = hovered_item(); hovered != 0) return hovered;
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
  const Id box = active_item();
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
  if (const Id active = active_item(); active != 0 && active != copy.box) return;
  write_selection(copy.box, copy.selection);
}

void apply_queued(Context& ui) {
  QueuedTextCommand* q = ui.memory().get_mut<QueuedTextCommand>(queued_id());
  if (q == nullptr || q->window != ui.window_id()) return;
  // Each step waits for a frame of its own: ask for them rather than wait for the next input.
  ui.request_repaint();
  if (q->frame == ui.frame_number()) return;
  if (!q->focused) {
    // The box takes the keyboard as it is drawn this frame, reading its text afresh.
    if (active_item() != q->box) activate_text_box(q->box);
    q->focused = true;
    q->frame = ui.frame_number();
    return;
  }
  const QueuedTextCommand c = *q;
  ui.memory().remove(queued_id());
  if (!edited_text(c.box) || active_item() != c.box) return;  // the box is gone
  if (c.selection) {
    write_selection(c.box, *c.selection);
  } else {
    // A box that had no state: the caret goes to the end of its text.
    caret_to_end_of_edited_text(c.box);
  }
  show_caret_of_edited_text(c.box);
  auto& posted = ui.memory().get_or_insert<std::vector<Command>>(posted_keys_id());
  posted.push_back(c.command);
}

namespace {

// The width of the characters [from, to) of the box's text at the font's size.
float text_width(const ImFont* font, float size, const std::uint16_t* from,
                 const std::uint16_t* to) {
  float w = 0;
  for (const std::uint16_t* c = from; c < to; ++c) w += font->GetCharAdvance(*c);
  return w * size / font->FontSize;
}

}  // namespace

void draw_kept_selection(Context& ui, Id box, const Rect& frame) {
  const KeptTextSelection* kept = ui.memory().get<KeptTextSelection>(kept_id());
  if (kept == nullptr || kept->box != box || box == 0) return;
  if (active_item() == box) return;  // the box draws its own
  const std::optional<EditedText> edit = edited_text(box);
  if (!edit) return;
  // (No characters: the toolkit's copy of the text is not whole.)
  const int length = static_cast<int>(edit->text.size());
  const int first = std::clamp(std::min(kept->selection.start, kept->selection.end), 0, length);
  const int last = std::clamp(std::max(kept->selection.start, kept->selection.end), 0, length);
  if (first == last) return;
  const ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  if (font == nullptr || !(size > 0) || !(font->FontSize > 0)) return;
  const bool lines = edit->multiline;
  ImVec2 origin;
  ImDrawList* list = nullptr;
  ImVec4 clip{frame.min.x, frame.min.y, frame.max.x, frame.max.y};
  if (lines) {
    const std::optional<TextScroller> scroller = text_scroller_of(box);
    if (!scroller) return;
    origin = {scroller->origin.x, scroller->origin.y};
    list = scroller->list;
    clip = {scroller->clip.min.x, scroller->clip.min.y, scroller->clip.max.x, scroller->clip.max.y};
  } else {
    const ImVec2 pad = ImGui::GetStyle().FramePadding;
    origin = {frame.min.x + pad.x - edit->scroll_x, frame.min.y + pad.y};
    list = ImGui::GetWindowDrawList();
  }
  // As the toolkit draws a selection: a band per line from the first selected character to the
  // last, half a space wide for an empty stretch (a selected line break).
  const ImU32 colour = ImGui::GetColorU32(ImGuiCol_TextSelectedBg);
  const float up = lines ? 0.0F : -1.0F;
  const float down = lines ? 0.0F : 2.0F;
  const std::uint16_t* text = edit->text.data();
  list->PushClipRect({clip.x, clip.y}, {clip.z, clip.w}, true);
  int line = 0;
  for (int start = 0, end = 0; start <= length && start <= last; start = end + 1, ++line) {
    end = start;
    while (end < length && text[end] != '\n') ++end;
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
