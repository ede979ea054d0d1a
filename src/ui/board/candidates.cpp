/*
 * Draws analysis over a painted board: dots for the losses of played moves, a ring for the next
 * move, halos, and a disc with figures for candidate moves. paint_candidate_markers runs the steps
 * from the bottom layer up, so their order decides what covers what. A candidate is turned into a
 * board point, then drawn as a small dot or a full disc whose opacity compares its visits with the
 * average over full_marker_visits. Two lists travel through the candidate loop: corner figures,
 * held back until the discs are down, and points whose variation letter is already dealt with,
 * which go back to the caller.
 */
#include "ui/board/candidates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/analysis/saturate.h"
#include "ui/board/markup.h"
#include "ui/board/stones.h"

namespace tavro::ui::board {
namespace {

using board::BoardStyle;
using game::Point;
using toolkit::Color;
using toolkit::Vec2;

// Checked before any drawing, because radii, offsets and font sizes are all multiples of the cell.
// A NaN or infinite cell fails isfinite, and zero or negative cells and empty boards are refused
// too.
bool usable(const game::BoardGeometry& g) {
  return std::isfinite(g.cell) && g.cell > 0 && g.cell <= toolkit::MAX_COORD && g.columns > 0 &&
         g.rows > 0 && std::isfinite(g.origin.x) && std::isfinite(g.origin.y);
}

Vec2 at(const game::BoardGeometry& g, Point p) {
  const auto s = g.to_screen(p.x, p.y);
  return {s.x, s.y};
}

// The fallback is built once and lives until the program ends, so the returned reference outlasts
// the call. With a style in the input, the reference is to the caller's object and is valid as
// long as that is.
const BoardStyle& style_of(const BoardPaintInput& in) {
  static const BoardStyle fallback = board::style_from_names("kaya", "worn", "ring", {});
  return in.style != nullptr ? *in.style : fallback;
}

// An index past the end takes the last colour: with five colours, index 7 gives colour 4. The
// empty case must be answered first, since size() - 1 would wrap around there.
Color class_colour(const BoardStyle& style, std::size_t index) {
  if (style.class_colours.empty()) return NO_CLASS;
  return style.class_colours[std::min(index, style.class_colours.size() - 1)];
}

Color stone_colour(const BoardStyle& style, game::Color colour) {
  return colour == game::Color::White ? style.white_stone : style.black_stone;
}

// None for a candidate without a move or with a coordinate over 255. The range check has to
// precede the casts: column 256 would otherwise become 0 and mark the wrong point.
std::optional<Point> point_of(const Candidate& c) {
  if (!c.move) return std::nullopt;
  if (c.move->column > 255 || c.move->row > 255) return std::nullopt;
  return Point{static_cast<std::uint8_t>(c.move->column), static_cast<std::uint8_t>(c.move->row)};
}

bool on_board(const game::BoardGeometry& g, Point p) { return p.x < g.columns && p.y < g.rows; }

bool contains(std::span<const Point> points, Point p) {
  return std::find(points.begin(), points.end(), p) != points.end();
}

// One entry inside the disc: a figure or letter, or the triangle.
struct Inside {
  bool triangle = false;
  bool letter = false;
  std::string text;
};

struct Dot {
  Vec2 at;
  float r = 0;
  Color fill;
};

// The dots, each a disc of its colour with a pixel's outline. With the stones' pictures a dot is
// a disc's picture and an outline's, two triangles each where the toolkit's shapes take about
// forty: the discs first, then the outlines, each kind in the order of its pictures, so that a
// renderer changes texture once a size rather than twice a dot (dots never overlap).
void paint_dots(toolkit::Painter& painter, board::StoneTextures* stones,
                const std::vector<Dot>& dots, Color edge) {
  // A missing picture means the dot is drawn with the toolkit's circles. The pointer refers into
  // `dots`, which stays unchanged for the whole call.
  struct Drawn {
    std::optional<board::DotPicture> picture;
    const Dot* dot;
  };
  std::vector<Drawn> drawn;
  drawn.reserve(dots.size());
  for (const bool outline : {false, true}) {
    drawn.clear();
    // The outline's middle half a pixel inside the edge, where the toolkit strokes a circle.
    for (const Dot& d : dots) {
      drawn.push_back(
          {stones != nullptr ? stones->dot(outline ? d.r - 0.5F : d.r, outline) : std::nullopt,
           &d});
    }
    // Dots without a picture sort first, the rest are grouped by texture. The sort is stable, so
    // dots with the same texture keep the order they were given in. std::less also gives a total
    // order if the texture id is a pointer.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
      if (a.picture.has_value() != b.picture.has_value()) return !a.picture;
      return a.picture && std::less<toolkit::TextureId>{}(a.picture->texture, b.picture->texture);
    });
    for (const auto& [picture, d] : drawn) {
      if (!picture) {
        if (outline)
          painter.circle_stroke(d->at, d->r, 1.0F, edge);
        else
          painter.circle_filled(d->at, d->r, d->fill);
        continue;
      }
      // The picture's own half size is used, not the dot's radius, and the image is centred on the
      // dot.
      const float half = picture->half;
      painter.image(picture->texture,
                    {{d->at.x - half, d->at.y - half}, {d->at.x + half, d->at.y + half}},
                    {{0, 0}, {1, 1}}, outline ? edge : d->fill);
    }
  }
}

