#include "ui/toolkit/glyph_builder.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <bitset>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The rectangle packer the toolkit packs with, kept to this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
namespace tavro::ui::toolkit::glyph_pack {
#define STBRP_STATIC
#define STBRP_SORT qsort
#define STBRP_ASSERT assert
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
}  // namespace tavro::ui::toolkit::glyph_pack
#pragma GCC diagnostic pop

#include "ui/toolkit/internals.h"

namespace tavro::ui::toolkit {
namespace {

namespace pack = glyph_pack;

// The least power of two not below v (0 for 0), as the atlas rounds its height.
int upper_power_of_two(int v) {
  v--;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  v++;
  return v;
}

// The page dropper of this thread's builds (GlyphPagesDropped), if any.
thread_local const std::function<void(const void*)>* t_drop_pages = nullptr;

// Glyphs rasterized between two drops of a font's pages: each glyph's outline maps about one
// page, and the pages the kernel maps around it.
constexpr int GLYPHS_PER_DROP = 32;

void drop_pages(const void* font_data) {
  if (t_drop_pages != nullptr && *t_drop_pages) (*t_drop_pages)(font_data);
}

// FreeType's 26.6 fixed point rounded up to whole pixels.
int ft_ceil(FT_Pos v) { return static_cast<int>(((v + 63) & -64) / 64); }

FT_Int32 load_flags(unsigned flags) {
  FT_Int32 out = 0;
  if ((flags & ImGuiFreeTypeBuilderFlags_Bitmap) == 0) out |= FT_LOAD_NO_BITMAP;
  if ((flags & ImGuiFreeTypeBuilderFlags_NoHinting) != 0) out |= FT_LOAD_NO_HINTING;
  if ((flags & ImGuiFreeTypeBuilderFlags_NoAutoHint) != 0) out |= FT_LOAD_NO_AUTOHINT;
  if ((flags & ImGuiFreeTypeBuilderFlags_ForceAutoHint) != 0) out |= FT_LOAD_FORCE_AUTOHINT;
  if ((flags & ImGuiFreeTypeBuilderFlags_LightHinting) != 0) {
    out |= FT_LOAD_TARGET_LIGHT;
  } else if ((flags & ImGuiFreeTypeBuilderFlags_MonoHinting) != 0) {
    out |= FT_LOAD_TARGET_MONO;
  } else {
    out |= FT_LOAD_TARGET_NORMAL;
  }
  return out;
}

struct LibraryCloser {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;

// The glyphs' bitmaps, one byte a pixel, in blocks that never move (no doubling copies). The
// blocks are handed out in order and let go in order as the atlas takes their glyphs, so that
// the bake never holds all the bitmaps and the whole atlas at once (megabytes each with the CJK
// ranges); a block of a megabyte gets pages of its own, given back when it is let go.
class BitmapPool {
 public:
  static constexpr std::size_t BLOCK = std::size_t{1} << 20;

  // Room for `bytes`, with the block it is in and its place there.
  unsigned char* take(std::size_t bytes, std::size_t& block, std::size_t& offset) {
    if (blocks_.empty() || used_ + bytes > BLOCK) {
      blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(std::max(bytes, BLOCK)));
      used_ = 0;
    }
    block = blocks_.size() - 1;
    offset = used_;
    unsigned char* at = blocks_.back().get() + used_;
    used_ += bytes;
    return at;
  }
  [[nodiscard]] const unsigned char* at(std::size_t block, std::size_t offset) const {
    return blocks_[block].get() + offset;
  }
  // Lets go of the blocks before `block`: their glyphs are read no more.
  void release_before(std::size_t block) {
    for (; released_ < block && released_ < blocks_.size(); ++released_) blocks_[released_].reset();
  }

