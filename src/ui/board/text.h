#pragma once
// ui/board/text.h: placing texts on a board: one line, centred or aligned on a point, shrunk
// to a width, kept readable on its background.
//
// Not here: measuring with fonts (the caller's TextMeasure), the texts' wording (their panels and
// i18n).
//
// Painters never measure through the toolkit themselves: a caller that has fonts hands a
// TextMeasure (widgets.h's icon_text_measure fits); without one widths are estimated from the
// number of characters, which keeps recorded tests independent of fonts.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::toolkit {
class Context;
}

namespace tavro::ui::board::paint {

// Measures one line of text at a size in points, in the regular (weight below 700) or bold face:
// (width, height).
using TextMeasure = std::function<toolkit::Vec2(std::string_view text, float size, int weight)>;

// The toolkit's own measure of board texts in a window (its Body and bold faces).
TextMeasure measure_with(const toolkit::Context& ui);

struct Font {
  float size = 15.0F;
  int weight = 400;  // 700 and above draws the bold face
};

// The longest text a board shows, in characters.
inline constexpr std::size_t MAX_BOARD_TEXT = 64;

// The text as one line fit to draw: invalid UTF-8 replaced, line breaks and tabs as spaces,
// other control and direction-override characters dropped, at most `max_chars` characters (an
// ellipsis ends a text cut short).
std::string one_line(std::string_view text, std::size_t max_chars = MAX_BOARD_TEXT);
// The number of characters (code points) of a UTF-8 text.
std::size_t char_count(std::string_view text);

// The size of a line of text: measured, or estimated at 0.6 em a character and 1 em high.
toolkit::Vec2 text_size(const TextMeasure& measure, std::string_view text, const Font& font);

// 0 start, 1 centre, 2 end, horizontally and vertically.
struct Alignment {
  std::uint8_t x = 1;
  std::uint8_t y = 1;
};

// Places one line so that the alignment's point of its box lies on (x, y). An empty text adds
// nothing.
void text_at(toolkit::Painter& painter, Alignment align, std::string_view text, const Font& font,
             toolkit::Color colour, float x, float y, const TextMeasure& measure = {});

// The font at which the text fits `max_width`: the size scaled down by max_width / width when
// wider (never below 1), else unchanged.
Font fit_font(const TextMeasure& measure, std::string_view text, const Font& font, float max_width);

// A text colour readable on the background: unchanged when their luminances differ by 0.35 or
// more, else moved toward `target` just far enough (or all the way).
toolkit::Color contrast_colour(toolkit::Color text, toolkit::Color background,
                               toolkit::Color target);

}  // namespace tavro::ui::board::paint
