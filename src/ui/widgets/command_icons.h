#pragma once
// ui/widgets/command_icons.h: the pictograms of the file, edit, tree, layout, window and help
// commands (Icon::NewGame … Icon::EngineSetup), reached through icons::paint.

#include "ui/toolkit/painter.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::widgets::command_icons {

// Draws the pictogram centred on c with half-size r; other kinds draw nothing.
void paint(toolkit::Painter& painter, Icon icon, toolkit::Vec2 c, toolkit::Color color, float r);

// A shaft from a to b with a head 3 points long and 4 wide at b.
void arrow(toolkit::Painter& painter, toolkit::Vec2 a, toolkit::Vec2 b, float width,
           toolkit::Color color);
// The "without" diagonal over an icon.
void strike(toolkit::Painter& painter, toolkit::Vec2 c, float r, float width, toolkit::Color color);
// A floppy disc centred on p with half-size s (absolute points).
void floppy(toolkit::Painter& painter, toolkit::Vec2 p, float s, toolkit::Color color);
// A lens of radius q (absolute points) at p with its handle to the lower right.
void magnifier(toolkit::Painter& painter, toolkit::Vec2 p, float q, toolkit::Color color);
// A closed rounded outline around the segment from a to b, radius q (absolute points).
void capsule(toolkit::Painter& painter, toolkit::Vec2 a, toolkit::Vec2 b, float q, float width,
             toolkit::Color color);

}  // namespace tavro::ui::widgets::command_icons
