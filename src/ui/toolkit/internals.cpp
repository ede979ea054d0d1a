#include "ui/toolkit/internals.h"

#include <imgui.h>
#include <imgui_internal.h>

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
  return text.empty() ? ImHashData(text.data(), 0, seed)
                      : ImHashStr(text.data(), text.size(), seed);
}

int decode_utf8(char32_t& c, const char* s, const char* end) {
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
  return &builders.try_emplace(build, ImFontBuilderIO{build}).first->second;
}

// The current command's texture and clip and the shared drawing data that shape what a run
// writes (the atlas's white pixel and line coordinates, the tessellation, the list's flags).
std::uint64_t draw_list_state(const ImDrawList* list) {
  std::uint64_t h = 1469598103934665603ULL;
  // Eight bytes a step: the line coordinates alone are a kilobyte, read for every run.
  const auto mix = [&](const void* data, std::size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, b + i, sizeof word);
      h = (h ^ word) * 1099511628211ULL;
      h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ b[i]) * 1099511628211ULL;
  };
  const ImDrawCmdHeader& header = list->_CmdHeader;
  mix(&header.ClipRect, sizeof header.ClipRect);
  mix(&header.TextureId, sizeof header.TextureId);
  mix(&header.VtxOffset, sizeof header.VtxOffset);
  mix(&list->Flags, sizeof list->Flags);
  const ImDrawListSharedData* d = list->_Data;
  mix(&d, sizeof d);
  mix(&d->TexUvWhitePixel, sizeof d->TexUvWhitePixel);
  if (d->TexUvLines != nullptr)
    mix(d->TexUvLines, sizeof(ImVec4) * (IM_DRAWLIST_TEX_LINES_WIDTH_MAX + 1));
  mix(&d->CircleSegmentMaxError, sizeof d->CircleSegmentMaxError);
  mix(&d->ArcFastRadiusCutoff, sizeof d->ArcFastRadiusCutoff);
  mix(d->CircleSegmentCounts, sizeof d->CircleSegmentCounts);
  mix(&d->InitialFlags, sizeof d->InitialFlags);
  return h;
}

Vec2 white_pixel_uv(const ImDrawList* list) {
  const ImVec2 uv = list->_Data->TexUvWhitePixel;
  return {uv.x, uv.y};
}

bool current_window_skips_items() {
  const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
  return window == nullptr || window->SkipItems;
}
float current_text_wrap_pos() { return ImGui::GetCurrentWindowRead()->DC.TextWrapPos; }
float wrap_width_at_cursor(float wrap_pos) {
  return ImGui::CalcWrapWidthForPos(ImGui::GetCurrentWindowRead()->DC.CursorPos, wrap_pos);
}

namespace {
template <class T>
void wipe(ImVector<T>& v) {
  if (!v.empty()) std::memset(static_cast<void*>(v.Data), 0, sizeof(T) * v.Size);
}
}  // namespace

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
  std::memset(static_cast<void*>(&undo), 0, sizeof(undo));
  undo.undo_point = 0;
  undo.undo_char_point = 0;
  undo.redo_point = STB_TEXTEDIT_UNDOSTATECOUNT;
  undo.redo_char_point = STB_TEXTEDIT_UNDOCHARCOUNT;
  state.CursorClamp();
}

bool edited_text_has_undo(Id field) {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr || g->InputTextState.ID != field) return false;
  return g->InputTextState.GetUndoAvailCount() > 0;
}

std::optional<PopupWindow> front_popup(const Context& ui) {
  const ImGuiContext& g = *ui.imgui();
  if (g.OpenPopupStack.empty()) return std::nullopt;
  const ImGuiWindow* w = g.OpenPopupStack.back().Window;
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

bool window_appears() { return ImGui::IsWindowAppearing(); }
Id current_window_id() {
  const ImGuiWindow* w = ImGui::GetCurrentWindow();
  return w != nullptr ? w->ID : 0;
}
Id current_window_root() { return root_of(ImGui::GetCurrentWindow()); }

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

}  // namespace tavro::ui::toolkit
