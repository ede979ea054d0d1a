#pragma once
// ui/toolkit/long_text.h: a text box of several lines for a text that may be very long (a comment
// of tens of megabytes). While it is not being edited it is drawn from a kept index of its lines,
// only the lines in view, so a frame that draws it costs the same whatever its length; the pointer
// pressed on it, the keyboard moved onto it or the box being edited hand it to the toolkit's own
// box, which edits it as any other. A short text always goes to that box.
//
//   ++revision;                                               // the text changed elsewhere
//   if (toolkit::long_text_box(ui, "##note", &text, {w, h}, revision)) ...   // typed into
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::toolkit {

// The length from which a text not being edited is drawn from its kept index of lines.
inline constexpr std::size_t LONG_TEXT_BYTES = 256 * 1024;

// The byte offset of every `stride`-th line of the text (the first line's, 0, first; a line starts
// after each line break), and the number of its lines.
struct LineMarks {
  std::vector<std::uint32_t> starts;
  std::size_t lines = 0;
  std::size_t stride = 1;
};
[[nodiscard]] LineMarks line_marks(std::string_view text, std::size_t stride);
// The byte offset of each line of the text.
[[nodiscard]] inline std::vector<std::uint32_t> line_starts(std::string_view text) {
  return line_marks(text, 1).starts;
}

// input_text_multiline for a text that may be long: true when typing changed it. `revision`
// changes whenever the text changes other than through this box; while it and the text's length
// stay, the index of its lines is kept. While `*text` is empty, a long text kept elsewhere
// (`outside`, valid for the frame) is shown instead, and copied into `*text` once the box is
// typed into.
bool long_text_box(Context& ui, const char* label, std::string* text, const Vec2& size,
                   std::uint64_t revision, std::string_view outside = {});
// How many times a box of this label indexed its text's lines (for the tests).
[[nodiscard]] std::uint64_t long_text_indexings(Context& ui, const char* label);

}  // namespace tavro::ui::toolkit
