/*
 * Computes the geometry, colours and cut texts of the shared widgets from plain values, and paints
 * the simpler marks through a Painter. Nothing here reads widget state or fonts: text widths come
 * in through the caller's fit function, and hover or selection as flags. Row positions feed the
 * corner rounding, and a segment's layout is relative to its own top-left, so the caller adds the
 * offset. The area builder appends to a mesh that may already hold other shapes.
 */
#include "ui/widgets/widget_rules.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/utf8.h"

namespace tavro::ui::widgets::widgets {

Corners segment_corners(std::uint8_t position) {
  switch (position) {
    case 0:
      return {4, 4, 4, 4};
    // Only the outer side is rounded, so the edge shared with the next segment stays straight.
    case 1:
      return {4, 0, 4, 0};
    case 3:
      return {0, 4, 0, 4};
    default:
      return {0, 0, 0, 0};
  }
}

std::vector<std::uint8_t> row_positions(std::size_t count) {
  if (count == 0) return {};
  if (count == 1) return {0};
  // All start as Middle and the ends are then overwritten: three segments give 1, 2, 3 and two
  // give 1, 3. A single segment has to return earlier, because its front and back are the same
  // element and it would end as Last.
  std::vector<std::uint8_t> out(count, 2);
  out.front() = 1;
  out.back() = 3;
  return out;
}

Chrome chrome_of(const toolkit::ThemeChrome& c) {
  return {.line = c.border,
          .accent = c.accent,
          .bar_fill = c.fills[0],
          .raised_fill = c.fills[1],
          .backdrop = c.fills[2],
          .dim_text = c.fills[3],
          .card_fill = c.shade};
}

namespace {
// The prefix of at most `limit` bytes, ending on a character boundary, control characters as
// spaces.
std::string clean_prefix(std::string_view text, std::size_t limit, bool& whole) {
  std::string out;
  std::size_t i = 0;
  out.reserve(std::min(text.size(), limit));
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The length the first byte announces (a stray continuation byte is one of its own).
    std::size_t n =
        std::min(tavro::base::text::announced_length(text[i], tavro::base::text::LeadBits::Ranges),
                 text.size() - i);
    // A character goes in whole or not at all: with 4095 bytes kept and a limit of 4096, a
    // two-byte character ends the loop.
    if (out.size() + n > limit) break;
    if (lead < 0x20 || lead == 0x7f) {
      out += ' ';
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  // False when the limit cut something off. cell_line needs this, since a shortened prefix may fit
  // the width and must still end in an ellipsis.
  whole = i >= text.size();
  return out;
}
}  // namespace

std::string cell_line(std::string_view text, float width, const FitText& fit) {
  if (text.empty()) return {};
  bool whole = false;
  std::string line = clean_prefix(text, CELL_TEXT_LIMIT, whole);
  // The negated comparison also catches NaN, which a plain width <= 0 would let through to the
  // measuring.
  if (!(width > 0) || !std::isfinite(width)) return "\u2026";
  Fit all = fit(line, width);
  if (whole && all.bytes >= line.size()) return line;
  constexpr std::string_view ELLIPSIS = "\u2026";
  // The huge width keeps the ellipsis itself from being cut while it is measured. With a cell of
  // 100 points and an ellipsis of 10, the text is then fitted into 90.
  float ellipsis = fit(ELLIPSIS, 1e9F).width;
  Fit cut = fit(line, std::max(0.0F, width - ellipsis));
  // Back from the cut to the start of the character it falls in.
  std::size_t keep = tavro::base::text::code_point_floor(line, std::min(cut.bytes, line.size()));
  // Trailing spaces before the ellipsis say nothing.
  keep = tavro::base::text::trim_end(std::string_view(line).substr(0, keep), " ").size();
  line.resize(keep);
  line += ELLIPSIS;
  return line;
}

void feathered_area(Mesh& mesh, std::span<const toolkit::Vec2> points, toolkit::Color color,
                    bool baseline_below, float baseline_y, float feather) {
  const std::size_t n = points.size();
  if (n < 2) return;
  const float half = feather / 2;
  // Indices count from here, so vertices already in the mesh keep their meaning.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const toolkit::Color clear{0, 0, 0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    // An end point stands in for its missing neighbour, so the direction there is that of its one
    // segment; inner points use the line between both neighbours.
    toolkit::Vec2 prev = points[i == 0 ? 0 : i - 1];
    toolkit::Vec2 next = points[i + 1 < n ? i + 1 : i];
    toolkit::Vec2 d{next.x - prev.x, next.y - prev.y};
    float len = std::hypot(d.x, d.y);
    // Coinciding neighbours leave d at zero, which avoids a division by zero and gives this point
    // no soft edge.
    if (len > 0) d = {d.x / len, d.y / len};
    toolkit::Vec2 normal{-d.y, d.x};
    // Away from the baseline: upwards when it lies below the curve, else downwards.
    bool up = normal.y < 0;
    if (up != baseline_below) normal = {-normal.x, -normal.y};
    // The edge straddles the curve. For a level curve at y 10 with feather 2 and the baseline
    // below, the solid part stops at y 11 and the fade ends at y 9.
    toolkit::Vec2 off{normal.x * half, normal.y * half};
    toolkit::Vec2 p = points[i];
    toolkit::Vec2 inner{p.x - off.x, p.y - off.y};
    // Near the baseline the inner vertex could cross it: y 19.5 moved down by 1 is 20.5, held at
    // 20 for a baseline of 20.
    if (baseline_below) {
      inner.y = std::min(inner.y, baseline_y);
    } else {
      inner.y = std::max(inner.y, baseline_y);
    }
    // The order baseline, inner, outer is what the index arithmetic below relies on.
    mesh.vertices.push_back({{p.x, baseline_y}, color});
    mesh.vertices.push_back({inner, color});
    mesh.vertices.push_back({{p.x + off.x, p.y + off.y}, clear});
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    std::uint32_t b0 = first + 3 * i;
    std::uint32_t in0 = b0 + 1;
    std::uint32_t out0 = b0 + 2;
    std::uint32_t b1 = b0 + 3;
    std::uint32_t in1 = b0 + 4;
    std::uint32_t out1 = b0 + 5;
    // Four triangles for each pair of points: two fill the solid band from baseline to inner edge,
    // two the fade from inner to outer edge.
    for (std::uint32_t v : {b0, in0, in1, b0, in1, b1, in0, out0, out1, in0, out1, in1}) {
      mesh.indices.push_back(v);
    }
  }
}

void paint_icon_toggle(toolkit::Painter& p, const toolkit::Rect& square, Icon icon, bool selected,
                       bool hovered, toolkit::Color fill, toolkit::Color foreground,
                       const icons::TextMeasure& measure, settings::LabelSequence label) {
  if (selected || hovered) p.rect_filled(square, 4, fill);
  toolkit::Vec2 c = square.center();
  // Half of 0.6 of the side: a 22-point square holds an icon 13.2 points wide.
  float half = 0.3F * square.width();
  icons::paint(p, {{c.x - half, c.y - half}, {c.x + half, c.y + half}}, icon, foreground, label,
               measure);
}

SegmentLayout segment_layout(std::uint8_t icon, toolkit::Vec2 text_size, toolkit::Vec2 padding,
                             float inner_spacing) {
  constexpr float SQUARE = 12;
  const bool has_icon = icon < ICON_COUNT;
  const bool has_text = text_size.x > 0;
  SegmentLayout out;
  float x = padding.x;
  // The taller of icon and text sets the height, and both are centred on mid. Padding 6 by 4,
  // spacing 4 and a text of 30 by 14 put the icon at (6, 5), the text at (22, 4) and make the
  // segment 58 by 22.
  float content_h = std::max(has_icon ? SQUARE : 0.0F, text_size.y);
  float mid = padding.y + content_h / 2;
  if (has_icon) {
    out.icon = toolkit::Rect{{x, mid - SQUARE / 2}, {x + SQUARE, mid + SQUARE / 2}};
    x += SQUARE;
    if (has_text) x += inner_spacing;
  }
  // With neither icon nor text, a text position is still set and the width is just the padding on
  // both sides.
  if (has_text || !has_icon) {
    out.text = toolkit::Vec2{x, mid - text_size.y / 2};
    x += text_size.x;
  }
  out.size = {x + padding.x, content_h + 2 * padding.y};
  return out;
}

void paint_radio_mark(toolkit::Painter& p, toolkit::Vec2 centre, bool selected,
                      toolkit::Color accent, toolkit::Color empty_fill, toolkit::Color outline,
                      bool transparent) {
  if (selected) {
    // The accent disc goes first, because the white dot lies on top of it.
    p.circle_filled(centre, 6, accent);
    p.circle_filled(centre, 2.5F, toolkit::WHITE);
  } else if (!transparent) {
    p.circle_filled(centre, 6, empty_fill);
    p.circle_stroke(centre, 6, 1, outline);
  }
}

}  // namespace tavro::ui::widgets::widgets
