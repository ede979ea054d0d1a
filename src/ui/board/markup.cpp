/*
 * Paints what the game record holds for a node on top of the board: marks, faint stones for the
 * branches, free drawings and the pass notice. The painters turn board positions into screen
 * positions through the geometry and size strokes and text from its cell, with lower limits in
 * pixels that keep them visible on small boards. Which branches get a stone, and where the notice
 * goes, is worked out by functions that draw nothing, and the painters then use their results. Bad
 * geometry or non-finite coordinates lead to nothing being drawn rather than to an error.
 */
#include "ui/board/markup.h"

#include <algorithm>
#include <cmath>

#include "app/analysis/saturate.h"
#include "ui/board/layers.h"

namespace tavro::ui::board {

namespace {

using board::BoardStyle;
using game::Point;
using toolkit::Color;
using toolkit::Rect;
using toolkit::Vec2;

bool usable(const game::BoardGeometry& g) {
  // A cell beyond any screen would carry the grid past the largest float.
  return std::isfinite(g.cell) && g.cell > 0 && g.cell <= toolkit::MAX_COORD && g.columns > 0 &&
         g.rows > 0 && std::isfinite(g.origin.x) && std::isfinite(g.origin.y) &&
         std::isfinite(g.min_x) && std::isfinite(g.min_y) && std::isfinite(g.max_x) &&
         std::isfinite(g.max_y);
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vec2 screen(const game::BoardGeometry& g, game::BoardPos p) {
  const auto s = g.to_screen_f(p.x, p.y);
  return {s.x, s.y};
}

// A point outside the position reads as empty, which is what lets paint_markup pass a 1 by 1 board
// when it has no position.
std::uint8_t cell_at(const game::Board& b, Point p) { return b.contains(p) ? b.at(p) : 0; }

// The result refers either to the caller's style or to a static one built on first use, so it is
// valid as long as the input's style is.
const BoardStyle& style_of(const BoardPaintInput& in) {
  static const BoardStyle fallback = board::style_from_names("kaya", "worn", "ring", {});
  return in.style != nullptr ? *in.style : fallback;
}

}  // namespace

void paint_markup_mark(toolkit::Painter& painter, const game::BoardGeometry& g,
                       const BoardStyle& style, const game::Board& position, std::uint8_t column,
                       std::uint8_t row, float alpha, const game::MarkupEntry& entry,
                       const paint::TextMeasure& measure) {
  const Point p{column, row};
  if (!usable(g) || column >= g.columns || row >= g.rows) return;
  const float c = g.cell;
  const auto v = cell_at(position, p);
  // A mark on a black stone takes the white stone's colour; on a white stone or an empty point it
  // takes the black one's.
  const Color colour = board::times(v == 1 ? style.white_stone : style.black_stone, alpha);
  const auto s0 = g.to_screen(column, row);
  const Vec2 s{s0.x, s0.y};
  const float d = 0.3F * c;
  const float w = std::max(0.07F * c, 1.5F);
  switch (entry.mark.kind) {
    case game::MarkKind::Triangle: {
      // The factors 0.87 and 0.5 are the cosine and sine of 30 degrees, so the triangle is
      // equilateral with its corners at distance d from the point.
      const std::array<Vec2, 3> tri{
          {{s.x, s.y - d}, {s.x + 0.87F * d, s.y + 0.5F * d}, {s.x - 0.87F * d, s.y + 0.5F * d}}};
      painter.polyline(tri, true, w, colour);
      break;
    }
    case game::MarkKind::Square: {
      const float h = d * 1.6F / 2;
      painter.rect_stroke({{s.x - h, s.y - h}, {s.x + h, s.y + h}}, 0, w, colour);
      break;
    }
    case game::MarkKind::Circle:
      painter.circle_stroke(s, d, w, colour);
      break;
    case game::MarkKind::Cross:
      painter.line({s.x - d, s.y - d}, {s.x + d, s.y + d}, w, colour);
      painter.line({s.x - d, s.y + d}, {s.x + d, s.y - d}, w, colour);
      break;
    case game::MarkKind::Label: {
      const std::string text = paint::one_line(entry.mark.text, 8);
      // On an empty point a disc in the board's colour first covers the crossing lines, so it has
      // to be painted before the text.
      if (v == 0) painter.circle_filled(s, 0.42F * c, board::times(style.board, alpha));
      const std::size_t n = paint::char_count(text);
      // Longer labels get a smaller font: on a 40 pixel cell one character is set at 24.8 pixels,
      // two at 20 and three or more at 15.2.
      const float f = n <= 1 ? 0.62F : n == 2 ? 0.5F : 0.38F;
      paint::text_at(painter, {1, 1}, text, {std::max(c * f, 9.0F), 700}, colour, s.x, s.y,
                     measure);
      break;
    }
  }
}

void paint_markup(toolkit::Painter& painter, const BoardPaintInput& in) {
  // The node must be live before it is looked up below; a missing game or a dead node simply
  // paints nothing.
  if (in.game == nullptr || !in.game->is_live(in.node)) return;
  static const game::Board empty_board(1, 1);
  const game::Board& position = in.position != nullptr ? *in.position : empty_board;
  for (const auto& e : in.game->node(in.node).markup()) {
    if (e.point.x >= in.geometry.columns || e.point.y >= in.geometry.rows) continue;
    paint_markup_mark(painter, in.geometry, style_of(in), position, e.point.x, e.point.y, 1.0F, e,
                      in.measure);
  }
}

std::vector<Point> marked_points(std::span<const game::MarkupEntry> markup) {
  std::vector<Point> out;
  out.reserve(markup.size());
  for (const auto& e : markup) out.push_back(e.point);
  return out;
}

// Counts in base 26 without a zero digit, last letter first. For n = 27 the remainder 1 gives "B",
// then 27 / 26 - 1 = 0 puts "A" in front: "AB". The - 1 is what makes 26 come out as "AA" and not
// "BA".
std::string branch_letter(std::size_t n) {
  std::string out;
  std::size_t l = n;
  while (true) {
    out.insert(out.begin(), static_cast<char>('A' + l % 26));
    if (l < 26) break;
    l = l / 26 - 1;
  }
  return out;
}

std::vector<VariationMark> variation_marks(const game::Game& game, game::NodeKey node,
                                           const game::Board& position) {
  std::vector<VariationMark> out;
  if (!game.is_live(node)) return out;
  const game::Node& n = game.node(node);
  // A node with a single continuation has no branches to tell apart, so it yields no marks at all,
  // not even for that child.
  if (n.children.size() < 2) return out;
  const auto marked = marked_points(n.markup());
  std::size_t letters = 0;
  for (std::size_t i = 0; i < n.children.size(); ++i) {
    if (!game.is_live(n.children[i])) continue;
    const auto& move = game.node(n.children[i]).move;
    // Children that carry no move, or a move without a point, have no place on the board to show.
    if (!move || !move->point) continue;
    const Point p = *move->point;
    if (!position.contains(p) || position.at(p) != 0) continue;
    if (std::find(marked.begin(), marked.end(), p) != marked.end()) continue;
    VariationMark m{std::nullopt, p, move->color};
    // Only branches that pass the tests above use up a letter. If the third of four children has
    // no point, the second is A and the fourth is B. The first child never takes one, even when it
    // is itself left out.
    if (i != 0) m.letter = branch_letter(letters++);
    out.push_back(std::move(m));
  }
  return out;
}

void paint_variation_letters(toolkit::Painter& painter, const BoardPaintInput& in,
                             std::span<const Point> skip) {
  if (in.game == nullptr || in.position == nullptr || !usable(in.geometry)) return;
  const BoardStyle& style = style_of(in);
  const float c = in.geometry.cell;
  for (const auto& m : variation_marks(*in.game, in.node, *in.position)) {
    // Skipping happens after the letters are given out, so the remaining branches keep theirs:
    // with A skipped, B is still shown as B.
    if (std::find(skip.begin(), skip.end(), m.point) != skip.end()) continue;
    if (m.point.x >= in.geometry.columns || m.point.y >= in.geometry.rows) continue;
    const bool black = m.colour == game::Color::Black;
    const auto s0 = in.geometry.to_screen(m.point.x, m.point.y);
    const Vec2 s{s0.x, s0.y};
    painter.circle_filled(s, 0.48F * 0.8F * c,
                          board::times(black ? style.black_stone : style.white_stone, 0.55));
    if (m.letter) {
      paint::text_at(painter, {1, 1}, *m.letter, {std::max(0.5F * c, 9.0F), 400},
                     black ? style.white_stone : style.black_stone, s.x, s.y, in.measure);
    }
  }
}

void paint_drawings(toolkit::Painter& painter, const game::BoardGeometry& g,
                    std::span<const game::Drawing> drawings, float opacity,
                    const paint::TextMeasure& measure) {
  if (!usable(g)) return;
  // std::clamp hands a NaN through unchanged, and it would then reach the conversions to integers
  // below, so it is turned into 0 first.
  if (std::isnan(opacity)) opacity = 0;
  opacity = std::clamp(opacity, 0.0F, 1.0F);
  const float c = g.cell;
  const float w = std::max(0.1F * c, 1.5F);
  // The channels are multiplied by the opacity before they are stored beside it; the 0.5 rounds to
  // nearest, so 201 at half opacity becomes 101.
  auto colour_of = [opacity](game::Rgb rgb) {
    auto ch = [opacity](std::uint8_t v) {
      return static_cast<std::uint8_t>(std::clamp(v * opacity + 0.5F, 0.0F, 255.0F));
    };
    return Color{ch(rgb.r), ch(rgb.g), ch(rgb.b),
                 app::analysis::saturating_round<std::uint8_t>(opacity * 255.0)};
  };
  // Shared by all strokes so its storage is reused; each pen stroke clears it before use.
  std::vector<Vec2> run;
  for (const auto& d : drawings) {
    const Color k = colour_of(d.color());
    if (const auto* pen = std::get_if<game::drawing::Pen>(&d.shape)) {
      // A stroke is drawn in runs of finite points; a point that is not a number breaks it.
      auto flush = [&] {
        // With points A, B, a non-finite one and then C, this draws the line A to B and later a
        // dot at C, a single point having no line to stroke.
        if (run.size() >= 2) {
          painter.polyline(run, false, w, k);
        } else if (run.size() == 1) {
          painter.circle_filled(run[0], w / 2, k);
        }
        run.clear();
      };
      run.clear();
      run.reserve(pen->points.size());
      for (const auto& p : pen->points) {
        const Vec2 s = screen(g, p);
        if (finite(s)) {
          run.push_back(s);
        } else {
          flush();
        }
      }
      flush();
    } else if (const auto* line = std::get_if<game::drawing::Line>(&d.shape)) {
      const Vec2 a = screen(g, line->from), b = screen(g, line->to);
      if (finite(a) && finite(b)) painter.line(a, b, w, k);
    } else if (const auto* arrow = std::get_if<game::drawing::Arrow>(&d.shape)) {
      const Vec2 a = screen(g, arrow->from), b = screen(g, arrow->to);
      if (!finite(a) || !finite(b)) continue;
      const float dx = b.x - a.x, dy = b.y - a.y;
      const float l = std::hypot(dx, dy);
      // Guards the divisions by l below. Written as a negated comparison so that a NaN length is
      // rejected as well.
      if (!(l > 1.1920929e-7F) || !std::isfinite(l)) continue;
      // The head is four stroke widths long, or the whole arrow if that is shorter. On a 40 pixel
      // cell w is 4 and h is 16, so a 10 pixel arrow is all head and has no shaft.
      const float h = std::min(l, 4 * w);
      const Vec2 u{dx / l, dy / l};
      const Vec2 n{-u.y, u.x};
      const Vec2 base{b.x - u.x * h, b.y - u.y * h};
      // The shaft ends at the base of the head, so its square end does not stick out past the tip.
      if (l > h) painter.line(a, base, w, k);
      const std::array<Vec2, 3> head{{b,
                                      {base.x + 0.55F * h * n.x, base.y + 0.55F * h * n.y},
                                      {base.x - 0.55F * h * n.x, base.y - 0.55F * h * n.y}}};
      painter.convex_filled(head, k);
    } else if (const auto* rect = std::get_if<game::drawing::Rect>(&d.shape)) {
      const Vec2 a = screen(g, rect->from), b = screen(g, rect->to);
      if (!finite(a) || !finite(b)) continue;
      // The stored corners can be any two opposite ones, so they are sorted into a minimum and a
      // maximum before stroking.
      painter.rect_stroke(
          {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}}, 0,
          w, k);
    } else if (const auto* text = std::get_if<game::drawing::Text>(&d.shape)) {
      const std::string line_text = paint::one_line(text->text);
      if (line_text.empty()) continue;
      const Rect box = board::text_rect(measure, g, line_text, text->at.x, text->at.y);
      if (!finite(box.min) || !finite(box.max)) continue;
      // The white backing behind the text has alpha 150 of 255 at full opacity and fades with it;
      // at 0 it is not painted.
      const int a = std::min(255, static_cast<int>(opacity * 150.0F));
      const float rounding =
          static_cast<float>(std::clamp(app::analysis::saturating_round<int>(0.1 * c), 0, 255));
      if (a > 0) painter.rect_filled(box, rounding, board::times(toolkit::WHITE, a / 255.0));
      const Vec2 at = screen(g, text->at);
      paint::text_at(painter, {1, 1}, line_text, board::text_font(g), k, at.x, at.y, measure);
    }
  }
}

namespace {

// Whether a box covers any stone's disc.
bool covers_stones(const game::BoardGeometry& g, const game::Board& position,
                   const toolkit::Rect& box) {
  // Each stone counts as a disc half a cell in radius. Clamping its centre into the box gives the
  // box's nearest point, and a distance below r means overlap. With a 40 pixel cell, a stone
  // centred 15 pixels above the box is covered, while one at exactly 20 only touches and is not.
  const float r = 0.5F * g.cell;
  for (std::uint8_t y = 0; y < position.height(); ++y) {
    for (std::uint8_t x = 0; x < position.width(); ++x) {
      if (position.at({x, y}) == 0) continue;
      const auto c = g.to_screen(x, y);
      const float nx = std::clamp(c.x, box.min.x, box.max.x);
      const float ny = std::clamp(c.y, box.min.y, box.max.y);
      if ((nx - c.x) * (nx - c.x) + (ny - c.y) * (ny - c.y) < r * r) return true;
    }
  }
  return false;
}

}  // namespace

NoticeLayout layout_notice(const game::BoardGeometry& g, std::string_view text, Color colour,
                           const paint::TextMeasure& measure, const game::Board* position) {
  NoticeLayout out;
  out.text = paint::one_line(text);
  out.font = {std::clamp(0.5F * g.cell, 11.0F, 20.0F), 400};
  // The clamp above does not remove a NaN, so the smallest size is set here before the text is
  // measured.
  if (std::isnan(g.cell)) out.font.size = 11.0F;
  out.colour = colour;
  const Vec2 size = paint::text_size(measure, out.text, out.font);
  const float t = size.y;
  out.padding = {0.6F * t, 0.25F * t};
  const Vec2 c{(g.min_x + g.max_x) / 2, (g.min_y + g.max_y) / 2};
  const float hw = size.x / 2 + out.padding.x, hh = size.y / 2 + out.padding.y;
  out.box = {{c.x - hw, c.y - hh}, {c.x + hw, c.y + hh}};
  // Keeps the centred box when there is no position to check or the middle is free. The test on
  // the cell also protects the division by it below.
  if (position == nullptr || !(g.cell > 0) || !std::isfinite(hh) ||
      !covers_stones(g, *position, out.box))
    return out;
  // Half a cell at a time below and above the middle, nearest first, the box kept on the board.
  const float low = g.min_y + hh, high = g.max_y - hh;
  const auto at = [&](float y) { return toolkit::Rect{{c.x - hw, y - hh}, {c.x + hw, y + hh}}; };
  // Enough half-cell steps to pass either edge: a board 760 pixels high with 40 pixel cells gives
  // 20 steps, or 400 pixels, against 380 from the middle to the edge.
  const int steps = static_cast<int>(std::ceil((g.max_y - g.min_y) / g.cell)) + 1;
  for (int k = 1; k <= steps && low <= high; ++k) {
    // At equal distance the place below the middle is tried before the one above.
    for (const float sign : {1.0F, -1.0F}) {
      const float y = c.y + sign * static_cast<float>(k) * 0.5F * g.cell;
      if (y < low || y > high) continue;
      if (!covers_stones(g, *position, at(y))) {
        out.box = at(y);
        return out;
      }
    }
  }
  // With no free height the box rests on the bottom edge. If it is taller than the board, low
  // exceeds high and it is aligned with the top edge instead.
  out.box = at(std::max(low, high));
  return out;
}

void paint_notice(toolkit::Painter& painter, const game::BoardGeometry& g, const BoardStyle& style,
                  bool white_passed, std::string_view text, const paint::TextMeasure& measure,
                  const game::Board* position) {
  const Color text_colour = white_passed ? style.black_stone : style.white_stone;
  const NoticeLayout l = layout_notice(g, text, text_colour, measure, position);
  if (l.text.empty() || !finite(l.box.min) || !finite(l.box.max)) return;
  const Color fill = board::times(white_passed ? style.white_stone : style.black_stone, 0.75);
  // A corner radius of half the height makes the short ends round.
  painter.rect_filled(l.box, std::round(l.box.height() / 2), fill);
  paint::text_at(painter, {0, 0}, l.text, l.font, l.colour, l.box.min.x + l.padding.x,
                 l.box.min.y + l.padding.y, measure);
}

}  // namespace tavro::ui::board
