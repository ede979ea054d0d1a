/*
 * Turns Dear ImGui's internal state into ids, rectangles and small structs, and writes back into
 * it where the public interface has no way in. Functions given a Context work on that context's
 * state; the others that need state use whichever context is current, so the right one must be
 * current before the call. Many answers depend on the moment: the current window and last item
 * change as a frame is drawn, and some writes take effect later, when a window next begins or a
 * box is next drawn. The text box functions share ImGui's single editing state and act when the id
 * matches the one it holds.
 */
#include "ui/toolkit/internals.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {

Id hash_bytes(const void* data, std::size_t size, Id seed) { return ImHashData(data, size, seed); }

// ImHashStr reads up to a NUL for a size of 0, so the empty text is hashed as data.
Id hash_text(std::string_view text, Id seed) {
  // Non-empty text goes through ImHashStr so that ids agree with those ImGui makes from labels,
  // including its rule that "###" restarts the hash from the seed.
  return text.empty() ? ImHashData(text.data(), 0, seed)
                      : ImHashStr(text.data(), text.size(), seed);
}

int decode_utf8(char32_t& c, const char* s, const char* end) {
  // ImGui writes an unsigned int, a type distinct from char32_t, so the value passes through a
  // local instead of a cast pointer.
  unsigned int code = 0;
  const int taken = ImTextCharFromUtf8(&code, s, end);
  c = code;
  return taken;
}

void atlas_build_init(ImFontAtlas* atlas) { ImFontAtlasBuildInit(atlas); }
void atlas_multiply_table(unsigned char (&table)[256], float factor) {
  ImFontAtlasBuildMultiplyCalcLookupTable(table, factor);
}
void atlas_setup_font(ImFontAtlas* atlas, ImFont* font, ImFontConfig* config, float ascent,
                      float descent) {
  ImFontAtlasBuildSetupFont(atlas, font, config, ascent, descent);
}
void atlas_build_finish(ImFontAtlas* atlas) { ImFontAtlasBuildFinish(atlas); }

const ImFontBuilderIO* font_builder(bool (*build)(ImFontAtlas* atlas)) {
  // One builder for each build function, for as long as the program runs.
  static std::mutex lock;
  static std::map<bool (*)(ImFontAtlas*), ImFontBuilderIO> builders;
  const std::scoped_lock hold(lock);
  // A std::map does not move its entries, so a pointer handed out stays valid while builders are
  // added later. try_emplace leaves an existing entry as it is, so the same build function gets
  // the same pointer back.
  return &builders.try_emplace(build, ImFontBuilderIO{build}).first->second;
}

Vec2 white_pixel_uv(const ImDrawList* list) {
  const ImVec2 uv = list->_Data->TexUvWhitePixel;
  return {uv.x, uv.y};
}

// GetCurrentWindowRead is used because GetCurrentWindow marks the window as written to, and merely
// asking could then make ImGui show its implicit fallback window.
bool current_window_skips_items() {
  const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
  return window == nullptr || window->SkipItems;
}
// Needs a current window, as wrap_width_at_cursor does; current_window_skips_items is the one that
// tolerates having none.
float current_text_wrap_pos() { return ImGui::GetCurrentWindowRead()->DC.TextWrapPos; }
// A positive wrap position is counted from the window's left edge, the cursor in screen
// coordinates. With an unscrolled window at x = 100, the cursor at x = 120 and a wrap position of
// 300, the width is 100 + 300 - 120 = 280. A negative position gives 0, which means no wrapping.
float wrap_width_at_cursor(float wrap_pos) {
  return ImGui::CalcWrapWidthForPos(ImGui::GetCurrentWindowRead()->DC.CursorPos, wrap_pos);
}

namespace {
// Overwrites the elements in place and keeps the vector's size, so T must be plain data. An empty
// vector is skipped because its Data may be null, which memset must not be given.
template <class T>
void wipe(ImVector<T>& v) {
  if (!v.empty()) std::memset(static_cast<void*>(v.Data), 0, sizeof(T) * v.Size);
}
}  // namespace

