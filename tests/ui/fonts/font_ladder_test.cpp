// The installed fonts baked at the interface's zoom with the size ladder: the face each size
// gets, the characters of an opened record taken in, a broken font file, the time a rebuild at a
// new scale takes, and a review sheet of the ladder (build/review/font_ladder.png).
#include <gtest/gtest.h>
#include <imgui.h>
#include <png.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "base/log.h"
#include "ui/fonts/fonts.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/font_atlas.h"
#include "ui/toolkit/font_sizes.h"

namespace {

using namespace tavro;
using tavro::ui::toolkit::FontRole;

const tavro::ui::fonts::FontMap& files() {
  static const tavro::ui::fonts::FontMap f = tavro::ui::fonts::read_font_files(
      tavro::ui::fonts::find_fonts_dir(std::nullopt, TAVRO_DEV_FONTS_DIR));
  return f;
}

// A context whose atlas is baked as the host bakes it.
struct Baked {
  tavro::ui::toolkit::Context ui;
  tavro::ui::toolkit::FontDefinitions defs;
  tavro::ui::toolkit::BakedFonts fonts;
  double ms = 0;
  explicit Baked(float zoom, tavro::ui::fonts::CjkFace face = tavro::ui::fonts::CjkFace::Japanese,
                 std::vector<std::uint32_t> extra = {})
      : defs(tavro::ui::fonts::definitions(files(), face)) {
    ui.set_zoom(zoom);
    bake(std::move(extra));
  }
  void bake(std::vector<std::uint32_t> extra = {}) {
    if (extra.empty()) extra = ui.extra_glyphs().ranges();
    const auto start = std::chrono::steady_clock::now();
    fonts = tavro::ui::toolkit::bake_fonts(*ui.atlas(), defs, ui.zoom(), extra);
    ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ui.set_role_fonts(fonts.roles);
    ui.set_size_ladder(fonts.ladder);
    ui.set_font_zoom(fonts.zoom);
  }
};

TEST(FontLadder, EachSizeGetsTheNearestBakedFace) {
  ASSERT_TRUE(files().count("NotoSansCJK")) << "fonts-noto-cjk is needed";
  Baked b(1.0F);
  struct Case {
    FontRole role;
    float pixels;
    float face;
  };
  const Case cases[] = {{FontRole::Body, 8, 8},    {FontRole::Body, 31, 32},
                        {FontRole::Body, 15, 15},  {FontRole::Body, 0, 15},
                        {FontRole::Body, NAN, 15}, {FontRole::Heading, 0, 24},
                        {FontRole::Small, 47, 48}, {FontRole::Body, 500, 48},
                        {FontRole::Mono, 30, 14},  {FontRole::Strong, 9, 15}};
  for (const auto& c : cases) {
    ImFont* f = b.ui.font_for_size(c.role, c.pixels);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FontSize, c.face) << static_cast<int>(c.role) << " at " << c.pixels;
  }
}

// A small text asked a little above a baked size (a board coordinate at 0.32 of a 28 px cell is
// 8.96 px) is drawn at the face's own size, whole pixels and not stretched, and measured so; a
// size further off, or below the face (shrinking), is drawn as asked.
TEST(FontLadder, TextALittleAboveABakedSizeIsDrawnAtThatSize) {
  ASSERT_TRUE(files().count("NotoSansCJK")) << "fonts-noto-cjk is needed";
  Baked b(1.0F);
  struct Case {
    float pixels;
    float drawn;
  };
  const Case cases[] = {{8.96F, 8},     {8, 8},   {9.5F, 9.5F}, {10.9F, 10}, {12.9F, 12},
                        {13.5F, 13.5F}, {31, 31}, {34, 32},     {60, 60},    {NAN, NAN}};
  for (const auto& c : cases) {
    ImFont* f = b.ui.font_for_size(FontRole::Body, c.pixels);
    ASSERT_NE(f, nullptr);
    const float drawn = tavro::ui::toolkit::Context::drawn_pixels(f, c.pixels);
    if (std::isnan(c.drawn)) {
      EXPECT_TRUE(std::isnan(drawn));
    } else {
      EXPECT_EQ(drawn, c.drawn) << c.pixels;
    }
  }
  // Measured as drawn: the coordinate "1" is 8 px high, not 8.96.
  EXPECT_EQ(b.ui.measure_text(FontRole::Body, "1", 8.96F).y, 8.0F);
  EXPECT_EQ(tavro::ui::toolkit::Context::drawn_pixels(nullptr, 9.0F), 9.0F);
}

