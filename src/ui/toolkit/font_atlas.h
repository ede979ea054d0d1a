#pragma once
// ui/toolkit/font_atlas.h: building the shared font atlas from the installed font definitions.
//
// Dear ImGui 1.86 bakes glyphs at fixed sizes into one texture, so each role (context.h) gets one
// font at its size, made of the family's faces merged in order (the first face wins for a code
// point), with the toolkit's built-in font last. Only the glyph ranges each face asks for are
// baked: the CJK collection is far too large to bake whole.

#include <array>
#include <cstdint>
#include <vector>

#include "ui/toolkit/context.h"

struct ImFontConfig;

namespace tavro::ui::toolkit {

// What an atlas build made: each role's face at the role's size times the zoom, and the faces
// of further pixel sizes (font_sizes.h) per role (the proportional roles share one ladder).
struct BakedFonts {
  std::array<ImFont*, FONT_ROLES> roles{};
  std::array<std::vector<ImFont*>, FONT_ROLES> ladder{};
  float zoom = 1.0F;
};

// Clears the atlas and bakes the roles at `zoom` with the ladder, adding the `extra` code points
// (inclusive first/last pairs, e.g. of an opened record's names) to the body, strong and small
// faces and to the ladder's. A face whose bytes are no font is left out with one warning; with none
// left, the toolkit's built-in font draws. What a bake takes in: everything; the roles alone; or
// what a first frame shows (the roles, each face with its secondary ranges only: the interface's
// own texts), built in a fraction of the time, with the full bake following on a worker.
enum class BakeScope : std::uint8_t { Full, Roles, FirstFrame };
// The face bytes are lent to the atlas, never copied into it.
BakedFonts bake_fonts(ImFontAtlas& atlas, const FontDefinitions& defs, float zoom,
                      const std::vector<std::uint32_t>& extra = {},
                      BakeScope scope = BakeScope::Full);

// Clears the atlas, adds the roles' fonts and builds it with FreeType. The definitions must
// outlive the atlas's fonts (the face bytes are not copied). Returns the font of each role.
std::array<ImFont*, FONT_ROLES> build_font_atlas(ImFontAtlas& atlas, const FontDefinitions& defs);

// Adds the toolkit's built-in font to the atlas. Its data comes compressed and ImGui unpacks it
// with state shared by the whole process: bakes on several threads take turns for it here.
ImFont* add_builtin_font(ImFontAtlas& atlas, const ImFontConfig& cfg);

// Whether the font has a glyph of its own for the code point (no fallback box).
bool has_glyph(const ImFont* font, std::uint32_t code_point);

// The toolkit's own tables of the common characters of a language, as [first, last] pairs of
// code points one after the other: Japanese (kana and the common kanji) and Chinese (the common
// simplified hanzi).
std::vector<std::uint32_t> japanese_glyph_ranges();
std::vector<std::uint32_t> chinese_common_glyph_ranges();

}  // namespace tavro::ui::toolkit
