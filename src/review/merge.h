#pragma once
// review/merge.h: merging analysis answers (live engine answers, or the answers attached to a
// watched or opened game) into the store. A deeper stored analysis is never overwritten by a
// shallower answer; candidates of both are merged move by move.
//   auto update = apply_answer(store, request);
//   if (update) apply_parent_update(store, std::move(*update));

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "review/analysis.h"

namespace tavro::review {

// One candidate of an answer, with the engine's field names.
struct AnswerMove {
  std::string move;  // a GTP vertex or "pass"
  std::uint32_t visits = 0;
  double winrate = 0;
  double score_lead = 0;
  double prior = 0;
  std::uint32_t order = 0;
  std::vector<std::string> pv;
};

// What the merge reads of an engine answer, in Black's view.
struct Answer {
  std::optional<RootInfo> root_info;
  std::vector<AnswerMove> move_infos;  // in the engine's order
  std::optional<std::vector<float>> ownership;
  std::optional<std::vector<float>> policy;
};

// Converts the engine's answer record (engine::AnalysisResponse) member by member. On a position
// with a symmetry the engine lists each mirrored move as a copy of the move it searched
// ("isSymmetryOf", the same visits again): the copies are left out, so that every searched visit
// counts once.
template <class Response>
Answer answer_from_engine(const Response& r) {
  Answer a;
  if (r.root_info) {
    const auto& s = *r.root_info;
    RootInfo root;
    root.visits = s.visits;
    root.winrate = s.winrate;
    root.score_lead = s.score_lead;
    root.score_stdev = s.score_stdev;
    root.score_selfplay = s.score_selfplay;
    root.utility = s.utility;
    root.raw_winrate = s.raw_winrate;
    root.raw_lead = s.raw_lead;
    root.weight = s.weight;
    root.current_player = s.current_player;
    root.this_hash = s.this_hash;
    root.sym_hash = s.sym_hash;
    a.root_info = root;
  }
  a.move_infos.reserve(r.move_infos.size());
  for (const auto& m : r.move_infos) {
    if (m.is_symmetry_of) continue;
    a.move_infos.push_back(
        AnswerMove{m.move, m.visits, m.winrate, m.score_lead, m.prior, m.order, m.pv});
  }
  a.ownership = r.ownership;
  a.policy = r.policy;
  return a;
}

namespace answer_target {
struct OwnPosition {};
struct Followup {
  Vertex move;
};
struct Unranked {};
struct Ranking {};
}  // namespace answer_target
using AnswerTarget = std::variant<answer_target::OwnPosition, answer_target::Followup,
                                  answer_target::Unranked, answer_target::Ranking>;

struct AnswerRequest {
  NodeKey node;
  Answer answer;
  std::uint32_t visits = 0;  // counted toward visits_requested
  std::optional<NodeKey> parent;
  std::optional<Vertex> move;  // the move from the parent to the node
  std::uint8_t width = 19;
  std::uint8_t height = 19;
  AnswerTarget target = answer_target::OwnPosition{};
  AnalysisOrigin origin = AnalysisOrigin::Engine;
  bool partial = false;
};

struct ParentUpdate {
  NodeKey parent;
  Candidate candidate;
};

[[nodiscard]] std::optional<ParentUpdate> apply_answer(AnalysisStore& store,
                                                       const AnswerRequest& request);

// The parent's candidate for the move, merged as `merge_candidate` does: the parent's own rank
// and its search's visits for the move stay, the deeper figures win.
void apply_parent_update(AnalysisStore& store, ParentUpdate update);

// The answer's candidates into one analysis: stored ones become unranked first.
void merge_move_infos(NodeAnalysis& analysis, const Answer& answer, std::uint8_t width,
                      std::uint8_t height, bool replace_maps);
// One candidate into the candidate map; the deeper evaluation wins.
void merge_candidate(NodeAnalysis& analysis, Candidate candidate);
// The answer's maps, unless the answer is shallower; maps of the wrong length are ignored.
void take_maps(NodeAnalysis& analysis, const Answer& answer, std::uint8_t width,
               std::uint8_t height);
// A candidate made from a position's summary.
[[nodiscard]] Candidate candidate_from_root(Vertex move, const RootInfo& summary,
                                            const Answer& answer, std::optional<double> prior,
                                            std::uint8_t width, std::uint8_t height);
// The analysis has a summary deeper than the answer's.
[[nodiscard]] bool is_shallower(const NodeAnalysis& stored, const Answer& answer);

}  // namespace tavro::review
