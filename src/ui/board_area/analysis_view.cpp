/*
 * Turns an engine analysis into plain data a board can draw. Candidates go through
 * candidate_records, which converts the figures to the mover's side, then filter_candidates thins
 * that list, and candidate_at looks up a point in such a list. The overlay, halo, preview and
 * dwell functions hold no state of their own: the caller keeps the OverlayCache, HaloMemory,
 * LinePreview and Dwell and passes them back on the next call, where they are compared with the
 * current document, node or move to decide what carries over.
 */
#include "ui/board_area/analysis_view.h"

#include <algorithm>
#include <cmath>

#include "ui/board/candidates.h"
#include "ui/board/overlays.h"

namespace tavro::ui::board_area {
namespace {

double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

bool same_move(const review::Vertex& a, const review::Vertex& b) { return a == b; }

}  // namespace

std::uint64_t total_visits(const review::NodeAnalysis& analysis) {
  return review::search_total(analysis);
}

std::vector<BoardCandidate> candidate_records(const review::NodeAnalysis& analysis,
                                              game::Color to_play, std::uint8_t width,
                                              std::uint8_t height,
                                              std::span<const double> thresholds) {
  std::vector<BoardCandidate> out;
  const auto ranked = review::ranked_candidates(analysis);
  if (ranked.empty()) return out;
  // Scores and win rates arrive from Black's side. For White a lead of +3.5 becomes -3.5 and a win
  // rate of 0.6 becomes 0.4.
  const double sign = to_play == game::Color::White ? -1.0 : 1.0;
  auto mover_wr = [&](double black) {
    const double w = finite_or_zero(black);
    return to_play == game::Color::White ? 1.0 - w : w;
  };
  const review::Candidate& best = *ranked.front();
  // Without a root answer the best candidate stands in for it, so that candidate's own loss comes
  // out as 0.
  const double root_lead =
      sign * finite_or_zero(analysis.root ? analysis.root->score_lead : best.score_lead);
  const double root_wr = mover_wr(analysis.root ? analysis.root->winrate : best.winrate);
  const double best_lead = sign * finite_or_zero(best.score_lead);
  out.reserve(ranked.size());
  std::uint32_t rank = 0;
  for (const review::Candidate* c : ranked) {
    // The rank advances before the off-board test, so a dropped point leaves a gap: with the
    // second of three dropped, the others keep orders 0 and 2.
    const std::uint32_t order = rank++;
    if (!c->move.is_pass() && (c->move.x >= width || c->move.y >= height)) continue;
    BoardCandidate b;
    b.move = c->move;
    b.line = c->pv;
    // Readers of the line rely on it opening with the candidate's own move, so the move is put in
    // front when the engine's line is empty or opens elsewhere.
    if (b.line.empty() || !(b.line.front() == c->move)) b.line.insert(b.line.begin(), c->move);
    auto& r = b.record;
    const double lead = sign * finite_or_zero(c->score_lead);
    r.score = lead;
    r.winrate = mover_wr(c->winrate);
    // With a root lead of 2.0, a best lead of 1.8 and this lead at 0.5, the loss is 1.5 and the
    // distance behind the best 1.3. A move that scores above the root gets a negative loss.
    r.score_delta = root_lead - lead;
    r.behind_best = best_lead - lead;
    r.winrate_delta = root_wr - r.winrate;
    if (c->prior && std::isfinite(*c->prior)) {
      r.has_prior = true;
      r.prior = std::clamp(*c->prior, 0.0, 1.0);
    }
    r.visits = review::own_visits(*c);
    r.order = order;
    b.in_search = c->order < review::UNRANKED;
    if (c->search_visits) b.after_move_visits = c->visits;
    // The class follows the loss against the root, not the distance behind the best move.
    r.class_index = static_cast<std::uint32_t>(board::loss_class(r.score_delta, thresholds));
    if (!c->move.is_pass()) r.move = i18n::units::BoardPoint{c->move.x, c->move.y};
    out.push_back(std::move(b));
  }
  return out;
}

std::vector<BoardCandidate> filter_candidates(std::span<const BoardCandidate> candidates,
                                              std::uint64_t total, const CandidateFilter& filter,
                                              std::optional<review::Vertex> next_move) {
  std::vector<BoardCandidate> out;
  std::uint32_t kept = 0;
  for (const BoardCandidate& c : candidates) {
    // Tested before the limits, so the next move stays however few visits it has and takes no
    // place in the count.
    if (next_move && same_move(c.move, *next_move)) {
      out.push_back(c);
      continue;
    }
    // Cross-multiplied in 64 bits to avoid rounding: at 2 percent of 1000 visits, 20 visits stay
    // and 19 go. A total of 0 lets any candidate through.
    if (std::uint64_t(c.record.visits) * 100 < std::uint64_t(filter.min_visits_percent) * total)
      continue;
    if (filter.threshold && std::isfinite(*filter.threshold) &&
        c.record.score_delta > static_cast<double>(*filter.threshold)) {
      continue;
    }
    // Skips rather than ends the loop, since the next move may still come further down the list.
    if (filter.count != 0 && kept >= filter.count) continue;
    ++kept;
    out.push_back(c);
  }
  return out;
}

OverlayCache build_overlay(const OverlayKey& key, const review::NodeAnalysis* analysis,
                           const game::Board& position, const OverlaySettings& settings,
                           const board::BoardStyle& style, const OverlayCache* previous) {
  OverlayCache out;
  // Set before the early return, so an empty result also carries the key it was built for.
  out.key = key;
  if (analysis == nullptr) return out;
  const std::uint8_t w = position.width();
  const std::uint8_t h = position.height();
  if (key.flags.ownership && analysis->ownership) {
    out.overlay.ownership =
        board::ownership_fills(*analysis->ownership, w, h, settings.ownership_threshold,
                               settings.ownership_strength, style);
  }
  // Dead stones need an ownership value for each board point; with a size mismatch or too few root
  // visits the layer stays empty.
  if (key.flags.death && analysis->ownership && analysis->root &&
      analysis->root->visits >= board::DEAD_MIN_VISITS &&
      analysis->ownership->size() == std::size_t(w) * h) {
    std::span<const game::Point> before;
    // Revision and flags are left out of this comparison, so marks carry over from one analysis
    // update to the next on the same node. The span borrows from `previous`, which must outlive
    // the call.
    if (previous != nullptr && previous->key.document == key.document &&
        previous->key.node == key.node) {
      before = previous->overlay.dead;
    }
    out.overlay.dead = board::dead_stones(position, *analysis->ownership, before);
  }
  if (key.flags.policy && analysis->policy) {
    auto cells = board::policy_cells(*analysis->policy, w, h);
    out.overlay.policy = std::move(cells.cells);
    out.overlay.policy_max = cells.maximum;
  }
  return out;
}

void update_halos(HaloMemory& memory, std::uint64_t document, game::NodeKey node,
                  const review::NodeAnalysis* analysis, bool in_flight) {
  const bool same = memory.document == document && memory.node == node;
  if (!same) {
    memory.document = document;
    memory.node = node;
    memory.seen.clear();
    memory.intensity.clear();
  }
  if (analysis != nullptr) {
    std::vector<std::pair<std::uint16_t, std::uint32_t>> gains;
    std::uint32_t largest = 0;
    for (const auto& [v, c] : analysis->candidates) {
      if (v.is_pass()) continue;
      const auto p = halo_point(v.x, v.y);
      // A point not seen before starts at 0, so a candidate that first appears on an unchanged
      // node gains its full visits.
      auto& last = memory.seen[p];
      // On the first call for a node the visits only set the baseline; otherwise the whole earlier
      // search would show as a gain.
      if (same && c.visits > last) {
        gains.emplace_back(p, c.visits - last);
        largest = std::max(largest, c.visits - last);
      }
      // Stored even when the count fell, so later gains are measured from the lower figure.
      last = c.visits;
    }
    // A call without gains leaves the former intensities in place, so halos last between engine
    // updates.
    if (!gains.empty() && largest > 0) {
      memory.intensity.clear();
      for (const auto& [p, gain] : gains) {
        // Gains of 40 and 5 give 1.0 and 0.125, the latter raised to 0.3.
        memory.intensity[p] =
            std::max(HALO_FLOOR, static_cast<float>(static_cast<double>(gain) / largest));
      }
    }
  }
  // Only the intensities go; the visits seen stay as the baseline if the search resumes on this
  // node.
  if (!in_flight) memory.intensity.clear();
}

std::vector<std::pair<review::Vertex, float>> move_weights(
    std::span<const std::pair<review::Vertex, std::uint32_t>> counts) {
  std::vector<std::pair<review::Vertex, float>> out;
  std::uint32_t largest = 0;
  for (const auto& [v, n] : counts) largest = std::max(largest, n);
  // Also keeps the division below from dividing by zero.
  if (largest == 0) return out;
  for (const auto& [v, n] : counts) {
    // Counts of 50, 20 and 5 give 1.0, 0.4 and 0.3.
    const float w = std::max(0.3F, static_cast<float>(static_cast<double>(n) / largest));
    // A repeated move keeps its first place in the result and takes the later weight; its earlier
    // count still took part in the largest.
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == v; });
    if (it != out.end())
      it->second = w;
    else
      out.emplace_back(v, w);
  }
  return out;
}