 private:
  std::vector<std::unique_ptr<unsigned char[]>> blocks_;
  std::size_t used_ = 0;
  std::size_t released_ = 0;
};

// A glyph rasterized: its bitmap (one byte a pixel, in the bake's pool) and its metrics.
struct RasterGlyph {
  ImWchar code = 0;
  int width = 0;
  int height = 0;
  int offset_x = 0;
  int offset_y = 0;
  float advance = 0;
  std::size_t block = 0;  // where its rows are in the pool
  std::size_t offset = 0;
};

// What one font input (an entry of the atlas's ConfigData) gave.
struct SourceGlyphs {
  float ascent = 0;
  float descent = 0;
  std::size_t first = 0;  // its glyphs in the bake's list
  std::size_t count = 0;
};

// The open face of one font file (its bytes and face number), with the last input drawing from it.
struct OpenFace {
  FT_Face face = nullptr;
  int last_source = 0;
};
using FaceKey = std::pair<const void*, int>;

// Copies the rendered glyph's coverage into the pool, one byte a pixel.
void keep_bitmap(const FT_Bitmap& bitmap, const unsigned char* multiply, BitmapPool& pool,
                 RasterGlyph& g) {
  const auto w = static_cast<std::size_t>(bitmap.width);
  const auto h = static_cast<std::size_t>(bitmap.rows);
  if (w * h == 0) return;
  unsigned char* out = pool.take(w * h, g.block, g.offset);
  for (std::size_t y = 0; y < h; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    unsigned char* to = out + y * w;
    switch (bitmap.pixel_mode) {
      case FT_PIXEL_MODE_GRAY:
        for (std::size_t x = 0; x < w; ++x) to[x] = multiply != nullptr ? multiply[row[x]] : row[x];
        break;
      case FT_PIXEL_MODE_MONO:
        for (std::size_t x = 0; x < w; ++x)
          to[x] = (row[x >> 3] & (0x80 >> (x & 7))) != 0 ? 255 : 0;
        break;
      case FT_PIXEL_MODE_BGRA:
        for (std::size_t x = 0; x < w; ++x) to[x] = row[x * 4 + 3];
        break;
      default:
        std::memset(to, 0, w);
        break;
    }
  }
}

// A font's lookup tables run to its highest code point, and the replacement character (U+FFFD,
// the fallback glyph) makes them 64 K entries long when every other glyph lies below a few
// thousand: 384 KB a font. A code point past their end draws the fallback glyph at its advance,
// which is what every entry after the last other glyph says, so the tables end there.
void shorten_lookup_tables(ImFont& font) {
  if (font.FallbackGlyph == nullptr) return;
  int last = 0;
  for (const ImFontGlyph& g : font.Glyphs) {
    if (&g != font.FallbackGlyph) last = std::max(last, static_cast<int>(g.Codepoint));
  }
  const int size = last + 1;
  if (size >= font.IndexLookup.Size || size >= font.IndexAdvanceX.Size) return;
  ImVector<ImWchar> lookup;
  lookup.reserve(size);
  lookup.resize(size);
  std::memcpy(lookup.Data, font.IndexLookup.Data, sizeof(ImWchar) * static_cast<std::size_t>(size));
  ImVector<float> advance;
  advance.reserve(size);
  advance.resize(size);
  std::memcpy(advance.Data, font.IndexAdvanceX.Data,
              sizeof(float) * static_cast<std::size_t>(size));
  font.IndexLookup.swap(lookup);
  font.IndexAdvanceX.swap(advance);
}

// A font's glyphs in a list of their own size: grown a glyph at a time, it kept up to half as
// much room again (40 bytes a glyph, tens of thousands in a whole bake). The fallback glyph
// points into it.
void fit_glyphs(ImFont& font) {
  if (font.Glyphs.Size == font.Glyphs.Capacity) return;
  const std::ptrdiff_t fallback =
      font.FallbackGlyph != nullptr ? font.FallbackGlyph - font.Glyphs.Data : -1;
  ImVector<ImFontGlyph> fitted;
  fitted.reserve(font.Glyphs.Size);
  fitted.resize(font.Glyphs.Size);
  std::memcpy(static_cast<void*>(fitted.Data), font.Glyphs.Data,
              sizeof(ImFontGlyph) * static_cast<std::size_t>(font.Glyphs.Size));
  font.Glyphs.swap(fitted);
  if (fallback >= 0) font.FallbackGlyph = font.Glyphs.Data + fallback;
}

// The atlas emptied for a new bake.
void clear_atlas(ImFontAtlas* atlas) {
  atlas_build_init(atlas);
  atlas->TexID = nullptr;
  atlas->TexWidth = 0;
  atlas->TexHeight = 0;
  atlas->TexUvScale = ImVec2(0.0F, 0.0F);
  atlas->TexUvWhitePixel = ImVec2(0.0F, 0.0F);
  atlas->ClearTexData();
}

// Sizes `face` as the toolkit's builder sizes, whole pixels of the real height, and keeps its
// ascent and descent for the input.
void size_face(FT_Face face, const ImFontConfig& cfg, unsigned flags, SourceGlyphs& source) {
  FT_Size_RequestRec req{};
  req.type = (flags & ImGuiFreeTypeBuilderFlags_Bitmap) != 0 ? FT_SIZE_REQUEST_TYPE_NOMINAL
                                                             : FT_SIZE_REQUEST_TYPE_REAL_DIM;
  req.height = static_cast<FT_Long>(static_cast<std::uint32_t>(cfg.SizePixels) * 64);
  FT_Request_Size(face, &req);
  const FT_Size_Metrics& metrics = face->size->metrics;
  source.ascent = static_cast<float>(ft_ceil(metrics.ascender));
  source.descent = static_cast<float>(ft_ceil(metrics.descender));
}

// Rasterizes the glyphs of input `cfg`'s ranges that `face` has and its font has not taken yet
// from an input before.
void rasterize_source(ImFontAtlas* atlas, const ImFontConfig& cfg, FT_Face face,
                      std::map<const ImFont*, std::unique_ptr<std::bitset<0x10000>>>& taken,
                      BitmapPool& pool, std::vector<RasterGlyph>& glyphs, SourceGlyphs& source) {
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  const unsigned flags = cfg.FontBuilderFlags | atlas->FontBuilderFlags;
  const FT_Int32 load = load_flags(flags);
  const FT_Render_Mode mode = (flags & ImGuiFreeTypeBuilderFlags_Monochrome) != 0
                                  ? FT_RENDER_MODE_MONO
                                  : FT_RENDER_MODE_NORMAL;
  size_face(face, cfg, flags, source);
  source.first = glyphs.size();

  unsigned char multiply_table[256];
  const bool multiply = cfg.RasterizerMultiply != 1.0F;
  if (multiply) atlas_multiply_table(multiply_table, cfg.RasterizerMultiply);

  auto& set = taken[cfg.DstFont];
  if (!set) set = std::make_unique<std::bitset<0x10000>>();
  const ImWchar* ranges =
      cfg.GlyphRanges != nullptr ? cfg.GlyphRanges : atlas->GetGlyphRangesDefault();
  for (const ImWchar* r = ranges; r[0] != 0 && r[1] != 0; r += 2) {
    for (unsigned code = r[0]; code <= r[1] && code <= IM_UNICODE_CODEPOINT_MAX; ++code) {
      if (set->test(code)) continue;
      const FT_UInt index = FT_Get_Char_Index(face, code);
      if (index == 0) continue;
      set->set(code);
      if (FT_Load_Glyph(face, index, load) != 0) continue;
      FT_GlyphSlot slot = face->glyph;
      if ((flags & ImGuiFreeTypeBuilderFlags_Bold) != 0) FT_GlyphSlot_Embolden(slot);
      if ((flags & ImGuiFreeTypeBuilderFlags_Oblique) != 0) FT_GlyphSlot_Oblique(slot);
      if (FT_Render_Glyph(slot, mode) != 0) continue;
      RasterGlyph g;
      g.code = static_cast<ImWchar>(code);
      g.width = static_cast<int>(slot->bitmap.width);
      g.height = static_cast<int>(slot->bitmap.rows);
      g.offset_x = slot->bitmap_left;
      g.offset_y = -slot->bitmap_top;
      g.advance = static_cast<float>(ft_ceil(slot->advance.x));
      keep_bitmap(slot->bitmap, multiply ? multiply_table : nullptr, pool, g);
      glyphs.push_back(g);
      if ((glyphs.size() - source.first) % GLYPHS_PER_DROP == 0) drop_pages(cfg.FontData);
    }
  }
  source.count = glyphs.size() - source.first;
}

// Rasterizes every input's glyphs into `pool`, in `glyphs`, with what each input gave in
// `sources`; false when a font file is no font.
bool rasterize(ImFontAtlas* atlas, FT_Library lib, BitmapPool& pool,
               std::vector<RasterGlyph>& glyphs, std::vector<SourceGlyphs>& sources) {
  const int inputs = atlas->ConfigData.Size;
  // Each font file is opened once, for every size drawn from it, and closed after its last input.
  std::map<FaceKey, OpenFace> faces;
  for (int i = 0; i < inputs; ++i) {
    const ImFontConfig& cfg = atlas->ConfigData[i];
    faces[{cfg.FontData, cfg.FontNo}].last_source = i;
  }
  // The code points each font has already: the first input of a font that has a glyph wins.
  std::map<const ImFont*, std::unique_ptr<std::bitset<0x10000>>> taken;

  sources.resize(static_cast<std::size_t>(inputs));
  bool ok = true;
  for (int i = 0; i < inputs && ok; ++i) {
    const ImFontConfig& cfg = atlas->ConfigData[i];
    OpenFace& open = faces[{cfg.FontData, cfg.FontNo}];
    if (open.face == nullptr &&
        FT_New_Memory_Face(lib, static_cast<const FT_Byte*>(cfg.FontData),
                           static_cast<FT_Long>(cfg.FontDataSize), cfg.FontNo, &open.face) != 0) {
      open.face = nullptr;
      ok = false;
      break;
    }
    rasterize_source(atlas, cfg, open.face, taken, pool, glyphs,
                     sources[static_cast<std::size_t>(i)]);
    drop_pages(cfg.FontData);
    if (open.last_source == i) {
      FT_Done_Face(open.face);
      open.face = nullptr;
    }
  }
  for (auto& [key, open] : faces) {
    if (open.face != nullptr) FT_Done_Face(open.face);
  }
  taken.clear();
  return ok;
}

// The atlas's width: the one asked for, else the least of the toolkit's that the glyphs' surface
// (with their padding) fills no more than 70 % of.
int atlas_width(const ImFontAtlas* atlas, const std::vector<RasterGlyph>& glyphs) {
  if (atlas->TexDesiredWidth > 0) return atlas->TexDesiredWidth;
  const int padding = atlas->TexGlyphPadding;
  std::size_t surface = 0;
  for (const RasterGlyph& g : glyphs)
    surface +=
        static_cast<std::size_t>(g.width + padding) * static_cast<std::size_t>(g.height + padding);
  const double s = static_cast<double>(surface);
  return s >= 4096 * 4096 * 0.7   ? 4096
         : s >= 2048 * 2048 * 0.7 ? 2048
         : s >= 1024 * 1024 * 0.7 ? 1024
                                  : 512;
}

// Packs as the toolkit packs, into `rects` (with the packer's `nodes`): the custom rectangles
// first, then every glyph with its padding, an input at a time. Sizes the atlas to hold them and
// places the custom rectangles.
void pack_glyphs(ImFontAtlas* atlas, const std::vector<RasterGlyph>& glyphs,
                 const std::vector<SourceGlyphs>& sources, std::vector<pack::stbrp_node>& nodes,
                 std::vector<pack::stbrp_rect>& rects) {
  const int padding = atlas->TexGlyphPadding;
  atlas->TexWidth = atlas_width(atlas, glyphs);
  constexpr int TEX_HEIGHT_MAX = 1024 * 32;
  nodes.resize(static_cast<std::size_t>(atlas->TexWidth - padding));
  pack::stbrp_context context{};
  pack::stbrp_init_target(&context, atlas->TexWidth - padding, TEX_HEIGHT_MAX - padding,
                          nodes.data(), static_cast<int>(nodes.size()));
  rects.resize(static_cast<std::size_t>(atlas->CustomRects.Size) + glyphs.size());
  const auto customs = static_cast<std::size_t>(atlas->CustomRects.Size);
  for (std::size_t i = 0; i < customs; ++i) {
    rects[i].w = atlas->CustomRects[static_cast<int>(i)].Width;
    rects[i].h = atlas->CustomRects[static_cast<int>(i)].Height;
  }
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    rects[customs + i].w = glyphs[i].width + padding;
    rects[customs + i].h = glyphs[i].height + padding;
  }
  if (customs > 0) pack::stbrp_pack_rects(&context, rects.data(), static_cast<int>(customs));
  for (const SourceGlyphs& s : sources) {
    if (s.count == 0) continue;
    pack::stbrp_pack_rects(&context, rects.data() + customs + s.first, static_cast<int>(s.count));
  }
  int height = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (!rects[i].was_packed) continue;
    height = std::max(height, rects[i].y + rects[i].h);
    if (i < customs) {
      auto& r = atlas->CustomRects[static_cast<int>(i)];
      r.X = static_cast<unsigned short>(rects[i].x);
      r.Y = static_cast<unsigned short>(rects[i].y);
    }
  }
  atlas->TexHeight = (atlas->Flags & ImFontAtlasFlags_NoPowerOfTwoHeight) != 0
                         ? height + 1
                         : upper_power_of_two(height);
  atlas->TexUvScale = ImVec2(1.0F / static_cast<float>(atlas->TexWidth),
                             1.0F / static_cast<float>(atlas->TexHeight));
}

