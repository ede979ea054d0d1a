#pragma once
// ui/help_examples/kit/paint.h: the props every figure draws with: the animated pointer, key caps,
// the mouse, the small text badges, the number badge, the figure panel with its caption line and
// the miniature window with its menu bar. Sizes are in points and do not follow the figure.
//
//   kit::paint_pointer(painter, pressed, tip);
//   gui::Rect cap = kit::paint_label(painter, measure, "Shift", false, centre);
//
// Colours are premultiplied (ui/toolkit/color.h); "at N %" scales all four channels.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/help_examples/figure.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples::kit {

// The size of a text on one line in a role's font at a size in points.
using Measure =
    std::function<toolkit::Vec2(toolkit::FontRole role, float size, std::string_view text)>;
// The window's own fonts.
Measure measure_of(const toolkit::Context& ui);

// A colour at `percent` % strength.
toolkit::Color at_strength(toolkit::Color c, float percent);

// The arrow of the pointer, offsets from its tip.
inline constexpr std::array<toolkit::Vec2, 7> POINTER_SHAPE{{{0, 0},
                                                             {0, 18.4F},
                                                             {4.6F, 14.375F},
                                                             {8.05F, 21.85F},
                                                             {10.925F, 20.7F},
                                                             {7.475F, 13.225F},
                                                             {13.225F, 13.225F}}};
// Shadow, body and outline; the press ring last while pressed.
void paint_pointer(toolkit::Painter& painter, bool pressed, toolkit::Vec2 tip);

// A key cap with the text on it centred on the point; returns the cap's rectangle.
toolkit::Rect paint_label(toolkit::Painter& painter, const Measure& measure, std::string_view text,
                          bool pressed, toolkit::Vec2 centre);
// A mouse seen from above, its wheel lit and an arrow beside it while the wheel turns (up for a
// positive direction).
void paint_mouse(toolkit::Painter& painter, toolkit::Vec2 centre, float wheel);
// A small white text on a plate of `fill` whose lower right corner is `corner`; the plate.
toolkit::Rect pill_label(toolkit::Painter& painter, const Measure& measure, std::string_view text,
                         toolkit::Color fill, toolkit::Vec2 corner);
// A short white text on a dark translucent chip, the text's top left at `at`; the chip.
toolkit::Rect paint_tag(toolkit::Painter& painter, const Measure& measure, std::string_view text,
                        toolkit::Vec2 at);
// A numbered disc centred on the point.
void number_badge(toolkit::Painter& painter, const Measure& measure, std::uint64_t number,
                  toolkit::Color fill, toolkit::Vec2 centre);

// The outline around the current choice among alternatives.
void choice_outline(toolkit::Painter& painter, const toolkit::Rect& area, toolkit::Color accent);
// The outline of what an animated command just changed, fading with `strength` (1 to 0) in
// CHANGE_OUTLINE_STEPS steps.
inline constexpr int CHANGE_OUTLINE_STEPS = 16;
void change_outline(toolkit::Painter& painter, const toolkit::Rect& area, toolkit::Color accent,
                    float strength);

// The figure panel: a rectangle of the region's width, framed, filled with the chrome's shade;
// the inner rectangle (8 inside) is where the figure draws, clipped 1 inside the frame until the
// panel ends (the destructor).
class FigurePanel {
 public:
  FigurePanel(Region& region, float height);
  ~FigurePanel();
  FigurePanel(const FigurePanel&) = delete;
  FigurePanel& operator=(const FigurePanel&) = delete;
  [[nodiscard]] const toolkit::Rect& outer() const { return outer_; }
  [[nodiscard]] const toolkit::Rect& inner() const { return inner_; }

 private:
  Region& region_;
  toolkit::Rect outer_;
  toolkit::Rect inner_;
};

// Paints over the real panels a figure laid out in the rectangle: they are regions of their own,
// drawn over everything the page's painter holds, so what lies on them (a pointer, an open menu)
// goes into a region over the rectangle that takes no input, made after them. A figure drawn
// into a recording painter (the tests' bench) paints into it as it is, clipped to the rectangle.
void paint_over_panels(Region& region, const toolkit::Rect& r, std::string_view salt,
                       const std::function<void(toolkit::Painter&)>& paint);

// A caption line under a figure: 2 points of space, then the text in italics in the weak colour,
// wrapped.
void caption_label(Region& region, std::string_view text);

// The miniature main window of the layout figures.
struct MenuPalette {
  toolkit::Color frame_fill, frame_border, bar_fill, title, placeholder;
};
struct MenuMock {
  std::vector<std::pair<std::uint8_t, toolkit::Rect>> titles;  // (menu 0 File .. 8 Help, rectangle)
  toolkit::Rect frame;
  toolkit::Rect body;
  float pass_through = 0;
};
inline constexpr std::array<std::string_view, 9> MENU_TITLES{
    "menu-title-file",     "menu-title-edit", "menu-title-view",
    "menu-title-layout",   "menu-title-game", "menu-title-go",
    "menu-title-analysis", "menu-title-mode", "menu-title-help"};
MenuMock menu_mock(toolkit::Painter& painter, const Measure& measure, const MenuPalette& palette,
                   const toolkit::Rect& frame, bool titles, float bar_height, float pass_through);

}  // namespace tavro::ui::help_examples::kit
