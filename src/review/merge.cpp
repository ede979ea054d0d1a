/*
 * Folds engine answers into the stored analysis of a position, keeping for each move the figures
 * with more visits. apply_answer picks the treatment by the answer's target, and its paths meet in
 * merge_candidate, which settles old against new. An answer for the position itself may also say
 * something about the move that led there; that comes back as a ParentUpdate, which changes
 * nothing until it is given to apply_parent_update.
 */
#include "review/merge.h"

#include <algorithm>
#include <cmath>

#include "base/overloaded.h"

namespace tavro::review {

namespace {

// Texts that do not read as a vertex on this board are left out.
std::vector<Vertex> read_pv(const std::vector<std::string>& texts, std::uint8_t width,
                            std::uint8_t height) {
  std::vector<Vertex> out;
  out.reserve(texts.size());
  for (const auto& t : texts) {
    if (auto v = Vertex::from_gtp(t, width, height)) out.push_back(*v);
  }
  return out;
}

// The caller gives the order, so the same reading serves ranked and unranked moves. search_visits
// is left alone: merge_candidate takes a candidate that has it as coming from the position after
// the move.
std::optional<Candidate> candidate_of(const AnswerMove& m, std::uint8_t width, std::uint8_t height,
                                      std::uint32_t order) {
  auto v = Vertex::from_gtp(m.move, width, height);
  if (!v) return std::nullopt;
  Candidate c;
  c.move = *v;
  c.prior = m.prior;
  c.pv = read_pv(m.pv, width, height);
  c.winrate = m.winrate;
  c.score_lead = m.score_lead;
  c.visits = m.visits;
  c.order = order;
  return c;
}

bool fits(const std::optional<std::vector<float>>& map, std::size_t n) {
  return map && map->size() == n;
}

}  // namespace

// Only strictly more stored visits count: on equal visits, or with no root on either side, the new
// answer is not shallower and may replace what is stored.
bool is_shallower(const NodeAnalysis& stored, const Answer& answer) {
  return stored.root && answer.root_info && stored.root->visits > answer.root_info->visits;
}

void merge_candidate(NodeAnalysis& analysis, Candidate candidate) {
  auto it = analysis.candidates.find(candidate.move);
  if (it == analysis.candidates.end()) {
    // The key is copied out before the candidate is moved into the map.
    Vertex v = candidate.move;
    analysis.candidates.emplace(v, std::move(candidate));
    return;
  }
  Candidate& old = it->second;
  // The smaller order stays, so an old rank could outlast a newer one; merge_move_infos resets the
  // orders first for this reason.
  old.order = std::min(old.order, candidate.order);
  const bool from_after = candidate.search_visits.has_value();
  // Say the own search gave 100 visits and the position after the move brings 500: 500 is stored,
  // and the own count goes to search_visits. A later own search of 120 only updates search_visits;
  // one of 600 takes over and clears it. On equal visits the stored figures stay.
  if (old.visits < candidate.visits) {
    // The deeper figures win; what this position's own search gave the move is kept beside them.
    old.search_visits = from_after ? std::optional(own_visits(old)) : std::nullopt;
    old.winrate = candidate.winrate;
    old.score_lead = candidate.score_lead;
    old.visits = candidate.visits;
    if (candidate.prior) old.prior = candidate.prior;
    if (!candidate.pv.empty()) old.pv = std::move(candidate.pv);
  } else {
    // Deeper figures of the position after the move stay; this position's newer count is noted.
    if (!from_after && old.search_visits) old.search_visits = candidate.visits;
    if (old.pv.empty()) old.pv = std::move(candidate.pv);
    if (!old.prior) old.prior = candidate.prior;
  }
}

void merge_move_infos(NodeAnalysis& analysis, const Answer& answer, std::uint8_t width,
                      std::uint8_t height, bool replace_maps) {
  for (auto& [v, c] : analysis.candidates) c.order = UNRANKED;
  for (const AnswerMove& m : answer.move_infos) {
    if (auto c = candidate_of(m, width, height, m.order)) merge_candidate(analysis, std::move(*c));
  }
  // Here a missing or wrongly sized map erases the stored one, unlike in take_maps. The policy has
  // one entry more than the board has points: 362 against 361 on 19 by 19.
  if (replace_maps) {
    std::size_t n = std::size_t(width) * height;
    analysis.ownership = fits(answer.ownership, n) ? answer.ownership : std::nullopt;
    analysis.policy = fits(answer.policy, n + 1) ? answer.policy : std::nullopt;
  }
}

namespace {
// The map clamped into [lo, hi]; none when a value is not a number or infinite (a broken record).
std::optional<std::vector<float>> clamped_map(const std::vector<float>& values, float lo,
                                              float hi) {
  std::vector<float> out;
  out.reserve(values.size());
  for (const float v : values) {
    if (!std::isfinite(v)) return std::nullopt;
    out.push_back(std::clamp(v, lo, hi));
  }
  return out;
}
}  // namespace

// Each map is replaced on its own, and only by one of the right length with finite values;
// otherwise the stored map stays. A shallower answer changes neither.
void take_maps(NodeAnalysis& analysis, const Answer& answer, std::uint8_t width,
               std::uint8_t height) {
  if (is_shallower(analysis, answer)) return;
  const std::size_t n = std::size_t(width) * height;
  if (fits(answer.ownership, n)) {
    if (auto m = clamped_map(*answer.ownership, -1.0F, 1.0F)) analysis.ownership = std::move(m);
  }
  if (fits(answer.policy, n + 1)) {
    if (auto m = clamped_map(*answer.policy, 0.0F, 1.0F)) analysis.policy = std::move(m);
  }
}

// Describes a move by the search of the position after it: the root's figures become the move's,
// and the line of play is the move followed by that of the first move listed in the answer.
Candidate candidate_from_root(Vertex move, const RootInfo& summary, const Answer& answer,
                              std::optional<double> prior, std::uint8_t width,
                              std::uint8_t height) {
  Candidate c;
  c.move = move;
  c.pv.push_back(move);
  if (!answer.move_infos.empty()) {
    auto rest = read_pv(answer.move_infos.front().pv, width, height);
    c.pv.insert(c.pv.end(), rest.begin(), rest.end());
  }
  c.winrate = summary.winrate;
  c.score_lead = summary.score_lead;
  c.visits = summary.visits;
  c.prior = prior;
  c.order = UNRANKED;
  // Having a value at all, even 0, marks these figures as coming from the position after the move.
  c.search_visits = 0;
  return c;
}

// The parent gets an entry here if it has none yet.
void apply_parent_update(AnalysisStore& store, ParentUpdate update) {
  merge_candidate(store.entry_or_default(update.parent), std::move(update.candidate));
}

std::optional<ParentUpdate> apply_answer(AnalysisStore& store, const AnswerRequest& request) {
  NodeAnalysis& a = store.entry_or_default(request.node);
  a.origin = request.origin;
  const Answer& answer = request.answer;
  const std::uint8_t w = request.width, h = request.height;
  return std::visit(
      base::overloaded{
          [&](const answer_target::OwnPosition&) -> std::optional<ParentUpdate> {
            a.visits_requested = std::max(a.visits_requested, request.visits);
            // Worked out before a.root is replaced below; afterwards the comparison would be of
            // the answer with itself.
            bool shallower = is_shallower(a, answer);
            if (shallower) {
              // The deeper search's ranks and counts stand; moves it did not name are added
              // unranked.
              for (const AnswerMove& m : answer.move_infos) {
                auto c = candidate_of(m, w, h, UNRANKED);
                if (c && !a.candidates.contains(c->move)) merge_candidate(a, std::move(*c));
              }
            } else {
              merge_move_infos(a, answer, w, h, true);
            }
            if (answer.root_info && !shallower) a.root = answer.root_info;
            if (!request.partial) a.completed = true;
            // The parent hears only of an answer that was not shallower, and only when the move,
            // the parent and a root are known.
            if (shallower || !request.move || !a.root || !request.parent) return std::nullopt;
            std::optional<double> prior;
            // Looked up with find, so asking for the prior does not create an entry for the
            // parent. The prior comes from the parent's own candidate, as the answer here is about
            // the position after the move.
            auto p = store.analyses.find(*request.parent);
            if (p != store.analyses.end()) {
              auto c = p->second.candidates.find(*request.move);
              if (c != p->second.candidates.end()) prior = c->second.prior;
            }
            return ParentUpdate{*request.parent,
                                candidate_from_root(*request.move, *a.root, answer, prior, w, h)};
          },
          [&](const answer_target::Followup& f) -> std::optional<ParentUpdate> {
            if (!answer.root_info) return std::nullopt;
            std::optional<double> prior;
            if (auto c = a.candidates.find(f.move); c != a.candidates.end())
              prior = c->second.prior;
            // The answer describes the position after f.move, so it is merged as a candidate of
            // this node, and this node's root stays as it was.
            merge_candidate(a, candidate_from_root(f.move, *answer.root_info, answer, prior, w, h));
            return std::nullopt;
          },
          [&](const answer_target::Unranked&) -> std::optional<ParentUpdate> {
            for (const AnswerMove& m : answer.move_infos) {
              if (auto c = candidate_of(m, w, h, UNRANKED)) merge_candidate(a, std::move(*c));
            }
            take_maps(a, answer, w, h);
            return std::nullopt;
          },
          [&](const answer_target::Ranking&) -> std::optional<ParentUpdate> {
            // The maps are left to take_maps, so a ranking without usable maps does not erase the
            // stored ones.
            merge_move_infos(a, answer, w, h, false);
            take_maps(a, answer, w, h);
            return std::nullopt;
          },
      },
      request.target);
}

}  // namespace tavro::review
