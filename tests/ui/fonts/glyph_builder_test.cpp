// The atlas's own FreeType builder against the toolkit's: the same glyphs, metrics and pixels for
// the installed faces merged as the roles merge them (one face drawn at several sizes), under each
// hinting mode; a face that is no font fails the build.
#include "ui/toolkit/glyph_builder.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ui/fonts/fonts.h"
#include "ui/toolkit/font_atlas.h"

namespace {

using namespace tavro;

const tavro::ui::fonts::FontMap& files() {
  static const tavro::ui::fonts::FontMap f = tavro::ui::fonts::read_font_files(
      tavro::ui::fonts::find_fonts_dir(std::nullopt, TAVRO_DEV_FONTS_DIR));
  return f;
}

const tavro::ui::toolkit::FontBytes* face_bytes(const std::string& name) {
  const auto it = files().find(name);
  return it == files().end() ? nullptr : it->second.get();
}

// Two fonts as the roles have them: a Latin face with the CJK collection and the toolkit's own
// font merged in, the CJK collection again in the second at another size.
struct Inputs {
  float body = 15.0F;
  float strong = 21.5F;
  unsigned flags = ImGuiFreeTypeBuilderFlags_LightHinting;
};

const ImWchar LATIN[] = {0x20, 0x17F, 0x2010, 0x2027, 0};
const ImWchar CJK[] = {0x20, 0x7E, 0x3000, 0x30FF, 0x4E00, 0x4FFF, 0};

void add(ImFontAtlas& atlas, const tavro::ui::toolkit::FontBytes& bytes, float size, bool merge,
         const ImWchar* ranges) {
  ImFontConfig cfg;
  // Lent, not copied (LentAtlas hands the bytes back).
  cfg.FontDataOwnedByAtlas = true;
  cfg.MergeMode = merge;
  atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), size,
                             &cfg, ranges);
}

// An atlas drawing from the installed files' bytes in place, as the program's does.
struct LentAtlas {
  ImFontAtlas atlas;
  LentAtlas() = default;
  LentAtlas(const LentAtlas&) = delete;
  LentAtlas& operator=(const LentAtlas&) = delete;
  ~LentAtlas() {
    for (ImFontConfig& cfg : atlas.ConfigData) {
      for (const auto& [name, bytes] : files()) {
        if (cfg.FontData == bytes->data()) cfg.FontDataOwnedByAtlas = false;
      }
    }
  }
};

void fill(ImFontAtlas& atlas, const Inputs& in) {
  const tavro::ui::toolkit::FontBytes* latin = face_bytes("NotoSans");
  const tavro::ui::toolkit::FontBytes* bold = face_bytes("NotoSansBold");
  const tavro::ui::toolkit::FontBytes* cjk = face_bytes("NotoSansCJK");
  ASSERT_TRUE(latin != nullptr && bold != nullptr && cjk != nullptr) << "fonts-noto is needed";
  atlas.FontBuilderFlags = in.flags;
  atlas.TexDesiredWidth = 2048;
  add(atlas, *latin, in.body, false, LATIN);
  add(atlas, *cjk, in.body, true, CJK);
  ImFontConfig builtin;
  builtin.SizePixels = in.body;
  builtin.MergeMode = true;
  tavro::ui::toolkit::add_builtin_font(atlas, builtin);
  add(atlas, *bold, in.strong, false, LATIN);
  add(atlas, *cjk, in.strong, true, CJK);
}

// The glyph's pixels in the atlas's texture.
std::vector<unsigned char> pixels(const ImFontAtlas& atlas, const ImFontGlyph& g) {
  const int x0 = static_cast<int>(g.U0 * static_cast<float>(atlas.TexWidth) + 0.5F);
  const int y0 = static_cast<int>(g.V0 * static_cast<float>(atlas.TexHeight) + 0.5F);
  const int w = static_cast<int>(g.X1 - g.X0);
  const int h = static_cast<int>(g.Y1 - g.Y0);
  std::vector<unsigned char> out;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      out.push_back(atlas.TexPixelsAlpha8[(y0 + y) * atlas.TexWidth + x0 + x]);
  }
  return out;
}

