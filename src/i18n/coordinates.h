#pragma once
// i18n/coordinates.h: how a board point is shown to the user.
//
// Three styles: letters without I and rows from the bottom (D4, the engine's own form), letters
// with I and rows from the top (Korean), and column numbers with kanji rows (Japanese, 16-四).
//
//   coordinates::vertex_name(coordinates::label_script(), 3, 15, 19)   // "D4" in English

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro::i18n::coordinates {

enum class CoordinateStyle : std::uint8_t { Gtp = 0, FromTop = 1, Kanji = 2 };

std::string_view to_string(CoordinateStyle style);

// The Coordinates setting as one number for the whole process: 0 follow the language, 1 Gtp,
// 2 FromTop, 3 Kanji. set_style_setting reads the setting's text ("gtp", "from-top", "kanji",
// anything else follows the language).
void set_style_setting(std::string_view setting);
void set_style_setting_value(std::uint8_t value);
std::uint8_t style_setting();

// The style in force: the setting, or the interface language (ko FromTop, ja Kanji, else Gtp).
CoordinateStyle label_script();

// Column from 0 at the left.
std::string column_letter(CoordinateStyle style, std::uint32_t column);
// Row from 0 at the top.
std::string row_label(CoordinateStyle style, std::uint32_t height, std::uint32_t row);
std::string vertex_name(CoordinateStyle style, std::uint32_t column, std::uint32_t row,
                        std::uint32_t height);

}  // namespace tavro::i18n::coordinates
