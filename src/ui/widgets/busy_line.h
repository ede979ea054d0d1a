#pragma once
// ui/widgets/busy_line.h: a line that says something is under way: a turning arc the height of a
// text line (the toolkit has no spinner of its own), then the text beside it; and the turning arc
// alone, of a size and stroke the caller chooses.
//
// Not for progress that can be counted (a progress bar). Neither asks for the next frame: a caller
// that spins while nothing else repaints asks for it.
//
//   panels::widgets::busy_line(ui, i18n::tr("files-quit-saving"));
//   panels::widgets::spinner(12.0F * ui.zoom(), 1.5F);
#include <string_view>

namespace tavro::ui::toolkit {
class Context;
}

namespace tavro::ui::widgets::widgets {

void busy_line(toolkit::Context& ui, std::string_view text);
// The arc in a square of `size` at the cursor, its stroke `thickness` wide.
void spinner(float size, float thickness);

}  // namespace tavro::ui::widgets::widgets
