#pragma once
// app/install_flow/welcome_layout.h: the welcome screen's geometry without drawing: the content's
// width and the cards' size from the area, the estimated content height and where the block
// starts, and each card's miniature of its experience's standard layout.
//
//   auto g = welcome::geometry(area, {24, 15, 12.5F, 22});
//   auto leaves = welcome::miniature(docking::Experience::simple, picture);
#include <vector>

#include "docking/experience.h"
#include "docking/tree.h"

namespace tavro::app::install_flow {

// The text heights of the current style and its interaction height, in points.
struct Metrics {
  float heading = 24.0F;
  float body = 15.0F;
  float small = 12.5F;
  float interaction = 22.0F;
};

inline constexpr float MARGIN = 24.0F;
inline constexpr float MAX_WIDTH = 780.0F;
inline constexpr float MIN_CARD = 120.0F;
inline constexpr float CARD_GAP = 16.0F;

struct Geometry {
  float content_width = 0;  // min(available width, 780)
  float card_width = 0;     // max((w − 32) / 3, 120)
  float card_height = 0;
  float content_height = 0;  // estimated from the text heights
  docking::Rect block;       // the content block: centred, never above the top margin
  float row_width = 0;       // the three cards and their gaps
};

// The layout inside `area` (the main window's central area) with 24 points of margin.
Geometry geometry(docking::Rect area, const Metrics& metrics);
// The picture of a card: 12 points inside its top-left corner, c − 24 wide, 19/32 of that high.
docking::Rect picture_rect(docking::Rect card);

// A leaf of the miniature: its rectangle in the picture (mapped from a 1280 × 760 layout, each
// shrunk by a point) and what it shows.
struct MiniLeaf {
  docking::Rect rect;
  docking::EditorKind kind = docking::EditorKind::blank;
};
std::vector<MiniLeaf> miniature(docking::Experience experience, docking::Rect picture);
std::vector<MiniLeaf> miniature(const docking::DockTree& tree, docking::Rect picture);

// The text-like strokes of a leaf that shows neither a board nor a chart: up to three, at
// top + 5, 10 and 15, 70 %, 50 % and 60 % of (width − 8) long, only in a leaf wider than 16 and
// only where y + 2 lies above its bottom.
struct Stroke {
  float x = 0, y = 0, length = 0;
};
std::vector<Stroke> text_strokes(docking::Rect leaf);

}  // namespace tavro::app::install_flow