// At zoom 1.5 the roles are baked at 1.5 times their size (no scaled-up glyphs), and text
// measured at the zoom is what the role's face lays out.
TEST(FontLadder, RolesAreBakedAtTheZoom) {
  Baked b(1.5F);
  EXPECT_EQ(b.ui.font(FontRole::Body)->FontSize, 22.5F);
  EXPECT_EQ(b.ui.font(FontRole::Heading)->FontSize, 36.0F);
  EXPECT_EQ(b.ui.font_for_size(FontRole::Body, b.ui.text_pixels(FontRole::Body)),
            b.ui.font(FontRole::Body));
  const float width = b.ui.font(FontRole::Body)->CalcTextSizeA(22.5F, 1e9F, 0, "Black to play").x;
  EXPECT_EQ(b.ui.measure_text(FontRole::Body, "Black to play").x, std::floor(width + 0.95F));
  std::cout << "[ figure ] atlas rebuild at zoom 1.5 (ja): " << b.ms << " ms\n";
  b.ui.set_zoom(2.0F);
  b.bake();
  std::cout << "[ figure ] atlas rebuild at zoom 2.0 (ja): " << b.ms << " ms\n";
  EXPECT_EQ(b.ui.font(FontRole::Body)->FontSize, 30.0F);
}

// The italic role draws Latin letters from the italic face at the body's size and width of its
// own, and Japanese from the collection (upright: kana have no italic), never as boxes.
TEST(FontLadder, TheItalicRoleSlantsLatinAndKeepsJapanese) {
  ASSERT_TRUE(files().count("NotoSansItalic")) << "fonts-noto-core's NotoSans-Italic is needed";
  ASSERT_TRUE(files().count("NotoSansCJK")) << "fonts-noto-cjk is needed";
  Baked b(1.0F);
  const ImFont* italic = b.ui.font(FontRole::Italic);
  const ImFont* body = b.ui.font(FontRole::Body);
  ASSERT_NE(italic, nullptr);
  ASSERT_NE(italic, body);
  EXPECT_EQ(italic->FontSize, body->FontSize);
  // The italic letters are narrower than the upright ones: a different face, not a copy.
  const char* latin = "Drag the corner to split the area";
  EXPECT_NE(b.ui.measure_text(FontRole::Italic, latin).x,
            b.ui.measure_text(FontRole::Body, latin).x);
  // Kana, an ideograph of the messages and the full stop of a Japanese caption.
  for (std::uint32_t cp : {0x3042U, 0x30A2U, 0x5206U, 0x3002U}) {
    EXPECT_TRUE(tavro::ui::toolkit::has_glyph(italic, cp)) << std::hex << cp;
  }
  // A bold weight asked of the italic role keeps the italic face.
  EXPECT_EQ(tavro::ui::toolkit::role_for_weight(FontRole::Italic, 700), FontRole::Italic);
}

