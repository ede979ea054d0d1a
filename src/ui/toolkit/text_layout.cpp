/*
 * Splits text at line feeds, then wraps each paragraph, measuring every line as it is added. The
 * lines are views into the caller's text, so that text must outlive them. Blanks around a wrap are
 * dropped, but those that open a paragraph stay.
 */
#include "ui/toolkit/text_layout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "base/text.h"
#include "ui/toolkit/internals.h"

namespace tavro::ui::toolkit {

std::vector<TextLine> layout_lines(const ImFont* font, float pixels, std::string_view text,
                                   float wrap_width, std::size_t max_lines) {
  std::vector<TextLine> lines;
  // Written as a negation so that a NaN size is refused too.
  if (font == nullptr || !font->IsLoaded() || !(pixels > 0.0F)) return lines;
  auto* f = const_cast<ImFont*>(font);
  const float scale = pixels / f->FontSize;
  const char* p = text.data();
  const char* const end = text.data() + text.size();
  auto width_of = [&](const char* b, const char* e) {
    return f->CalcTextSizeA(pixels, FLT_MAX, 0.0F, b, e).x;
  };
  while (lines.size() < max_lines) {
    const char* nl = p;
    while (nl < end && *nl != '\n') ++nl;
    // An empty paragraph skips wrapping and still gives a line of its own.
    if (wrap_width > 0.0F && nl > p) {
      // Break the paragraph [p, nl) into lines that fit.
      const char* s = p;
      do {
        const char* brk = f->CalcWordWrapPositionA(scale, s, nl, wrap_width);
        if (brk <= s) {
          // Not even one character fits: take one whole character all the same.
          char32_t c = 0;
          // At least one byte is taken, so the loop always moves on, and never past the
          // paragraph's end.
          brk = std::min(nl, s + std::max(1, decode_utf8(c, s, nl)));
        }
        const std::string_view line =
            base::text::trim_end(std::string_view(s, static_cast<std::size_t>(brk - s)), " \t");
        lines.push_back({line, width_of(s, s + line.size())});
        // The next line starts after the blanks at the break.
        s = base::text::trim_start(std::string_view(brk, static_cast<std::size_t>(nl - brk)), " \t")
                .data();
      } while (s < nl && lines.size() < max_lines);
    } else {
      lines.push_back({std::string_view(p, static_cast<std::size_t>(nl - p)), width_of(p, nl)});
    }
    // Tested after the line is added: "a\n" gives "a" and an empty line, and empty text gives one
    // empty line.
    if (nl >= end) break;
    p = nl + 1;
  }
  if (lines.size() > max_lines) lines.resize(max_lines);
  return lines;
}

}  // namespace tavro::ui::toolkit