// ImGui keeps the last edited field's text after the field stops being active, so this acts on a
// matching id even when nothing is being edited. The length is tested before it is zeroed:
// afterwards a text taken away could not be told from one the user had emptied.
void forget_edited_text(Id field) {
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
  // Undo records keep characters that were deleted or replaced, so the whole struct is zeroed
  // along with the text.
  std::memset(static_cast<void*>(&undo), 0, sizeof(undo));
  undo.undo_point = 0;
  undo.undo_char_point = 0;
  // Redo records fill their arrays from the end downwards, so an empty redo stack has its points
  // at the counts. Left at the 0 the memset wrote, the redo stack would read as full.
  undo.redo_point = STB_TEXTEDIT_UNDOSTATECOUNT;
  undo.redo_char_point = STB_TEXTEDIT_UNDOCHARCOUNT;
  // Runs after the length is set: with a length of 0 it brings the caret and both ends of the
  // selection to 0.
  state.CursorClamp();
}

// Counts undo steps alone; a field with nothing but redo steps left answers false.
bool edited_text_has_undo(Id field) {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr || g->InputTextState.ID != field) return false;
  return g->InputTextState.GetUndoAvailCount() > 0;
}

std::optional<PopupWindow> front_popup(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  if (g.OpenPopupStack.empty()) return std::nullopt;
  const ImGuiWindow* w = g.OpenPopupStack.back().Window;
  // A popup has no window between being opened and its first Begin, yet it is already at the front
  // of the stack.
  if (w == nullptr) return PopupWindow{.id = 0, .root = 0, .modal = false};
  return PopupWindow{.id = w->ID,
                     .root = w->RootWindow != nullptr ? w->RootWindow->ID : 0,
                     .modal = (w->Flags & ImGuiWindowFlags_Modal) != 0};
}

namespace {
Id root_of(const ImGuiWindow* w) {
  return w != nullptr && w->RootWindow != nullptr ? w->RootWindow->ID : 0;
}
}  // namespace

// Unlike root_of, falls back to the window's own id when it has no root.
Id active_item_root(const Context& ui) {
  const ImGuiWindow* w = ui.imgui()->ActiveIdWindow;
  if (w == nullptr) return 0;
  return w->RootWindow != nullptr ? w->RootWindow->ID : w->ID;
}
Id current_root(const Context& ui) { return root_of(ui.imgui()->CurrentWindow); }
Id focus_root(const Context& ui) { return root_of(ui.imgui()->NavWindow); }

bool focus_highlighted(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  return g.NavWindow != nullptr && g.NavId != 0 && !g.NavDisableHighlight;
}

void hide_focus_highlight(Context& ui) { ui.imgui()->NavDisableHighlight = true; }

void draw_focus_ring(const Rect& r, Id item) {
  ImGui::RenderNavHighlight(ImRect({r.min.x, r.min.y}, {r.max.x, r.max.y}), item);
}

bool window_appears() { return ImGui::IsWindowAppearing(); }
Id current_window_id() {
  const ImGuiWindow* w = ImGui::GetCurrentWindow();
  return w != nullptr ? w->ID : 0;
}
Id current_window_root() { return root_of(ImGui::GetCurrentWindow()); }

// The stack runs from the first popup opened to the last, so the first match is the lowest.
// WasActive lets a popup count before its Begin has run in the current frame; one that has no
// window yet is passed over.
Id lowest_shown_popup() {
  // Menus of the menu bar are left out: the pointer moves along the bar from one to the next.
  for (const ImGuiPopupData& p : GImGui->OpenPopupStack) {
    if (p.Window != nullptr && (p.Window->Active || p.Window->WasActive) &&
        (p.Window->Flags & ImGuiWindowFlags_ChildMenu) == 0)
      return p.Window->ID;
  }
  return 0;
}

void display_behind(Id window, Id other) {
  ImGui::BringWindowToDisplayBehind(ImGui::FindWindowByID(window), ImGui::FindWindowByID(other));
}

