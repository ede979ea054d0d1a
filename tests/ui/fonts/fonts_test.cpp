// The fonts folder search, the CJK face choice, the installed definitions and the baked atlas.
#include "ui/fonts/fonts.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "base/utf8.h"
#include "i18n/assets.h"
#include "support/temp_dir.h"
#include "ui/toolkit/font_atlas.h"

namespace {

namespace fs = std::filesystem;
using tavro::i18n::LanguageId;
using tavro::testing::TempDir;
using tavro::ui::fonts::CjkFace;

LanguageId lang(const char* tag) { return *LanguageId::parse(tag); }

TEST(FontsDir, SearchOrderBesideTheProgramThenSharedThenFontsPathThenDevTree) {
  TempDir t("tavro-fonts");
  const fs::path bin = t.path() / "bin";
  fs::create_directories(bin);
  const fs::path exe = bin / "tavro";
  const fs::path dev = t.path() / "dev";
  fs::create_directories(dev);
  // Only the development tree.
  EXPECT_EQ(tavro::ui::fonts::find_fonts_dir(exe, dev), dev);
  // fonts.path with a trailing line feed, relative paths taken as given.
  const fs::path listed = t.path() / "listed";
  fs::create_directories(listed);
  std::ofstream(bin / "fonts.path") << "  " << listed.string() << "\n";
  EXPECT_EQ(tavro::ui::fonts::find_fonts_dir(exe, dev), listed);
  // ../share/tavro/fonts beats fonts.path; fonts beside the program beats both.
  fs::create_directories(t.path() / "share/tavro/fonts");
  EXPECT_EQ(tavro::ui::fonts::find_fonts_dir(exe, dev), bin / "../share/tavro/fonts");
  fs::create_directories(bin / "fonts");
  EXPECT_EQ(tavro::ui::fonts::find_fonts_dir(exe, dev), bin / "fonts");
  // A file named fonts is not a folder.
  TempDir u("tavro-fonts");
  fs::create_directories(u.path() / "bin");
  std::ofstream(u.path() / "bin" / "fonts") << "x";
  EXPECT_EQ(tavro::ui::fonts::find_fonts_dir(u.path() / "bin" / "tavro", ""), std::nullopt);
  EXPECT_EQ(tavro::ui::fonts::find_fonts_dir(std::nullopt, ""), std::nullopt);
}

TEST(FontsDir, MissingFilesAreLeftOutAndNoFolderGivesAnEmptyMap) {
  TempDir t("tavro-fonts");
  std::ofstream(t.path() / "NotoSans[wdth,wght].ttf") << "not really a font";
  auto files = tavro::ui::fonts::read_font_files(t.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.at("NotoSans")->view(), "not really a font");
  EXPECT_TRUE(tavro::ui::fonts::read_font_files(std::nullopt).empty());
  // With no fonts the definitions are empty and every role still gets the built-in font.
  auto defs = tavro::ui::fonts::definitions({}, CjkFace::Japanese);
  EXPECT_TRUE(defs.faces.empty());
  ImFontAtlas atlas;
  auto fonts = tavro::ui::toolkit::build_font_atlas(atlas, defs);
  for (ImFont* f : fonts) {
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(tavro::ui::toolkit::has_glyph(f, 'A'));
  }
}

TEST(CjkFace, ByLanguageScriptAndRegion) {
  struct Case {
    const char* tag;
    std::optional<CjkFace> face;
  };
  const Case cases[] = {
      {"ja", CjkFace::Japanese},
      {"ko-KR", CjkFace::Korean},
      {"zh", CjkFace::SimplifiedChinese},
      {"zh-Hans", CjkFace::SimplifiedChinese},
      {"zh-Hant", CjkFace::TraditionalChinese},
      {"zh-TW", CjkFace::TraditionalChinese},
      {"zh-HK", CjkFace::TraditionalChinese},
      {"zh-MO", CjkFace::TraditionalChinese},
      {"zh-SG", CjkFace::SimplifiedChinese},
      {"zh-CN", CjkFace::SimplifiedChinese},
      {"zh-Latn", std::nullopt},
      {"zh-US", std::nullopt},
      {"en", std::nullopt},
      {"de-AT", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(tavro::ui::fonts::cjk_face(lang(c.tag)), c.face) << c.tag;
  // The interface language first, then the system locale, then Simplified Chinese.
  EXPECT_EQ(tavro::ui::fonts::choose_cjk_face(lang("en"), lang("ja-JP")), CjkFace::Japanese);
  EXPECT_EQ(tavro::ui::fonts::choose_cjk_face(lang("zh-Latn"), lang("ko")), CjkFace::Korean);
  EXPECT_EQ(tavro::ui::fonts::choose_cjk_face(lang("zh-Latn"), std::nullopt),
            CjkFace::SimplifiedChinese);
  EXPECT_EQ(tavro::ui::fonts::choose_cjk_face(lang("zh-TW"), lang("ja")),
            CjkFace::TraditionalChinese);
}

TEST(FontDefinitions, FamiliesPutTheProgramsFontsFirst) {
  tavro::ui::fonts::FontMap files;
  for (const char* name : {"NotoSans", "NotoSansMono", "NotoSansThai", "NotoSansCJK",
                           "NotoSansBold", "NotoSansItalic"}) {
    files.emplace(name, tavro::ui::toolkit::FontBytes::copy_of("x"));
  }
  auto defs = tavro::ui::fonts::definitions(files, CjkFace::Korean);
  EXPECT_EQ(defs.proportional,
            (std::vector<std::string>{"NotoSans", "NotoSansMono", "NotoSansThai", "NotoSansCJK"}));
  EXPECT_EQ(defs.monospace,
            (std::vector<std::string>{"NotoSansMono", "NotoSans", "NotoSansThai", "NotoSansCJK"}));
  EXPECT_EQ(defs.strong.front(), "NotoSansBold");
  // The italic face first, the upright faces after it for what it lacks (kana, ideographs).
  EXPECT_EQ(defs.italic, (std::vector<std::string>{"NotoSansItalic", "NotoSans", "NotoSansMono",
                                                   "NotoSansThai", "NotoSansCJK"}));
  auto cjk = std::find_if(defs.faces.begin(), defs.faces.end(),
                          [](auto& f) { return f.name == "NotoSansCJK"; });
  ASSERT_NE(cjk, defs.faces.end());
  EXPECT_EQ(cjk->face_index, 1);  // Korean
  // Without the CJK collection the other fonts are still installed.
  files.erase("NotoSansCJK");
  defs = tavro::ui::fonts::definitions(files, CjkFace::Japanese);
  EXPECT_EQ(defs.proportional.back(), "NotoSansThai");
  // Without the italic file, captions are set upright.
  files.erase("NotoSansItalic");
  defs = tavro::ui::fonts::definitions(files, CjkFace::Japanese);
  EXPECT_EQ(defs.italic, defs.proportional);
}

// The first frame of a Japanese interface already has the kanji numerals of the board's rows,
// which no message holds: the board and the Moves list name points with them.
TEST(FontDefinitions, TheJapaneseFirstFrameHasTheRowNumerals) {
  tavro::ui::fonts::FontMap files;
  files.emplace("NotoSansCJK", tavro::ui::toolkit::FontBytes::copy_of("x"));
  const auto covered = [](const std::vector<std::uint32_t>& ranges, std::uint32_t cp) {
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
      if (cp >= ranges[i] && cp <= ranges[i + 1]) return true;
    }
    return false;
  };
  struct Case {
    CjkFace face;
    bool numerals;
  };
  for (const Case c : {Case{CjkFace::Japanese, true}, Case{CjkFace::Korean, false}}) {
    const auto defs = tavro::ui::fonts::definitions(files, c.face, c.face);
    ASSERT_EQ(defs.faces.size(), 1u);
    ASSERT_TRUE(defs.faces[0].first_frame_ranges);
    const auto& first = *defs.faces[0].first_frame_ranges;
    // 五 六 七 八 九: rows 5 to 9, in no message of either language.
    for (std::uint32_t cp : {0x4E94U, 0x516DU, 0x4E03U, 0x516BU, 0x4E5DU}) {
      EXPECT_EQ(covered(first, cp), c.numerals) << std::hex << cp;
    }
  }
}

// The bold, small, heading and monospace roles bake only the CJK characters of the messages, and
// the kanji numerals of the board's rows besides, in every face: a Foresight node names its move
// in the bold role ("5の七"), in whatever coordinate style the reader chose.
TEST(FontDefinitions, TheNarrowRolesHaveTheRowNumerals) {
  tavro::ui::fonts::FontMap files;
  files.emplace("NotoSansCJK", tavro::ui::toolkit::FontBytes::copy_of("x"));
  const auto covered = [](const std::vector<std::uint32_t>& ranges, std::uint32_t cp) {
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
      if (cp >= ranges[i] && cp <= ranges[i + 1]) return true;
    }
    return false;
  };
  for (const CjkFace face : {CjkFace::Japanese, CjkFace::Korean, CjkFace::SimplifiedChinese,
                             CjkFace::TraditionalChinese}) {
    const auto defs = tavro::ui::fonts::definitions(files, face);
    ASSERT_EQ(defs.faces.size(), 1u);
    const auto& narrow = defs.faces[0].secondary_ranges;
    // 一 五 六 七 八 九 十
    for (std::uint32_t cp : {0x4E00U, 0x4E94U, 0x516DU, 0x4E03U, 0x516BU, 0x4E5DU, 0x5341U})
      EXPECT_TRUE(covered(narrow, cp)) << static_cast<int>(face) << " " << std::hex << cp;
    EXPECT_FALSE(covered(narrow, 0x9F8DU)) << "not every ideograph";
  }
}

// The characters found in the carried messages are those a decoding of every file from its first
// byte finds, within windows whose ends fall inside and across the bitmap's words, over the
// embedded files of every language and of each one as its texts read.
TEST(CarriedMessages, RangesAreThoseOfAFullDecodingOfTheFiles) {
  using tavro::ui::fonts::carried_message_ranges;
  const auto decoded = [](std::string_view s, std::uint32_t first, std::uint32_t last,
                          std::set<std::uint32_t>& out) {
    for (std::size_t i = 0; i < s.size();) {
      const tavro::base::text::Decoded d = tavro::base::text::decode_at(s, i);
      const auto cp = static_cast<std::uint32_t>(d.cp);
      if (d.valid && cp >= first && cp <= last) out.insert(cp);
      i += d.length;
    }
  };
  const auto as_ranges = [](const std::set<std::uint32_t>& points) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t cp : points) {
      if (!out.empty() && out.back() + 1 == cp) {
        out.back() = cp;
      } else {
        out.push_back(cp);
        out.push_back(cp);
      }
    }
    return out;
  };
  struct Window {
    std::uint32_t first, last;
  };
  const Window windows[] = {{0x0100, 0x2E7F}, {0x2E80, 0xFFFF}, {0x00E9, 0x0101}, {0x3041, 0x3096},
                            {0x4E00, 0x9FFF}, {0x2013, 0x2013}, {0x0100, 0xFFFF}};
  for (const Window w : windows) {
    SCOPED_TRACE(::testing::Message() << std::hex << w.first << ".." << w.last);
    std::set<std::uint32_t> all;
    for (const auto& file : tavro::i18n::assets::table())
      decoded(file.bytes, std::max<std::uint32_t>(w.first, 0x100), w.last, all);
    EXPECT_EQ(carried_message_ranges(w.first, w.last), as_ranges(all));
    for (const auto& language : tavro::i18n::assets::LANGUAGES) {
      SCOPED_TRACE(language.tag);
      std::set<std::uint32_t> own;
      for (const auto& [name, text] : tavro::i18n::assets::files_of_language(language.tag))
        decoded(text, std::max<std::uint32_t>(w.first, 0x100), w.last, own);
      EXPECT_EQ(carried_message_ranges(w.first, w.last, language.tag), as_ranges(own));
    }
  }
  // The windows hold something to compare: the kana of the Japanese texts, the dashes.
  EXPECT_FALSE(carried_message_ranges(0x3041, 0x3096, "ja").empty());
  EXPECT_FALSE(carried_message_ranges(0x2013, 0x2013).empty());
  EXPECT_TRUE(carried_message_ranges(0x3041, 0x3096, "de").empty());
  EXPECT_TRUE(carried_message_ranges(0x2E80, 0xFFFF, "xx").empty());
}

