/*
 * Measures what each move of a game line cost the player who made it, then turns those costs into
 * per-player figures and lists of moves to look at. Each measurement compares the stored analysis
 * of the position before a move with the one after it, and a position without a root summary gives
 * no value rather than a zero. For the report, moves become tallies that are summed per colour;
 * for the findings, they become records that are filtered by colour, class or threshold. Nothing
 * is cached here and the analyses are only read, so results reflect the map as it stands at the
 * call.
 */
#include "review/report.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "review/report_parts.h"

namespace tavro::review {

namespace {

// The pointer leads into the map's own element, so it must not be kept after that entry is erased.
const NodeAnalysis* find(const Analyses& analyses, NodeKey key) {
  auto it = analyses.find(key);
  return it == analyses.end() ? nullptr : &it->second;
}

// Lets a node without a parent be looked up like any other: no key gives null, the same as a key
// that isn't stored.
const NodeAnalysis* find(const Analyses& analyses, const std::optional<NodeKey>& key) {
  return key ? find(analyses, *key) : nullptr;
}

// Leads and win rates are stored in Black's view, so a drop is a loss for Black and a gain for
// White. If the lead goes from 5 to 3, the difference of 2 stays 2 for Black's move and becomes -2
// for White's.
double from_mover(double d, std::uint8_t colour) { return colour == COLOUR_WHITE ? -d : d; }

// Turns a fraction of the board's points into a move number, rounding up: 0.25 of 361 points is
// 90.25, so 91. Results too big for 32 bits are held at the maximum, because converting them
// directly would be undefined; 1e9 on any usual board ends there.
std::uint32_t bound(double fraction, double points) {
  double v = std::ceil(fraction * points);
  if (!(v > 0)) return 0;  // also NaN
  if (v >= 4294967295.0) return 4294967295u;
  return static_cast<std::uint32_t>(v);
}

// Running sums for one colour, divided only in finish, so that moves can be added in any order.
struct Tally {
  std::uint64_t moves = 0;
  double loss_sum = 0;
  double weight_sum = 0;
  double weighted_sum = 0;  // loss * adjusted
  double adjusted_sum = 0;
  std::uint64_t top = 0;
  std::uint64_t approved = 0;