// `item` must not be 0 and belongs to the window being drawn. SetFocusID hides the highlight
// unless the active item was activated by navigation, so the two flags are set after it; set
// before, the ring could be lost.
void focus_item(Id item) {
  ImGui::SetFocusID(item, ImGui::GetCurrentWindow());
  ImGuiContext& g = *GImGui;
  g.NavDisableHighlight = false;
  g.NavDisableMouseHover = true;
}
// Works from the last item's rectangle, so it must be called before another item is submitted. An
// item already in view gives a delta of 0 on both axes, and so false.
bool scroll_last_item_into_view() {
  ImGuiContext& g = *GImGui;
  ImGuiWindow* window = g.CurrentWindow;
  if (window == nullptr) return false;
  const ImVec2 delta =
      ImGui::ScrollToRectEx(window, g.LastItemData.NavRect,
                            ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_KeepVisibleEdgeY);
  return delta.x != 0.0F || delta.y != 0.0F;
}
void activate_item(Id item) { ImGui::ActivateItem(static_cast<ImGuiID>(item)); }
// ImGui clears this field at the start of a frame, so the call has to come in the same frame as
// the box and before it. lined_text_view reads the same field to report `focused`.
void activate_text_box(Id box) { GImGui->NavActivateInputId = box; }
Id active_item() { return GImGui->ActiveId; }
Id last_item() { return ImGui::GetItemID(); }
Id hovered_item() { return GImGui->HoveredId; }

// For "Play##main" the result is 4. `label` must end in a NUL.
std::size_t shown_label_size(const char* label) {
  return static_cast<std::size_t>(ImGui::FindRenderedTextEnd(label) - label);
}

void close_every_popup() {
  // ClosePopupToLevel asserts that the level is below the stack's size, so even level 0 is not
  // allowed on an empty stack.
  if (!GImGui->OpenPopupStack.empty()) ImGui::ClosePopupToLevel(0, true);
}
void close_popup_from(Id popup) {
  auto& stack = GImGui->OpenPopupStack;
  for (int i = 0; i < stack.Size; ++i) {
    if (stack[i].PopupId == popup) {
      // The level is the number of popups left open: with A, B and C open, closing from B (i = 1)
      // leaves A. The stack has shrunk by then, hence the return.
      ImGui::ClosePopupToLevel(i, true);
      return;
    }
  }
}
// Without flags ImGui looks at one place in the stack, the level of the popup now being drawn. The
// answer therefore depends on where it is called: a popup open at another level gives false.
bool popup_open(Id popup) { return ImGui::IsPopupOpen(popup, ImGuiPopupFlags_None); }

// With NoTreePushOnOpen an open heading pushes nothing, so the caller must not call TreePop. The
// id is given directly, so changing the label does not lose the open state.
bool heading_node(Id item, const char* label) {
  return ImGui::TreeNodeBehavior(
      item, ImGuiTreeNodeFlags_NoTreePushOnOpen | ImGuiTreeNodeFlags_SpanAvailWidth, label);
}

// NewFrame adds the frame's duration to this clock, so later frames count on from the value set
// here.
void set_frame_time(double seconds) { GImGui->Time = seconds; }

namespace {
// edited_text hands ImGui's characters out as 16-bit units through a cast; a build with 32-bit
// ImWchar has to fail here instead of being misread.
static_assert(sizeof(ImWchar) == sizeof(std::uint16_t));

// A box of 0 is refused because the state's id is 0 before any field has been edited, and the two
// would match. A match means the state holds this box's text, not that the box is still active.
ImGuiInputTextState* state_of(Id box) {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr || box == 0 || g->InputTextState.ID != box) return nullptr;
  return &g->InputTextState;
}
}  // namespace

std::optional<EditedText> edited_text(Id box) {
  const ImGuiInputTextState* state = state_of(box);
  if (state == nullptr) return std::nullopt;
  // The characters only while the copy holds them all.
  std::span<const std::uint16_t> text;
  // The span borrows TextW's memory, so it must be used before the text is edited again. If the
  // length is 5 but TextW is empty, `text` stays empty while `length` still says 5.
  if (state->TextW.Size >= state->CurLenW && state->CurLenW > 0)
    text = {reinterpret_cast<const std::uint16_t*>(state->TextW.Data),
            static_cast<std::size_t>(state->CurLenW)};
  return EditedText{.selection = {.start = state->Stb.select_start,
                                  .end = state->Stb.select_end,
                                  .cursor = state->Stb.cursor},
                    .text = text,
                    .length = state->CurLenW,
                    .multiline = (state->Flags & ImGuiInputTextFlags_Multiline) != 0,
                    .scroll_x = state->ScrollX};
}