TEST(GlyphBuilder, GivesTheToolkitBuildersGlyphsMetricsAndPixels) {
  struct Case {
    const char* name;
    Inputs in;
  };
  const Case cases[] = {
      {"light hinting", {}},
      {"fractional sizes", {14.6F, 26.9F, ImGuiFreeTypeBuilderFlags_LightHinting}},
      {"no hinting", {15.0F, 21.5F, ImGuiFreeTypeBuilderFlags_NoHinting}},
      {"monochrome", {13.0F, 18.0F, ImGuiFreeTypeBuilderFlags_Monochrome}},
      {"bold and oblique",
       {16.0F, 20.0F, ImGuiFreeTypeBuilderFlags_Bold | ImGuiFreeTypeBuilderFlags_Oblique}},
      // Megabytes of bitmaps: the build lets go of them block by block as the atlas takes them.
      {"large sizes", {48.0F, 72.0F, ImGuiFreeTypeBuilderFlags_LightHinting}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LentAtlas stock_atlas;
    LentAtlas lean_atlas;
    ImFontAtlas& stock = stock_atlas.atlas;
    ImFontAtlas& lean = lean_atlas.atlas;
    fill(stock, c.in);
    fill(lean, c.in);
    if (HasFatalFailure()) return;
    stock.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    lean.FontBuilderIO = tavro::ui::toolkit::lean_glyph_builder();
    ASSERT_TRUE(stock.Build());
    ASSERT_TRUE(lean.Build());
    ASSERT_NE(lean.TexPixelsAlpha8, nullptr);
    EXPECT_EQ(lean.TexWidth, stock.TexWidth);
    EXPECT_LE(lean.TexHeight, stock.TexHeight);
    ASSERT_EQ(lean.Fonts.Size, stock.Fonts.Size);
    for (int f = 0; f < stock.Fonts.Size; ++f) {
      const ImFont& a = *stock.Fonts[f];
      const ImFont& b = *lean.Fonts[f];
      SCOPED_TRACE("font " + std::to_string(f));
      EXPECT_EQ(b.FontSize, a.FontSize);
      EXPECT_EQ(b.Ascent, a.Ascent);
      EXPECT_EQ(b.Descent, a.Descent);
      EXPECT_EQ(b.ConfigDataCount, a.ConfigDataCount);
      EXPECT_EQ(b.FallbackChar, a.FallbackChar);
      // The fallback glyph is one of the font's own, wherever its list of glyphs ended up.
      ASSERT_EQ(b.FallbackGlyph != nullptr, a.FallbackGlyph != nullptr);
      if (a.FallbackGlyph != nullptr) {
        EXPECT_TRUE(b.FallbackGlyph >= b.Glyphs.begin() && b.FallbackGlyph < b.Glyphs.end());
        EXPECT_EQ(b.FallbackGlyph->Codepoint, a.FallbackGlyph->Codepoint);
        EXPECT_EQ(b.FallbackAdvanceX, a.FallbackAdvanceX);
      }
      ASSERT_EQ(b.Glyphs.Size, a.Glyphs.Size);
      int differing = 0;
      for (int i = 0; i < a.Glyphs.Size; ++i) {
        const ImFontGlyph& ga = a.Glyphs[i];
        const ImFontGlyph* gb =
            const_cast<ImFont&>(b).FindGlyphNoFallback(static_cast<ImWchar>(ga.Codepoint));
        ASSERT_NE(gb, nullptr) << "U+" << std::hex << ga.Codepoint;
        const bool same = gb->X0 == ga.X0 && gb->Y0 == ga.Y0 && gb->X1 == ga.X1 &&
                          gb->Y1 == ga.Y1 && gb->AdvanceX == ga.AdvanceX &&
                          gb->Visible == ga.Visible && pixels(lean, *gb) == pixels(stock, ga);
        if (!same && ++differing <= 3) ADD_FAILURE() << "U+" << std::hex << ga.Codepoint;
      }
      EXPECT_EQ(differing, 0);
    }
    // The white pixel the toolkit draws its shapes with.
    const int wx = static_cast<int>(lean.TexUvWhitePixel.x * static_cast<float>(lean.TexWidth));
    const int wy = static_cast<int>(lean.TexUvWhitePixel.y * static_cast<float>(lean.TexHeight));
    EXPECT_EQ(lean.TexPixelsAlpha8[wy * lean.TexWidth + wx], 0xFF);
  }
}

// The mapped files' pages dropped as the bake goes come back from the files: the same atlas.
TEST(GlyphBuilder, FontPagesDroppedDuringTheBuildLeaveItsGlyphsAsTheyWere) {
  LentAtlas plain_atlas;
  LentAtlas dropped_atlas;
  ImFontAtlas& plain = plain_atlas.atlas;
  ImFontAtlas& dropped = dropped_atlas.atlas;
  fill(plain, {});
  fill(dropped, {});
  if (HasFatalFailure()) return;
  plain.FontBuilderIO = tavro::ui::toolkit::lean_glyph_builder();
  dropped.FontBuilderIO = tavro::ui::toolkit::lean_glyph_builder();
  ASSERT_TRUE(plain.Build());
  std::map<const void*, int> drops;
  {
    const tavro::ui::toolkit::GlyphPagesDropped dropping([&](const void* data) {
      ++drops[data];
      for (const auto& [name, bytes] : files()) {
        if (bytes->data() == data) bytes->release_pages();
      }
    });
    ASSERT_TRUE(dropped.Build());
  }
  // Every 32 glyphs and after each font: the CJK collection gives each of the two fonts some 700
  // glyphs.
  EXPECT_GE(drops[face_bytes("NotoSansCJK")->data()], 2 * (700 / 32));
  EXPECT_GE(drops[face_bytes("NotoSans")->data()], 1);
  ASSERT_EQ(dropped.TexHeight, plain.TexHeight);
  const std::size_t bytes = static_cast<std::size_t>(plain.TexWidth) * plain.TexHeight;
  EXPECT_EQ(std::memcmp(dropped.TexPixelsAlpha8, plain.TexPixelsAlpha8, bytes), 0);
  // None once the dropper is gone.
  LentAtlas after_atlas;
  ImFontAtlas& after = after_atlas.atlas;
  fill(after, {});
  after.FontBuilderIO = tavro::ui::toolkit::lean_glyph_builder();
  const std::size_t before = drops.size();
  int calls = 0;
  for (const auto& [data, n] : drops) calls += n;
  ASSERT_TRUE(after.Build());
  int calls_after = 0;
  for (const auto& [data, n] : drops) calls_after += n;
  EXPECT_EQ(drops.size(), before);
  EXPECT_EQ(calls_after, calls);
}

TEST(GlyphBuilder, AFaceThatIsNoFontFailsTheBuild) {
  const std::string junk(4096, 'x');
  ImFontAtlas atlas;
  ImFontConfig cfg;
  cfg.FontDataOwnedByAtlas = false;
  atlas.AddFontFromMemoryTTF(const_cast<char*>(junk.data()), static_cast<int>(junk.size()), 15.0F,
                             &cfg);
  atlas.FontBuilderIO = tavro::ui::toolkit::lean_glyph_builder();
  EXPECT_FALSE(atlas.Build());
}

}  // namespace
