/*
 * Turns engine output such as ownership and policy values into coloured squares, crosses, rings
 * and numbered stones over the board. The value arrays run row by row from the top left, so index
 * i is column i % width and row i / width, and positive ownership stands for Black. Functions that
 * select and scale the values are kept apart from those that paint, and arrays of the wrong size
 * are refused instead of being read. The painters check the geometry and the board's bounds before
 * drawing. Colours with an opacity have their channels multiplied by it first.
 */
#include "ui/board/overlays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "app/analysis/saturate.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "ui/board/style.h"

namespace tavro::ui::board {
namespace {

using game::Point;
using toolkit::Color;
using toolkit::Vec2;

constexpr std::string_view OVERLAYS_TARGET = "tavro_app::board::overlays";

bool usable(const game::BoardGeometry& g) {
  return std::isfinite(g.cell) && g.cell > 0 && g.cell <= toolkit::MAX_COORD && g.columns > 0 &&
         g.rows > 0 && std::isfinite(g.origin.x) && std::isfinite(g.origin.y);
}

Vec2 at(const game::BoardGeometry& g, Point p) {
  const auto s = g.to_screen(p.x, p.y);
  return {s.x, s.y};
}

// Divides by 255 with rounding, using shifts only: 200 at alpha 128 gives t = 25728, then (25728 +
// 100) >> 8 = 100, where the exact value is 100.39.
std::uint8_t channel(std::uint8_t c, std::uint8_t alpha) {
  const unsigned t = unsigned(c) * alpha + 128U;
  return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

}  // namespace

// Expects a colour that has not been multiplied by an alpha yet; calling it twice on the same
// colour would darken it twice.
Color with_alpha(Color colour, std::uint8_t alpha) {
  if (alpha == 255) return colour;
  return {channel(colour.r, alpha), channel(colour.g, alpha), channel(colour.b, alpha), alpha};
}

std::vector<OwnershipFill> ownership_fills(std::span<const float> ownership, std::uint8_t width,
                                           std::uint8_t height, float threshold,
                                           std::uint8_t strength, const board::BoardStyle& style) {
  std::vector<OwnershipFill> out;
  const std::size_t n = std::size_t(width) * height;
  if (ownership.size() != n) {
    // An empty array just means there is nothing to show; only a wrong size is worth a warning.
    if (!ownership.empty()) {
      base::log::warn(OVERLAYS_TARGET, "ownership of " + std::to_string(ownership.size()) +
                                           " values for " + std::to_string(n) + " points dropped");
    }
    return out;
  }
  // A threshold of zero or less is raised to the smallest normal float so that neutral points stay
  // out. A non-finite one becomes the largest float, which no magnitude reaches since they are
  // capped at 1, so nothing is filled.
  const float t = std::isfinite(threshold) ? std::max(threshold, std::numeric_limits<float>::min())
                                           : std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < n; ++i) {
    const float v = ownership[i];
    if (!std::isfinite(v)) continue;
    const float m = std::min(std::abs(v), 1.0F);
    if (m < t) continue;
    // The opacity grows with certainty: a value of -0.5 at strength 200 gives alpha 100 in the
    // light colour.
    const auto alpha = app::analysis::saturating_round<std::uint8_t>(
        std::clamp(static_cast<double>(m) * strength, 0.0, 255.0));
    if (alpha == 0) continue;
    const Point p{static_cast<std::uint8_t>(i % width), static_cast<std::uint8_t>(i / width)};
    out.push_back({p, with_alpha(v > 0 ? style.dark_ownership : style.light_ownership, alpha)});
  }
  return out;
}

PolicyCells policy_cells(std::span<const float> policy, std::uint8_t width, std::uint8_t height) {
  PolicyCells out;
  const std::size_t n = std::size_t(width) * height;
  // One value more than there are points is accepted, so a 19 by 19 board takes 361 or 362; the
  // extra one is never read and does not count towards the maximum.
  if (policy.size() < n || policy.size() > n + 1) {
    if (!policy.empty()) {
      base::log::warn(OVERLAYS_TARGET, "policy of " + std::to_string(policy.size()) +
                                           " values for " + std::to_string(n) + " points dropped");
    }
    return out;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (std::isfinite(policy[i])) out.maximum = std::max(out.maximum, policy[i]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const float p = policy[i];
    if (!std::isfinite(p) || p < POLICY_FLOOR) continue;
    out.cells.push_back(
        {{static_cast<std::uint8_t>(i % width), static_cast<std::uint8_t>(i / width)}, p});
  }
  return out;
}

std::vector<Point> dead_stones(const game::Board& position, std::span<const float> ownership,
                               std::span<const Point> previously_dead, float threshold,
                               float keep) {
  std::vector<Point> out;
  const std::uint8_t w = position.width();
  const std::uint8_t h = position.height();
  for (std::uint8_t y = 0; y < h; ++y) {
    for (std::uint8_t x = 0; x < w; ++x) {
      const Point p{x, y};
      const auto cell = position.at(p);
      if (cell == 0) continue;
      const std::size_t i = std::size_t(y) * w + x;
      if (i >= ownership.size()) continue;
      // Flips the sign for white stones, so for either colour a negative value means the opponent
      // is expected to own the point.
      const float o = cell == 2 ? -ownership[i] : ownership[i];
      if (!std::isfinite(o)) continue;
      const bool was =
          std::find(previously_dead.begin(), previously_dead.end(), p) != previously_dead.end();
      // Two limits keep stones from flickering between updates when keep is the lower one. With
      // threshold 0.8 and keep 0.6, a stone at -0.7 stays dead if it was dead before but is not
      // newly declared dead.
      if (o < -(was ? keep : threshold)) out.push_back(p);
    }
  }
  return out;
}

std::optional<PolicySquare> policy_square(float prior, float maximum) {
  if (!std::isfinite(prior) || prior < POLICY_FLOOR) return std::nullopt;
  const float top = std::isfinite(maximum) && maximum > POLICY_FLOOR ? maximum : POLICY_FLOOR;
  // The square root lifts small priors so they remain visible. A prior at a quarter of the maximum
  // gives s = 0.5, a side of 0.52 cell and alpha 115; the maximum itself gives 0.86 and 190.
  // Priors above the maximum are capped to it.
  const float s = std::sqrt(std::min(1.0F, prior / top));
  return PolicySquare{0.68F * s + 0.18F, app::analysis::saturating_round<std::uint8_t>(
                                             std::clamp(150.0 * s + 40.0, 0.0, 255.0))};
}

void paint_policy(toolkit::Painter& painter, const game::BoardGeometry& g,
                  const board::BoardStyle& style, const AnalysisOverlay& overlay) {
  if (!usable(g)) return;
  for (const PolicyCell& cell : overlay.policy) {
    if (cell.point.x >= g.columns || cell.point.y >= g.rows) continue;
    const auto sq = policy_square(cell.prior, overlay.policy_max);
    if (!sq) continue;
    const float side = sq->side_cells * g.cell;
    const Vec2 v = at(g, cell.point);
    painter.rect_filled({{v.x - side / 2, v.y - side / 2}, {v.x + side / 2, v.y + side / 2}},
                        std::round(0.2F * side), with_alpha(style.policy, sq->alpha));
  }
}

void paint_death_marks(toolkit::Painter& painter, const game::BoardGeometry& g,
                       const board::BoardStyle& style, const game::Board& position,
                       std::span<const Point> dead) {
  if (!usable(g)) return;
  const float c = g.cell;
  const float h = 0.48F * 0.52F * c;
  const float w = std::max(0.09F * c, 1.5F);
  for (Point p : dead) {
    if (p.x >= g.columns || p.y >= g.rows) continue;
    // The cross takes the colour opposite to the stone's. A point outside the position is treated
    // like a white stone and gets a dark cross.
    const bool black = position.contains(p) && position.at(p) == 1;
    const Color colour = black ? style.white_stone : style.black_stone;
    const Vec2 s = at(g, p);
    painter.line({s.x - h, s.y - h}, {s.x + h, s.y + h}, w, colour);
    painter.line({s.x - h, s.y + h}, {s.x + h, s.y - h}, w, colour);
  }
}

void paint_ownership_map(toolkit::Painter& painter, const game::BoardGeometry& g,
                         std::span<const float> values, std::uint8_t width,
                         std::optional<Point> left_out, std::optional<Point> move) {
  if (!usable(g) || width == 0) return;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float v = values[i];
    if (!std::isfinite(v)) continue;
    const float m = std::min(std::abs(v), 1.0F);
    // The row is capped at 255 because a plain narrowing cast would wrap a long array's later rows
    // round to the top of the board. The column needs no cap, being smaller than the 8-bit width.
    const Point p{static_cast<std::uint8_t>(i % width),
                  static_cast<std::uint8_t>(std::min<std::size_t>(i / width, 255))};
    if (m < 0.1F || (left_out && *left_out == p) || p.x >= g.columns || p.y >= g.rows) continue;
    // Both opacity and size grow with the magnitude: 0.5 gives alpha 140 and a side of 0.625 cell.
    const auto alpha =
        static_cast<std::uint8_t>(std::clamp((0.6F * m + 0.25F) * 255.0F, 0.0F, 255.0F));
    const float side = (0.55F * m + 0.35F) * g.cell;
    const Vec2 s = at(g, p);
    painter.rect_filled({{s.x - side / 2, s.y - side / 2}, {s.x + side / 2, s.y + side / 2}},
                        std::round(0.12F * side),
                        with_alpha(v > 0 ? INFLUENCE_CHOICE : INFLUENCE_PLAYED, alpha));
  }
  if (move && move->x < g.columns && move->y < g.rows) {
    const Vec2 s = at(g, *move);
    painter.circle_stroke(s, 0.42F * g.cell, 2.0F, toolkit::premultiply(0, 0, 0, 150));
    const float d = 0.13F * g.cell;
    // For an equilateral triangle with half-side d, e is the distance from its centre to a corner.
    // Its centre is 0.16 cell below the point, so the whole triangle sits in the lower half of the
    // ring.
    const float e = 2.0F * d / 1.7320508F;
    const float y = s.y + 0.16F * g.cell;
    const std::array<Vec2, 3> tri{{{s.x, y - e}, {s.x + d, y + e / 2}, {s.x - d, y + e / 2}}};
    painter.polyline(tri, true, std::max(0.05F * g.cell, 2.0F), toolkit::BLACK);
  }
}

// These are the same five values as PLY_COLOURS in marks.h; changing only one of the two makes
// levels and plies of the same number differ in colour.
std::optional<toolkit::Color> level_colour(std::uint8_t level) {
  switch (level) {
    case 1:
      return toolkit::hex(0xe030a9);
    case 2:
      return toolkit::hex(0x712caf);
    case 3:
      return toolkit::hex(0x3546a1);
    case 4:
      return toolkit::hex(0x026b09);
    case 5:
      return toolkit::hex(0x908b00);
    default:
      return std::nullopt;
  }
}

bool paint_level_ring(toolkit::Painter& painter, const game::BoardGeometry& g, std::uint8_t column,
                      std::uint8_t row, std::uint8_t level) {
  const auto colour = level_colour(level);
  if (!colour || !usable(g) || column >= g.columns || row >= g.rows) return false;
  const float c = g.cell;
  // The stroke is centred half its width inside 0.48 cell, so its outer edge ends exactly there.
  painter.circle_stroke(at(g, {column, row}), (0.48F - 0.065F) * c, 0.13F * c, *colour);
  return true;
}

float highlight_ring_width(float cell) { return std::clamp(0.08F * cell, 2.0F, 4.0F); }

void paint_highlight_ring(toolkit::Painter& painter, const game::BoardGeometry& g,
                          std::uint8_t column, std::uint8_t row) {
  if (!usable(g) || column >= g.columns || row >= g.rows) return;
  const float c = g.cell;
  const float w = highlight_ring_width(c);
  // The stroke's inner edge lies at 0.48 cell, so the ring surrounds a stone of that radius
  // without covering it. On a 40 pixel cell w is 3.2, r1 is 20.8 and the glow ends at r2 = 27.2.
  const float r1 = 0.5F * w + 0.48F * c;
  const float r2 = r1 + 0.16F * c;
  const Vec2 s = at(g, {column, row});
  constexpr int SEGMENTS = 48;
  const Color inner = toolkit::premultiply(0x32, 0x87, 0xf5, 153);
  std::vector<toolkit::MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(2 * SEGMENTS);
  indices.reserve(6 * SEGMENTS);
  for (int i = 0; i < SEGMENTS; ++i) {
    const float angle = static_cast<float>(i) * 2.0F * std::numbers::pi_v<float> / SEGMENTS;
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    // Vertices come in pairs, the even index on the inner circle and the odd one on the
    // transparent outer circle; the blend between them forms the fading glow.
    vertices.push_back({{s.x + dir.x * r1, s.y + dir.y * r1}, {0, 0}, inner});
    vertices.push_back({{s.x + dir.x * r2, s.y + dir.y * r2}, {0, 0}, toolkit::TRANSPARENT});
  }
  for (std::uint32_t i = 0; i < SEGMENTS; ++i) {
    // The last segment wraps round to the first pair and closes the ring, giving 96 vertices and
    // 288 indices in all.
    const std::uint32_t j = (i + 1) % SEGMENTS;
    indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * j, 2 * j, 2 * i + 1, 2 * j + 1});
  }
  painter.mesh(vertices, indices, nullptr);
  // Stroked after the mesh, so the solid ring covers the glow's inner edge, which lies under the
  // middle of the stroke.
  painter.circle_stroke(s, r1, w, toolkit::hex(0x3287f5));
}

