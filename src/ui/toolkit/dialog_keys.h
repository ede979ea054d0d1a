#pragma once
// ui/toolkit/dialog_keys.h: the keys of dialogs: which modal dialog Tab walks, the mark of one
// that reads every key itself, and Enter for a window's default button.
//
// Enter runs the button the focus is drawn round when Tab put it there (Context::feed_input
// presses it as Space does); otherwise a dialog runs its default button with it, unless a text
// field being edited took it.
//
//   if (row.primary.clicked || gui::enter_for_window(ui)) create();
#include <optional>
#include <string_view>

#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {

// The layer of the modal dialog in front when nothing is open above it (a menu or drop-down list
// of its own); none otherwise.
std::optional<Id> front_modal_layer(const Context& ui);

// Marks the modal dialog drawn this frame as one that reads every key itself (the recording of
// a shortcut, where Tab and Enter are keys to record): Tab does not move its focus, and Enter
// goes to it rather than to a widget with the focus. `modal_reads_keys_now` reads the mark of
// this frame, `modal_read_keys` that of this frame or the one before (as the next frame's input
// is fed).
void modal_reads_keys(Context& ui);
[[nodiscard]] bool modal_reads_keys_now(const Context& ui);
[[nodiscard]] bool modal_read_keys(const Context& ui);

// The layer (top-level window) of the text field being edited; 0 when none is.
[[nodiscard]] Id text_input_layer(const Context& ui);
// Whether the keyboard focus is drawn round the focused widget (Tab or the arrow keys put it
// there), rather than only kept for the keyboard out of sight while the pointer was used.
[[nodiscard]] bool focus_drawn(const Context& ui);
// Where the frame keeps, per layer, the widget Tab moved the focus to last.
[[nodiscard]] Id tab_target_id(Id layer);
// Whether Tab moved the keyboard focus to a widget of the main window's panels and the focus is
// drawn round it still: Space and Enter then act on that widget, Escape puts the focus away.
[[nodiscard]] bool panel_focus_shown(const Context& ui);
// Stops drawing the focus round the focused widget (it stays kept for the keyboard).
void hide_focus(Context& ui);
// Marks `widget` as one that reads the arrow keys, Space and Enter itself while the focus is
// drawn round it (the board's cursor); the last widget marked counts.
void reads_arrow_keys(Context& ui, Id widget);
// Whether the focus is drawn round the widget marked so: those keys are then kept from the
// toolkit's navigation and from the shortcuts.
[[nodiscard]] bool focus_reads_arrow_keys(const Context& ui);
// Whether the window being drawn is shown in this frame after not being shown in the last.
[[nodiscard]] bool window_appearing();
// The layer of the window being drawn: the id of its top-level window (0 outside any).
[[nodiscard]] Id window_layer();

// Whether this frame's Enter went to a text field being edited as the frame began (the field
// takes it: it runs no button of the window). Context::feed_input writes it under the mark.
[[nodiscard]] bool enter_went_to_field(const Context& ui);
inline constexpr std::string_view ENTER_TO_FIELD_MARK = "enter went to a text field";

// Enter pressed this frame for the window being drawn as a whole, to run its default button:
// without modifiers, the window (or a child of it) has the keyboard, no menu or list of its own
// is open, and no text field or focused widget took the key. Consumed when true.
bool enter_for_window(Context& ui);

}  // namespace tavro::ui::toolkit
