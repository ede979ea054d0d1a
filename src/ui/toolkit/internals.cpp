#include "ui/toolkit/internals.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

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

}  // namespace tavro::ui::toolkit
