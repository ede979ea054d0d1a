#pragma once
// app/gui/font_atlas.h: building the shared font atlas from the installed font definitions.
//
// Dear ImGui 1.86 bakes glyphs at fixed sizes into one texture, so each role (context.h) gets one
// font at its size, made of the family's faces merged in order (the first face wins for a code
// point), with the toolkit's built-in font last. Only the glyph ranges each face asks for are
// baked: the CJK collection is far too large to bake whole.

#include <array>

#include "app/gui/context.h"

namespace tavro::gui {

// Clears the atlas, adds the roles' fonts and builds it with FreeType. The definitions must
// outlive the atlas's fonts (the face bytes are not copied). Returns the font of each role.
std::array<ImFont*, FONT_ROLES> build_font_atlas(ImFontAtlas& atlas, const FontDefinitions& defs);

// Whether the font has a glyph of its own for the code point (no fallback box).
bool has_glyph(const ImFont* font, std::uint32_t code_point);

}  // namespace tavro::gui