// Walks from the shown node up to the root, so the newest move on a point is met first. The colour
// of a dot comes from the move's own loss, while its size may come from the loss still standing
// after the reply. Nothing is drawn without a game, a position and a node attached to that game.
void paint_loss_dots(toolkit::Painter& painter, const BoardPaintInput& in,
                     const review::Analyses& analyses, std::span<const double> thresholds,
                     const BoardStyle& style) {
  if (in.game == nullptr || in.position == nullptr || !in.game->is_attached(in.node)) return;
  const game::Game& game = *in.game;
  const game::BoardGeometry& g = in.geometry;
  std::vector<Point> seen;
  std::vector<Dot> dots;
  // Updated in the loop's step expression, which `continue` also runs, so it is the child on the
  // walk even when that child got no dot.
  std::optional<game::NodeKey> reply;  // the node met just before on the walk
  for (std::optional<game::NodeKey> k = in.node; k; reply = k, k = game.parent(*k)) {
    const auto& m = game.node_move(*k);
    if (!m || !m->point) continue;
    const Point p = *m->point;
    if (contains(seen, p)) continue;
    // Recorded before the stone is checked. If the newest move here was captured, older moves on
    // the same point stay without a dot as well.
    seen.push_back(p);
    if (!in.position->contains(p) || !on_board(g, p)) continue;
    // The position stores 1 for black and 2 for white. A point that is now empty or holds the
    // other colour gets no dot.
    const std::uint8_t want = m->color == game::Color::Black ? 1 : 2;
    if (in.position->at(p) != want) continue;
    review::LineNode line;
    line.node = *k;
    line.parent = game.parent(*k);
    line.move = review::PlayedMove{static_cast<std::uint8_t>(m->color == game::Color::White),
                                   review::Vertex::at(p.x, p.y)};
    const auto own = review::node_analysis_above(analyses, line);
    // A move without a finite loss is left out here, before loss_class, where a NaN would compare
    // as class 0.
    if (!own || !std::isfinite(*own)) continue;
    double size = *own;
    // For a line A, B, C with C shown, A's dot is sized by what A's player lost from A's parent to
    // B, so the reply counts. C has no reply on the walk and keeps its own loss, as does a move
    // whose later value is unknown.
    if (reply && *k != in.node && line.parent) {
      if (auto after = review::lead_lost(analyses, *line.parent, *reply, line.move->colour);
          after && std::isfinite(*after))
        size = *after;
    }
    const std::size_t cls = loss_class(*own, thresholds);
    dots.push_back({at(g, p), loss_dot_cells(size, thresholds) * g.cell, class_colour(style, cls)});
  }
  paint_dots(painter, in.stones, dots, style.stone_edge);
}

}  // namespace

// The test here must stay the opposite of the small-dot test in paint_candidate, or the average
// would cover other markers than the full ones. With a cutoff of 10, a candidate with 10 visits
// counts; one with 9 counts if it is the next move or has order 0.
std::vector<std::uint32_t> full_marker_visits(const CandidateMarkerOptions& o) {
  std::vector<std::uint32_t> out;
  for (const Candidate& c : o.candidates) {
    const auto p = point_of(c);
    if (!p) continue;
    const bool next = o.next && o.next->point == *p;
    if (c.visits >= o.low_visit_cutoff || next || c.order == 0) out.push_back(c.visits);
  }
  return out;
}

