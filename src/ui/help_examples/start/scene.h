#pragma once
// ui/help_examples/start/scene.h: the Getting-started chapter's figures: the window tour over the
// advanced layout in miniature (0), the first review of the sample game (1) and the engine
// status indicator in four states (2 and any other number).
//
//   start::scene(number, region, context, states);
//   auto texts = start::captions(0);   // what the help search indexes
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "docking/tree.h"
#include "help/figures_start.h"
#include "ui/help_examples/figure.h"
#include "ui/status/engine_status.h"

namespace tavro::ui::help_examples::start {

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);
// The tour's steps, their captions and the captions the search indexes: help/figures.h.

inline constexpr float TOUR_HEIGHT = 250;
// The layout the tour shows, parsed once.
const docking::DockTree& tour_layout();

// ---- the first review -----------------------------------------------------------------------

inline constexpr float REVIEW_HEIGHT = 300;
// The score strip under the board.
struct Strip {
  float left = 0, right = 0, top = 0, bottom = 0, centre = 0;
};
// The board index a step of the review shows: the moves fill the board in step 0, the finding
// (the position before move 15) from step 2 on.
std::size_t review_board_index(std::size_t step, float phase, std::size_t moves);
// The point of main-line index i on the strip: none without analysis (or a line of one node);
// Black ahead plots upwards, 14 points filling the strip's half.
std::optional<toolkit::Vec2> score_point(const Strip& strip, const Demo& demo, std::size_t i);
// The points of indices 0 ..= last, nodes without analysis left out.
std::vector<toolkit::Vec2> score_points(const Strip& strip, const Demo& demo, std::size_t last);
// How much of the line step 1 has drawn at a phase (0 before it, 1 after).
float score_fill(std::size_t step, float phase);
// The six captions the figure shows, with the reader's keys.
std::vector<std::string> review_captions(const keymap::Keymap& keys, bool mac);

// ---- the engine status row ------------------------------------------------------------------

inline constexpr float STATUS_HEIGHT = 84;
struct StatusSample {
  status::EngineIndicator indicator;
  std::string label;
};
// Ready, starting, downloading the model (0.42), failed.
std::vector<StatusSample> status_samples();
void engine_status_figure(Region& region, float height);

}  // namespace tavro::ui::help_examples::start
