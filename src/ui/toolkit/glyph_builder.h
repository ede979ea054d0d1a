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

struct ImFontBuilderIO;

namespace tavro::gui {

// The builder (the hinting flags of the atlas and of each font apply; no colour glyphs).
const ImFontBuilderIO* lean_glyph_builder();

}  // namespace tavro::gui
