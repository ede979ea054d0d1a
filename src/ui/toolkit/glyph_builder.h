#pragma once
// ui/toolkit/glyph_builder.h: the atlas's builder with FreeType, lean on memory.
//
// The toolkit's own FreeType builder opens one face for every font it takes in (the CJK collection
// again for every role and size) and keeps every glyph's bitmap at four bytes a pixel until the
// texture is packed: about 35 MB more at the peak of a whole bake. This one gives the same glyphs,
// metrics and pixels, but opens each font file's face once and closes it after the last font that
// draws from it, and keeps the bitmaps at one byte a pixel.
//
//   atlas.FontBuilderIO = gui::lean_glyph_builder();
//   atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
//   atlas.Build();

#include <functional>

struct ImFontBuilderIO;

namespace tavro::ui::toolkit {

// The builder (the hinting flags of the atlas and of each font apply; no colour glyphs).
const ImFontBuilderIO* lean_glyph_builder();

// While one is alive, the builds on its thread hand `drop` the bytes of the font they are reading
// every few glyphs and after each font, for it to give back the pages read so far: a font file
// mapped whole (the CJK collection, 20 MB) then costs a few pages at a time rather than every page
// the bake touched. Only the caller knows which bytes are a file's mapping (a copy keeps its
// memory), so `drop` decides.
class GlyphPagesDropped {
 public:
  explicit GlyphPagesDropped(std::function<void(const void* font_data)> drop);
  ~GlyphPagesDropped();
  GlyphPagesDropped(const GlyphPagesDropped&) = delete;
  GlyphPagesDropped& operator=(const GlyphPagesDropped&) = delete;

 private:
  std::function<void(const void*)> drop_;
  const std::function<void(const void*)>* outer_;
};

}  // namespace tavro::ui::toolkit
