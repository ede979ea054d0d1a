#pragma once
// ui/help_examples/runner.h: the runner every animated figure goes through: the scene's
// rectangle, the figure's clock kept in the toolkit's memory, the pause badge while the pointer
// rests on the scene, and the player under it (play and pause, a dot per step, the caption).
//
//   FigureFrame f = examples::animated_figure(region, region.key("split"), 280, captions,
//       [&](gui::Painter& p, const gui::Rect& scene, std::size_t step, float phase) { ... });
//
// The drawing step is called once a frame with a painter clipped to the scene, before the badge
// and the player (or after them, with DrawOrder::AfterPlayer, for the figures whose content lies
// over the player's frame). Figures made of widgets lay them out over the returned rectangle
// after the runner returns. A figure asks for a frame every 33 ms only while it moves.
//
// A story drawn with Drawing::PainterOnly promises that its step draws through the painter it is
// given and nothing else, and that what it draws follows from the scene, the step and the phase
// alone. Once such a story stands still from one frame to the next, the runner draws it ahead,
// into a digest rather than the screen, a frame's time at a time up to LOOKAHEAD frames, and asks
// for the next frame only where the drawing changes (or its step ends): a page whose figures
// pause between their moves costs no frames while they pause; while a story moves it asks for a
// frame every FRAME_INTERVAL. A story of Drawing::PainterUnderWidgets promises the same of its
// step, but its figure lays widgets out over the scene after it (a real panel showing the
// story's moment): standing still it waits for its next change as above. A figure with widgets
// takes the moment they show from the returned step and phase, never from what the step last
// drew: the step is called for later moments too.

#include <chrono>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "ui/help_examples/clock.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples {

inline constexpr std::chrono::milliseconds FRAME_INTERVAL{33};

enum class DrawOrder : std::uint8_t { BeforeBadge, AfterPlayer };
enum class Drawing : std::uint8_t { Mixed, PainterOnly, PainterUnderWidgets };
// The most frames a still story is drawn ahead in one frame.
inline constexpr int LOOKAHEAD = 16;

using DrawStep = std::function<void(toolkit::Painter& painter, const toolkit::Rect& scene,
                                    std::size_t step, float phase)>;

struct FigureFrame {
  toolkit::Rect scene;
  std::size_t step = 0;
  float phase = 0;
};

FigureFrame animated_figure(Region& region, toolkit::Id clock_id, float height,
                            std::span<const std::string> captions, const DrawStep& draw,
                            DrawOrder order = DrawOrder::BeforeBadge,
                            Drawing drawing = Drawing::Mixed);

// The scene animated_figure gives a story `height` points high at the region's next line (a
// figure that lays widgets out over its scene before the story is drawn finds them by it).
toolkit::Rect figure_scene(const Region& region, float height);

// The clock a figure keeps under its id (a fresh one before its first frame).
FigureClock figure_clock(const toolkit::Context& ui, toolkit::Id clock_id);
// Sets a figure's clock (the test bench and figure_snap show any moment of a story).
void set_figure_clock(toolkit::Context& ui, toolkit::Id clock_id, const FigureClock& clock);

// The player row at the region's next line: the button, the dots and the caption (under them when
// the row leaves it less than MIN_CAPTION_WIDTH); what they show follows the clock as it stood
// before this frame's clicks. Returns the row's height.
inline constexpr float MIN_CAPTION_WIDTH = 120;
float player_controls(Region& region, double& time, bool& held, std::size_t steps, std::size_t step,
                      std::span<const std::string> captions);
// The play triangle (held) or the two pause bars, centred in the rectangle.
void play_pause_icon(toolkit::Painter& painter, const toolkit::Rect& r, bool held,
                     toolkit::Color colour);
// The badge over the scene's top right corner while the pointer rests on it.
void pause_badge(toolkit::Painter& painter, const toolkit::Rect& scene);

}  // namespace tavro::ui::help_examples
