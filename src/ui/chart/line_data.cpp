/*
 * Turns one line of a game and its engine analyses into per-position vectors that share one index,
 * the place on the line. build_line_data drives the work: for each place it takes the figures from
 * place_figures and stores the move's possible findings through find_at, and after the loop
 * marks_of picks among them. Picking has to wait for the loop because the selection is handed the
 * line's losses together. The findings stay with the caller in a PlaceFindings, so one place can
 * be read again and the marks worked out anew without reading the others.
 */
#include "ui/chart/line_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "i18n/coordinates.h"
#include "review/classes.h"
#include "review/line_places.h"
#include "review/report_parts.h"
#include "ui/chart/line_update.h"

namespace tavro::ui::chart {

namespace {

// Class indexes are stored in one byte, so 300 becomes 255 where a bare cast would wrap it to 44.
std::uint8_t clamp_class(std::size_t c) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(c, 255));
}

// Infinity and not-a-number both become an absent value, so presence is what a reader of the
// record has to test.
std::optional<float> finite(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

// ceil(share * points), saturating at the 32-bit range; NaN gives 0.
std::uint32_t ceil_share(double share, double points) {
  const double v = std::ceil(share * points);
  // Written as a negation so that not-a-number, which fails the comparison, leaves here too.
  // Casting it, or a value past the range tested next, to an integer would be undefined.
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return 4294967295U;
  return static_cast<std::uint32_t>(v);
}

// The number of leading thresholds greater than the loss, stopping at the last; fewer than two
// thresholds always give class 0.
std::uint8_t class_of(double loss, const std::vector<double>& thresholds) {
  if (thresholds.size() < 2) return 0;
  // With thresholds 12, 6, 3, 1.5, 0.5, 0 a loss of 4 passes 12 and 6 and stops at 3, class 2. A
  // loss of exactly 6 stops at 6, class 1. A loss of 0 or a gain runs on to the last index, class
  // 5.
  std::size_t i = 0;
  while (i + 1 < thresholds.size() && thresholds[i] > loss) ++i;
  return clamp_class(i);
}

// An entry counts once the engine's root summary is in.
const review::NodeAnalysis* entry_of(const review::Analyses& analysis, game::NodeKey key) {
  // The pointer leads into the map and is not owned: it holds only as long as that entry stays in
  // place.
  auto it = analysis.find(key);
  return it != analysis.end() && it->second.root ? &it->second : nullptr;
}

// No entry, no ownership or an ownership of another board size gives the default Territory, with
// present false and no komi added. That keeps it apart from a counted board on which neither side
// owns a point.
Territory territory_of(const review::NodeAnalysis* entry, std::size_t cells, float threshold,
                       float komi) {
  if (!entry || !entry->ownership || entry->ownership->size() != cells) return {};
  // Counted without branches (a comparison with not-a-number is false): a line of hundreds of
  // positions counts hundreds of points each.
  int black = 0, white = 0;
  for (float v : *entry->ownership) {
    // Infinity fails this as well and counts for neither side; the threshold tests alone would
    // give it to one of them.
    const bool finite = std::abs(v) <= std::numeric_limits<float>::max();
    black += static_cast<int>(finite && v >= threshold);
    // The last test keeps a point from counting twice when the threshold is zero or negative: at
    // 0, a value of 0 meets both comparisons and goes to Black alone.
    white += static_cast<int>(finite && v <= -threshold && !(v >= threshold));
  }
  return {true, static_cast<float>(black), static_cast<float>(white) + komi};
}

// A threshold of not-a-number would fail each comparison and leave both areas empty, so a
// non-finite one gives way to the 0.12 that LineFilter starts with.
float finite_threshold(const LineFilter& filter) {
  return std::isfinite(filter.ownership_threshold) ? filter.ownership_threshold : 0.12F;
}

bool wants_lights(const LineFilter& filter) {
  return filter.kind == review::FindingsKindTag::Highlights ||
         filter.kind == review::FindingsKindTag::All;
}

bool of_player(const review::Finding& f, std::uint8_t player) {
  return player == review::COLOUR_EITHER || f.move.colour == player;
}

}  // namespace

std::uint32_t line_full_budget(std::uint32_t max_visits, std::uint32_t multiplier) {
  // Multiplied in 64 bits, since in 32 the product would wrap before it could be capped:
  // 3,000,000,000 visits times 2 gives 4294967295. A multiplier of 0 still gives 0.
  const std::uint64_t v = std::uint64_t(std::max<std::uint32_t>(max_visits, 1)) * multiplier;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, 4294967295U));
}

// Positions without a count get an absent Territory and are not skipped, so the result lines up
// with the line's places.
std::vector<Territory> LineData::territory_counts(const review::GameLine& line,
                                                  const review::Analyses& analysis,
                                                  const LineFilter& filter, float komi) {
  std::vector<Territory> out;
  out.reserve(line.nodes.size());
  const std::size_t cells = std::size_t(line.width) * line.height;
  const float threshold = finite_threshold(filter);
  for (const review::LineNode& node : line.nodes)
    out.push_back(territory_of(entry_of(analysis, node.node), cells, threshold, komi));
  return out;
}

