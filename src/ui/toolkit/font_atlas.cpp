#include "ui/toolkit/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "base/log.h"
#include "ui/toolkit/font_bytes.h"
#include "ui/toolkit/font_sizes.h"
#include "ui/toolkit/glyph_builder.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavro::ui::toolkit {
namespace {

constexpr std::string_view FONT_ATLAS_TARGET = "tavro_app::gui::fonts";

// Whether FreeType opens the face (a corrupt file would fail the whole atlas); a face that does
// not is warned about once per process.
bool face_opens(const FontFace& face) {
  static std::mutex mutex;
  static std::set<const FontBytes*> warned;
  // Faces found good before are not opened again (an entry whose bytes are gone is not trusted:
  // new bytes may lie at the same address).
  static std::map<const FontBytes*, std::weak_ptr<const FontBytes>> good;
  {
    std::lock_guard lock(mutex);
    auto it = good.find(face.bytes.get());
    if (it != good.end() && it->second.lock() == face.bytes) return true;
  }
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return false;
  FT_Face ft = nullptr;
  const bool ok =
      FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(face.bytes->data()),
                         static_cast<FT_Long>(face.bytes->size()), face.face_index, &ft) == 0;
  if (ft != nullptr) FT_Done_Face(ft);
  FT_Done_FreeType(lib);
  if (ok) {
    std::lock_guard lock(mutex);
    good[face.bytes.get()] = face.bytes;
  } else {
    std::lock_guard lock(mutex);
    if (warned.insert(face.bytes.get()).second) {
      base::log::warn(FONT_ATLAS_TARGET,
                      "a font file is no font; the next font of its family draws instead",
                      {base::log::field("face", face.name)});
    }
  }
  return ok;
}

const FontFace* face_named(const FontDefinitions& defs, const std::string& name) {
  auto it = std::find_if(defs.faces.begin(), defs.faces.end(),
                         [&](const FontFace& f) { return f.name == name; });
  return it == defs.faces.end() ? nullptr : &*it;
}

// ImGui wants zero-terminated 16-bit ranges (ImWchar is 16 bits in this build); code points
// above the Basic Multilingual Plane are dropped.
std::vector<ImWchar> imgui_ranges(const std::vector<std::uint32_t>& ranges,
                                  const std::vector<std::uint32_t>& extra = {}) {
  std::vector<ImWchar> out;
  for (const auto* list : {&ranges, &extra}) {
    for (std::size_t i = 0; i + 1 < list->size(); i += 2) {
      const std::uint32_t first = std::max<std::uint32_t>((*list)[i], 1);
      const std::uint32_t last = std::min<std::uint32_t>((*list)[i + 1], 0xFFFF);
      if (first > last) continue;
      out.push_back(static_cast<ImWchar>(first));
      out.push_back(static_cast<ImWchar>(last));
    }
  }
  out.push_back(0);
  return out;
}

ImFont* add_role(ImFontAtlas& atlas, const FontDefinitions& defs,
                 const std::vector<std::string>& family, float size, bool secondary,
                 std::vector<std::vector<ImWchar>>& keep,
                 const std::vector<std::uint32_t>& extra = {},
                 const std::set<std::string>* usable = nullptr, bool ladder = false,
                 bool first_frame = false) {
  ImFont* font = nullptr;
  for (const auto& name : family) {
    const FontFace* face = face_named(defs, name);
    if (face == nullptr || !face->bytes || face->bytes->empty()) continue;
    if (usable != nullptr && !usable->contains(name)) continue;
    if (secondary && !face->in_secondary_roles) continue;
    if (ladder && face->ladder_ranges.empty()) continue;
    const std::vector<std::uint32_t> no_extra;
    const std::vector<std::uint32_t>& with = face->in_secondary_roles ? extra : no_extra;
    if (ladder) {
      // An opened record's characters are sharp at the further sizes too.
      keep.push_back(imgui_ranges(face->ladder_ranges, with));
    } else if (first_frame && face->first_frame_ranges) {
      // The first frame's faces take only what the interface's texts need, and the characters
      // asked for by then (an opened record's names); the whole ranges follow with the full bake.
      if (face->first_frame_ranges->empty() && with.empty()) continue;
      keep.push_back(imgui_ranges(*face->first_frame_ranges, with));
    } else {
      const bool narrow = secondary || first_frame;
      keep.push_back(imgui_ranges(
          narrow && !face->secondary_ranges.empty() ? face->secondary_ranges : face->ranges, with));
    }
    if (keep.back().size() < 2) continue;
    ImFontConfig cfg;
    // Marked as the atlas's so that ImGui does not copy the bytes for every font (the CJK
    // collection is 20 MB); release_face_bytes hands them back before the atlas would free them.
    cfg.FontDataOwnedByAtlas = true;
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
  ImFont* builtin = add_builtin_font(atlas, cfg);
  return font != nullptr ? font : builtin;
}

// The atlas never frees the definitions' face bytes: they were lent to it, not given.
void release_face_bytes(ImFontAtlas& atlas, const FontDefinitions& defs) {
  for (ImFontConfig& cfg : atlas.ConfigData) {
    for (const auto& face : defs.faces) {
      if (face.bytes && cfg.FontData == face.bytes->data()) {
        cfg.FontDataOwnedByAtlas = false;
        break;
      }
    }
  }
}

}  // namespace