  PlayerReview finish() const {
    PlayerReview r;
    // Leaves `present` false for a player without counted moves and avoids dividing by zero.
    if (moves == 0) return r;
    double k = static_cast<double>(moves);
    r.present = true;
    r.moves = moves;
    double t = adjusted_sum == 0 ? 1e-6 : adjusted_sum;
    // An average in which heavier moves count more. Losses of 2 and 0 with weights 0.5 and 0.05
    // give 1.0 / 0.55, about 1.82, where the plain mean is 1.
    r.weighted_loss = weighted_sum / t;
    // No weighted loss gives 100, and each further point multiplies the accuracy by 0.75: 1 point
    // gives 75, 2 points 56.25.
    r.accuracy = 100.0 * std::pow(0.75, r.weighted_loss);
    r.complexity = weight_sum / k;
    r.mean_loss = loss_sum / k;
    r.top_move_rate = static_cast<double>(top) / k;
    r.approved_rate = static_cast<double>(approved) / k;
    return r;
  }
};

}  // namespace

std::optional<double> lead_lost(const Analyses& analyses, NodeKey before, NodeKey after,
                                std::uint8_t colour) {
  const NodeAnalysis* here = find(analyses, after);
  const NodeAnalysis* above = find(analyses, before);
  if (!here || !above || !here->root || !above->root) return std::nullopt;
  return from_mover(above->root->score_lead - here->root->score_lead, colour);
}

std::optional<double> node_analysis_above(const Analyses& analyses, const LineNode& node) {
  if (!node.move || !node.parent) return std::nullopt;
  return lead_lost(analyses, *node.parent, node.node, node.move->colour);
}

std::optional<double> move_loss(const Analyses& analyses, const LineNode& node) {
  if (!node.move || !node.parent) return std::nullopt;
  const NodeAnalysis* above = find(analyses, node.parent);
  if (!above || !above->root) return std::nullopt;
  // The node's own search is preferred; the parent's candidate is a fallback until the node has a
  // root summary.
  if (auto own = node_analysis_above(analyses, node)) return own;
  auto c = above->candidates.find(node.move->vertex);
  if (c == above->candidates.end()) return std::nullopt;
  return from_mover(above->root->score_lead - c->second.score_lead, node.move->colour);
}

std::optional<double> winrate_loss(const Analyses& analyses, const LineNode& node) {
  if (!node.move || !node.parent) return std::nullopt;
  const NodeAnalysis* here = find(analyses, node.node);
  const NodeAnalysis* above = find(analyses, node.parent);
  if (!here || !above || !here->root || !above->root) return std::nullopt;
  return from_mover(above->root->winrate - here->root->winrate, node.move->colour);
}

// Gathers what one move adds to the report. A move whose loss is unknown returns early with
// `counted` unset, and report_of then skips it.
MoveTally move_tally(const Analyses& analyses, const MoveClasses& classes, const LineNode& node) {
  MoveTally m;
  if (!node.move || !node.parent) return m;
  auto value = node_analysis_above(analyses, node);
  if (!value) return m;
  // A gain counts as no loss, so it can't offset mistakes elsewhere. NaN needs its own test
  // because std::max would return it when it is the first argument.
  const double loss = std::isnan(*value) ? 0.0 : std::max(*value, 0.0);
  // Reduced to 0 or 1 because report_of uses it as an index into an array of two.
  const std::uint8_t colour = node.move->colour == COLOUR_WHITE ? 1 : 0;
  m.counted = true;
  m.colour = colour;
  m.loss = loss;
  m.move_class = classes.class_of(loss);

  const NodeAnalysis* parent = find(analyses, node.parent);
  double weight = 0;
  double sum_prior = 0, sum_weighted = 0;
  bool any = false;
  const Candidate* played = nullptr;
  double played_pl = 0;
  // The engine's first choice, found in the same reading of the candidates (best_candidate).
  const Candidate* best = nullptr;
  if (parent && parent->root) {
    for (const auto& [v, c] : parent->candidates) {
      // Runs before the filter below, so a candidate without a prior can still be the best one,
      // though it has no part in the weight.
      if (best == nullptr || ranked_before(c, *best)) best = &c;
      if (!c.prior || c.order > 998) continue;
      double pl = from_mover(parent->root->score_lead - c.score_lead, colour);
      sum_prior += *c.prior;
      // Builds the prior-weighted average of what the candidates lose against the root lead, with
      // gains taken as 0. Priors 0.6 and 0.2 with losses of 0 and 2 give 0.4 / 0.8, a weight of
      // 0.5.
      sum_weighted += std::max(pl, 0.0) * *c.prior;
      any = true;
      if (!played && c.move == node.move->vertex) {
        played = &c;
        played_pl = pl;
      }
    }
  }
  if (any) weight = std::min(sum_weighted / (sum_prior == 0 ? 1e-6 : sum_prior), 1.0);
  m.weight = weight;
  // The larger of the position's weight and a quarter of the loss, kept within 0.05 and 1. A
  // 2-point loss weighs at least 0.5 even in a simple position, and from 4 points on the weight is
  // 1.
  m.adjusted = std::min(1.0, std::max(0.05, std::max(weight, loss * 0.25)));
  // Top and approved are judged only once the parent's analysis is marked completed.
  if (parent && parent->root && parent->completed) {
    m.top = best && best->move == node.move->vertex;
    // Approved means the first-ordered candidate, or one of the first five that gives up less than
    // half a point. `played` is set only for a candidate that passed the filter above, so one
    // without a prior isn't approved.
    m.approved = played && (played->order == 0 || (played_pl < 0.5 && played->order < 5));
  }
  return m;
}

ReviewReport report_of(std::span<const MoveTally> tallies, const MoveClasses& classes) {
  ReviewReport report;
  // At least one entry, so that the index below stays valid when there are no classes.
  const std::size_t entries = std::max<std::size_t>(classes.size(), 1);
  report.class_counts.assign(entries, {0, 0});
  Tally tally[2];
  for (const MoveTally& m : tallies) {
    if (!m.counted) continue;
    Tally& t = tally[m.colour];
    // Reverses the class number so the best class comes first: with 6 classes, class 1 goes to
    // entry 4. A class beyond the last is counted in entry 0.
    auto& counts = report.class_counts[entries - 1 - std::min(m.move_class, entries - 1)];
    (m.colour == 0 ? counts.first : counts.second) += 1;
    report.losses[m.colour].push_back(m.loss);
    ++t.moves;
    t.loss_sum += m.loss;
    t.weight_sum += m.weight;
    t.weighted_sum += m.loss * m.adjusted;
    t.adjusted_sum += m.adjusted;
    if (m.top) ++t.top;
    if (m.approved) ++t.approved;
  }
  report.black = tally[0].finish();
  report.white = tally[1].finish();
  return report;
}

ReviewReport build_report(const GameLine& line, const Analyses& analyses,
                          const MoveClasses& classes, double start, double end) {
  const double points = double(line.width) * double(line.height);
  const std::uint32_t lower = bound(start, points), upper = bound(end, points);
  std::vector<MoveTally> tallies;
  tallies.reserve(line.nodes.size());
  for (const LineNode& node : line.nodes) {
    // The range is half open, so adjoining ranges that share a bound never count a move twice.
    if (node.move_number < lower || node.move_number >= upper) continue;
    tallies.push_back(move_tally(analyses, classes, node));
  }
  return report_of(tallies, classes);
}

// Needs root summaries on both sides of the move. The loss is kept with its sign, so a move that
// gained has a negative one.
std::optional<Finding> move_findings(const Analyses& analyses, const MoveClasses& classes,
                                     const LineNode& node, FindingKind kind, bool only_move,
                                     double margin) {
  if (!node.move || !node.parent) return std::nullopt;
  auto loss = node_analysis_above(analyses, node);
  if (!loss) return std::nullopt;
  auto wr = winrate_loss(analyses, node);
  if (!wr) return std::nullopt;
  Finding f;
  f.kind = kind;
  f.only_move = only_move;
  f.margin = margin;
  f.node = node.node;
  f.loss = *loss;
  f.winrate_loss = *wr;
  f.move_class = classes.class_of(*loss);
  f.move_number = node.move_number;
  const NodeAnalysis* here = find(analyses, node.node);
  const NodeAnalysis* above = find(analyses, node.parent);
  f.visits = (here && above && here->root && above->root)
                 ? std::min(here->root->visits, above->root->visits)
                 : 0;
  f.move = *node.move;
  return f;
}

namespace {

bool matches(std::uint8_t colour, std::uint8_t filter) {
  return filter == COLOUR_EITHER || colour == filter;
}

// The two best-ranked candidates, without ranking them all.
void top_two(const std::map<Vertex, Candidate>& candidates, const Candidate*& first,
             const Candidate*& second) {
  first = second = nullptr;
  for (const auto& [v, c] : candidates) {
    if (first == nullptr || ranked_before(c, *first)) {
      // The former best becomes the runner-up, as it outranks everything read before it.
      second = first;
      first = &c;
    } else if (second == nullptr || ranked_before(c, *second)) {
      second = &c;
    }
  }
}

// Whether the played move is the best-ranked candidate, with the best and the one after it. The
// move's own candidate is looked up: while no other candidate is of the same move, the ranking is
// a total order, and the first candidate that ranks before the move's rules it out without the
// rest being read (a highlight is the rare move; this runs for every move on every answer).
bool best_with_runner_up(const std::map<Vertex, Candidate>& candidates, const Vertex& played,
                         const Candidate*& first, const Candidate*& second) {
  const auto own = candidates.find(played);
  if (own != candidates.end() && own->second.move == played) {
    first = &own->second;
    second = nullptr;
    bool alone = true;
    for (const auto& [v, c] : candidates) {
      // Skips the move's own entry by address, since its contents are what the others are compared
      // with.
      if (&c == first) continue;
      if (c.move == played) {
        alone = false;
        break;
      }
      if (ranked_before(c, *first)) return false;
      if (second == nullptr || ranked_before(c, *second)) second = &c;
    }
    if (alone) return true;
  }
  // Reached when the played move has no matching entry under its own key, or when another entry
  // names the same move; the full reading then decides.
  top_two(candidates, first, second);
  return first != nullptr && first->move == played;
}

}  // namespace

// Includes moves that lost nothing or gained; callers narrow the list by bar or class.
std::vector<Finding> line_losses(const GameLine& line, const Analyses& analyses,
                                 const MoveClasses& classes, std::uint8_t colour_filter) {
  std::vector<Finding> out;
  for (const LineNode& node : line.nodes) {
    if (!node.move || !matches(node.move->colour, colour_filter)) continue;
    if (auto f = move_findings(analyses, classes, node, FindingKind::Loss, false, 0))
      out.push_back(*f);
  }
  return out;
}

std::optional<std::uint32_t> policy_rank(const Analyses& analyses, const LineNode& node,
                                         std::uint8_t width, std::uint8_t height) {
  (void)height;
  if (!node.move) return std::nullopt;
  const NodeAnalysis* parent = find(analyses, node.parent);
  if (!parent || !parent->policy || parent->policy->empty()) return std::nullopt;
  const auto& policy = *parent->policy;
  // The policy lists the points row by row with the pass as its last entry. On a 19-wide board, x
  // 3 and y 2 give index 41.
  std::size_t index = node.move->vertex.is_pass()
                          ? policy.size() - 1
                          : std::size_t(node.move->vertex.y) * width + node.move->vertex.x;
  if (index >= policy.size()) return std::nullopt;
  float played = policy[index];
  std::uint32_t above = 0;
  for (float v : policy) {
    // Strictly greater, so ties don't lower the rank and the top-rated move has rank 0.
    if (v > played) ++above;
  }
  return above;
}

std::optional<Finding> move_highlight(const Analyses& analyses, const MoveClasses& classes,
                                      const FindingSettings& settings, const LineNode& node,
                                      std::uint8_t width, std::uint8_t height) {
  if (!node.move || !node.parent) return std::nullopt;
  const NodeAnalysis* parent = find(analyses, node.parent);
  if (!parent || !parent->root) return std::nullopt;
  const Candidate* first = nullptr;
  const Candidate* second = nullptr;
  if (!best_with_runner_up(parent->candidates, node.move->vertex, first, second))
    return std::nullopt;
  bool only_move = false;
  double margin = 0;
  // With a single candidate there is nothing to compare, so the margin stays 0 and only the policy
  // rank can make the move a highlight.
  if (second != nullptr) {
    margin = from_mover(first->score_lead - second->score_lead, node.move->colour);
    only_move = margin >= settings.highlight_margin;
  }
  auto rank = policy_rank(analyses, node, width, height);
  // A best move qualifies by standing clear of the runner-up or by being one the policy rated low.
  // With the default settings that is a 3-point margin, or at least five entries rated above it.
  if (!only_move && !(rank && *rank >= settings.highlight_prior_rank)) return std::nullopt;
  // Can still give none: so far only the parent's summary has been checked, and a finding needs
  // the node's as well.
  return move_findings(analyses, classes, node, FindingKind::Highlight, only_move, margin);
}

std::vector<Finding> highlights(const GameLine& line, const Analyses& analyses,
                                const MoveClasses& classes, const FindingSettings& settings,
                                std::uint8_t colour_filter) {
  std::vector<Finding> out;
  for (const LineNode& node : line.nodes) {
    if (!node.move || !matches(node.move->colour, colour_filter)) continue;
    if (auto f = move_highlight(analyses, classes, settings, node, line.width, line.height))
      out.push_back(*f);
  }
  return out;
}

SelectedFindings select_from(const std::vector<Finding>& candidates, const MoveClasses& classes,
                             const FindingSettings& settings) {
  std::size_t n = classes.size();
  // Held to the last class, so that the thresholds are never read past their end; without classes
  // the first pass, with a bar of 0, is the only one.
  std::size_t floor = n == 0 ? 0 : std::min<std::size_t>(settings.findings_floor_class, n - 1);
  SelectedFindings result;
  for (std::size_t i = 0;; ++i) {
    double bar = i < n ? classes.thresholds[i] : 0.0;
    std::vector<Finding> kept;
    for (const Finding& f : candidates) {
      if (f.loss >= bar) kept.push_back(f);
    }
    // Reaching the floor ends the loop even with too few findings. With a target of 10 and a floor
    // of 3, bars that keep 4, 7 and 12 losses stop at class 2 with all 12, as the target isn't a
    // cap.
    if (i >= floor || kept.size() >= settings.findings_target) {
      result.kept = std::move(kept);
      result.bar = bar;
      result.bar_class = i;
      return result;
    }
  }
}

SelectedFindings select_findings(const GameLine& line, const Analyses& analyses,
                                 const MoveClasses& classes, const FindingSettings& settings,
                                 std::uint8_t colour_filter) {
  return select_from(line_losses(line, analyses, classes, colour_filter), classes, settings);
}

std::vector<Finding> findings_of_class(const GameLine& line, const Analyses& analyses,
                                       const MoveClasses& classes, MoveClass move_class,
                                       std::uint8_t colour_filter) {
  std::vector<Finding> out;
  for (Finding& f : line_losses(line, analyses, classes, colour_filter)) {
    if (f.move_class == move_class) out.push_back(std::move(f));
  }
  return out;
}

// Finds runs of positions in which one side's win rate stays at or beyond the bound. With a bound
// of 0.9 and at least 3 entries, 0.95, 0.92, 0.97, 0.5, 0.05, 0.04 gives one stretch, 0 to 2 for
// Black; White's run of two is too short.
std::vector<DecidedStretch> decided_stretches(const std::vector<std::optional<double>>& winrates,
                                              double bound, std::size_t fewest_moves) {
  std::vector<DecidedStretch> out;
  std::optional<std::pair<std::size_t, std::uint8_t>> run;  // (start, side)
  auto close = [&](std::size_t end) {
    // `end` is the last index inside the run, hence the + 1 in its length. The run is cleared even
    // if it was too short to keep.
    if (run && end - run->first + 1 >= fewest_moves) out.push_back({run->first, end, run->second});
    run.reset();
  };
  for (std::size_t i = 0; i < winrates.size(); ++i) {
    std::optional<std::uint8_t> side;
    if (winrates[i]) {
      if (*winrates[i] >= bound)
        side = 0;
      else if (*winrates[i] <= 1 - bound)
        side = 1;
    }
    if (!side) {
      // A missing win rate ends a run just as an undecided one does. An open run began at an
      // earlier index, so i - 1 can't wrap below zero.
      if (run) close(i - 1);
      continue;
    }
    // When the lead passes straight to the other side, the old run ends here and the next line
    // starts a new one at the same index.
    if (run && run->second != *side) close(i - 1);
    if (!run) run = {{i, *side}};
  }
  // A run that lasts to the end of the list has no later entry to close it.
  if (run) close(winrates.size() - 1);
  return out;
}

}  // namespace tavro::review
