/*
 * Maps a story's step and the fraction f of it to a complete frame, keeping no state between
 * calls, so a frame can be drawn in any order. Step numbers past the scripted ones fall into the
 * last scene. The chart story takes its zoomed range as an argument, normally worked out
 * beforehand by the zoom function here.
 */
#include "ui/help_examples/panels/stories.h"

#include <algorithm>
#include <cmath>

#include "ui/help_examples/clock.h"

namespace tavro::ui::help_examples::panels {

BoardStoryNode board_story_node(std::size_t step, float f) {
  using K = BoardStoryNode::Kind;
  switch (step) {
    case 0:
      // The change at 0.45 falls inside the press window of 0.38 to 0.48, so the board jumps while
      // the button is down.
      return f > 0.45F ? BoardStoryNode{K::VariationFirst, 0} : BoardStoryNode{K::MainLine, 14};
    case 1: {
      const float s = smoothstep((f - 0.2F) / 0.7F);
      // Rounding makes whole wheel steps: s = 0.5 gives 2 and index 12, s = 1 gives index 10.
      const auto notches = static_cast<std::size_t>(std::lround(4 * s));
      return {K::MainLine, 14 - notches};
    }
    case 2:
      return f > 0.45F ? BoardStoryNode{K::VariationLast, 0} : BoardStoryNode{K::MainLine, 14};
    default:
      return {K::MainLine, f > 0.5F ? std::size_t{15} : std::size_t{22}};
  }
}

bool board_story_pressed(std::size_t step, float f) { return step != 1 && f > 0.38F && f < 0.48F; }

AxisRange chart_story_zoom(float last) {
  if (!(last > 0)) return {0, 0};
  const float span = last / 2.2F;
  // k is the share of the window left of move 15, equal to its share of the whole line: for last =
  // 220 the span is 100, k about 0.068, and the window 8.2 to 108.2.
  const float k = last > 1 ? std::min(1.0F, 15.0F / last) : 0.5F;
  float start = 15 - span * k;
  // The chart's own clamp: inside the line and at least min(10, last) moves wide.
  const float width = std::min(last, std::max(span, std::min(10.0F, last)));
  // width is at most last, so the upper bound cannot drop below zero and the clamp stays valid.
  start = std::clamp(start, 0.0F, last - width);
  return {start, start + width};
}

ChartStoryFrame chart_story_frame(AxisRange whole, AxisRange zoomed, std::size_t step, float f) {
  ChartStoryFrame out;
  out.range = whole;
  switch (step) {
    case 0:
      out.board = f > 0.5F ? 8 : 14;
      out.pointer = 3 + 5 * smoothstep(f / 0.4F);
      out.pressed = f > 0.45F && f < 0.6F;
      break;
    case 1:
      out.pointer = 8 + 12 * smoothstep((f - 0.2F) / 0.65F);
      out.board = static_cast<std::size_t>(std::lround(out.pointer));
      out.pressed = f > 0.15F && f < 0.9F;
      break;
    case 2: {
      const float e = smoothstep((f - 0.2F) / 0.7F);
      out.range = {whole.start + (zoomed.start - whole.start) * e,
                   whole.end + (zoomed.end - whole.end) * e};
      out.pointer = 15;
      out.board = 20;
      break;
    }
    case 3:
      // The eased value is merely compared with one half, so the range jumps back, where step 2
      // glides.
      out.range = smoothstep((f - 0.4F) / 0.2F) > 0.5F ? whole : zoomed;
      out.pointer = 15;
      out.board = 20;
      out.pressed = (f > 0.35F && f < 0.42F) || (f > 0.47F && f < 0.54F);
      break;
    default:
      out.pointer = 20 - 5 * smoothstep(f / 0.4F);
      out.board = f > 0.5F ? 14 : 20;
      out.pressed = f > 0.45F && f < 0.6F;
      break;
  }
  return out;
}

}  // namespace tavro::ui::help_examples::panels