// The first frame's quick bake: the interface language's texts in every role, no ladder, nothing
// of the collection for a language written without it; the full bake has the rest.
TEST(FontLadder, TheFirstFrameBakesTheInterfacesTextsOnly) {
  ASSERT_TRUE(files().count("NotoSansCJK")) << "fonts-noto-cjk is needed";
  const std::uint32_t message_kanji = 0x8A2D;  // 設 (設定, the Japanese messages' "settings")
  const std::uint32_t common_kanji = 0x611B;   // 愛: common, in no message
  struct Case {
    const char* name;
    std::optional<tavro::ui::fonts::CjkFace> interface_face;
    bool kanji;
  };
  const Case cases[] = {{"Japanese interface", tavro::ui::fonts::CjkFace::Japanese, true},
                        {"English interface", std::nullopt, false}};
  for (const auto& c : cases) {
    tavro::ui::toolkit::Context ui;
    const auto defs = tavro::ui::fonts::definitions(files(), tavro::ui::fonts::CjkFace::Japanese,
                                                    c.interface_face);
    const auto start = std::chrono::steady_clock::now();
    auto baked = tavro::ui::toolkit::bake_fonts(*ui.atlas(), defs, 1.0F, {},
                                                tavro::ui::toolkit::BakeScope::FirstFrame);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::cout << "[ figure ] first-frame bake (" << c.name << "): " << ms << " ms\n";
    for (ImFont* f : baked.roles) {
      EXPECT_TRUE(tavro::ui::toolkit::has_glyph(f, 'A')) << c.name;
      EXPECT_TRUE(tavro::ui::toolkit::has_glyph(f, 0x00E9)) << c.name;  // é
      EXPECT_EQ(tavro::ui::toolkit::has_glyph(f, message_kanji), c.kanji) << c.name;
      EXPECT_FALSE(tavro::ui::toolkit::has_glyph(f, common_kanji)) << c.name;
    }
    EXPECT_TRUE(baked.ladder[0].empty()) << c.name;
    auto full = tavro::ui::toolkit::bake_fonts(*ui.atlas(), defs, 1.0F);
    EXPECT_TRUE(tavro::ui::toolkit::has_glyph(full.roles[0], common_kanji)) << c.name;
    EXPECT_FALSE(full.ladder[0].empty()) << c.name;
  }
}

// The replacement character no longer stretches a font's lookup tables to 64 K entries: a face
// of Latin texts ends them after its last other glyph, and every character finds the glyph and
// the advance it found in the whole tables, U+FFFD and those the face lacks included.
TEST(FontLadder, TheLookupTablesEndAfterTheLastGlyphButTheReplacementCharacter) {
  const auto defs =
      tavro::ui::fonts::definitions(files(), tavro::ui::fonts::CjkFace::Japanese, std::nullopt);
  tavro::ui::toolkit::Context ui;
  auto baked = tavro::ui::toolkit::bake_fonts(*ui.atlas(), defs, 1.0F, {},
                                              tavro::ui::toolkit::BakeScope::FirstFrame);
  const std::uint32_t points[] = {'A',    'z',    ' ',    '\t',   0x00E9, 0x2026, 0x2212,
                                  0x3042, 0x611B, 0xFFFC, 0xFFFD, 0xFFFE, 0xFFFF};
  const char* texts[] = {"Settings", "caf\u00e9 \u2026", "\ufffd", "A\ufffdB\u611b\u3042z",
                         "tab\tstop"};
  for (ImFont* f : baked.roles) {
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->FallbackGlyph, nullptr);
    EXPECT_EQ(f->FallbackChar, 0xFFFD);
    EXPECT_LT(f->IndexLookup.Size, 0x8000) << "the tables still reach the replacement character";
    EXPECT_TRUE(tavro::ui::toolkit::has_glyph(f, 0xFFFD));
    EXPECT_FALSE(tavro::ui::toolkit::has_glyph(f, 0x611B));
    std::vector<unsigned> glyphs;  // the code points of the glyphs found
    std::vector<float> advances;
    std::vector<float> widths;
    for (std::uint32_t cp : points) {
      glyphs.push_back(f->FindGlyph(static_cast<ImWchar>(cp))->Codepoint);
      advances.push_back(f->GetCharAdvance(static_cast<ImWchar>(cp)));
    }
    for (const char* t : texts) widths.push_back(f->CalcTextSizeA(f->FontSize, 1e6F, 0, t).x);
    // The whole tables, as the toolkit builds them.
    f->BuildLookupTable();
    ASSERT_GT(f->IndexLookup.Size, 0xFFFD);
    for (std::size_t i = 0; i < std::size(points); ++i) {
      EXPECT_EQ(glyphs[i], f->FindGlyph(static_cast<ImWchar>(points[i]))->Codepoint)
          << std::hex << points[i];
      EXPECT_EQ(advances[i], f->GetCharAdvance(static_cast<ImWchar>(points[i])))
          << std::hex << points[i];
    }
    for (std::size_t i = 0; i < std::size(texts); ++i)
      EXPECT_EQ(widths[i], f->CalcTextSizeA(f->FontSize, 1e6F, 0, texts[i]).x) << texts[i];
  }
}