// With 50 visits, an average of 100 and a faintest of 0.3, the share is 0.5 and the result 0.5 ×
// 0.7 + 0.3 = 0.65. The negated comparison sends a NaN average to full opacity along with zero,
// and a faintest that is not finite counts as 0.
float marker_opacity(std::uint32_t visits, double average, float faintest) {
  const float f = std::isfinite(faintest) ? std::clamp(faintest, 0.0F, 1.0F) : 0.0F;
  if (!(average > 0)) return 1.0F;
  const double share = std::min(static_cast<double>(visits) / average, 1.0);
  return static_cast<float>(share * (1.0 - f) + f);
}

// With a cutoff of 10, 5 visits give 0.5 × 150 + 40 = 115. The early return also keeps a zero
// cutoff out of the division, and its 190 is what the formula yields when visits equal the cutoff.
std::uint8_t low_visit_alpha(std::uint32_t visits, std::uint32_t cutoff) {
  if (cutoff < 2) return 190;
  return app::analysis::saturating_round<std::uint8_t>(
      std::clamp(static_cast<double>(visits) / cutoff * 150.0 + 40.0, 0.0, 255.0));
}

// Thresholds are expected from largest to smallest, so class 0 is the heaviest loss. For 12, 6, 3
// a loss of 7 is class 1, and a loss of 1 reaches none of them and falls to class 2.
std::size_t loss_class(double loss, std::span<const double> thresholds) {
  if (thresholds.size() < 2) return 0;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (!(thresholds[i] > loss)) return i;
  }
  return thresholds.size() - 1;
}

float loss_dot_cells(double size_loss, std::span<const double> thresholds) {
  // The first threshold is the loss at which a dot stops growing. The tiny lower bound keeps a
  // zero threshold from dividing by zero, and NaN passes through std::max here to be replaced by
  // 12 on the next line.
  double worst = thresholds.empty() ? 12.0 : std::max(thresholds.front(), 2.22e-16);
  if (!std::isfinite(worst)) worst = 12.0;
  // Gains and unknown losses give the smallest radius, 0.1 cell; the largest is 0.45. With a worst
  // loss of 12, a loss of 6 gives 0.5 × 0.35 + 0.1 = 0.275.
  const double share = std::isfinite(size_loss) ? std::clamp(size_loss / worst, 0.0, 1.0) : 0.0;
  return static_cast<float>(share * 0.35 + 0.1);
}

void paint_triangle(toolkit::Painter& painter, float x, float y, float cell) {
  const float d = 0.13F * cell;
  // `e` is the distance from centre to corner of an equilateral triangle with half width `d`.
  // Putting the tip `e` above and the base e / 2 below centres it on (x, y). For a cell of 50, d
  // is 6.5 and e about 7.5.
  const float e = 2.0F * d / 1.7320508F;
  const std::array<Vec2, 3> tri{{{x, y - e}, {x + d, y + e / 2}, {x - d, y + e / 2}}};
  painter.polyline(tri, true, std::max(0.05F * cell, 2.0F), toolkit::BLACK);
}

