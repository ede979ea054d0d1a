#include "ui/fonts/fonts.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "base/file_read.h"
#include "base/log.h"
#include "base/utf8.h"
#include "i18n/assets.h"
#include "i18n/coordinates.h"
#include "ui/toolkit/font_atlas.h"

namespace tavro::fonts {

// The embedded PNG (generated from window_icon.png at build time).
std::string_view window_icon_png();

namespace {

namespace fs = std::filesystem;
constexpr std::string_view TARGET = "tavro_app::fonts";

// Latin, Greek, Cyrillic and the common punctuation and symbols.
const std::vector<std::uint32_t> LATIN_RANGES{
    0x0020, 0x036F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x1E00, 0x1EFF, 0x2000, 0x206F, 0x2070, 0x20CF,
    0x2100, 0x218F, 0x2190, 0x21FF, 0x2200, 0x22FF, 0x2300, 0x23FF, 0x2460, 0x24FF, 0x2500, 0x257F,
    0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0xFB00, 0xFB06, 0xFFFD, 0xFFFD};

// What the smaller, heading, strong and monospace roles bake of the Latin faces.
const std::vector<std::uint32_t> BASIC_LATIN_RANGES{
    0x0020, 0x024F, 0x0300, 0x036F, 0x0370, 0x03FF, 0x0400, 0x04FF, 0x2000,
    0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0x2212, 0x2212, 0x221E, 0x221E,
    0x2248, 0x2248, 0x2264, 0x2265, 0x25A0, 0x25FF, 0xFFFD, 0xFFFD};

struct ScriptRanges {
  std::string_view name;
  std::vector<std::uint32_t> ranges;
};
const std::vector<ScriptRanges> SCRIPT_RANGES{
    {"NotoSansArabic", {0x0600, 0x06FF, 0x0750, 0x077F, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF}},
    {"NotoSansArmenian", {0x0530, 0x058F}},
    {"NotoSansBengali", {0x0980, 0x09FF}},
    {"NotoSansEthiopic", {0x1200, 0x139F}},
    {"NotoSansGeorgian", {0x10A0, 0x10FF}},
    {"NotoSansHebrew", {0x0590, 0x05FF}},
    {"NotoSansKhmer", {0x1780, 0x17FF}},
    {"NotoSansLao", {0x0E80, 0x0EFF}},
    {"NotoSansMyanmar", {0x1000, 0x109F}},
    {"NotoSansSinhala", {0x0D80, 0x0DFF}},
    {"NotoSansTamil", {0x0B80, 0x0BFF}},
    {"NotoSansTelugu", {0x0C00, 0x0C7F}},
    {"NotoSansThai", {0x0E00, 0x0E7F}},
};

// Kana, CJK punctuation, compatibility jamo, half- and full-width forms.
const std::vector<std::uint32_t> CJK_BASE{0x3000, 0x30FF, 0x3130, 0x318F,
                                          0x31F0, 0x31FF, 0xFF00, 0xFFEF};

std::vector<std::uint32_t> to_ranges(std::set<std::uint32_t>& points) {
  std::vector<std::uint32_t> out;
  for (auto it = points.begin(); it != points.end();) {
    std::uint32_t first = *it;
    std::uint32_t last = first;
    ++it;
    while (it != points.end() && *it == last + 1) {
      last = *it;
      ++it;
    }
    out.push_back(first);
    out.push_back(last);
  }
  return out;
}

void add_ranges(std::set<std::uint32_t>& points, const std::vector<std::uint32_t>& ranges) {
  for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
    for (std::uint32_t c = ranges[i]; c <= ranges[i + 1]; ++c) points.insert(c);
  }
}

// The code points of UTF-8 text within [first, last] (a broken sequence is skipped).
void add_text_points(std::set<std::uint32_t>& out, std::string_view s, std::uint32_t first,
                     std::uint32_t last) {
  for (std::size_t i = 0; i < s.size();) {
    const text::Decoded d = text::decode_at(s, i);
    const auto cp = static_cast<std::uint32_t>(d.cp);
    if (d.valid && cp >= first && cp <= last) out.insert(cp);
    i += d.length;
  }
}

// The carried language whose messages a CJK face draws.
std::string_view face_language(CjkFace face) {
  switch (face) {
    case CjkFace::Japanese:
      return "ja";
    case CjkFace::Korean:
      return "ko";
    case CjkFace::SimplifiedChinese:
      return "zh-Hans";
    case CjkFace::TraditionalChinese:
      return "zh-Hant";
  }
  return "";
}

// The CJK faces' characters at the board label and chart sizes: CJK punctuation and kana, and
// every character of the kanji row labels of the largest board.
std::vector<std::uint32_t> board_label_ladder() {
  std::set<std::uint32_t> out;
  add_ranges(out, {0x3000, 0x30FF});
  using namespace i18n::coordinates;
  for (std::uint32_t row = 0; row < 25; ++row)
    add_text_points(out, row_label(CoordinateStyle::Kanji, 25, row), 0x2E80, 0xFFFF);
  return to_ranges(out);
}

// What the first frame takes of the Latin faces: ASCII, Latin-1 and every other character of the
// carried messages below the CJK blocks.
std::vector<std::uint32_t> first_frame_latin() {
  std::set<std::uint32_t> out;
  add_ranges(out, {0x0020, 0x00FF, 0xFFFD, 0xFFFD});
  for (const auto& file : i18n::assets::table()) add_text_points(out, file.bytes, 0x0100, 0x2E7F);
  return to_ranges(out);
}

// What the first frame takes of the CJK collection: the messages of the face's language with its
// kana or jamo and punctuation.
std::vector<std::uint32_t> first_frame_cjk(CjkFace face) {
  std::set<std::uint32_t> out;
  for (const auto& [name, text] : i18n::assets::files_of_language(face_language(face))) {
    add_text_points(out, text, 0x2E80, 0xFFFF);
  }
  add_ranges(out, {0x3000, 0x303F, 0xFF00, 0xFF65});
  if (face == CjkFace::Japanese) {
    add_ranges(out, {0x3040, 0x30FF});
    // Japanese names points with kanji numerals for the rows, on the board and in every list of
    // moves: the first frame draws them already.
    using namespace i18n::coordinates;
    for (std::uint32_t row = 0; row < 25; ++row)
      add_text_points(out, row_label(CoordinateStyle::Kanji, 25, row), 0x2E80, 0xFFFF);
  }
  return to_ranges(out);
}

// Every code point of the CJK blocks used by the carried messages.
const std::set<std::uint32_t>& message_cjk_points() {
  static const std::set<std::uint32_t> points = [] {
    std::set<std::uint32_t> out;
    for (const auto& file : i18n::assets::table()) {
      add_text_points(out, file.bytes, 0x2E80, 0xFFFF);
    }
    return out;
  }();
  return points;
}

std::optional<fs::path> program_folder(const std::optional<fs::path>& exe) {
  if (!exe || !exe->has_parent_path()) return std::nullopt;
  return exe->parent_path();
}

bool is_dir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

std::optional<fs::path> find_fonts_dir(const std::optional<fs::path>& exe,
                                       const fs::path& dev_dir) {
  std::vector<fs::path> candidates;
  if (auto folder = program_folder(exe)) {
    candidates.push_back(*folder / "../Resources/fonts");
    candidates.push_back(*folder / "fonts");
    candidates.push_back(*folder / "../share/tavro/fonts");
    std::ifstream in(*folder / "fonts.path");
    if (in) {
      std::stringstream text;
      text << in.rdbuf();
      std::string s = text.str();
      const auto not_space = [](unsigned char ch) { return !std::isspace(ch); };
      s.erase(s.begin(), std::find_if(s.begin(), s.end(), not_space));
      s.erase(std::find_if(s.rbegin(), s.rend(), not_space).base(), s.end());
      if (!s.empty()) candidates.emplace_back(s);
    }
  }
  if (!dev_dir.empty()) candidates.push_back(dev_dir);
  for (const auto& c : candidates) {
    if (is_dir(c)) return c;
  }
  if (exe) {
    log::warn(TARGET, "no fonts directory beside the program; the toolkit's own fonts are used",
              {log::field("executable", exe->string())});
  } else {
    log::warn(TARGET, "no fonts directory found; the toolkit's own fonts are used");
  }
  return std::nullopt;
}

std::optional<fs::path> find_fonts_dir() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  return find_fonts_dir(ec ? std::nullopt : std::optional(exe), fs::path(TAVRO_DEV_FONTS_DIR));
}

