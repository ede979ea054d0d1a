#pragma once
// ui/help_examples/layout/scene.h: the layout chapter's animations, played on a miniature of the
// main window: the gestures and commands that change the areas, each a story of steps.
//
//   anim::scene(number, region, context, states);               // the chapter's scene builder
//   SceneReport r = anim::draw_animation(number, scene, 2, 0.5);  // one moment, for tests
//
// Every frame builds the story's layout afresh from its clock: nothing but the clock lives
// between frames, so a figure never drifts from what the program itself would do.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/help_examples/figure.h"
#include "ui/help_examples/layout/paint.h"

namespace tavro::ui::help_examples::anim {

// What a moment of an animation showed.
struct SceneReport {
  enum class Pointer : std::uint8_t { None, Arrow, Crosshair, Resize };
  bool drawn = false;  // the animation exists
  LeafRects leaves;
  std::vector<docking::Editor> kinds;  // the leaves' panels, in layout order
  Pointer pointer = Pointer::None;
  toolkit::Vec2 at{0, 0};
  bool pressed = false;
  std::vector<PlacedMenu> menus;
  std::vector<std::optional<std::size_t>> lit;  // each menu's lit row
  DropPreview preview;
  std::vector<toolkit::Rect> outlined;  // what the fading outline marks
  float fade = 0;
  std::optional<std::string> chip;
  bool chip_pressed = false;
  toolkit::Rect window = NO_RECT;  // the miniature, or a window of its own
  toolkit::Rect popout = NO_RECT;
  std::optional<float> fraction;  // the gap dragged
};

// The captions of an animation as its player shows them.
std::vector<std::string> captions_for(std::uint8_t number, const AreaMenuNames& names,
                                      const FigureContext& context);
// Whether the animation of that number is drawn (the others show their placeholder).
bool has_animation(std::uint8_t number);

// Draws one moment of an animation into the scene.
SceneReport draw_animation(std::uint8_t number, const LayoutScene& s, std::size_t step,
                           float phase);

// The scene builder of the layout chapter.
void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::anim