namespace {

// A figure in a corner of a marker, painted after every marker.
struct Corner {
  std::string text;
  paint::Alignment align;
  float x, y;
};

// An empty string means there is nothing to show, and both users of this function drop it.
std::string figure(const Candidate& cand, TextField f, std::uint64_t total_visits) {
  return f == TextField::None ? std::string{} : i18n::units::board_percent(cand, f, total_visits);
}

// The entries inside a marker: the first line's figure; then the triangle of the move played
// next and the letter or third figure, or the branch's letter, or the second and third figures.
std::vector<Inside> inside_lines(const Candidate& cand, const CandidateSlots& slots,
                                 std::uint64_t total_visits, bool next,
                                 const std::optional<std::string>& letter) {
  std::vector<Inside> lines;
  // Empty texts take no place, so later entries move up and the count, which picks the layout in
  // paint_inside, falls.
  auto add_text = [&](std::string text, bool is_letter) {
    if (!text.empty()) lines.push_back({false, is_letter, std::move(text)});
  };
  add_text(figure(cand, slots.line1, total_visits), false);
  if (next) {
    lines.push_back({true, false, {}});
    if (letter)
      add_text(*letter, true);
    else
      add_text(figure(cand, slots.line3, total_visits), false);
  } else if (letter) {
    add_text(*letter, true);
  } else {
    add_text(figure(cand, slots.line2, total_visits), false);
    add_text(figure(cand, slots.line3, total_visits), false);
  }
  // paint_inside has layouts for one to three entries, so a longer list would index past its
  // table.
  if (lines.size() > 3) lines.resize(3);
  return lines;
}

// The entries inside a marker centred on v, each as large as fits the disc at its height.
void paint_inside(toolkit::Painter& painter, const BoardPaintInput& in,
                  std::span<const Inside> lines, Vec2 v, float c, float radius) {
  // Vertical offsets in cells: the row is the number of entries, the column the entry. With no
  // entries the loop below does not run, so n - 1 is not evaluated at zero.
  static constexpr float OFFSETS[3][3] = {{0, 0, 0}, {-0.14F, 0.19F, 0}, {-0.21F, 0.02F, 0.24F}};
  const std::size_t n = lines.size();
  for (std::size_t i = 0; i < n; ++i) {
    const float off = OFFSETS[n - 1][i] * c;
    if (lines[i].triangle) {
      paint_triangle(painter, v.x, v.y + off, c);
      continue;
    }
    float f = 0, m = 0;
    if (lines[i].letter) {
      f = 0.34F, m = 10;
    } else if (i == 0) {
      f = n == 1 ? 0.36F : n == 2 ? 0.34F : 0.29F;
      m = n == 3 ? 9.0F : 10.0F;
    } else {
      f = n == 2 ? 0.27F : 0.24F;
      m = n == 2 ? 9.0F : 8.0F;
    }
    // The size scales with the cell but stops at a minimum: a lone figure is 18 at cell 50, and 10
    // at cell 20, where 0.36 × 20 would be 7.2.
    const float s = std::max(f * c, m);
    // `h` is how far the text reaches from the disc's centre, and the chord is the disc's width
    // there less five percent. At cell 50 a lone figure has h = 6.3 and radius 24, so about 44 is
    // available. The max keeps the root's argument from going negative when the minimum size
    // outgrows a small disc.
    const float h = 0.35F * s + std::abs(off);
    const float chord = 2.0F * 0.95F * std::sqrt(std::max(0.0F, radius * radius - h * h));
    const auto font = paint::fit_font(in.measure, lines[i].text, {s, 600}, chord);
    paint::text_at(painter, {1, 1}, lines[i].text, font, toolkit::BLACK, v.x, v.y + off,
                   in.measure);
  }
}

// One candidate: a dot below the visit cutoff, else a disc in its class's colour faded by its
// visits, ringed, with its entries inside and its corner figures kept for later. A point whose
// branch letter the marker shows goes to `skip`.
void paint_candidate(toolkit::Painter& painter, const BoardPaintInput& in,
                     const CandidateMarkerOptions& o, const Candidate& cand, Point p,
                     double average, std::span<const VariationMark> letters,
                     std::vector<Point>& skip, std::vector<Corner>& corners) {
  const game::BoardGeometry& g = in.geometry;
  const BoardStyle& style = style_of(in);
  const float c = g.cell;
  const float radius = 0.48F * c;
  // Corner anchors lie on the disc's diagonals, slightly outside its edge: at cell 50, k is about
  // 18 on both axes, a distance of 25.4 against a radius of 24.
  const float k = 0.02F * c + radius / std::sqrt(2.0F);
  const bool next = o.next && o.next->point == p;
  const Vec2 v = at(g, p);
  // The move played next and the first choice get a full marker however few visits they have. A
  // small dot returns before the letters are looked up, so its point is not added to `skip` here.
  if (!next && cand.visits < o.low_visit_cutoff && cand.order != 0) {
    const std::uint8_t alpha = low_visit_alpha(cand.visits, o.low_visit_cutoff);
    painter.circle_filled(v, 0.1F * c, toolkit::premultiply(70, 70, 70, alpha));
    return;
  }
  const float a = marker_opacity(cand.visits, average, o.faintest);
  const float inv = 1.0F - a;
  // A disc in the board's colour goes under the class colour to mute the grid lines. It is more
  // opaque than the marker itself: at a = 0.3 it has 1 - 0.7³ = 0.657, and at a = 1 it covers
  // fully.
  painter.circle_filled(v, radius, board::times(style.board, 1.0 - inv * inv * inv));
  const Color fill = cand.order == 0 ? FIRST_CHOICE : class_colour(style, cand.class_index);
  painter.circle_filled(v, radius, board::times(fill, a));
  if (next) {
    // Centred at 0.44 cell and 0.08 wide, the ring ends at 0.48, flush with the disc's edge.
    painter.circle_stroke(v, 0.44F * c, 0.08F * c,
                          board::times(stone_colour(style, o.next->colour), a));
  } else {
    painter.circle_stroke(v, radius, 0.03F * c, board::times(style.stone_edge, a));
  }
  std::optional<std::string> letter;
  for (const auto& m : letters) {
    if (m.point == p) {
      skip.push_back(p);
      letter = m.letter;
      break;
    }
  }
  paint_inside(painter, in, inside_lines(cand, o.slots, o.total_visits, next, letter), v, c,
               radius);
  auto corner = [&](TextField f, std::uint8_t ax, std::uint8_t ay, float x, float y) {
    auto text = figure(cand, f, o.total_visits);
    if (!text.empty()) corners.push_back({std::move(text), {ax, ay}, x, y});
  };
  corner(o.slots.top_left, 2, 2, v.x - k, v.y - k);
  corner(o.slots.top_right, 0, 2, v.x + k, v.y - k);
  corner(o.slots.bottom_left, 2, 0, v.x - k, v.y + k);
  corner(o.slots.bottom_right, 0, 0, v.x + k, v.y + k);
}

}  // namespace

