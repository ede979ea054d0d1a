/*
 * Turns a board column and row into the text of one of three label styles. The style comes from a
 * process-wide atomic setting when that holds 1 to 3, and otherwise from the current interface
 * language, read anew at each call of label_script, so a language change needs no update here.
 * Column and row text are built separately, and vertex_name joins them directly or through a
 * translated message.
 */
#include "i18n/coordinates.h"

#include <atomic>

#include "i18n/localizer.h"

namespace tavro::i18n::coordinates {
namespace {

std::atomic<std::uint8_t> g_setting{0};

constexpr std::string_view GTP_LETTERS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
constexpr std::string_view ALL_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view KANJI[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// Below the alphabet's size one letter is enough; from there on two are used. With the 25 GTP
// letters, column 24 is Z, column 25 gives 25 / 25 - 1 = 0 and 25 % 25 = 0, so AA, and column 649
// is ZZ.
std::string letters(std::string_view alphabet, std::uint32_t column) {
  auto n = static_cast<std::uint32_t>(alphabet.size());
  if (column < n) return std::string(1, alphabet[column]);
  std::uint32_t first = column / n - 1;
  std::string out;
  // Columns far beyond any board repeat the last letter rather than run off the alphabet.
  out += alphabet[first < n ? first : n - 1];
  out += alphabet[column % n];
  return out;
}

}  // namespace

std::string_view to_string(CoordinateStyle style) {
  switch (style) {
    case CoordinateStyle::Gtp:
      return "gtp";
    case CoordinateStyle::FromTop:
      return "from-top";
    case CoordinateStyle::Kanji:
      return "kanji";
  }
  return "gtp";
}

void set_style_setting(std::string_view setting) {
  std::uint8_t v = 0;
  if (setting == "gtp")
    v = 1;
  else if (setting == "from-top")
    v = 2;
  else if (setting == "kanji")
    v = 3;
  g_setting.store(v, std::memory_order_relaxed);
}

void set_style_setting_value(std::uint8_t value) {
  g_setting.store(value <= 3 ? value : 0, std::memory_order_relaxed);
}

std::uint8_t style_setting() { return g_setting.load(std::memory_order_relaxed); }

CoordinateStyle label_script() {
  std::uint8_t v = style_setting();
  // The stored number is one above the enum value, since 0 stands for no fixed style: 3 becomes 2,
  // Kanji.
  if (v >= 1 && v <= 3) return static_cast<CoordinateStyle>(v - 1);
  LanguageId language = current_language();
  if (language.language == "ko") return CoordinateStyle::FromTop;
  if (language.language == "ja") return CoordinateStyle::Kanji;
  return CoordinateStyle::Gtp;
}

std::string column_letter(CoordinateStyle style, std::uint32_t column) {
  switch (style) {
    case CoordinateStyle::Gtp:
      return letters(GTP_LETTERS, column);
    case CoordinateStyle::FromTop:
      return letters(ALL_LETTERS, column);
    case CoordinateStyle::Kanji:
      return std::to_string(static_cast<std::uint64_t>(column) + 1);
  }
  return {};
}

std::string row_label(CoordinateStyle style, std::uint32_t height, std::uint32_t row) {
  switch (style) {
    case CoordinateStyle::Gtp:
      // Signed 64-bit arithmetic lets a row beyond the board give 0 or a negative number instead
      // of wrapping; on height 19, row 15 is 4.
      return std::to_string(static_cast<std::int64_t>(height) - static_cast<std::int64_t>(row));
    case CoordinateStyle::FromTop:
      return std::to_string(static_cast<std::uint64_t>(row) + 1);
    case CoordinateStyle::Kanji: {
      std::uint32_t n = row + 1;
      if (n > 19) return std::to_string(n);
      if (n <= 10) return std::string(KANJI[n - 1]);
      // Rows 11 to 19 are ten plus a unit: n = 16 joins KANJI[9] and KANJI[5] into 十六.
      return std::string(KANJI[9]) + std::string(KANJI[n - 11]);
    }
  }
  return {};
}

std::string vertex_name(CoordinateStyle style, std::uint32_t column, std::uint32_t row,
                        std::uint32_t height) {
  std::string col = column_letter(style, column);
  std::string r = row_label(style, height, row);
  if (style != CoordinateStyle::Kanji) return col + r;
  return tr("board-vertex-kanji", {{"column", col}, {"row", r}});
}

}  // namespace tavro::i18n::coordinates