// The flag falls on the move played from the hidden node, not on the node itself, because it is
// the parent that is compared. marks_of leaves flagged places without a mark.
std::vector<bool> LineData::hidden_next_flags(const review::GameLine& line,
                                              const LineFilter& filter) {
  std::vector<bool> out(line.nodes.size(), false);
  if (!filter.hidden_parent) return out;
  for (std::size_t i = 0; i < line.nodes.size(); ++i)
    out[i] = line.nodes[i].parent && *line.nodes[i].parent == *filter.hidden_parent;
  return out;
}

// `place` must be below the number of nodes; it is not checked. Score, win rate and spread come
// from the position's own entry, the loss from review::node_analysis_above, so the two are tested
// separately.
PlaceFigures place_figures(const review::GameLine& line, std::size_t place,
                           const review::Analyses& analysis, const LineFilter& filter, float komi) {
  PlaceFigures f;
  const review::LineNode& node = line.nodes[place];
  const review::NodeAnalysis* entry = entry_of(analysis, node.node);
  if (entry) {
    f.score = finite(entry->root->score_lead);
    f.winrate = finite(entry->root->winrate);
    if (entry->root->score_stdev) f.spread = finite(*entry->root->score_stdev);
  }
  std::optional<double> loss = review::node_analysis_above(analysis, node);
  // Dropped before class_of sees it: not-a-number fails the first comparison there and would be
  // filed as class 0, the worst.
  if (loss && !std::isfinite(*loss)) loss.reset();
  if (loss) {
    f.klass = {true, class_of(*loss, filter.class_thresholds)};
    f.loss = static_cast<float>(*loss);
  } else {
    // {false, 1} is also the default of PlaceFigures, which build_line_data uses when there are no
    // analyses at all, so the two have to agree.
    f.klass = {false, entry ? std::uint8_t{0} : std::uint8_t{1}};
  }
  const std::size_t cells = std::size_t(line.width) * line.height;
  f.territory = territory_of(entry, cells, finite_threshold(filter), komi);
  return f;
}

void find_at(PlaceFindings& found, const review::GameLine& line, std::size_t place,
             const review::Analyses& analysis, const LineFilter& filter,
             const review::MoveClasses& classes) {
  const std::size_t n = line.nodes.size();
  if (found.losses.size() != n) found.losses.resize(n);
  if (found.lights.size() != n) found.lights.resize(n);
  const review::LineNode& node = line.nodes[place];
  // Both sets are written even when the move makes no finding, so reading a place again replaces
  // what an earlier analysis left there.
  found.losses.set(place, node.move ? review::move_findings(analysis, classes, node,
                                                            review::FindingKind::Loss, false, 0)
                                    : std::nullopt);
  found.lights.set(place, node.move && wants_lights(filter)
                              ? review::move_highlight(analysis, classes, filter.findings, node,
                                                       line.width, line.height)
                              : std::nullopt);
}

std::vector<FindingMark> marks_of(const review::GameLine& line, const PlaceFindings& found,
                                  const LineFilter& filter, const std::vector<bool>& hidden_next) {
  const std::size_t n = line.nodes.size();
  const review::MoveClasses classes = review::MoveClasses::from_thresholds(filter.class_thresholds);
  std::vector<review::Finding> losses;
  std::vector<review::Finding> selection;
  found.losses.each([&](const review::Finding& f) {
    // The player is filtered before the selection, so select_from chooses among that player's
    // losses only.
    if (of_player(f, filter.player)) losses.push_back(f);
  });
  auto add_lights = [&] {
    found.lights.each([&](const review::Finding& f) {
      if (of_player(f, filter.player)) selection.push_back(f);
    });
  };
  using Tag = review::FindingsKindTag;
  switch (filter.kind) {
    case Tag::Mistakes:
      selection = review::select_from(losses, classes, filter.findings).kept;
      break;
    case Tag::Highlights:
      add_lights();
      break;
    case Tag::All:
      selection = review::select_from(losses, classes, filter.findings).kept;
      // Highlights follow the losses, and the marks are written in this order, so a move with both
      // ends up with the highlight's mark.
      add_lights();
      break;
    case Tag::Class:
      // Takes each loss of the chosen class; select_from and the filter's finding settings play no
      // part here.
      for (const review::Finding& f : losses)
        if (f.move_class == filter.class_index) selection.push_back(f);
      break;
  }

  std::vector<FindingMark> marks(n, FindingMark{});
  review::LinePlaces places(line.nodes);
  for (const review::Finding& f : selection) {
    const auto at = places.find(f.node);
    if (!at) continue;
    const std::size_t i = *at;
    // With the size test, a hidden_next that is shorter than the line or empty hides nothing past
    // its end.
    if (i < hidden_next.size() && hidden_next[i]) continue;
    FindingMark m;
    m.loss = std::isfinite(f.loss) ? static_cast<float>(f.loss) : 0.0F;
    m.klass = clamp_class(f.move_class);
    m.kind = f.kind == review::FindingKind::Highlight ? 1 : 0;
    // With a budget of 500, a finding of 499 visits is marked low and one of 500 is not.
    m.low = f.visits < filter.full_budget ? 1 : 0;
    m.side = f.move.colour == 0 ? 0 : 1;
    marks[i] = m;
  }
  return marks;
}

