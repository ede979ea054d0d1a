#pragma once
// ui/widgets/command_icons.h: the pictograms of the file, edit, tree, layout, window and help
// commands (Icon::NewGame … Icon::EngineSetup), reached through icons::paint.

#include "ui/toolkit/painter.h"
#include "ui/widgets/icons.h"

namespace tavro::panels::command_icons {

// Draws the pictogram centred on c with half-size r; other kinds draw nothing.
void paint(gui::Painter& painter, Icon icon, gui::Vec2 c, gui::Color color, float r);

// A shaft from a to b with a head 3 points long and 4 wide at b.
void arrow(gui::Painter& painter, gui::Vec2 a, gui::Vec2 b, float width, gui::Color color);
// The "without" diagonal over an icon.
void strike(gui::Painter& painter, gui::Vec2 c, float r, float width, gui::Color color);
// A floppy disc centred on p with half-size s (absolute points).
void floppy(gui::Painter& painter, gui::Vec2 p, float s, gui::Color color);
// A lens of radius q (absolute points) at p with its handle to the lower right.
void magnifier(gui::Painter& painter, gui::Vec2 p, float q, gui::Color color);
// A closed rounded outline around the segment from a to b, radius q (absolute points).
void capsule(gui::Painter& painter, gui::Vec2 a, gui::Vec2 b, float q, float width,
             gui::Color color);

}  // namespace tavro::panels::command_icons
