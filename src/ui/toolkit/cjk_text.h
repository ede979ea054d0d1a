#pragma once
// ui/toolkit/cjk_text.h: wrapped text in Chinese, Japanese or Korean laid out with the toolkit's
// own line breaks (line_breaks.h): the toolkit's wrapping breaks at spaces only, which leaves a
// word before a long CJK run, or a closing "。", on a line of its own. Used by the label and
// wrapped-text widgets; text of other scripts is left to the toolkit.

#include <string_view>

namespace tavro::ui::toolkit {

// Draws `text` as one item when it holds CJK characters and wraps (a wrap position is in force,
// or `wrap` asks for the window's edge); false, drawing nothing, otherwise.
bool cjk_wrapped_text(std::string_view text, bool wrap);

}  // namespace tavro::ui::toolkit
