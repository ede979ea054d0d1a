/*
 * Paints a sample position in a rectangle, either with the layers the example switches on or with
 * a line of moves played out. Both ways start from one paint input; the line branch strips it down
 * and returns early, while the other goes on to add candidate markers, markup, letters and
 * drawings. The input holds pointers to local values, so these must outlive the paint calls.
 */
#include "ui/board_area/help_board.h"

#include <algorithm>

#include "ui/board/markup.h"
#include "ui/board/overlays.h"
#include "ui/board_area/analysis_view.h"

namespace tavro::ui::board_area {

std::optional<game::BoardGeometry> paint_example_board(toolkit::Painter& painter,
                                                       const toolkit::Rect& rect, const Example& ex,
                                                       const Context& ctx) {
  if (ex.game == nullptr || !ex.game->is_attached(ex.node)) return std::nullopt;
  const game::Game& g = *ex.game;
  auto geometry = game::BoardGeometry::create(rect.min.x, rect.min.y, rect.max.x, rect.max.y,
                                              g.width(), g.height(), ex.coordinates);
  if (!geometry) return std::nullopt;
  // Built once on the first call and then shared by later calls that bring no style of their own.
  static const board::BoardStyle fallback = board::style_from_names("kaya", "worn", "ring", {});
  const board::BoardStyle& style = ctx.style != nullptr ? *ctx.style : fallback;
  const auto position = g.board_at(ex.node);
  const review::NodeAnalysis* analysis = nullptr;
  if (ex.analyses != nullptr) {
    if (auto it = ex.analyses->find(ex.node); it != ex.analyses->end()) analysis = &it->second;
  }
  board::BoardPaintInput in;
  in.numbering = ex.numbering;
  in.geometry = *geometry;
  in.game = &g;
  in.node = ex.node;
  in.position = position.get();
  // Replacement stones of another size would not match the geometry, which was laid out from the
  // game's width and height, so the node's own position stays.
  if (ex.stones != nullptr && ex.stones->width() == g.width() && ex.stones->height() == g.height())
    in.position = ex.stones;
  in.style = &style;
  in.drawings = ex.drawings;
  in.marked_dead = ex.marked_dead;
  in.territory = ex.territory;
  in.coordinates = ex.coordinates;
  in.measure = ctx.measure;
  // Declared outside the condition because the input keeps its address until the board is painted.
  board::AnalysisOverlay overlay;
  if (analysis != nullptr && (ex.ownership || ex.policy || ex.dead_stones)) {
    if (ex.ownership && analysis->ownership) {
      overlay.ownership =
          board::ownership_fills(*analysis->ownership, g.width(), g.height(),
                                 ctx.ownership_threshold, ctx.ownership_strength, style);
    }
    // Dead stones are judged on the node's own position, even when replacement stones are the ones
    // drawn.
    if (ex.dead_stones && analysis->ownership)
      overlay.dead = board::dead_stones(*position, *analysis->ownership, {});
    if (ex.policy && analysis->policy) {
      auto cells = board::policy_cells(*analysis->policy, g.width(), g.height());
      overlay.policy = std::move(cells.cells);
      overlay.policy_max = cells.maximum;
    }
    in.overlay = &overlay;
  }
  // The layers set above describe the node before the line, so they are cleared and the played-out
  // board takes their place. The line's stones get their own numbers, starting from 1.
  if (ex.line) {
    const auto played = board_area::play_line(g, ex.node, *ex.line);
    in.game = nullptr;
    in.position = &played.board;
    in.numbering.reset();
    in.drawings = {};
    in.marked_dead = {};
    in.territory = nullptr;
    in.overlay = nullptr;
    in.last_move_mark = false;
    board::paint_board(painter, in);
    board::paint_point_text(painter, *geometry, style, played.board, played.numbered, 1,
                            ctx.measure);
    // The ring goes on the line's first move; if that stone is no longer among the numbered ones,
    // no ring is drawn.
    for (const auto& n : played.numbered) {
      if (n.number == 1) board::paint_highlight_ring(painter, *geometry, n.column, n.row);
    }
    return geometry;
  }
  board::paint_board(painter, in);
  std::vector<board::Candidate> records;
  if (ex.candidates && analysis != nullptr) {
    for (const auto& c : board_area::candidate_records(*analysis, g.to_play(ex.node), g.width(),
                                                       g.height(), ctx.thresholds)) {
      if (ex.solo && !(c.move == *ex.solo)) continue;
      records.push_back(c.record);
    }
  }
  // A pass has no point and so leaves this empty. With a solo move set, the next move is kept only
  // when it lies on the same point.
  std::optional<board::NextMove> next;
  if (ex.next_move) {
    if (auto child = g.first_child(ex.node)) {
      const auto& m = g.node_move(*child);
      if (m && m->point &&
          (!ex.solo ||
           (!ex.solo->is_pass() && ex.solo->x == m->point->x && ex.solo->y == m->point->y))) {
        next = board::NextMove{*m->point, m->color};
      }
    }
  }
  board::CandidateMarkerOptions o;
  o.candidates = records;
  // The sum covers only the records kept above: with a solo move of 40 visits the total is 40,
  // whatever the other candidates had.
  for (const auto& r : records) o.total_visits += r.visits;
  o.low_visit_cutoff = ctx.low_visits;
  // A percentage becomes a fraction, capped at one: 30 gives 0.3 and 150 gives 1.0.
  o.faintest = static_cast<float>(std::min<std::uint32_t>(ctx.min_opacity_percent, 100)) / 100.0F;
  o.slots = ctx.slots;
  o.next = next;
  o.loss_dots = ex.loss_dots;
  o.variation_letters = ex.variation_letters;
  // The markers come first because their result tells the letters what to skip. Drawings are
  // painted last and so lie over the rest.
  const auto skip = board::paint_candidate_markers(painter, in, ex.analyses, ctx.thresholds, o);
  board::paint_markup(painter, in);
  if (ex.variation_letters) board::paint_variation_letters(painter, in, skip);
  board::paint_drawings(painter, *geometry, ex.drawings, 1.0F, ctx.measure);
  return geometry;
}

std::vector<board::PlyRing> line_ring_items(const game::Game& game, game::NodeKey node,
                                            std::span<const review::Vertex> line) {
  std::vector<board::PlyRing> out;
  for (const auto& n : board_area::play_line(game, node, line).numbered)
    out.push_back({{n.column, n.row}, n.number});
  return out;
}

}  // namespace tavro::ui::board_area
