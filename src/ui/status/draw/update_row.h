#pragma once
// ui/shell/update_row.h: one row of the update banner (its labels, then its buttons, on a
// line that wraps between `left` and `right`), drawn by the banner under the menu bar and by the
// manual's figure of it.
#include <optional>

#include "services/update_flow.h"

namespace tavro::gui {
class Context;
}

namespace tavro::shell::passes {

// The button pressed in the frame, if any.
std::optional<services::updates::Button> update_row(gui::Context& ui,
                                                    const services::updates::Row& row, float left,
                                                    float right);

}  // namespace tavro::shell::passes