std::shared_ptr<const gui::FontBytes> read_font_file(const fs::path& dir, const FontFile& row) {
  const fs::path path = dir / row.file;
  // Never blocking on a FIFO; only regular files of a sane size are mapped.
  auto bytes = gui::FontBytes::map(path, 256 << 20);
  if (bytes) return std::move(*bytes);
  using Kind = fileio::ReadError::Kind;
  const bool odd = bytes.error().kind == Kind::NotRegular || bytes.error().kind == Kind::TooLarge;
  log::warn(TARGET,
            fmt::format("could not read font {}: {}", path.string(),
                        odd ? std::string("not a regular font file") : bytes.error().message()));
  return nullptr;
}

FontMap read_font_files(const std::optional<fs::path>& dir) {
  FontMap out;
  if (!dir) return out;
  for (const auto& row : FONT_TABLE) {
    if (auto bytes = read_font_file(*dir, row))
      out.emplace(std::string(row.name), std::move(bytes));
  }
  return out;
}

const FontMap& font_files() {
  static const FontMap files = read_font_files(find_fonts_dir());
  return files;
}

std::optional<CjkFace> cjk_face(const i18n::LanguageId& language) {
  if (language.language == "ja") return CjkFace::Japanese;
  if (language.language == "ko") return CjkFace::Korean;
  if (language.language != "zh") return std::nullopt;
  if (!language.script.empty()) {
    if (language.script == "Hans") return CjkFace::SimplifiedChinese;
    if (language.script == "Hant") return CjkFace::TraditionalChinese;
    return std::nullopt;
  }
  if (!language.region.empty()) {
    if (language.region == "CN" || language.region == "SG") return CjkFace::SimplifiedChinese;
    if (language.region == "TW" || language.region == "HK" || language.region == "MO") {
      return CjkFace::TraditionalChinese;
    }
    return std::nullopt;
  }
  return CjkFace::SimplifiedChinese;
}