// Copies each packed glyph's bitmap to its place in the atlas's pixels and adds the glyph to its
// font, letting go of the pool's blocks as their glyphs are copied.
void place_glyphs(ImFontAtlas* atlas, BitmapPool& pool, const std::vector<RasterGlyph>& glyphs,
                  const std::vector<SourceGlyphs>& sources,
                  const std::vector<pack::stbrp_rect>& rects) {
  const int padding = atlas->TexGlyphPadding;
  const auto customs = static_cast<std::size_t>(atlas->CustomRects.Size);
  for (int i = 0; i < atlas->ConfigData.Size; ++i) {
    const SourceGlyphs& s = sources[static_cast<std::size_t>(i)];
    if (s.count == 0) continue;
    ImFontConfig& cfg = atlas->ConfigData[i];
    ImFont* font = cfg.DstFont;
    atlas_setup_font(atlas, font, &cfg, s.ascent, s.descent);
    const float off_x = cfg.GlyphOffset.x;
    const float off_y =
        cfg.GlyphOffset.y + static_cast<float>(static_cast<int>(font->Ascent + 0.5F));
    for (std::size_t k = s.first; k < s.first + s.count; ++k) {
      const pack::stbrp_rect& r = rects[customs + k];
      if (!r.was_packed) continue;
      const RasterGlyph& g = glyphs[k];
      // Glyphs are copied in the order they were rasterized: the blocks before this one's are
      // done with.
      if (g.width > 0 && g.height > 0) pool.release_before(g.block);
      const int tx = r.x + padding;
      const int ty = r.y + padding;
      for (int y = 0; y < g.height; ++y) {
        std::memcpy(
            atlas->TexPixelsAlpha8 + static_cast<std::size_t>(ty + y) * atlas->TexWidth + tx,
            pool.at(g.block, g.offset) + static_cast<std::size_t>(y) * g.width,
            static_cast<std::size_t>(g.width));
      }
      const float x0 = static_cast<float>(g.offset_x) + off_x;
      const float y0 = static_cast<float>(g.offset_y) + off_y;
      const auto tw = static_cast<float>(atlas->TexWidth);
      const auto th = static_cast<float>(atlas->TexHeight);
      font->AddGlyph(&cfg, g.code, x0, y0, x0 + static_cast<float>(g.width),
                     y0 + static_cast<float>(g.height), static_cast<float>(tx) / tw,
                     static_cast<float>(ty) / th, static_cast<float>(tx + g.width) / tw,
                     static_cast<float>(ty + g.height) / th, g.advance);
    }
  }
}

