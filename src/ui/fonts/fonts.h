#pragma once
// ui/fonts/fonts.h: the interface fonts (Noto Sans and its script companions, the CJK collection
// with the face of the interface language) and the window icon.
//
// The fonts are read once per process from the fonts folder found beside the program (or in the
// development tree) and installed into a GUI context as font definitions: the proportional,
// strong and monospace families list the program's faces first and keep the toolkit's built-in
// font as the last fallback. A program without a fonts folder logs one warning and draws with the
// built-in font.
//
//   fonts::install(ui, i18n::current_language());   // at start and after a language change
//   std::shared_ptr<const gui::Icon> icon = fonts::window_icon();

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/font_bytes.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::fonts {

struct FontFile {
  std::string_view name;
  std::string_view file;
};

// The font table, in installation order (the CJK collection last). `NotoSansBold` is the strong
// weight of NotoSans, `NotoSansItalic` its italic.
inline constexpr std::array<FontFile, 18> FONT_TABLE{{
    {"NotoSans", "NotoSans[wdth,wght].ttf"},
    {"NotoSansMono", "NotoSansMono[wdth,wght].ttf"},
    {"NotoSansArabic", "NotoSansArabic[wdth,wght].ttf"},
    {"NotoSansArmenian", "NotoSansArmenian[wdth,wght].ttf"},
    {"NotoSansBengali", "NotoSansBengali[wdth,wght].ttf"},
    {"NotoSansEthiopic", "NotoSansEthiopic[wdth,wght].ttf"},
    {"NotoSansGeorgian", "NotoSansGeorgian[wdth,wght].ttf"},
    {"NotoSansHebrew", "NotoSansHebrew[wdth,wght].ttf"},
    {"NotoSansKhmer", "NotoSansKhmer[wdth,wght].ttf"},
    {"NotoSansLao", "NotoSansLao[wdth,wght].ttf"},
    {"NotoSansMyanmar", "NotoSansMyanmar[wdth,wght].ttf"},
    {"NotoSansSinhala", "NotoSansSinhala[wdth,wght].ttf"},
    {"NotoSansTamil", "NotoSansTamil[wdth,wght].ttf"},
    {"NotoSansTelugu", "NotoSansTelugu[wdth,wght].ttf"},
    {"NotoSansThai", "NotoSansThai[wdth,wght].ttf"},
    {"NotoSansCJK", "NotoSansCJK[wght].otf.ttc"},
    {"NotoSansBold", "NotoSans-Bold.ttf"},
    {"NotoSansItalic", "NotoSans-Italic.ttf"},
}};

// Faces of the CJK collection.
enum class CjkFace : std::uint8_t {
  Japanese = 0,
  Korean = 1,
  SimplifiedChinese = 2,
  TraditionalChinese = 3
};

// The search of the fonts folder, with its inputs: the running executable's path, and the
// development tree's folder fixed at build time. First existing directory wins.
std::optional<std::filesystem::path> find_fonts_dir(const std::optional<std::filesystem::path>& exe,
                                                    const std::filesystem::path& dev_dir);
// The same for this process (the executable from /proc/self/exe); logs the warning when none.
std::optional<std::filesystem::path> find_fonts_dir();

// The bytes of one table row's file in the folder, or none (with the warning
// "could not read font {}: {}").
std::shared_ptr<const toolkit::FontBytes> read_font_file(const std::filesystem::path& dir,
                                                         const FontFile& row);

using FontMap = std::map<std::string, std::shared_ptr<const toolkit::FontBytes>, std::less<>>;
// The shared map of font bytes by table name, read once per process on first use.
const FontMap& font_files();
// Reads the map from a given folder (none: empty map), for tests.
FontMap read_font_files(const std::optional<std::filesystem::path>& dir);

// The CJK face for a language identifier, or none.
std::optional<CjkFace> cjk_face(const i18n::LanguageId& language);
// The face chosen for an interface language: its own, else the system locale's, else
// Simplified Chinese.
CjkFace choose_cjk_face(const std::optional<i18n::LanguageId>& interface_language,
                        const std::optional<i18n::LanguageId>& system_locale);

// The code points baked from the CJK collection: the characters of every message of the seven
// languages, the kana and CJK punctuation and half/full-width forms, and the common ideographs of
// the face's script. As sorted inclusive ranges.
std::vector<std::uint32_t> cjk_ranges(CjkFace face);

// The characters of the carried message files within [first, last] (from U+0100 up to U+FFFF) as
// sorted inclusive ranges: of the files of every language, or of one language's (by its tag, as
// its texts read: with U+FFFD for an ill-formed byte). Found once per process.
std::vector<std::uint32_t> carried_message_ranges(
    std::uint32_t first, std::uint32_t last,
    std::optional<std::string_view> language = std::nullopt);

// The definitions for a font map and a CJK face (what install hands the context).
// `interface_face`: the CJK face of the interface language, whose messages the first frame's
// quick bake takes of the collection (none: the first frame takes nothing of it).
toolkit::FontDefinitions definitions(const FontMap& files, CjkFace face,
                                     std::optional<CjkFace> interface_face = std::nullopt);

// The definitions install takes for the interface language, made ahead of it (they are made once
// per choice of faces), e.g. on a worker while the window opens.
toolkit::FontDefinitions prepare(const i18n::LanguageId& language);

// Installs the fonts for the interface language into the context (applied from the next frame).
void install(toolkit::Context& ui, const i18n::LanguageId& language);

// The program's window icon, decoded once; stops the program when the embedded PNG is broken.
std::shared_ptr<const toolkit::Icon> window_icon();
// Decodes an 8-bit RGBA PNG.
std::optional<toolkit::Icon> decode_png(std::string_view bytes);

}  // namespace tavro::ui::fonts
