#pragma once
// ui/toolkit/widgets.h: the basic widgets, drawn through ImGui and recorded for the toolkit layer.
//
// Each helper draws the ImGui widget, registers it (context.h widget records: for Tab wrapping,
// menu access keys) and adds its accessibility node (access.h). A focus request for the widget
// (Context::request_focus) is honoured as it is drawn. Panels use these instead of the bare ImGui
// calls wherever keyboard focus or accessibility matters.

#include <string>
#include <string_view>

#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {

// A push button; true when it was activated this frame.
bool button(Context& ui, std::string_view label, bool enabled = true);
// A single-line text field editing `text`; true when the text changed this frame.
bool text_field(Context& ui, std::string_view label, std::string& text);
// A check box bound to `value`; true when it was toggled this frame.
bool checkbox(Context& ui, std::string_view label, bool& value);
// A line of text (recorded as a label).
void label(Context& ui, std::string_view text);
// A line of weak (dimmed) text.
void weak_label(Context& ui, std::string_view text);

// The full-window layer the main window's panels are drawn into (id Context::background_layer());
// every begin_background is followed by end_background.
void begin_background(Context& ui);
void end_background();

// A heading that folds the section below it, drawn folded when `folded` says so (the caller's flag
// is the truth; the toolkit's own open state follows it). Its id is "##section" in the current id
// scope. `toggled`: the user clicked it this frame.
struct FoldHeading {
  bool open = false;
  bool toggled = false;
};
FoldHeading fold_heading(const std::string& title, bool folded);

// The id of the last drawn ImGui item.
Id last_item_id();

// Whether the list popup of the combo box `combo` is open in the current toolkit context.
bool combo_popup_open(Id combo);

// Gives the last drawn item the navigation focus when a focus request names it (for rows drawn
// by other code than these helpers, such as menu rows).
void honour_focus_request(Context& ui);

// Closes every popup and menu open in the current toolkit context.
void close_popups();

// Adds the last drawn ImGui item as a widget record and accessibility node.
void record_last_item(Context& ui, Role role, std::string_view name, bool focusable, bool enabled,
                      std::string_view value = {});

}  // namespace tavro::ui::toolkit