void select_in_edited_text(Id box, TextSelection selection) {
  ImGuiInputTextState* state = state_of(box);
  if (state == nullptr) return;
  state->Stb.select_start = selection.start;
  state->Stb.select_end = selection.end;
  state->Stb.cursor = selection.cursor;
  // Lowers values past the end: in a text of 5 characters, a selection of 2 to 9 becomes 2 to 5.
  // Negative values are not raised, so the caller must not pass them.
  state->CursorClamp();
}
void caret_to_end_of_edited_text(Id box) {
  if (ImGuiInputTextState* state = state_of(box))
    state->Stb.select_start = state->Stb.select_end = state->Stb.cursor = state->CurLenW;
}
void show_caret_of_edited_text(Id box) {
  if (ImGuiInputTextState* state = state_of(box)) state->CursorAnimReset();
}

// The child window is found by the box's id, which ImGui stores as its ChildId. WasActive asks for
// a window drawn in the frame before, so a box drawn for the first time is found one frame later.
// The origin already includes the scroll.
std::optional<TextScroller> text_scroller_of(Id box) {
  for (ImGuiWindow* w : GImGui->Windows) {
    if (w->ChildId == box && (w->Flags & ImGuiWindowFlags_ChildWindow) != 0 && w->WasActive) {
      const ImRect& c = w->InnerClipRect;
      return TextScroller{.origin = {w->DC.CursorStartPos.x, w->DC.CursorStartPos.y},
                          .list = w->DrawList,
                          .clip = {{c.Min.x, c.Min.y}, {c.Max.x, c.Max.y}}};
    }
  }
  return std::nullopt;
}