// Every character of every carried message has a glyph of its own in the body font, for each
// interface language (no missing-glyph boxes), with the fonts of this machine.
TEST(FontAtlas, EveryMessageCharacterHasAGlyph) {
  const auto dir = tavro::ui::fonts::find_fonts_dir(std::nullopt, TAVRO_DEV_FONTS_DIR);
  ASSERT_TRUE(dir);
  const auto files = tavro::ui::fonts::read_font_files(dir);
  ASSERT_TRUE(files.count("NotoSansCJK")) << "fonts-noto-cjk is needed";
  for (const char* tag : {"en", "ja", "ko", "zh-Hans", "zh-Hant", "de", "es"}) {
    SCOPED_TRACE(tag);
    const auto face = tavro::ui::fonts::choose_cjk_face(lang(tag), std::nullopt);
    const auto defs = tavro::ui::fonts::definitions(files, face);
    ImFontAtlas atlas;
    const auto started = std::chrono::steady_clock::now();
    auto fonts = tavro::ui::toolkit::build_font_atlas(atlas, defs);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    int w = 0;
    int h = 0;
    unsigned char* px = nullptr;
    atlas.GetTexDataAsAlpha8(&px, &w, &h);
    std::cout << "[ figure ] atlas for " << tag << ": " << ms << " ms, " << w << "x" << h << "\n";
    std::size_t missing = 0;
    for (auto& [path, text] : tavro::i18n::assets::files_of_language(tag)) {
      std::size_t i = 0;
      const std::string& s = text;
      while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0) {
          len = 4;
          cp = 0;
        } else if (c >= 0xE0) {
          len = 3;
          cp = ((c & 0x0FU) << 12) | ((s[i + 1] & 0x3FU) << 6) | (s[i + 2] & 0x3FU);
        } else if (c >= 0xC0) {
          len = 2;
          cp = ((c & 0x1FU) << 6) | (s[i + 1] & 0x3FU);
        }
        if (cp >= 0x20 && cp != 0x2068 && cp != 0x2069 && cp != 0xFE0F && cp != 0x200B) {
          for (auto role :
               {tavro::ui::toolkit::FontRole::Body, tavro::ui::toolkit::FontRole::Heading,
                tavro::ui::toolkit::FontRole::Italic}) {
            if (!tavro::ui::toolkit::has_glyph(fonts[static_cast<std::size_t>(role)], cp)) {
              if (++missing < 5) ADD_FAILURE() << path << ": U+" << std::hex << cp;
            }
          }
        }
        i += len;
      }
    }
    EXPECT_EQ(missing, 0u);
  }
}

TEST(WindowIcon, DecodesToA256SquareRgbaPicture) {
  auto icon = tavro::ui::fonts::window_icon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 256u);
  EXPECT_EQ(icon->height, 256u);
  EXPECT_EQ(icon->rgba.size(), 256u * 256u * 4u);
  EXPECT_EQ(tavro::ui::fonts::window_icon(), icon);  // decoded once, shared
  EXPECT_FALSE(tavro::ui::fonts::decode_png("not a png"));
}

}  // namespace