void paint_numbered_stone(toolkit::Painter& painter, const game::BoardGeometry& g,
                          const board::BoardStyle& style, const NumberedMove& move,
                          const paint::TextMeasure& measure) {
  if (!usable(g) || move.column >= g.columns || move.row >= g.rows) return;
  const float c = g.cell;
  const float r = style.rendering == board::StoneRendering::Flat ? 0.48F * c : 0.5F * c;
  const Vec2 s = at(g, {move.column, move.row});
  const bool white = move.colour == game::Color::White;
  const Color stone = white ? style.white_stone : style.black_stone;
  const Color other = white ? style.black_stone : style.white_stone;
  painter.circle_filled(s, r, stone);
  const float w = std::max(0.09F * c, 2.0F);
  // Drawn half its width inside r, so the rim does not make the stone larger.
  painter.circle_stroke(s, r - w / 2, w, other);
  const std::string text = std::to_string(move.number);
  // The number may take 85 % of the diameter inside the rim. On a flat stone with a 40 pixel cell,
  // r is 19.2 and w is 3.6, which allows 26.52 pixels.
  const auto font =
      paint::fit_font(measure, text, {std::max(0.45F * c, 9.0F), 700}, (r - w) * 1.7F);
  paint::text_at(painter, {1, 1}, text, font, other, s.x, s.y, measure);
}

}  // namespace tavro::ui::board

