#pragma once
// ui/help_examples/panels/stories.h: the scripts of the analysis panels' two gesture stories, as
// plain arithmetic on the step and the part of it that has passed: which position the board
// shows, where the pointer is and whether its button is down. No toolkit.
//
//   BoardStoryNode at = panels::board_story_node(step, phase);
//   ChartStoryFrame f = panels::chart_story_frame(whole, zoomed, step, phase);
#include <cstddef>
#include <cstdint>

namespace tavro::ui::help_examples::panels {

// The board story's position: a main-line index, or the first or last node of the variation.
struct BoardStoryNode {
  enum class Kind : std::uint8_t { MainLine, VariationFirst, VariationLast } kind = Kind::MainLine;
  std::size_t index = 14;  // for MainLine
  bool operator==(const BoardStoryNode&) const = default;
};
BoardStoryNode board_story_node(std::size_t step, float f);
// Whether the story's button is down (steps 0, 2 and 3).
bool board_story_pressed(std::size_t step, float f);

struct AxisRange {
  float start = 0, end = 0;
  bool operator==(const AxisRange&) const = default;
};
// The chart's zoom window of the story: about a 2.2th of the game around move 15; a line of one
// move or none takes k = 0.5; held inside the line and at least min(10, last) moves wide.
AxisRange chart_story_zoom(float last);
struct ChartStoryFrame {
  std::size_t board = 14;  // the main-line index the board shows
  AxisRange range;
  float pointer = 0;  // the pointer's move on the axis
  bool pressed = false;
};
ChartStoryFrame chart_story_frame(AxisRange whole, AxisRange zoomed, std::size_t step, float f);

}  // namespace tavro::ui::help_examples::panels