PlayedLine play_line(const game::Game& game, game::NodeKey node,
                     std::span<const review::Vertex> moves) {
  PlayedLine out;
  // A detached node yields the default 1×1 board with no moves played.
  if (!game.is_attached(node)) return out;
  out.board = *game.board_at(node);
  game::Color colour = game.to_play(node);
  std::uint32_t index = 0;
  for (const review::Vertex& v : moves) {
    // Passes use up a number too: a move, a pass and a move show 1 and 3.
    ++index;
    if (v.is_pass()) {
      out.board = out.board.pass();
    } else {
      const game::Point p{v.x, v.y};
      if (!out.board.contains(p)) break;
      auto next = out.board.play(colour, p, game.rules(), {});
      // The board is replaced only after a legal play, so stopping here leaves the position after
      // the last legal move.
      if (!next) break;
      out.board = std::move(*next);
      out.numbered.push_back({v.x, v.y, index});
    }
    ++out.played;
    colour = colour == game::Color::Black ? game::Color::White : game::Color::Black;
  }
  // Stones captured later in the line keep no number.
  std::erase_if(out.numbered, [&](const board::NumberedPoint& n) {
    return out.board.at({n.column, n.row}) == 0;
  });
  return out;
}

bool preview_matches(const LinePreview& p, const PreviewAsk& ask) {
  // A limit of 10 keeps 11 moves. Only this prefix is compared, so changes beyond it do not force
  // a rebuild.
  const std::size_t n = std::min(ask.line.size(), ask.limit + 1);
  // The size check comes before std::equal, which would otherwise read past the shorter line.
  return p.document == ask.document && p.stamp == ask.stamp && p.shown_on == ask.shown_on &&
         p.start == ask.start && p.first == ask.first && p.limit == ask.limit &&
         p.line.size() == n && std::equal(p.line.begin(), p.line.end(), ask.line.begin());
}

