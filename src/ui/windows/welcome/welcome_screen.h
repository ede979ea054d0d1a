#pragma once
// ui/windows/welcome/welcome_screen.h: the welcome screen of a first launch, drawn in place of the
// menu bar and the areas: the three experience cards with miniatures of their panels, the two
// privacy boxes (unticked until the user ticks them) and Get started. The choices are the App's:
// each frame hands them back, and Get started hands them on as the answers.
//
// Not here: where the cards and the miniatures' leaves go (app/install_flow/welcome_layout.h),
// what the answers do (the App).
//
//   welcome::draw(ui, app.view(), sink);   // draws nothing once the screen was answered
#include "app/core/command.h"
#include "app/core/view.h"
#include "docking/experience.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::windows::welcome {

void draw(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands);

struct MiniatureColours {
  toolkit::Color picture;    // the faint background behind the leaves
  toolkit::Color leaf;       // a widget's background
  toolkit::Color selection;  // the chart's line
  toolkit::Color weak_text;  // the text-like strokes
};

// The picture of a card and, inside it, every leaf of the experience's standard layout: the board
// as a wooden square with its lines, the chart as a line, any other panel as strokes of text.
void paint_miniature(toolkit::Painter& painter, docking::Experience experience,
                     toolkit::Rect picture, const MiniatureColours& colours);

}  // namespace tavro::ui::windows::welcome
