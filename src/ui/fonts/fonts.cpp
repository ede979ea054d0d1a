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
#include <iterator>
#include <mutex>
#include <sstream>

#include "base/file_read.h"
#include "base/log.h"
#include "base/text.h"
#include "base/utf8.h"
#include "i18n/assets.h"
#include "i18n/coordinates.h"
#include "ui/toolkit/font_atlas.h"

namespace tavro::ui::fonts {

// The embedded PNG (generated from window_icon.png at build time).
std::string_view window_icon_png();

namespace {

namespace fs = std::filesystem;
constexpr std::string_view FONTS_TARGET = "tavro_app::fonts";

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

// A set of code points as one bit each, grown to the largest point added.
class PointSet {
 public:
  void add(std::uint32_t cp) {
    const std::size_t word = cp / 64;
    if (word >= words_.size()) words_.resize(word + 1, 0);
    words_[word] |= std::uint64_t{1} << (cp % 64);
  }
  // Adds sorted inclusive ranges (first, last, first, last, ...).
  void add_ranges(const std::vector<std::uint32_t>& ranges) {
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
      for (std::uint32_t c = ranges[i]; c <= ranges[i + 1]; ++c) add(c);
    }
  }
  // Adds the points of `other` within [first, last].
  void add_within(const PointSet& other, std::uint32_t first, std::uint32_t last) {
    const std::size_t end = std::min<std::size_t>(other.words_.size(), last / 64 + 1);
    for (std::size_t w = first / 64; w < end; ++w) {
      std::uint64_t bits = other.words_[w];
      if (bits == 0) continue;
      const std::uint32_t base = static_cast<std::uint32_t>(w) * 64;
      if (base < first) bits &= ~std::uint64_t{0} << (first - base);
      if (base + 63 > last) bits &= ~std::uint64_t{0} >> (base + 63 - last);
      if (bits == 0) continue;
      if (w >= words_.size()) words_.resize(w + 1, 0);
      words_[w] |= bits;
    }
  }
  void add_all(const PointSet& other) { add_within(other, 0, 0x10FFFF); }

  // As sorted inclusive ranges.
  [[nodiscard]] std::vector<std::uint32_t> ranges() const {
    std::vector<std::uint32_t> out;
    bool open = false;
    for (std::size_t w = 0; w < words_.size(); ++w) {
      const std::uint64_t bits = words_[w];
      if (!open && bits == 0) continue;
      if (open && bits == ~std::uint64_t{0}) continue;
      for (std::uint32_t b = 0; b < 64; ++b) {
        const bool in = ((bits >> b) & 1) != 0;
        if (in == open) continue;
        const auto cp = static_cast<std::uint32_t>(w * 64 + b);
        if (in) {
          out.push_back(cp);
        } else {
          out.push_back(cp - 1);
        }
        open = in;
      }
    }
    if (open) out.push_back(static_cast<std::uint32_t>(words_.size() * 64 - 1));
    return out;
  }

 private:
  std::vector<std::uint64_t> words_;
};

// The code points of UTF-8 text within [first, last] (a broken sequence is skipped).
void add_text_points(PointSet& out, std::string_view s, std::uint32_t first, std::uint32_t last) {
  for (std::size_t i = 0; i < s.size();) {
    const base::text::Decoded d = base::text::decode_at(s, i);
    const auto cp = static_cast<std::uint32_t>(d.cp);
    if (d.valid && cp >= first && cp <= last) out.add(cp);
    i += d.length;
  }
}

// The characters of the carried message files from U+0100 up to the end of the Basic
// Multilingual Plane, by language tag (the files' first folder), found in one pass: every start
// reads them for the first frame's glyphs, and the files are 2 MB. ASCII bytes are passed over
// without decoding.
struct MessagePoints {
  struct Language {
    std::string tag;
    PointSet points;
    bool ill_formed = false;  // some byte of its files starts no well-formed sequence
  };
  std::vector<Language> languages;
  PointSet all;
};

const MessagePoints& message_points() {
  static const MessagePoints found = [] {
    MessagePoints m;
    for (const auto& file : i18n::assets::table()) {
      const std::string_view tag = file.path.substr(0, file.path.find('/'));
      auto language = std::find_if(m.languages.begin(), m.languages.end(),
                                   [&](const MessagePoints::Language& l) { return l.tag == tag; });
      if (language == m.languages.end()) {
        m.languages.push_back({std::string(tag), {}, false});
        language = std::prev(m.languages.end());
      }
      const std::string_view s = file.bytes;
      // ASCII passed over eight bytes at a time; the common two- and three-byte forms are read
      // without a call.
      for (std::size_t i = base::text::skip_ascii(s, 0); i < s.size();
           i = base::text::skip_ascii(s, i)) {
        const base::text::Decoded d = base::text::decode_at(s, i);
        if (!d.valid) {
          language->ill_formed = true;
          ++i;
          continue;
        }
        if (d.cp >= 0x100 && d.cp <= 0xFFFF) language->points.add(static_cast<std::uint32_t>(d.cp));
        i += d.length;
      }
    }
    for (const auto& language : m.languages) m.all.add_all(language.points);
    return m;
  }();
  return found;
}

}  // namespace