bool set_line_preview(std::optional<LinePreview>& preview, const game::Game& game,
                      const PreviewAsk& ask) {
  if (preview && preview_matches(*preview, ask)) {
    // The flag does not affect the played line, so it is updated in place.
    preview->show_here = ask.show_here;
    return false;
  }
  const std::size_t n = std::min(ask.line.size(), ask.limit + 1);
  LinePreview p;
  p.line.assign(ask.line.begin(), ask.line.begin() + static_cast<std::ptrdiff_t>(n));
  // Plays the shortened line, while `p.line` keeps the moves as asked even if play stops early;
  // the next match compares against those.
  auto played = play_line(game, ask.start, p.line);
  p.board = std::move(played.board);
  p.numbered = std::move(played.numbered);
  // Must follow the move of the numbered stones, as it takes one level per stone left after
  // captures.
  p.levels.assign(p.numbered.size(), 1);
  p.document = ask.document;
  p.stamp = ask.stamp;
  p.shown_on = ask.shown_on;
  p.start = ask.start;
  p.limit = ask.limit;
  p.first = ask.first;
  p.show_here = ask.show_here;
  preview = std::move(p);
  return true;
}

std::chrono::nanoseconds dwell_wait(Dwell& dwell, std::optional<review::Vertex> hovered,
                                    std::chrono::steady_clock::time_point now) {
  if (!hovered) {
    // Forgetting the move makes a return to it wait the full time again. The zero returned here
    // means nothing is hovered, so callers must check that before showing a line.
    dwell.candidate.reset();
    return {};
  }
  if (!dwell.candidate || !(*dwell.candidate == *hovered)) {
    dwell.candidate = hovered;
    dwell.since = now;
    return DWELL;
  }
  // 150 ms into the 200 ms wait this returns 50 ms; after that time it stays at zero while the
  // pointer rests on the same move.
  return std::max(std::chrono::nanoseconds{}, dwell.since + DWELL - now);
}

const BoardCandidate* candidate_at(std::span<const BoardCandidate> candidates, game::Point point) {
  for (const BoardCandidate& c : candidates) {
    // Passes are skipped because they lie on no point. The pointer returned refers into the
    // caller's list and is valid only as long as that storage.
    if (!c.move.is_pass() && c.move.x == point.x && c.move.y == point.y) return &c;
  }
  return nullptr;
}

}  // namespace tavro::ui::board_area