LinedTextView lined_text_view(const char* label, std::string_view text,
                              std::span<const std::uint32_t> marks, std::size_t stride,
                              std::size_t lines, Vec2 size) {
  // The steps of the toolkit's box of several lines when it is not being edited, in its order.
  ImGuiContext& g = *GImGui;
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  LinedTextView out;
  if (window->SkipItems) return out;
  const ImGuiStyle& style = g.Style;
  ImGui::BeginGroup();
  const ImGuiID id = window->GetID(label);
  out.box = id;
  const ImVec2 label_size = ImGui::CalcTextSize(label, nullptr, true);
  // A size of 0 takes the default on that axis: the current item width, and eight lines plus
  // padding. With a font size of 16 and a padding of 3, that is a height of 134.
  const ImVec2 frame_size = ImGui::CalcItemSize(ImVec2(size.x, size.y), ImGui::CalcItemWidth(),
                                                g.FontSize * 8.0F + style.FramePadding.y * 2.0F);
  const ImVec2 total_size(
      frame_size.x + (label_size.x > 0.0F ? style.ItemInnerSpacing.x + label_size.x : 0.0F),
      frame_size.y);
  const ImVec2 at = window->DC.CursorPos;
  const ImRect frame_bb(at, ImVec2(at.x + frame_size.x, at.y + frame_size.y));
  const ImRect total_bb(at, ImVec2(at.x + total_size.x, at.y + total_size.y));
  const ImVec2 backup_pos = window->DC.CursorPos;
  ImGui::ItemSize(total_bb, style.FramePadding.y);
  // A clipped box still closes its group and reports its id, with `drawn` false.
  if (!ImGui::ItemAdd(total_bb, id, &frame_bb, ImGuiItemFlags_Inputable)) {
    ImGui::EndGroup();
    return out;
  }
  // Read before the child window begins, since that replaces the last item's data.
  const ImGuiItemStatusFlags status = g.LastItemData.StatusFlags;
  out.focused = (status & ImGuiItemStatusFlags_FocusedByTabbing) != 0 || g.NavActivateInputId == id;
  // ItemSize moved the cursor past the box; the child window has to start at the box's own corner.
  window->DC.CursorPos = backup_pos;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, style.Colors[ImGuiCol_FrameBg]);
  ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, style.FrameRounding);
  ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, style.FrameBorderSize);
  const bool visible =
      ImGui::BeginChildEx(label, id, frame_bb.GetSize(), true, ImGuiWindowFlags_NoMove);
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor();
  if (visible) {
    ImGuiWindow* draw_window = g.CurrentWindow;
    // EndChild makes the child reachable by keyboard when one of its layers is marked as holding
    // items. The text is drawn straight into the draw list and Dummy has no id, so nothing else in
    // here would mark it.
    draw_window->DC.NavLayersActiveMaskNext |= (1 << draw_window->DC.NavLayerCurrent);
    draw_window->DC.CursorPos.x += style.FramePadding.x;
    draw_window->DC.CursorPos.y += style.FramePadding.y;
    const float inner_width = frame_size.x - draw_window->ScrollbarSizes.x;
    if (ImGui::ItemHoverable(frame_bb, id)) g.MouseCursor = ImGuiMouseCursor_TextInput;
    const ImVec2 origin = draw_window->DC.CursorPos;
    const float line = g.FontSize;
    const ImRect& clip = draw_window->ClipRect;
    // The start of a line: from the mark at or before it, over the line breaks after the mark.
    const auto start_of = [&](std::size_t line_at) -> const char* {
      // Lines beyond the last mark are reached by walking on from it. The division and the `- 1`
      // rely on the check below that stride and marks are not empty.
      const std::size_t mark = std::min(line_at / stride, marks.size() - 1);
      const char* at = text.data() + std::min<std::size_t>(marks[mark], text.size());
      const char* const end = text.data() + text.size();
      for (std::size_t l = mark * stride; l < line_at && at < end; ++l) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        at = found == nullptr ? end : static_cast<const char*>(found) + 1;
      }
      return at;
    };
    if (line > 0 && lines > 0 && stride > 0 && !marks.empty()) {
      // Maps a height on the screen to a line, kept within 0 and `lines`. The cap comes before the
      // cast because converting a float too large for the integer type is undefined.
      const auto place = [&](float y) {
        const float at = std::floor((y - origin.y) / line);
        return at <= 0 ? std::size_t{0}
                       : std::min(lines, static_cast<std::size_t>(std::min(at, 4.0e9F)));
      };
      const std::size_t first = place(clip.Min.y);
      const std::size_t last = std::min(lines, place(clip.Max.y) + 1);
      if (first < last) {
        const char* begin = start_of(first);
        const char* end = last < lines ? start_of(last) : text.data() + text.size();
        draw_window->DrawList->AddText(
            g.Font, g.FontSize, ImVec2(origin.x, origin.y + static_cast<float>(first) * line),
            ImGui::GetColorU32(ImGuiCol_Text), begin, end, 0.0F, nullptr);
      }
    }
    // Reserves the height of the whole text, so the scrollbar covers the lines that were not drawn
    // too. AddText does not move the cursor, so this still starts at the origin.
    ImGui::Dummy(ImVec2(inner_width, static_cast<float>(lines) * line + style.FramePadding.y));
    out.drawn = true;
  }
  // Due even when BeginChildEx returned false, as is EndGroup.
  ImGui::EndChild();
  ImGui::EndGroup();
  return out;
}

Id previously_active_item() { return GImGui->ActiveIdPreviousFrame; }
// The id depends on the id stack, so ask inside the same PushID scopes as the item itself.
Id item_id(const char* label) { return ImGui::GetID(label); }

namespace {
// Whether a window that fits its size to its items takes another size in the next frame: the
// toolkit fits it to the items of the frame before, and those of the frame just drawn need other
// room (a popover whose lines changed). A window asking every frame to fit one side (a size of 0
// there) settles once its items stay the same.
bool fit_changes(const ImGuiWindow& w) {
  if (w.Collapsed || w.Hidden) return false;
  const bool always = (w.Flags & ImGuiWindowFlags_AlwaysAutoResize) != 0;
  const bool fits[2] = {always || w.AutoFitFramesX > 0, always || w.AutoFitFramesY > 0};
  for (int axis = 0; axis < 2; ++axis) {
    // A side whose content size was set explicitly does not follow the items.
    if (!fits[axis] || w.ContentSizeExplicit[axis] != 0.0F) continue;
    // The same measure ImGui takes when the window next begins. Items reaching from 20 to 140.6
    // need 120; if the window was fitted to 100, it will change size.
    const float ideal = std::floor(std::max(w.DC.CursorMaxPos[axis], w.DC.IdealMaxPos[axis]) -
                                   w.DC.CursorStartPos[axis]);
    if (std::fabs(ideal - w.ContentSizeIdeal[axis]) >= 1.0F) return true;
  }
  return false;
}
}  // namespace