// A Korean name of an opened record: the Hangul the atlas lacked is there after the next bake.
TEST(FontLadder, AnOpenedRecordsNameIsBakedForTheNextFrame) {
  Baked b(1.0F, tavro::ui::fonts::CjkFace::Japanese);
  // Syllables no message of the program uses.
  const std::string name = "뷁똠햏 vs 曺薰鉉";
  ASSERT_FALSE(
      tavro::ui::toolkit::has_glyph(b.ui.font(tavro::ui::toolkit::FontRole::Body), 0xBDC1));
  b.ui.add_glyphs(name);
  EXPECT_TRUE(b.ui.extra_glyphs().take_changed());
  b.bake();
  for (tavro::ui::toolkit::FontRole r : {FontRole::Body, FontRole::Strong, FontRole::Small}) {
    tavro::ui::toolkit::for_each_code_point(name, [&](std::uint32_t cp) {
      if (cp == ' ') return;
      EXPECT_TRUE(tavro::ui::toolkit::has_glyph(b.ui.font(r), cp))
          << static_cast<int>(r) << " U+" << std::hex << cp;
    });
  }
  // What is there already is not asked for again.
  b.ui.add_glyphs(name);
  EXPECT_FALSE(b.ui.extra_glyphs().take_changed());
}

// A font file that is no font: the rest bake, its family falls back, one log line.
TEST(FontLadder, ABrokenFontFileFallsBackWithOneLogLine) {
  struct Count final : tavro::base::log::Layer {
    int warnings = 0;
    void on_event(const tavro::base::log::Event& e) override {
      if (e.level == tavro::base::log::Level::Warn) ++warnings;
    }
  };
  auto count = std::make_shared<Count>();
  tavro::base::log::add_layer(count);
  tavro::ui::fonts::FontMap broken = files();
  broken["NotoSans"] = tavro::ui::toolkit::FontBytes::copy_of("this is not a font at all");
  tavro::ui::toolkit::Context ui;
  const auto defs = tavro::ui::fonts::definitions(broken, tavro::ui::fonts::CjkFace::Japanese);
  for (int i = 0; i < 2; ++i) {
    auto baked = tavro::ui::toolkit::bake_fonts(*ui.atlas(), defs, 1.0F);
    for (ImFont* f : baked.roles) {
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(tavro::ui::toolkit::has_glyph(f, 'A'));
    }
  }
  // Nothing but broken faces: the toolkit's own font.
  tavro::ui::fonts::FontMap none{{"NotoSans", tavro::ui::toolkit::FontBytes::copy_of("junk")}};
  auto builtin = tavro::ui::toolkit::bake_fonts(
      *ui.atlas(), tavro::ui::fonts::definitions(none, tavro::ui::fonts::CjkFace::Korean), 1);
  EXPECT_TRUE(tavro::ui::toolkit::has_glyph(builtin.roles[0], 'A'));
  tavro::base::log::remove_all_layers();
  EXPECT_EQ(count->warnings, 2);  // one per broken file
}