BakedFonts bake_fonts(ImFontAtlas& atlas, const FontDefinitions& defs, float zoom,
                      const std::vector<std::uint32_t>& extra, BakeScope scope) {
  if (!std::isfinite(zoom) || zoom <= 0.0F) zoom = 1.0F;
  const bool with_ladder = scope == BakeScope::Full;
  const bool first_frame = scope == BakeScope::FirstFrame;
  release_face_bytes(atlas, defs);
  atlas.Clear();
  atlas.FontBuilderIO = lean_glyph_builder();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  std::set<std::string> usable;
  for (const auto& f : defs.faces) {
    if (f.bytes && !f.bytes->empty() && face_opens(f)) usable.insert(f.name);
  }
  // Range arrays must live until the atlas is built (bakes may run on several threads).
  std::vector<std::vector<ImWchar>> keep;
  keep.reserve((FONT_ROLES + LADDER_PIXELS.size()) * (defs.faces.size() + 1));
  BakedFonts out;
  out.zoom = zoom;
  const std::vector<std::string>& strong = defs.strong.empty() ? defs.proportional : defs.strong;
  const std::vector<std::string>& italic = defs.italic.empty() ? defs.proportional : defs.italic;
  auto role = [&](FontRole r, const std::vector<std::string>& family, bool secondary,
                  bool with_extra) {
    out.roles[static_cast<std::size_t>(r)] = add_role(
        atlas, defs, family, FONT_SIZES[static_cast<std::size_t>(r)] * zoom, secondary, keep,
        with_extra ? extra : std::vector<std::uint32_t>{}, &usable, false, first_frame);
  };
  role(FontRole::Body, defs.proportional, false, true);
  role(FontRole::Strong, strong, true, true);
  role(FontRole::Small, defs.proportional, true, true);
  role(FontRole::Heading, defs.proportional, true, false);
  role(FontRole::Mono, defs.monospace, true, false);
  role(FontRole::Italic, italic, true, false);
  // The ladder: the proportional family at further pixel sizes, with the glyphs of the
  // interface's texts (the secondary ranges).
  std::vector<ImFont*> ladder;
  for (float px : LADDER_PIXELS) {
    if (!with_ladder) break;
    ladder.push_back(
        add_role(atlas, defs, defs.proportional, px, true, keep, extra, &usable, /*ladder=*/true));
  }
  for (FontRole r : {FontRole::Body, FontRole::Small, FontRole::Heading}) {
    out.ladder[static_cast<std::size_t>(r)] = ladder;
  }
  atlas.TexDesiredWidth = 4096;
  // A whole bake reads glyphs from all over the CJK collection: the pages of the mapped files are
  // given back as it goes, not only at its end (the first frame's bake reads few).
  std::optional<GlyphPagesDropped> dropping;
  if (scope == BakeScope::Full) {
    dropping.emplace([&defs](const void* data) {
      for (const auto& f : defs.faces) {
        if (f.bytes && f.bytes->data() == data) {
          f.bytes->release_pages();
          return;
        }
      }
    });
  }
  const bool built = atlas.Build();
  dropping.reset();
  release_face_bytes(atlas, defs);
  if (!built) {
    // Nothing the builder took: the toolkit's own font alone.
    base::log::warn(FONT_ATLAS_TARGET,
                    "the fonts could not be baked; the toolkit's own font draws");
    atlas.Clear();
    ImFontConfig cfg;
    cfg.SizePixels = FONT_SIZES[0] * zoom;
    ImFont* builtin = add_builtin_font(atlas, cfg);
    atlas.Build();
    out.roles.fill(builtin);
    for (auto& l : out.ladder) l.clear();
  }
  // The baked glyphs need no input data, and a rebuild starts from the definitions again.
  atlas.ClearInputData();
  // Nor the pages of the font files read for them.
  for (const auto& f : defs.faces) {
    if (f.bytes) f.bytes->release_pages();
  }
#if defined(__GLIBC__)
  // Baking the whole atlas leaves large freed buffers behind; hand them back to the system.
  if (scope == BakeScope::Full) malloc_trim(0);
#endif
  return out;
}

std::array<ImFont*, FONT_ROLES> build_font_atlas(ImFontAtlas& atlas, const FontDefinitions& defs) {
  return bake_fonts(atlas, defs, 1.0F, {}, BakeScope::Roles).roles;
}

ImFont* add_builtin_font(ImFontAtlas& atlas, const ImFontConfig& cfg) {
  static std::mutex unpacking;
  std::lock_guard lock(unpacking);
  return atlas.AddFontDefault(&cfg);
}

bool has_glyph(const ImFont* font, std::uint32_t code_point) {
  if (font == nullptr || code_point > 0xFFFF) return false;
  // The fallback glyph may lie past the end of the shortened lookup tables.
  if (font->FallbackGlyph != nullptr && font->FallbackGlyph->Codepoint == code_point) return true;
  return const_cast<ImFont*>(font)->FindGlyphNoFallback(static_cast<ImWchar>(code_point)) !=
         nullptr;
}

namespace {

std::vector<std::uint32_t> glyph_ranges(const ImWchar* ranges) {
  std::vector<std::uint32_t> out;
  for (; ranges[0] != 0; ranges += 2) {
    out.push_back(ranges[0]);
    out.push_back(ranges[1]);
  }
  return out;
}

}  // namespace

std::vector<std::uint32_t> japanese_glyph_ranges() {
  ImFontAtlas source;
  return glyph_ranges(source.GetGlyphRangesJapanese());
}

std::vector<std::uint32_t> chinese_common_glyph_ranges() {
  ImFontAtlas source;
  return glyph_ranges(source.GetGlyphRangesChineseSimplifiedCommon());
}

}  // namespace tavro::ui::toolkit