std::vector<std::uint32_t> carried_message_ranges(std::uint32_t first, std::uint32_t last,
                                                  std::optional<std::string_view> language) {
  const MessagePoints& m = message_points();
  PointSet out;
  if (!language) {
    out.add_within(m.all, std::max<std::uint32_t>(first, 0x100), last);
    return out.ranges();
  }
  for (const auto& l : m.languages) {
    if (l.tag != *language) continue;
    out.add_within(l.points, std::max<std::uint32_t>(first, 0x100), last);
    // The language's texts are read with each ill-formed byte as U+FFFD.
    if (l.ill_formed && first <= 0xFFFD && 0xFFFD <= last) out.add(0xFFFD);
  }
  return out.ranges();
}

namespace {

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
  PointSet out;
  out.add_ranges({0x3000, 0x30FF});
  using namespace i18n::coordinates;
  for (std::uint32_t row = 0; row < 25; ++row)
    add_text_points(out, row_label(CoordinateStyle::Kanji, 25, row), 0x2E80, 0xFFFF);
  return out.ranges();
}

// What the first frame takes of the Latin faces: ASCII, Latin-1 and every other character of the
// carried messages below the CJK blocks.
std::vector<std::uint32_t> first_frame_latin() {
  PointSet out;
  out.add_ranges({0x0020, 0x00FF, 0xFFFD, 0xFFFD});
  out.add_ranges(carried_message_ranges(0x0100, 0x2E7F));
  return out.ranges();
}

// What the first frame takes of the CJK collection: the messages of the face's language with its
// kana or jamo and punctuation.
std::vector<std::uint32_t> first_frame_cjk(CjkFace face) {
  PointSet out;
  out.add_ranges(carried_message_ranges(0x2E80, 0xFFFF, face_language(face)));
  out.add_ranges({0x3000, 0x303F, 0xFF00, 0xFF65});
  if (face == CjkFace::Japanese) {
    out.add_ranges({0x3040, 0x30FF});
    // Japanese names points with kanji numerals for the rows, on the board and in every list of
    // moves: the first frame draws them already.
    using namespace i18n::coordinates;
    for (std::uint32_t row = 0; row < 25; ++row)
      add_text_points(out, row_label(CoordinateStyle::Kanji, 25, row), 0x2E80, 0xFFFF);
  }
  return out.ranges();
}

// Every code point of the CJK blocks used by the carried messages.
PointSet message_cjk_points() {
  PointSet out;
  out.add_within(message_points().all, 0x2E80, 0xFFFF);
  return out;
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
      const std::string s(base::text::trim(text.str()));
      if (!s.empty()) candidates.emplace_back(s);
    }
  }
  if (!dev_dir.empty()) candidates.push_back(dev_dir);
  for (const auto& c : candidates) {
    if (is_dir(c)) return c;
  }
  if (exe) {
    base::log::warn(FONTS_TARGET,
                    "no fonts directory beside the program; the toolkit's own fonts are used",
                    {base::log::field("executable", exe->string())});
  } else {
    base::log::warn(FONTS_TARGET, "no fonts directory found; the toolkit's own fonts are used");
  }
  return std::nullopt;
}

std::optional<fs::path> find_fonts_dir() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  return find_fonts_dir(ec ? std::nullopt : std::optional(exe), fs::path(TAVRO_DEV_FONTS_DIR));
}