// The review sheet: every ladder size in Latin, kana, Hangul and ideographs, drawn on the CPU
// from the atlas's own pixels (what the card is handed).
// The Hangul and ideographs come as an opened record's characters do (extra glyphs), and are
// baked at every size of the ladder: no glyph is a small one scaled up.
TEST(FontLadder, WritesTheReviewSheetOfTheLadder) {
  const char* samples[] = {"Tavro: Black 3.5 wins", "かなカナ", "설정 한국어", "囲碁 設定 言語"};
  tavro::ui::toolkit::ExtraGlyphs record_text(4096);
  for (const char* s : samples) record_text.add(s, [](std::uint32_t cp) { return cp < 0x3000; });
  Baked b(1.0F, tavro::ui::fonts::CjkFace::Japanese, record_text.ranges());
  for (float px : tavro::ui::toolkit::LADDER_PIXELS) {
    for (const char* s : samples) {
      EXPECT_EQ(b.ui.font_for_text(FontRole::Body, px, s)->FontSize, px) << s << " at " << px;
    }
  }
  ImFontAtlas& atlas = *b.ui.atlas();
  unsigned char* alpha = nullptr;
  int aw = 0;
  int ah = 0;
  atlas.GetTexDataAsAlpha8(&alpha, &aw, &ah);
  ASSERT_NE(alpha, nullptr);
  const int width = 1400;
  int height = 20;
  for (float px : tavro::ui::toolkit::LADDER_PIXELS) height += static_cast<int>(px * 1.4F) + 4;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
  int y = 10;
  int missing = 0;
  for (float px : tavro::ui::toolkit::LADDER_PIXELS) {
    EXPECT_EQ(b.ui.font_for_size(FontRole::Body, px)->FontSize, px);
    float x = 10;
    for (const char* s : samples) {
      // As the painter picks: the ladder's face, or the role's scaled where the ladder lacks one.
      ImFont* f = b.ui.font_for_text(FontRole::Body, px, s);
      const float k = px / f->FontSize;
      tavro::ui::toolkit::for_each_code_point(s, [&](std::uint32_t cp) {
        const ImFontGlyph* g = f->FindGlyphNoFallback(static_cast<ImWchar>(cp));
        if (g == nullptr) {
          ++missing;
          return;
        }
        const int gx = static_cast<int>(std::lround(x + g->X0 * k));
        const int gy = static_cast<int>(std::lround(static_cast<float>(y) + g->Y0 * k));
        const int sw = static_cast<int>(std::lround(g->X1 - g->X0));
        const int sh = static_cast<int>(std::lround(g->Y1 - g->Y0));
        const int gw = static_cast<int>(std::lround(static_cast<float>(sw) * k));
        const int gh = static_cast<int>(std::lround(static_cast<float>(sh) * k));
        const int u = static_cast<int>(std::lround(g->U0 * static_cast<float>(aw)));
        const int v = static_cast<int>(std::lround(g->V0 * static_cast<float>(ah)));
        for (int j = 0; j < gh; ++j) {
          for (int i = 0; i < gw; ++i) {
            const int dx = gx + i;
            const int dy = gy + j;
            if (dx < 0 || dy < 0 || dx >= width || dy >= height) continue;
            const int si = std::min(sw - 1, static_cast<int>(static_cast<float>(i) / k));
            const int sj = std::min(sh - 1, static_cast<int>(static_cast<float>(j) / k));
            const std::uint8_t a = alpha[(v + sj) * aw + u + si];
            auto* p = &rgba[(static_cast<std::size_t>(dy) * width + dx) * 4];
            for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(p[k] * (255 - a) / 255);
          }
        }
        x += g->AdvanceX * k;
      });
      x += px;
    }
    y += static_cast<int>(px * 1.4F) + 4;
  }
  EXPECT_EQ(missing, 0);
  const std::filesystem::path out = std::filesystem::path(TAVRO_BINARY_DIR) / "review";
  std::filesystem::create_directories(out);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  ASSERT_NE(png_image_write_to_file(&image, (out / "font_ladder.png").c_str(), 0, rgba.data(), 0,
                                    nullptr),
            0);
}

}  // namespace

namespace {

// The built-in font is unpacked with state ImGui shares across the process: bakes on several
// threads at once (a whole bake on a worker, a quick one for a record's characters) take turns
// for it, and each gets the whole font.
TEST(FontLadder, BakesOnSeveralThreadsAtOnceEachGetTheWholeBuiltInFont) {
  constexpr int THREADS = 8;
  constexpr int ROUNDS = 12;
  std::vector<std::thread> threads;
  std::vector<int> whole(THREADS, 0);
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([t, &whole] {
      for (int r = 0; r < ROUNDS; ++r) {
        ImFontAtlas atlas;
        ImFontConfig cfg;
        cfg.SizePixels = 13.0F + static_cast<float>(t);
        ImFont* font = tavro::ui::toolkit::add_builtin_font(atlas, cfg);
        if (font != nullptr && atlas.Build() && tavro::ui::toolkit::has_glyph(font, 'A') &&
            tavro::ui::toolkit::has_glyph(font, '~'))
          ++whole[static_cast<std::size_t>(t)];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < THREADS; ++t) EXPECT_EQ(whole[static_cast<std::size_t>(t)], ROUNDS) << t;
}

}  // namespace