// Meant for after the items are drawn, since it compares what they needed with what the frame was
// fitted to.
bool windows_settling(const Context& ui) {
  ImGuiContext& g = *ui.imgui();
  for (const ImGuiWindow* w : g.Windows) {
    if (!w->Active) continue;
    // Shown for the first time (or again), measured while hidden, or fitting itself to items
    // that changed.
    if (w->Appearing || w->HiddenFramesCannotSkipItems > 0 || w->HiddenFramesCanSkipItems > 0)
      return true;
    if (fit_changes(*w)) return true;
  }
  for (int n = 0; n < g.Tables.GetMapSize(); ++n) {
    const ImGuiTable* t = g.Tables.TryGetMapData(n);
    // A table not drawn in this frame keeps its old state, and one left initializing would hold
    // the answer at true.
    if (t == nullptr || t->LastFrameActive != g.FrameCount) continue;
    if (t->IsInitializing) return true;
    for (int c = 0; c < t->ColumnsCount; ++c) {
      // A column fitting its width to its cells takes the frames it has queued.
      const ImGuiTableColumn& column = t->Columns[c];
      if (column.IsEnabled && (column.AutoFitQueue != 0 || column.CannotSkipItemsQueue != 0))
        return true;
    }
  }
  return false;
}

// A window that fits its size to its items counts as laying itself out while its items of the
// frame just drawn need other room than the frame's size was fitted to.

Id active_item(const Context& ui) { return ui.imgui()->ActiveId; }
// Both tests are needed: the editing state keeps its id after the box is let go, and the active
// item may be something other than a text box.
bool editing_text(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  return g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId;
}
Id focus_item(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  return g.NavWindow != nullptr ? g.NavId : 0;
}
bool focus_in_main_layer(const Context& ui) { return ui.imgui()->NavLayer == ImGuiNavLayer_Main; }
std::vector<Id> open_popup_ids(const Context& ui) {
  std::vector<Id> out;
  for (const auto& p : ui.imgui()->OpenPopupStack) out.push_back(p.PopupId);
  return out;
}
bool modal_popup_open(const Context& ui) {
  for (const auto& p : ui.imgui()->OpenPopupStack) {
    if (p.Window != nullptr && (p.Window->Flags & ImGuiWindowFlags_Modal) != 0) return true;
  }
  return false;
}
int pointer_shape(const Context& ui) { return ui.imgui()->MouseCursor; }
std::optional<Vec2> input_method_place(const Context& ui) {
  const ImVec2 at = ui.imgui()->PlatformImePos;
  if (at.x == FLT_MAX) return std::nullopt;
  return Vec2{at.x, at.y};
}
float font_size(const Context& ui) { return ui.imgui()->FontSize; }
void release_active_item() { ImGui::ClearActiveID(); }
// ImGui sets this flag when Alt goes down and acts on it at the release; cleared in between, the
// release moves nothing.
void keep_keyboard_from_menu_bar(Context& ui) { ui.imgui()->NavWindowingToggleLayer = false; }

