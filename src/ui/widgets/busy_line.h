#pragma once
// ui/widgets/busy_line.h: a line that says something is under way: a turning arc the height of a
// text line (the toolkit has no spinner of its own), then the text beside it.
//
// Not for a spinner without a text, nor for progress that can be counted (a progress bar).
//
//   panels::widgets::busy_line(ui, i18n::tr("files-quit-saving"));
#include <string_view>

namespace tavro::gui {
class Context;
}

namespace tavro::panels::widgets {

void busy_line(gui::Context& ui, std::string_view text);

}  // namespace tavro::panels::widgets