std::shared_ptr<const toolkit::FontBytes> read_font_file(const fs::path& dir, const FontFile& row) {
  const fs::path path = dir / row.file;
  // Never blocking on a FIFO; only regular files of a sane size are mapped.
  auto bytes = toolkit::FontBytes::map(path, 256 << 20);
  if (bytes) return std::move(*bytes);
  using Kind = base::fileio::ReadError::Kind;
  const bool odd = bytes.error().kind == Kind::NotRegular || bytes.error().kind == Kind::TooLarge;
  base::log::warn(FONTS_TARGET, fmt::format("could not read font {}: {}", path.string(),
                                            odd ? std::string("not a regular font file")
                                                : bytes.error().message()));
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
  PointSet points = message_cjk_points();
  points.add_ranges(CJK_BASE);
  switch (face) {
    case CjkFace::Japanese:
      points.add_ranges(toolkit::japanese_glyph_ranges());
      break;
    case CjkFace::SimplifiedChinese:
    case CjkFace::TraditionalChinese:
      points.add_ranges(toolkit::chinese_common_glyph_ranges());
      break;
    case CjkFace::Korean:
      break;  // all Hangul syllables would be 11,172 glyphs per size
  }
  return points.ranges();
}

toolkit::FontDefinitions definitions(const FontMap& files, CjkFace face,
                                     std::optional<CjkFace> interface_face) {
  static const std::vector<std::uint32_t> latin_first = first_frame_latin();
  toolkit::FontDefinitions defs;
  std::vector<std::string> others;
  for (const auto& row : FONT_TABLE) {
    auto it = files.find(row.name);
    if (it == files.end()) continue;
    toolkit::FontFace f;
    f.name = std::string(row.name);
    f.bytes = it->second;
    if (row.name == "NotoSansCJK") {
      f.face_index = static_cast<int>(face);
      f.ranges = cjk_ranges(face);
      PointSet small = message_cjk_points();
      small.add_ranges(CJK_BASE);
      // The kanji row numerals too, which no message holds: the Foresight map names its moves
      // in the bold role.
      small.add_ranges(board_label_ladder());
      f.secondary_ranges = small.ranges();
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
    if (row.name != "NotoSans" && row.name != "NotoSansMono" && row.name != "NotoSansBold" &&
        row.name != "NotoSansItalic") {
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
  // Captions in italics: the italic face for Latin, Greek and Cyrillic, the upright faces for
  // every script it lacks (kana and ideographs have no italic).
  if (has("NotoSansItalic")) defs.italic.emplace_back("NotoSansItalic");
  defs.italic.insert(defs.italic.end(), defs.proportional.begin(), defs.proportional.end());
  return defs;
}

namespace {
// The definitions of the process's font files for one choice of faces, made once: making them
// walks every message of the seven languages.
toolkit::FontDefinitions definitions_of_files(CjkFace face, std::optional<CjkFace> interface_face) {
  struct Made {
    CjkFace face;
    std::optional<CjkFace> interface_face;
    toolkit::FontDefinitions defs;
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

toolkit::FontDefinitions prepare(const i18n::LanguageId& language) {
  return definitions_of_files(choose_cjk_face(language, i18n::system_language()),
                              cjk_face(language));
}

void install(toolkit::Context& ui, const i18n::LanguageId& language) {
  const CjkFace face = choose_cjk_face(language, i18n::system_language());
  ui.set_fonts(definitions_of_files(face, cjk_face(language)));
  base::log::debug(FONTS_TARGET, "fonts installed",
                   {base::log::field("language", language.to_string()),
                    base::log::field("cjk_face", static_cast<std::int64_t>(face)),
                    base::log::field("files", static_cast<std::int64_t>(font_files().size()))});
}

std::optional<toolkit::Icon> decode_png(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
    return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  toolkit::Icon icon;
  icon.width = image.width;
  icon.height = image.height;
  icon.rgba.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return icon;
}

std::shared_ptr<const toolkit::Icon> window_icon() {
  static const std::shared_ptr<const toolkit::Icon> icon = [] {
    auto decoded = decode_png(window_icon_png());
    if (!decoded) TAVRO_FATAL("the window icon is a PNG");
    return std::make_shared<const toolkit::Icon>(std::move(*decoded));
  }();
  return icon;
}

}  // namespace tavro::ui::fonts