LineData LineData::build(const review::GameLine& line, double komi,
                         const review::Analyses& analysis, const LineFilter& filter) {
  PlaceFindings found;
  return build_line_data(line, komi, analysis, filter, found);
}

LineData build_line_data(const review::GameLine& line, double komi,
                         const review::Analyses& analysis, const LineFilter& filter,
                         PlaceFindings& found, bool whole) {
  LineData d;
  const std::size_t n = line.nodes.size();
  d.keys.reserve(n);
  d.score.reserve(n);
  d.winrate.reserve(n);
  d.classes.reserve(n);
  if (whole) d.labels.reserve(n);
  d.colors.reserve(n);
  d.loss.reserve(n);
  d.score_spread.reserve(n);
  d.territory.reserve(n);
  if (whole) d.black_area.reserve(n);
  // Made finite before the loop because place_figures adds it to White's area, where not-a-number
  // would spoil each count.
  d.komi = std::isfinite(komi) ? static_cast<float>(komi) : 0.0F;
  const std::size_t cells = std::size_t(line.width) * line.height;
  d.points = static_cast<float>(cells);
  const auto script = i18n::coordinates::label_script();

  // Cleared up front because the loop skips find_at when there are no analyses, and marks_of still
  // reads both sets afterwards.
  found.losses.clear_to(n);
  found.lights.clear_to(n);
  const review::MoveClasses classes = review::MoveClasses::from_thresholds(filter.class_thresholds);
  // Without analyses every position's figures are empty and no move makes a finding: a long line
  // read before any analysis is not looked up position by position.
  const bool unanalysed = analysis.empty();
  // Each pass appends one element to each per-place vector it fills, which is what keeps index i
  // the same position in all of them. A `continue` in here would shift the rest.
  for (std::size_t i = 0; i < n; ++i) {
    const review::LineNode& node = line.nodes[i];
    d.keys.push_back(node.node);
    PlaceFigures f = unanalysed ? PlaceFigures{} : place_figures(line, i, analysis, filter, d.komi);
    d.score.push_back(f.score);
    d.winrate.push_back(f.winrate);
    d.score_spread.push_back(f.spread);
    d.classes.push_back(f.klass);
    d.loss.push_back(f.loss);
    d.territory.push_back(f.territory);
    if (whole)
      d.black_area.push_back(f.territory.present ? std::optional<float>(f.territory.black)
                                                 : std::nullopt);
    d.colors.push_back(!node.move ? 2 : node.move->colour == 0 ? 0 : 1);
    if (whole) {
      if (!node.move) {
        d.labels.emplace_back();
      } else {
        const review::Vertex& v = node.move->vertex;
        d.labels.emplace_back(v.is_pass()
                                  ? std::string()
                                  : i18n::coordinates::vertex_name(script, v.x, v.y, line.height));
      }
    }
    if (!unanalysed) find_at(found, line, i, analysis, filter, classes);
  }
  d.hidden_next = LineData::hidden_next_flags(line, filter);
  d.marks = marks_of(line, found, filter, d.hidden_next);

  std::vector<std::optional<double>> rates(n);
  // A missing win rate stays missing and keeps its slot, so indexes into rates are places on the
  // line.
  for (std::size_t i = 0; i < n; ++i)
    if (d.winrate[i]) rates[i] = *d.winrate[i];
  d.decided = review::decided_stretches(rates, DECIDED_WINRATE, DECIDED_FEWEST_MOVES);

  // On a 19 by 19 board, 361 points, 54.15 rounds up to 55 and 180.5 to 181.
  d.opening_end = ceil_share(0.15, static_cast<double>(cells));
  d.midgame_end = ceil_share(0.5, static_cast<double>(cells));
  return d;
}

// Copies field by field into a default record: a field added to the struct needs a line here, or
// clones will hold its default.
LineData LineData::clone(const LineData& data) {
  LineData d;
  d.keys = data.keys;
  d.score = data.score;
  d.winrate = data.winrate;
  d.classes = data.classes;
  d.labels = data.labels;
  d.colors = data.colors;
  d.loss = data.loss;
  d.score_spread = data.score_spread;
  d.hidden_next = data.hidden_next;
  d.territory = data.territory;
  d.black_area = data.black_area;
  d.marks = data.marks;
  d.decided = data.decided;
  d.opening_end = data.opening_end;
  d.midgame_end = data.midgame_end;
  d.komi = data.komi;
  d.points = data.points;
  return d;
}

}  // namespace tavro::ui::chart
