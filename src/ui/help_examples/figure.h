#pragma once
// ui/help_examples/figure.h: the one entry of the manual's figures: the figure's region on the
// page, what every figure reads of the world, and the dispatch from a FigureId to the chapter's
// scene that draws it.
//
//   examples::Region region{ui, painter, examples::figure_region_id(id), at, width, clip, now};
//   float h = examples::draw_figure(id, region, context, states);   // the height it took
//
// A figure draws into its region from the region's top down (Region::allocate), with the
// toolkit's widgets where the reader can act and the region's painter for everything else. It
// never changes the user's record, settings or layout: what it changes is its own state
// (states.h) or a copy.

#include <cstdint>
#include <string_view>

#include "help/page.h"
#include "keymap/keymap.h"
#include "review/classes.h"
#include "settings/settings.h"
#include "ui/board/style.h"
#include "ui/help_examples/states.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::board {
class StoneTextures;
}

namespace tavro::ui::help_examples {

// What the help window hands every figure, read-only, for one frame.
struct FigureContext {
  const board::BoardStyle& theme;             // the board drawing theme of the user's settings
  const tavro::review::MoveClasses& classes;  // the user's move classes
  const keymap::Keymap& keymap;  // the bindings in force and the preset they start from
  const ::tavro::settings::Settings&
      settings;      // the user's settings (figures copy what they change)
  bool mac = false;  // keys named the Apple way
  // The window's stone pictures, which a board of the miniature windows paints its stones with
  // as the real board does (none: flat discs).
  board::StoneTextures* stones = nullptr;
};

// Where a figure draws: a column of the page from `origin`, `width` wide, laid out downward.
struct Region {
  toolkit::Context& ui;
  toolkit::Painter& painter;  // the page's painter; the runner clips copies of it
  toolkit::Id id;             // the figure's own id: every key of the figure derives from it
  toolkit::Vec2 origin;
  float width = 0;
  toolkit::Rect clip;  // the part of the page on screen
  double now = 0;      // the toolkit's input time of this frame, in seconds
  float zoom = 1.0F;   // points to the page's pixels
  float y = 0;         // the next free line; set to origin.y by make

  // A rectangle of the region's whole width, `height` high, at the next free line.
  toolkit::Rect allocate(float height);
  void space(float height) { y += height; }
  [[nodiscard]] float used() const { return y - origin.y; }
  [[nodiscard]] bool visible(const toolkit::Rect& r) const;
  // Whether the pointer rests on the rectangle (and on the page, not a window over it).
  [[nodiscard]] bool hovered(const toolkit::Rect& r) const;
  // A state key of the figure: its id combined with a short name.
  [[nodiscard]] StateKey key(std::string_view name) const;
};

Region make_region(toolkit::Context& ui, toolkit::Painter& painter, toolkit::Id id,
                   toolkit::Vec2 origin, float width, const toolkit::Rect& clip, double now,
                   float zoom = 1.0F);

// The id of a figure's region, derived from its FigureId, distinct for every figure.
toolkit::Id figure_region_id(tavro::help::FigureId figure);

// Draws the figure; returns the height it took. A chapter code no table row has draws nothing
// (logged once per figure id).
float draw_figure(tavro::help::FigureId figure, Region& region, const FigureContext& context,
                  ExampleStates& states);

// Every chapter's scene builder: the figure number, the region, the context and the states.
using SceneFn = void (*)(std::uint8_t number, Region& region, const FigureContext& context,
                         ExampleStates& states);
// The scene of a chapter code (0 to 13; 7 draws as the analysis panels); null above 13.
SceneFn scene_of(std::uint8_t chapter);

// The framed placeholder a chapter whose figures are not drawn yet shows.
void placeholder_figure(std::uint8_t chapter, std::uint8_t number, Region& region);

}  // namespace tavro::ui::help_examples
