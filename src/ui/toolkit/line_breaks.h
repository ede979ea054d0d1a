#pragma once
// ui/toolkit/line_breaks.h: where a paragraph of Chinese, Japanese or Korean text may break, and
// its lines for a width. Latin words break at spaces only; between two CJK characters a line may
// break anywhere except before closing punctuation ("。", "、", "」", small kana…) and after
// opening punctuation ("「", "（"), so that no line starts with a lone "。" and a short word before
// a long CJK run ("Esc は…") stays on the line with it.
//
//   auto lines = line_breaks::wrap(text, width, [&](char32_t c) { return advance(c); });
#include <functional>
#include <string_view>
#include <vector>

namespace tavro::ui::toolkit::line_breaks {

// The text holds a character of the CJK scripts (kana, ideographs, CJK punctuation, full-width
// forms).
bool has_cjk(std::string_view text);

// The lines of `text` no wider than `width` where the rules allow (a line holds at least one
// character); spaces at a break are dropped and a line feed always breaks. `advance` gives a
// character's width.
std::vector<std::string_view> wrap(std::string_view text, float width,
                                   const std::function<float(char32_t)>& advance);

}  // namespace tavro::ui::toolkit::line_breaks