CjkFace choose_cjk_face(const std::optional<i18n::LanguageId>& interface_language,
                        const std::optional<i18n::LanguageId>& system_locale) {
  if (interface_language) {
    if (auto f = cjk_face(*interface_language)) return *f;
  }
  if (system_locale) {
    if (auto f = cjk_face(*system_locale)) return *f;
  }
  return CjkFace::SimplifiedChinese;
}

std::vector<std::uint32_t> cjk_ranges(CjkFace face) {
  std::set<std::uint32_t> points = message_cjk_points();
  add_ranges(points, CJK_BASE);
  switch (face) {
    case CjkFace::Japanese:
      add_ranges(points, gui::japanese_glyph_ranges());
      break;
    case CjkFace::SimplifiedChinese:
    case CjkFace::TraditionalChinese:
      add_ranges(points, gui::chinese_common_glyph_ranges());
      break;
    case CjkFace::Korean:
      break;  // all Hangul syllables would be 11,172 glyphs per size
  }
  return to_ranges(points);
}

gui::FontDefinitions definitions(const FontMap& files, CjkFace face,
                                 std::optional<CjkFace> interface_face) {
  static const std::vector<std::uint32_t> latin_first = first_frame_latin();
  gui::FontDefinitions defs;
  std::vector<std::string> others;
  for (const auto& row : FONT_TABLE) {
    auto it = files.find(row.name);
    if (it == files.end()) continue;
    gui::FontFace f;
    f.name = std::string(row.name);
    f.bytes = it->second;
    if (row.name == "NotoSansCJK") {
      f.face_index = static_cast<int>(face);
      f.ranges = cjk_ranges(face);
      std::set<std::uint32_t> small = message_cjk_points();
      add_ranges(small, CJK_BASE);
      // The kanji row numerals too, which no message holds: the Foresight map names its moves
      // in the bold role.
      add_ranges(small, board_label_ladder());
      f.secondary_ranges = to_ranges(small);
      // At the further sizes (board labels, charts): CJK punctuation and kana, and the kanji
      // numerals of the Japanese board rows.
      f.ladder_ranges = board_label_ladder();
      // The first frame: the interface language's own texts, none for a language of no CJK face.
      f.first_frame_ranges =
          interface_face ? first_frame_cjk(*interface_face) : std::vector<std::uint32_t>{};
    } else if (auto s = std::find_if(SCRIPT_RANGES.begin(), SCRIPT_RANGES.end(),
                                     [&](const ScriptRanges& r) { return r.name == row.name; });
               s != SCRIPT_RANGES.end()) {
      f.ranges = s->ranges;
      f.in_secondary_roles = false;
      // No carried language is written in these scripts: a record's texts wait for the full bake.
      f.first_frame_ranges = std::vector<std::uint32_t>{};
    } else {
      f.ranges = LATIN_RANGES;
      f.secondary_ranges = BASIC_LATIN_RANGES;
      f.first_frame_ranges = latin_first;
      // At the further sizes: ASCII, Latin-1, general punctuation and the minus sign.
      if (row.name == "NotoSans") {
        f.ladder_ranges = {0x0020, 0x007E, 0x00A0, 0x00FF, 0x2000, 0x206F, 0x2212, 0x2212};
      }
    }
    if (row.name != "NotoSans" && row.name != "NotoSansMono" && row.name != "NotoSansBold") {
      others.push_back(f.name);
    }
    defs.faces.push_back(std::move(f));
  }
  const auto has = [&](std::string_view name) { return files.find(name) != files.end(); };
  if (has("NotoSans")) defs.proportional.emplace_back("NotoSans");
  if (has("NotoSansMono")) defs.proportional.emplace_back("NotoSansMono");
  if (has("NotoSansMono")) defs.monospace.emplace_back("NotoSansMono");
  if (has("NotoSans")) defs.monospace.emplace_back("NotoSans");
  for (const auto& o : others) {
    defs.proportional.push_back(o);
    defs.monospace.push_back(o);
  }
  if (has("NotoSansBold")) defs.strong.emplace_back("NotoSansBold");
  defs.strong.insert(defs.strong.end(), defs.proportional.begin(), defs.proportional.end());
  return defs;
}

