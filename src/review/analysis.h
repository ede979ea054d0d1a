#pragma once
// review/analysis.h: what is known about the positions of the open game, kept beside its tree.
//
// Everything is in Black's view: win rates are Black's chance 0..1, scores Black's lead in points
// with komi, ownership -1 (White's) .. +1 (Black's). Points are indexed y * width + x; the index
// width * height is a pass.
//
//   AnalysisStore store;
//   store.insert_candidate(key, candidate);
//   for (const Candidate* c : ranked_candidates(store.analyses.at(key))) ...

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/node.h"
#include "game/point.h"

namespace tavro::review {

using game::NodeKey;

// A move of the analysis: a pass, or a point. Passes sort before points; points by x, then y.
struct Vertex {
  std::uint8_t present = 0;  // 0 pass, 1 point
  std::uint8_t x = 0;
  std::uint8_t y = 0;

  static constexpr Vertex pass() { return {0, 0, 0}; }
  static constexpr Vertex at(std::uint8_t x, std::uint8_t y) { return {1, x, y}; }
  constexpr bool is_pass() const { return present == 0; }

  // Pass equals pass whatever x and y hold.
  friend constexpr bool operator==(const Vertex& a, const Vertex& b) {
    return a.present == b.present && (a.present == 0 || (a.x == b.x && a.y == b.y));
  }
  friend constexpr std::strong_ordering operator<=>(const Vertex& a, const Vertex& b) {
    if (a.present != b.present) return a.present <=> b.present;
    if (a.present == 0) return std::strong_ordering::equal;
    if (a.x != b.x) return a.x <=> b.x;
    return a.y <=> b.y;
  }

  // y * width + x, or width * height for a pass.
  std::uint32_t index(std::uint8_t width, std::uint8_t height) const {
    return present ? std::uint32_t(y) * width + x : std::uint32_t(width) * height;
  }
  // From the game model's reading of a vertex; none for an invalid one.
  static std::optional<Vertex> from_game(const game::Vertex& v);
  // An engine or GTP move text read for this board; none when it names no point of it.
  static std::optional<Vertex> from_gtp(std::string_view text, std::uint8_t width,
                                        std::uint8_t height);
};

// The engine's summary of a searched position. Field names follow the engine's answer records,
// so the engine's RootInfo converts member by member.
struct RootInfo {
  std::uint32_t visits = 0;
  double winrate = 0;
  double score_lead = 0;
  std::optional<double> score_stdev;
  std::optional<double> score_selfplay;
  std::optional<double> utility;
  std::optional<double> raw_winrate;
  std::optional<double> raw_lead;
  std::optional<double> weight;
  std::optional<std::string> current_player;
  std::optional<std::string> this_hash;
  std::optional<std::string> sym_hash;
  friend bool operator==(const RootInfo&, const RootInfo&) = default;
};

inline constexpr std::uint32_t UNRANKED = 999;

// One move the engine considered in a position.
struct Candidate {
  Vertex move;
  std::uint32_t visits = 0;
  double winrate = 0;
  double score_lead = 0;
  std::optional<double> prior;
  std::uint32_t order = UNRANKED;  // 0 best; 999 when the source gave no rank
  std::vector<Vertex> pv;          // starts with the candidate's own move, as the engine reports it
  // Set when the figures above are another search's, that of the position after the move (its
  // summary, deeper than what this position's search gave the move): the visits this position's
  // own search gave the move, 0 when it did not name it. Unset: the figures are this position's.
  std::optional<std::uint32_t> search_visits;
  friend bool operator==(const Candidate&, const Candidate&) = default;
};

// The visits this position's own search gave the candidate.
inline std::uint32_t own_visits(const Candidate& c) { return c.search_visits.value_or(c.visits); }

enum class AnalysisOrigin : std::uint8_t {
  Saved = 0,
  Katrain = 1,
  Lizzie = 2,
  Sabaki = 3,
  Engine = 4,
  Attached = 5,
  Unset = 255,
};

// Analyses read from another program's properties are written back as they were read.
constexpr bool is_imported(AnalysisOrigin o) {
  return o == AnalysisOrigin::Katrain || o == AnalysisOrigin::Lizzie || o == AnalysisOrigin::Sabaki;
}

struct NodeAnalysis {
  std::optional<RootInfo> root;
  std::optional<std::vector<float>> ownership;  // width * height values
  std::optional<std::vector<float>> policy;     // width * height + 1 values; negative: illegal
  std::map<Vertex, Candidate> candidates;       // one per vertex, in vertex order
  std::uint32_t visits_requested = 0;
  bool completed = false;
  AnalysisOrigin origin = AnalysisOrigin::Unset;
  friend bool operator==(const NodeAnalysis&, const NodeAnalysis&) = default;
};

// A line explored from a node: 1 to 32 moves, and the analysis at its end.
struct ExploredLine {
  std::vector<Vertex> moves;
  NodeAnalysis analysis;
  friend bool operator==(const ExploredLine&, const ExploredLine&) = default;
};

inline constexpr std::size_t MAX_EXPLORED_LINE = 32;
inline constexpr std::size_t MAX_EXPLORED_LINES = 1024;

struct VertexListHash {
  std::size_t operator()(const std::vector<Vertex>& moves) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (const Vertex& v : moves) {
      std::size_t k = v.present ? (std::size_t(v.x) << 8 | v.y) + 1 : 0;
      h = (h ^ k) * 1099511628211ull;
    }
    return h;
  }
};

using ExploredMap = std::unordered_map<std::vector<Vertex>, NodeAnalysis, VertexListHash>;

struct AnalysisStore {
  std::unordered_map<NodeKey, NodeAnalysis> analyses;
  std::unordered_map<NodeKey, ExploredMap> explored;
  std::set<std::string> models;  // byte-wise order
  // Nodes whose analysis properties could not be read when the record was opened; saving keeps
  // their properties as they are until an analysis of the program's own replaces them.
  std::unordered_set<NodeKey> unreadable;

  // The node's analysis for update, inserting an empty one (origin unset) when missing.
  NodeAnalysis& entry_or_default(NodeKey key);
  // Puts the candidate into the node's analysis under its move, replacing one on the same vertex.
  void insert_candidate(NodeKey key, Candidate candidate);
};

// Ranked order: order ascending, then visits descending, then vertex order.
bool ranked_before(const Candidate& a, const Candidate& b);
// The candidates of one analysis in ranked order.
std::vector<const Candidate*> ranked_candidates(const NodeAnalysis& analysis);
// The first of the ranked candidates; none without candidates.
const Candidate* best_candidate(const NodeAnalysis& analysis);
// The visits of the position's own search, the total its candidates' shares are of: the own
// visits of its ranked candidates (those of the newest answer), or of every candidate when none
// is ranked (a record read without ranks).
std::uint64_t search_total(const NodeAnalysis& analysis);
// The position's top-ranked move (the same as best_candidate), as the move facts read it.
inline const Candidate* best_move_info(const NodeAnalysis& analysis) {
  return best_candidate(analysis);
}
// The move list order used when saving explored lines: element by element, a prefix first.
bool line_before(const std::vector<Vertex>& a, const std::vector<Vertex>& b);

}  // namespace tavro::review
