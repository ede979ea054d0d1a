#pragma once
// ui/help_examples/panels/place.h: the panels chapter's "where it is" picture: the built-in
// advanced layout in miniature with the areas of one panel kind picked out. Both panel scenes draw
// it, with their own options: the record panels' at full scale under large titles, the analysis
// panels' at half scale under a mock menu bar, each title shrinking until it fits.
//
//   panels::place_figure(region, number, panels::RECORD_PLACE);
//
// The number is the kind's one-byte form: the four Foresight views 0 to 3, then board 4, moves 5
// and on to blank 19.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "docking/tree.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::panels {

// The one-byte form of an area kind; none for a number above 19.
std::optional<docking::Editor> place_editor(std::uint8_t number);
std::uint8_t place_number(const docking::Editor& editor);
// Whether an area of `editor` is the one the figure numbered `number` picks out: the same kind,
// and for the Foresight kind the same view too.
bool place_marks(std::uint8_t number, const docking::Editor& editor);

struct PlaceOptions {
  float height = 190;
  bool menu_bar = false;   // a 10-point bar across the top, the window under it
  float scale = 1.0F;      // the layout is laid out at 1/scale of the window, then shrunk
  bool card_fill = false;  // unmarked areas in the card colour (else the text fields' shade)
  std::span<const float> marked_sizes;  // the title sizes tried in turn
  std::span<const float> other_sizes;
  float height_slack = 0;  // a title fits when it is lower than the area plus this
};
inline constexpr float RECORD_MARKED[] = {12.5F};
inline constexpr float RECORD_OTHER[] = {10.5F};
inline constexpr float ANALYSIS_MARKED[] = {12.0F, 10.0F, 8.5F};
inline constexpr float ANALYSIS_OTHER[] = {10.0F, 8.5F};
inline constexpr PlaceOptions RECORD_PLACE{190, false, 1.0F, false, RECORD_MARKED, RECORD_OTHER, 0};
inline constexpr PlaceOptions ANALYSIS_PLACE{250, true, 0.5F, true, ANALYSIS_MARKED, ANALYSIS_OTHER,
                                             2};

// The first size at which a title of that measure fits the area (narrower than its width less 4,
// lower than its height plus the slack); none when none does.
using TitleMeasure = std::function<toolkit::Vec2(float size)>;
std::optional<float> title_size(const TitleMeasure& measure, std::span<const float> sizes,
                                toolkit::Vec2 area, float slack);

// The built-in advanced layout, parsed once.
const docking::DockTree& place_layout();

// What the figure drew, for the tests: each area's rectangle, whether it is marked and the title
// size it got.
struct PlacedArea {
  docking::Editor editor;
  toolkit::Rect rect;
  bool marked = false;
  std::optional<float> title;
};
std::vector<PlacedArea> place_figure(Region& region, std::uint8_t number,
                                     const PlaceOptions& options);

}  // namespace tavro::ui::help_examples::panels