namespace {
// The definitions of the process's font files for one choice of faces, made once: making them
// walks every message of the seven languages.
gui::FontDefinitions definitions_of_files(CjkFace face, std::optional<CjkFace> interface_face) {
  struct Made {
    CjkFace face;
    std::optional<CjkFace> interface_face;
    gui::FontDefinitions defs;
  };
  static std::mutex mutex;
  static std::vector<Made> made;
  std::lock_guard lock(mutex);
  for (const auto& m : made) {
    if (m.face == face && m.interface_face == interface_face) return m.defs;
  }
  made.push_back({face, interface_face, definitions(font_files(), face, interface_face)});
  return made.back().defs;
}
}  // namespace

gui::FontDefinitions prepare(const i18n::LanguageId& language) {
  return definitions_of_files(choose_cjk_face(language, i18n::system_language()),
                              cjk_face(language));
}

void install(gui::Context& ui, const i18n::LanguageId& language) {
  const CjkFace face = choose_cjk_face(language, i18n::system_language());
  ui.set_fonts(definitions_of_files(face, cjk_face(language)));
  log::debug(TARGET, "fonts installed",
             {log::field("language", language.to_string()),
              log::field("cjk_face", static_cast<std::int64_t>(face)),
              log::field("files", static_cast<std::int64_t>(font_files().size()))});
}

std::optional<gui::Icon> decode_png(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
    return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  gui::Icon icon;
  icon.width = image.width;
  icon.height = image.height;
  icon.rgba.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return icon;
}

std::shared_ptr<const gui::Icon> window_icon() {
  static const std::shared_ptr<const gui::Icon> icon = [] {
    auto decoded = decode_png(window_icon_png());
    if (!decoded) TAVRO_FATAL("the window icon is a PNG");
    return std::make_shared<const gui::Icon>(std::move(*decoded));
  }();
  return icon;
}

}  // namespace tavro::fonts