std::vector<Point> paint_candidate_markers(toolkit::Painter& painter, const BoardPaintInput& in,
                                           const review::Analyses* analyses,
                                           std::span<const double> thresholds,
                                           const CandidateMarkerOptions& o) {
  std::vector<Point> skip;
  const game::BoardGeometry& g = in.geometry;
  // Nothing at all is painted in this case, and the returned list is empty even if a next move is
  // set.
  if (!usable(g)) return skip;
  const BoardStyle& style = style_of(in);
  const float c = g.cell;
  const float radius = 0.48F * c;
  // 1. Loss dots.
  if (o.loss_dots && analyses != nullptr)
    paint_loss_dots(painter, in, *analyses, thresholds, style);
  // 2. Marked points carry nothing of ours.
  std::vector<Point> marked;
  std::vector<VariationMark> letters;
  if (in.game != nullptr && in.game->is_attached(in.node)) {
    marked = marked_points(in.game->node(in.node).markup());
    // 3. The branches' letters.
    if (o.variation_letters && in.position != nullptr)
      letters = variation_marks(*in.game, in.node, *in.position);
  }
  // Candidates without a point compare unequal to any point. A next move that is also a candidate
  // is left to paint_candidate, which gives it the ring and triangle.
  auto has_candidate_at = [&](Point p) {
    return std::any_of(o.candidates.begin(), o.candidates.end(),
                       [&](const Candidate& k) { return point_of(k) == p; });
  };
  // 4. The move played next, when no candidate stands there.
  if (o.next && on_board(g, o.next->point) && !contains(marked, o.next->point) &&
      (in.position == nullptr ||
       (in.position->contains(o.next->point) && in.position->at(o.next->point) == 0)) &&
      !has_candidate_at(o.next->point)) {
    const Vec2 v = at(g, o.next->point);
    painter.circle_stroke(v, radius - 0.04F * c, 0.08F * c, stone_colour(style, o.next->colour));
    paint_triangle(painter, v.x, v.y + 0.16F * c, c);
  }
  // 5. Halos.
  for (const Halo& h : o.halos) {
    if (!on_board(g, h.point)) continue;
    // The halo spans 0.52 to 0.58 cell from the centre, leaving a gap of 0.04 cell around the
    // marker's disc.
    painter.circle_stroke(at(g, h.point), radius + 0.07F * c, 0.06F * c, h.colour);
  }
  // 6. The average of the full markers' visits.
  const auto full = full_marker_visits(o);
  // Stays 0 when there are no full markers, which marker_opacity reads as no average. Candidates
  // skipped below because their point is marked still count towards it.
  double average = 0;
  if (!full.empty()) {
    double sum = 0;
    for (auto v : full) sum += v;
    average = sum / static_cast<double>(full.size());
  }
  // 7. The candidates.
  std::vector<Corner> corners;
  for (const Candidate& cand : o.candidates) {
    const auto p = point_of(cand);
    if (!p || !on_board(g, *p) || contains(marked, *p)) continue;
    paint_candidate(painter, in, o, cand, *p, average, letters, skip, corners);
  }
  // 8. The corner figures.
  const paint::Font corner_font{std::max(0.2F * c, 7.0F), 600};
  // Drawn after the loop because a corner figure lies outside its own disc, where a neighbour's
  // disc painted later could cover it.
  for (const Corner& cf : corners) {
    paint::text_at(painter, cf.align, cf.text, corner_font, toolkit::BLACK, cf.x, cf.y, in.measure);
  }
  // 9. The next move's point.
  if (o.next) skip.push_back(o.next->point);
  // The next move's point is included even when no ring was drawn for it, and it can appear twice
  // if its marker also showed a letter.
  return skip;
}

}  // namespace tavro::ui::board
