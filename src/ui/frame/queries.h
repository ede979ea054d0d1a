#pragma once
// ui/frame/queries.h: the frame's small questions to the toolkit and its typed entries in GUI
// memory, each one access (see context.h for layers, widgets, focus and window commands).

#include <cstdint>
#include <optional>

#include "ui/toolkit/context.h"

namespace tavro::ui::frame {

namespace gui_memory {
// Stores the rectangle under the id, replacing any rectangle there.
void put_rect(toolkit::Context& ui, toolkit::Id id, const toolkit::Rect& rect);
}  // namespace gui_memory

namespace menu_bar {
inline constexpr std::string_view RECT_ID = "menu_bar_rect";
// The rectangle under "menu_bar_rect", if any (none before the bar was laid out).
std::optional<toolkit::Rect> stored_rect(const toolkit::Context& ui);
}  // namespace menu_bar

namespace context_menu {
// Puts `value` in the entry of the menu id combined with "pass" and returns what it held.
std::optional<std::uint64_t> swap_pass(toolkit::Context& ui, toolkit::Id menu, std::uint64_t value);
}  // namespace context_menu

namespace input {
// Two booleans the caller keeps between frames for the Alt tap.
struct AltTapState {
  bool alt_was_down = false;
  bool armed = false;
};
// True in the frame in which Alt was pressed and let go on its own (no other key, text, pointer
// press or focus loss meanwhile; not while a pointer button is held).
bool alt_tapped(const toolkit::Context& ui, AltTapState& state);
// True while Escape is held down with no modifier.
bool escape_held(const toolkit::Context& ui);
}  // namespace input

namespace access {
// Marks the widget's accessibility node as a polite live region (when it has one this pass).
void mark_live_polite(toolkit::Context& ui, toolkit::Id widget);
// The ids of this pass's combo-box nodes.
std::vector<toolkit::Id> combo_box_nodes(const toolkit::Context& ui);
// States on the widget's node that it opens a list popup, and whether that is expanded.
void mark_popup_button(toolkit::Context& ui, toolkit::Id widget, bool expanded);
// The end-of-pass plug-in "tavro::ComboStates": every combo-box node gets whether its popup is
// open. Registered once per context.
void register_combo_states(toolkit::Context& ui);
}  // namespace access

}  // namespace tavro::ui::frame