// The lookup tables a font at a time, each ended before the next is made: made all at once they
// are 64 K entries a font, megabytes for a whole bake.
void build_lookup_tables(ImFontAtlas* atlas) {
  for (ImFont* font : atlas->Fonts) {
    if (!font->DirtyLookupTables) continue;
    font->BuildLookupTable();
    shorten_lookup_tables(*font);
    fit_glyphs(*font);
  }
}

bool build(ImFontAtlas* atlas) {
  IM_ASSERT(atlas->ConfigData.Size > 0);
  clear_atlas(atlas);

  FT_Library raw = nullptr;
  if (FT_Init_FreeType(&raw) != 0) return false;
  const Library lib(raw);

  BitmapPool pool;
  std::vector<RasterGlyph> glyphs;
  std::vector<SourceGlyphs> sources;
  if (!rasterize(atlas, lib.get(), pool, glyphs, sources)) return false;

  std::vector<pack::stbrp_node> nodes;
  std::vector<pack::stbrp_rect> rects;
  pack_glyphs(atlas, glyphs, sources, nodes, rects);
  const auto tex_bytes =
      static_cast<std::size_t>(atlas->TexWidth) * static_cast<std::size_t>(atlas->TexHeight);
  // Zeroed pages the glyphs are copied into: a page no glyph reaches is never touched (the
  // atlas frees it with ImGui's allocator, which is the C library's).
  atlas->TexPixelsAlpha8 = static_cast<unsigned char*>(std::calloc(tex_bytes, 1));
  if (atlas->TexPixelsAlpha8 == nullptr) return false;

  place_glyphs(atlas, pool, glyphs, sources, rects);
  pool = BitmapPool();
  std::vector<RasterGlyph>().swap(glyphs);
  std::vector<pack::stbrp_rect>().swap(rects);
  std::vector<pack::stbrp_node>().swap(nodes);
  build_lookup_tables(atlas);
  atlas_build_finish(atlas);
  atlas->TexReady = true;
  return true;
}

}  // namespace

const ImFontBuilderIO* lean_glyph_builder() {
  static const ImFontBuilderIO* const builder = font_builder(&build);
  return builder;
}

GlyphPagesDropped::GlyphPagesDropped(std::function<void(const void*)> drop)
    : drop_(std::move(drop)), outer_(t_drop_pages) {
  t_drop_pages = &drop_;
}

GlyphPagesDropped::~GlyphPagesDropped() { t_drop_pages = outer_; }

}  // namespace tavro::ui::toolkit
