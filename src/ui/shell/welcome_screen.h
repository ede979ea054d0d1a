#pragma once
// ui/shell/welcome_screen.h: the welcome screen's pieces that tests look at: a card's
// miniature painted from its experience's standard layout.
#include "docking/experience.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::shell::passes {

struct MiniatureColours {
  gui::Color picture;    // the faint background behind the leaves
  gui::Color leaf;       // a widget's background
  gui::Color selection;  // the chart's line
  gui::Color weak_text;  // the text-like strokes
};

// The picture of a card and, inside it, every leaf of the experience's standard layout: the board
// as a wooden square with its lines, the chart as a line, any other panel as strokes of text.
void paint_miniature(gui::Painter& painter, docking::Experience experience, gui::Rect picture,
                     const MiniatureColours& colours);

}  // namespace tavro::shell::passes
