#pragma once
// ui/status_draw/update_row.h: one row of the update banner (its labels, then its buttons, on a
// line that wraps between `left` and `right`), drawn by the banner under the menu bar and by the
// manual's figure of it.
//
// Not here: what the row says (app/updates/update_banner.h), what a pressed button does (the banner
// pushes command::PressUpdateStrip; the figure keeps it to itself).
//
//   if (auto b = status::draw::update_row(ui, *banner.engine, left, right)) ...
#include <optional>

#include "services/update_flow.h"

namespace tavro::ui::toolkit {
class Context;
}

namespace tavro::ui::status_draw {

// The button pressed in the frame, if any.
std::optional<services::updates::Button> update_row(toolkit::Context& ui,
                                                    const services::updates::Row& row, float left,
                                                    float right);

}  // namespace tavro::ui::status_draw
