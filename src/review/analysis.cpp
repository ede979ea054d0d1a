/*
 * Keeps candidate moves per node and ranks them. The sorted list and the single best pick both go
 * through ranked_before, so the best pick is the head of the list. Ranking hands out pointers into
 * the analysis's own map, so that analysis must outlive them.
 */
#include "review/analysis.h"

#include <algorithm>

namespace tavro::review {

std::optional<Vertex> Vertex::from_game(const game::Vertex& v) {
  if (v.is_pass()) return pass();
  if (v.is_point()) return at(v.point.x, v.point.y);
  return std::nullopt;
}

std::optional<Vertex> Vertex::from_gtp(std::string_view text, std::uint8_t width,
                                       std::uint8_t height) {
  return from_game(game::Move::from_gtp(text, width, height));
}

NodeAnalysis& AnalysisStore::entry_or_default(NodeKey key) {
  return analyses.try_emplace(key).first->second;
}

void AnalysisStore::insert_candidate(NodeKey key, Candidate candidate) {
  NodeAnalysis& a = entry_or_default(key);
  Vertex v = candidate.move;
  // The whole old candidate is replaced, not merged. All passes share one entry, since passes
  // compare equal whatever their coordinates.
  a.candidates.insert_or_assign(v, std::move(candidate));
}

// Rank outweighs visits: order 0 with 10 visits goes before order 1 with 500. The vertex settles
// full ties, so the result doesn't depend on input order.
bool ranked_before(const Candidate& a, const Candidate& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.visits != b.visits) return a.visits > b.visits;
  return a.move < b.move;
}

std::vector<const Candidate*> ranked_candidates(const NodeAnalysis& analysis) {
  std::vector<const Candidate*> out;
  out.reserve(analysis.candidates.size());
  for (const auto& [v, c] : analysis.candidates) out.push_back(&c);
  std::stable_sort(out.begin(), out.end(),
                   [](const Candidate* a, const Candidate* b) { return ranked_before(*a, *b); });
  return out;
}

const Candidate* best_candidate(const NodeAnalysis& analysis) {
  const Candidate* best = nullptr;
  for (const auto& [v, c] : analysis.candidates) {
    if (best == nullptr || ranked_before(c, *best)) best = &c;
  }
  return best;
}

bool line_before(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

std::uint64_t search_total(const NodeAnalysis& analysis) {
  std::uint64_t ranked = 0, all = 0;
  // Kept apart from the sum, so ranked candidates with zero visits still count as ranked and give
  // 0, not the total of all.
  bool any_ranked = false;
  for (const auto& [v, c] : analysis.candidates) {
    all += own_visits(c);
    if (c.order < UNRANKED) {
      any_ranked = true;
      ranked += own_visits(c);
    }
  }
  return any_ranked ? ranked : all;
}

}  // namespace tavro::review
