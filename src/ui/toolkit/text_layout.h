#pragma once
// ui/toolkit/text_layout.h: lines of a text as the painters draw and Context::measure_text measures
// them (one rule for both, so a measured width is the drawn width). Toolkit-internal.

#include <string_view>
#include <vector>

struct ImFont;

namespace tavro::ui::toolkit {

struct TextLine {
  std::string_view text;
  float width = 0.0F;
};

// The lines of `text` in `font` drawn `pixels` high: broken at line feeds and, with a positive
// `wrap_width`, at word ends to fit it. Stops after `max_lines` lines.
std::vector<TextLine> layout_lines(const ImFont* font, float pixels, std::string_view text,
                                   float wrap_width, std::size_t max_lines = SIZE_MAX);

}  // namespace tavro::ui::toolkit
