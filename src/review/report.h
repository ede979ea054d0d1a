#pragma once
// review/report.h: the review of a game: each move's loss and class, the per-player figures
// (accuracy, mean and weighted loss, top-move and approved rates) and the findings, the moves
// worth going back to.
//   auto report = build_report(main_line_of(game), store.analyses, MoveClasses::defaults(), 0,
//   1e9); auto [kept, bar, cls] = select_findings(line, store.analyses, classes, settings,
//   COLOUR_EITHER);

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "review/analysis.h"
#include "review/classes.h"
#include "review/line.h"

namespace tavro::review {

using Analyses = std::unordered_map<NodeKey, NodeAnalysis>;

// Points the node's move lost from the mover's side (parent's root lead minus the node's, negated
// for White); none without a move, a parent or both root summaries. Not clamped.
[[nodiscard]] std::optional<double> node_analysis_above(const Analyses& analyses,
                                                        const LineNode& node);
// Points a move of `colour` lost between the position before it and a position after it (its own
// node, or a later one to count the reply in): `before`'s root lead minus `after`'s, negated for
// White; none without both root summaries. Not clamped.
[[nodiscard]] std::optional<double> lead_lost(const Analyses& analyses, NodeKey before,
                                              NodeKey after, std::uint8_t colour);
// The node's loss as the board, the tree and the moves list show it: node_analysis_above when the
// node has its own root summary, else the parent's root lead minus the lead of the parent's
// candidate for the played move (same sign); none without a move, a parent or the parent's root
// summary, or when neither is known. Not clamped.
[[nodiscard]] std::optional<double> move_loss(const Analyses& analyses, const LineNode& node);
// Win rate the move lost, same convention.
[[nodiscard]] std::optional<double> winrate_loss(const Analyses& analyses, const LineNode& node);

struct PlayerReview {
  bool present = false;
  std::uint64_t moves = 0;
  double accuracy = 0;
  double complexity = 0;
  double mean_loss = 0;
  double weighted_loss = 0;
  double top_move_rate = 0;
  double approved_rate = 0;
};

struct ReviewReport {
  PlayerReview black;
  PlayerReview white;
  // Best class first: entry j counts the moves of class n - 1 - j as (black, white).
  std::vector<std::pair<std::uint64_t, std::uint64_t>> class_counts;
  std::map<std::uint8_t, std::vector<double>> losses;  // colour -> losses in line order
};

// Reviews the main-line moves whose move number m satisfies ceil(start * points) <= m <
// ceil(end * points); callers pass 0 and 1e9 for the whole game.
[[nodiscard]] ReviewReport build_report(const GameLine& line, const Analyses& analyses,
                                        const MoveClasses& classes, double start, double end);

// ---- Findings ---------------------------------------------------------------------------

enum class FindingKind : std::uint8_t { Loss = 0, Highlight = 1 };

struct Finding {
  FindingKind kind = FindingKind::Loss;
  bool only_move = false;
  double margin = 0;
  NodeKey node;
  double loss = 0;
  double winrate_loss = 0;
  MoveClass move_class = 0;
  std::uint32_t move_number = 0;
  std::uint32_t visits = 0;  // smaller root visits of the node and its parent; 0 without both
  PlayedMove move;
};

struct FindingSettings {
  std::uint32_t findings_target = 10;
  std::uint32_t findings_floor_class = 3;
  double highlight_margin = 3.0;
  std::uint32_t highlight_prior_rank = 5;
};

inline constexpr std::uint8_t COLOUR_BLACK = 0;
inline constexpr std::uint8_t COLOUR_WHITE = 1;
inline constexpr std::uint8_t COLOUR_EITHER = 2;

[[nodiscard]] std::optional<Finding> move_findings(const Analyses& analyses,
                                                   const MoveClasses& classes, const LineNode& node,
                                                   FindingKind kind, bool only_move, double margin);
// The loss findings of a line for the colour filter, in line order.
[[nodiscard]] std::vector<Finding> line_losses(const GameLine& line, const Analyses& analyses,
                                               const MoveClasses& classes,
                                               std::uint8_t colour_filter);
[[nodiscard]] std::vector<Finding> highlights(const GameLine& line, const Analyses& analyses,
                                              const MoveClasses& classes,
                                              const FindingSettings& settings,
                                              std::uint8_t colour_filter);

struct SelectedFindings {
  std::vector<Finding> kept;
  double bar = 0;
  std::size_t bar_class = 0;
};
// Lowers the bar class by class until enough losses are kept or the floor class is reached.
[[nodiscard]] SelectedFindings select_findings(const GameLine& line, const Analyses& analyses,
                                               const MoveClasses& classes,
                                               const FindingSettings& settings,
                                               std::uint8_t colour_filter);
[[nodiscard]] std::vector<Finding> findings_of_class(const GameLine& line, const Analyses& analyses,
                                                     const MoveClasses& classes,
                                                     MoveClass move_class,
                                                     std::uint8_t colour_filter);
// How many policy entries of the position before the node rated above the played move.
[[nodiscard]] std::optional<std::uint32_t> policy_rank(const Analyses& analyses,
                                                       const LineNode& node, std::uint8_t width,
                                                       std::uint8_t height);

struct DecidedStretch {
  std::size_t first = 0;
  std::size_t last = 0;
  std::uint8_t side = 0;  // 0 Black, 1 White
  friend bool operator==(const DecidedStretch&, const DecidedStretch&) = default;
};
[[nodiscard]] std::vector<DecidedStretch> decided_stretches(
    const std::vector<std::optional<double>>& winrates, double bound, std::size_t fewest_moves);

}  // namespace tavro::review
