#pragma once
// ui/widgets/widget_rules.h: the decisions of the shared widgets that need no toolkit — corner
// radii of joined segments, the theme chrome under its widget names, one-line cell texts cut with
// "…", and the vertex table of a feathered area.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::widgets::widgets {

// Where a segment sits in a row of joined buttons.
enum class SegmentPosition : std::uint8_t { Alone = 0, First = 1, Middle = 2, Last = 3 };

// A corner radius in points for each corner: north-west, north-east, south-west, south-east.
struct Corners {
  float nw = 0, ne = 0, sw = 0, se = 0;
  bool operator==(const Corners&) const = default;
};
// The rounding of a segment at `position` (a byte; values past 3 count as Middle).
Corners segment_corners(std::uint8_t position);
// The positions of a row of `count` segments: Alone for one, else First, Middle…, Last.
std::vector<std::uint8_t> row_positions(std::size_t count);

// The theme's chrome colours under the names the widgets use.
struct Chrome {
  std::optional<toolkit::Color> line;
  toolkit::Color accent;
  toolkit::Color bar_fill;
  toolkit::Color raised_fill;
  toolkit::Color backdrop;
  toolkit::Color dim_text;
  toolkit::Color card_fill;  // also the panel colour of the help figures
  bool operator==(const Chrome&) const = default;
};
Chrome chrome_of(const toolkit::ThemeChrome& chrome);

// How many bytes of `text` fit in `width` points, measured in one pass that stops at the width,
// and the width they take.
struct Fit {
  std::size_t bytes = 0;
  float width = 0;
};
using FitText = std::function<Fit(std::string_view text, float width)>;

// The longest prefix of a cell text that is looked at: a cell is never wider than this many
// bytes of text could fill, so a 10 MB text costs no more than a short one.
inline constexpr std::size_t CELL_TEXT_LIMIT = 4096;

// The single line a cell of `width` shows for `text`: control characters become spaces, and a
// text that does not fit is cut at a character boundary and ends in "…" (U+2026). Empty for an
// empty text. `fit` is asked at most twice, each time of at most CELL_TEXT_LIMIT bytes.
std::string cell_line(std::string_view text, float width, const FitText& fit);

// One vertex of a feathered area: its position and colour.
struct MeshVertex {
  toolkit::Vec2 pos;
  toolkit::Color color;
  bool operator==(const MeshVertex&) const = default;
};
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// Appends to `mesh` the region between the polyline `points` and the horizontal line at
// `baseline_y`, in `color`, with a soft edge of `feather` points along the polyline. Under two
// points adds nothing. `baseline_below`: the baseline lies below the curve (y grows downwards).
void feathered_area(Mesh& mesh, std::span<const toolkit::Vec2> points, toolkit::Color color,
                    bool baseline_below, float baseline_y, float feather);

// ---- what the widgets paint, given the colours of their state ----

// An icon toggle in its square: a weak fill (corner 4) only while selected or hovered, then the
// icon in a square of 0.6 × the side in the middle (the Label icon showing `label`'s first label).
void paint_icon_toggle(toolkit::Painter& p, const toolkit::Rect& square, Icon icon, bool selected,
                       bool hovered, toolkit::Color fill, toolkit::Color foreground,
                       const icons::TextMeasure& measure = {},
                       settings::LabelSequence label = settings::LabelSequence::Upper);

// Where a segment's content goes: with an icon a 12-point square first, then the text after the
// inner spacing; icon NO_ICON (or any byte past the last icon) shows the text alone.
struct SegmentLayout {
  toolkit::Vec2 size;                 // the whole segment, padding included
  std::optional<toolkit::Rect> icon;  // relative to the segment's top-left
  std::optional<toolkit::Vec2> text;  // the text's top-left, relative too
};
SegmentLayout segment_layout(std::uint8_t icon, toolkit::Vec2 text_size, toolkit::Vec2 padding,
                             float inner_spacing);

// The radio mark at the centre of a menu row's 14-point square: selected, an accent disc of
// radius 6 and a white dot of 2.5; otherwise a circle of 6 filled and outlined, left out when the
// painter is fully transparent.
void paint_radio_mark(toolkit::Painter& p, toolkit::Vec2 centre, bool selected,
                      toolkit::Color accent, toolkit::Color empty_fill, toolkit::Color outline,
                      bool transparent);

}  // namespace tavro::ui::widgets::widgets