std::vector<WindowLayer> window_layers(const Context& ui) {
  std::vector<WindowLayer> out;
  for (const ImGuiWindow* w : ui.imgui()->Windows) {
    // A child window is part of its parent's rectangle, but a submenu carries the child flag while
    // floating on its own, so it stays in.
    if ((w->Flags & ImGuiWindowFlags_ChildWindow) != 0 &&
        (w->Flags & ImGuiWindowFlags_ChildMenu) == 0) {
      continue;
    }
    // Scales about the origin, as scale_painted_layer does to the vertices: a window at 100, 200
    // wide, with a scale of 1.5 spans 150 to 450.
    const float k = ui.layer_scale(w->ID);
    out.push_back(WindowLayer{
        .id = w->ID,
        .tooltip = (w->Flags & ImGuiWindowFlags_Tooltip) != 0,
        .popup = (w->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_ChildMenu)) != 0,
        .rect = {{w->Pos.x * k, w->Pos.y * k},
                 {(w->Pos.x + w->Size.x) * k, (w->Pos.y + w->Size.y) * k}},
        .visible = w->Active || w->WasActive});
  }
  return out;
}
// Changes the draw lists in place, so a second call in the same frame would scale them twice.
// Windows not drawn in this frame are skipped, as their lists are left over from an earlier one.
void scale_painted_layer(const Context& ui, Id root, float scale) {
  for (ImGuiWindow* w : ui.imgui()->Windows) {
    const ImGuiWindow* r = w->RootWindow != nullptr ? w->RootWindow : w;
    if (r->ID != root || !w->Active || w->Hidden) continue;
    ImDrawList* list = w->DrawList;
    for (ImDrawVert& v : list->VtxBuffer) {
      v.pos.x *= scale;
      v.pos.y *= scale;
    }
    // Clip rectangles are kept apart from the vertices; left unscaled, they would cut the enlarged
    // shapes at the old bounds.
    for (ImDrawCmd& c : list->CmdBuffer) {
      c.ClipRect.x *= scale;
      c.ClipRect.y *= scale;
      c.ClipRect.z *= scale;
      c.ClipRect.w *= scale;
    }
  }
}
void raise_window(Id window) {
  if (ImGuiWindow* w = ImGui::FindWindowByID(window)) ImGui::BringWindowToDisplayFront(w);
}
std::vector<std::pair<Id, Vec2>> scrolled_windows(const Context& ui) {
  std::vector<std::pair<Id, Vec2>> out;
  for (const ImGuiWindow* w : ui.imgui()->Windows) {
    if (w->Scroll.x > 0.0F || w->Scroll.y > 0.0F)
      out.emplace_back(w->ID, Vec2{w->Scroll.x, w->Scroll.y});
  }
  return out;
}
// Sets a target that ImGui applies, limited to the scroll range, when the window next begins. The
// ratio of 0 puts `at` at the window's top left instead of its centre, and the snap distance of 0
// keeps it from jumping to a nearby edge.
void scroll_window_to(Id window, Vec2 at) {
  ImGuiWindow* w = ImGui::FindWindowByID(window);
  if (w == nullptr) return;
  w->ScrollTarget = ImVec2{at.x, at.y};
  w->ScrollTargetCenterRatio = ImVec2{0.0F, 0.0F};
  w->ScrollTargetEdgeSnapDist = ImVec2{0.0F, 0.0F};
}

// The popup entries are copied as raw bytes, window pointers included, so they can go back only
// into the same context while those windows exist. The focused window is kept by id instead.
KeptPopups keep_popups(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  KeptPopups kept;
  const auto* first = reinterpret_cast<const std::byte*>(g.OpenPopupStack.Data);
  kept.popups.assign(
      first, first + sizeof(ImGuiPopupData) * static_cast<std::size_t>(g.OpenPopupStack.Size));
  kept.focus_window = g.NavWindow != nullptr ? g.NavWindow->ID : 0;
  kept.focus_item = g.NavId;
  kept.focus_layer = g.NavLayer;
  return kept;
}
void put_back_popups(Context& ui, const KeptPopups& kept) {
  ImGuiContext& g = *ui.imgui();
  // (Copied only when there is something: the toolkit's own copy hands memcpy a null pointer.)
  g.OpenPopupStack.resize(static_cast<int>(kept.popups.size() / sizeof(ImGuiPopupData)));
  if (!kept.popups.empty())
    std::memcpy(static_cast<void*>(g.OpenPopupStack.Data), kept.popups.data(), kept.popups.size());
  // Looked up again by id; an id the context does not know gives a null window, the same as no
  // focus.
  g.NavWindow = kept.focus_window != 0
                    ? static_cast<ImGuiWindow*>(g.WindowsById.GetVoidPtr(kept.focus_window))
                    : nullptr;
  g.NavId = kept.focus_item;
  g.NavLayer = static_cast<ImGuiNavLayer>(kept.focus_layer);
}

int frame_count() { return ImGui::GetCurrentContext()->FrameCount; }

}  // namespace tavro::ui::toolkit