namespace tavro::ui::board {
namespace {

// Both the measuring and the painting of the key take their texts from here, so the widths are
// those of the translated strings that are drawn.
std::vector<std::string> key_texts(std::span<const InfluenceEntry> entries) {
  std::vector<std::string> out;
  for (const auto& e : entries)
    out.push_back(i18n::tr("board-influence-better", {{"vertex", e.vertex}}));
  return out;
}

}  // namespace

std::optional<std::vector<float>> ownership_difference(std::span<const float> after_choice,
                                                       std::span<const float> after_played,
                                                       bool white_moved, std::uint8_t width,
                                                       std::uint8_t height) {
  const std::size_t n = std::size_t(width) * height;
  if (n == 0 || after_choice.size() != n || after_played.size() != n) return std::nullopt;
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float d = after_choice[i] - after_played[i];
    // The sign is turned to the mover's view, so a positive value means the choice serves the
    // mover better. With White to move, 0.2 after the choice and 0.6 after the played move give
    // +0.4. Non-finite differences become 0, so the result still has one value per point.
    out[i] = std::isfinite(d) ? (white_moved ? -d : d) : 0.0F;
  }
  return out;
}

toolkit::Rect influence_key_rect(const toolkit::Rect& board,
                                 std::span<const InfluenceEntry> entries,
                                 const paint::TextMeasure& measure) {
  float width = 18, tallest = 0;
  for (const auto& t : key_texts(entries)) {
    const auto size = paint::text_size(measure, t, {12, 400});
    width += size.x + 14;
    tallest = std::max(tallest, size.y);
  }
  // The row is at least as high as the 10 pixel colour swatch, plus 3 pixels above and below.
  const float height = entries.empty() ? 16.0F : std::max(10.0F, tallest) + 6;
  const float left = board.min.x + 6;
  const float bottom = board.max.y - 6;
  return {{left, bottom - height}, {left + width, bottom}};
}

void paint_influence_key(toolkit::Painter& painter, const toolkit::Rect& board,
                         std::span<const InfluenceEntry> entries, toolkit::Color panel,
                         toolkit::Color text, const paint::TextMeasure& measure) {
  // The same entries and text measure have to be used here as by a caller asking for the
  // rectangle, or the two would disagree on its size.
  const toolkit::Rect r = influence_key_rect(board, entries, measure);
  painter.rect_filled(r, 4, board::times(panel, 0.8));
  const auto texts = key_texts(entries);
  const float mid = (r.min.y + r.max.y) / 2;
  float x = r.min.x + 6;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    painter.rect_filled({{x, mid - 5}, {x + 10, mid + 5}}, 2, entries[i].colour);
    paint::text_at(painter, {0, 1}, texts[i], {12, 400}, text, x + 14, mid, measure);
    x += 14 + paint::text_size(measure, texts[i], {12, 400}).x + 6;
  }
}

}  // namespace tavro::ui::board
