#pragma once
// ui/toolkit/pointer.h: the pointer shape over widgets and the backdrop beneath a context menu, run
// by a window's frame once its panels and windows are laid out.
//
//   gui::add_pointer_surface(ui, body_id);   // an area's body, every pass it is drawn
//   ...
//   gui::context_menu_backdrop(ui);          // after the panels, while a menu may be open
//   gui::pointer_surfaces(ui);               // last: the hand over a button

#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {

// The GUI memory ids of the window's pointer surfaces and of its backdrop.
Id pointer_surfaces_id(const Context& ui);
Id backdrop_id(const Context& ui);

// Marks a widget as a body that sets its own pointer shape (this pass only).
void add_pointer_surface(Context& ui, Id widget);

// Asks for the pointing hand when no shape was asked for this frame and the pointer is over an
// enabled click-only widget that is no pointer surface (pointer_rule.h).
void pointer_surfaces(Context& ui);

// With a popup of this window open: an invisible layer under it, over the whole window, so that
// a press beside the popup closes it and reaches no panel. Added once per pass however often it
// is called.
void context_menu_backdrop(Context& ui);

}  // namespace tavro::ui::toolkit
