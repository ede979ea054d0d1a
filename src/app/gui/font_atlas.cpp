#include "app/gui/font_atlas.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavro::gui {
namespace {

const FontFace* face_named(const FontDefinitions& defs, const std::string& name) {
  auto it = std::find_if(defs.faces.begin(), defs.faces.end(),
                         [&](const FontFace& f) { return f.name == name; });
  return it == defs.faces.end() ? nullptr : &*it;
}

// ImGui wants zero-terminated 16-bit ranges (ImWchar is 16 bits in this build); code points
// above the Basic Multilingual Plane are dropped.
std::vector<ImWchar> imgui_ranges(const std::vector<std::uint32_t>& ranges) {
  std::vector<ImWchar> out;
  for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
    const std::uint32_t first = std::max<std::uint32_t>(ranges[i], 1);
    const std::uint32_t last = std::min<std::uint32_t>(ranges[i + 1], 0xFFFF);
    if (first > last) continue;
    out.push_back(static_cast<ImWchar>(first));
    out.push_back(static_cast<ImWchar>(last));
  }
  out.push_back(0);
  return out;
}

ImFont* add_role(ImFontAtlas& atlas, const FontDefinitions& defs,
                 const std::vector<std::string>& family, float size, bool secondary,
                 std::vector<std::vector<ImWchar>>& keep) {
  ImFont* font = nullptr;
  for (const auto& name : family) {
    const FontFace* face = face_named(defs, name);
    if (face == nullptr || !face->bytes || face->bytes->empty()) continue;
    if (secondary && !face->in_secondary_roles) continue;
    keep.push_back(imgui_ranges(
        secondary && !face->secondary_ranges.empty() ? face->secondary_ranges : face->ranges));
    if (keep.back().size() < 2) continue;
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false;
    cfg.MergeMode = font != nullptr;
    cfg.FontNo = face->face_index;
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    std::snprintf(cfg.Name, sizeof cfg.Name, "%s %.1f", name.c_str(), static_cast<double>(size));
    ImFont* added = atlas.AddFontFromMemoryTTF(const_cast<char*>(face->bytes->data()),
                                               static_cast<int>(face->bytes->size()), size, &cfg,
                                               keep.back().data());
    if (font == nullptr) font = added;
  }
  // The toolkit's built-in font: the whole family when nothing else was installed, else the last
  // fallback for what it covers.
  ImFontConfig cfg;
  cfg.SizePixels = size;
  cfg.MergeMode = font != nullptr;
  ImFont* builtin = atlas.AddFontDefault(&cfg);
  return font != nullptr ? font : builtin;
}

}  // namespace

std::array<ImFont*, FONT_ROLES> build_font_atlas(ImFontAtlas& atlas, const FontDefinitions& defs) {
  atlas.Clear();
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  // Range arrays must live until the atlas is built.
  static std::vector<std::vector<ImWchar>> keep;
  keep.clear();
  keep.reserve(FONT_ROLES * (defs.faces.size() + 1));
  std::array<ImFont*, FONT_ROLES> fonts{};
  const std::vector<std::string>& strong = defs.strong.empty() ? defs.proportional : defs.strong;
  fonts[static_cast<std::size_t>(FontRole::Body)] =
      add_role(atlas, defs, defs.proportional, FONT_SIZES[0], false, keep);
  fonts[static_cast<std::size_t>(FontRole::Strong)] =
      add_role(atlas, defs, strong, FONT_SIZES[1], true, keep);
  fonts[static_cast<std::size_t>(FontRole::Small)] =
      add_role(atlas, defs, defs.proportional, FONT_SIZES[2], true, keep);
  fonts[static_cast<std::size_t>(FontRole::Heading)] =
      add_role(atlas, defs, defs.proportional, FONT_SIZES[3], true, keep);
  fonts[static_cast<std::size_t>(FontRole::Mono)] =
      add_role(atlas, defs, defs.monospace, FONT_SIZES[4], true, keep);
  atlas.TexDesiredWidth = 4096;
  atlas.Build();
  // ImGui keeps a copy of every face's bytes per font (the CJK collection once per role); the baked
  // glyphs do not need them, and a rebuild starts from the definitions again.
  atlas.ClearInputData();
#if defined(__GLIBC__)
  // Baking leaves large freed buffers behind; hand them back to the system.
  malloc_trim(0);
#endif
  return fonts;
}

bool has_glyph(const ImFont* font, std::uint32_t code_point) {
  if (font == nullptr || code_point > 0xFFFF) return false;
  return const_cast<ImFont*>(font)->FindGlyphNoFallback(static_cast<ImWchar>(code_point)) !=
         nullptr;
}

}  // namespace tavro::gui
