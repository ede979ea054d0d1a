/*
 * Builds a chart series from a game line, patches it when analyses change, and answers questions
 * about its positions. build makes the line record and the list of played points, and
 * from_line_data moves both into vectors that run in step, one entry per position. update rewrites
 * the entries touched by changed nodes and refuses when the line no longer matches. The lookups
 * cache answers in summary_, which update clears.
 */
#include "ui/chart/series.h"

#include <algorithm>
#include <cmath>

#include "i18n/coordinates.h"
#include "review/line_places.h"
#include "ui/chart/line_update.h"

namespace tavro::ui::chart {

// Tries the last hit and its two neighbours before searching the whole line. With last_found at 0,
// subtracting 1 wraps to the largest size_t, which the bound check rejects. A miss leaves
// last_found as it was.
std::optional<std::size_t> ChartSeries::index_of(game::NodeKey key) const {
  // The board mostly stays where it was or steps to a neighbour.
  for (std::size_t i : {summary_.last_found, summary_.last_found + 1, summary_.last_found - 1}) {
    if (i < keys.size() && keys[i] == key) return summary_.last_found = i;
  }
  auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end()) return std::nullopt;
  return summary_.last_found = static_cast<std::size_t>(it - keys.begin());
}

std::optional<std::string> ChartSeries::vertex(std::size_t i) const {
  // The mover test has to come before the pass test: a node without a move is stored in played as
  // a pass too, and would otherwise give an empty string instead of none.
  if (i >= mover.size() || mover[i] == 2 || i >= played.size()) return std::nullopt;
  if (played[i].is_pass()) return std::string();
  return i18n::coordinates::vertex_name(i18n::coordinates::label_script(), played[i].x, played[i].y,
                                        board_height);
}

std::optional<float> ChartSeries::value(Measure m, std::size_t i) const {
  // One check against keys covers score, winrate and area, which must therefore be as long as
  // keys.
  if (i >= keys.size()) return std::nullopt;
  switch (m) {
    case Measure::Points:
      return score[i];
    case Measure::Winrate:
      return winrate[i];
    case Measure::Territory:
      if (area[i]) return area[i]->first;
      return std::nullopt;
  }
  return std::nullopt;
}

bool ChartSeries::has_any(Measure m) const {
  const auto at = static_cast<std::size_t>(m);
  if (at >= summary_.any.size()) return false;
  if (summary_.any[at] < 0) {
    // Written before the search, so a series without a value is remembered as 0 and not searched
    // again on the next frame.
    summary_.any[at] = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (value(m, i)) {
        summary_.any[at] = 1;
        break;
      }
    }
  }
  return summary_.any[at] == 1;
}

bool ChartSeries::has_marks() const {
  if (summary_.marks < 0)
    summary_.marks =
        std::any_of(marks.begin(), marks.end(), [](const StripMark& m) { return m.side < 2; }) ? 1
                                                                                               : 0;
  return summary_.marks == 1;
}

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {

using chart::ChartSeries;

namespace {
chart::LineFilter filter_of(const chart::ReviewContext& context) {
  chart::LineFilter filter;
  filter.kind = context.filter.kind.tag;
  filter.class_index = context.filter.kind.class_index;
  filter.class_thresholds = context.classes.thresholds;
  filter.findings = context.findings;
  filter.hidden_parent = context.question;
  filter.full_budget = context.full_budget;
  filter.ownership_threshold = context.ownership_threshold;
  filter.player = context.filter.player;
  return filter;
}
}  // namespace

ChartSeries build(const review::GameLine& line, double komi, const review::Analyses& analyses,
                  const chart::ReviewContext& context) {
  // The findings are thrown away here; a caller that wants to call update later needs the overload
  // below, since update checks them against the line's length.
  chart::PlaceFindings found;
  return build(line, komi, analyses, context, found);
}

ChartSeries build(const review::GameLine& line, double komi, const review::Analyses& analyses,
                  const chart::ReviewContext& context, chart::PlaceFindings& found) {
  std::vector<review::Vertex> played;
  played.reserve(line.nodes.size());
  for (const review::LineNode& node : line.nodes)
    played.push_back(node.move ? node.move->vertex : review::Vertex::pass());
  return from_line_data(
      chart::build_line_data(line, komi, analyses, filter_of(context), found, /*whole=*/false),
      std::move(played), line.height);
}

bool update(ChartSeries& s, chart::PlaceFindings& found, const review::GameLine& line,
            const review::Analyses& analyses, const chart::ReviewContext& context,
            std::span<const game::NodeKey> changed) {
  const std::size_t n = line.nodes.size();
  // Both refusals come before any write, so after false the series and the findings are unchanged.
  if (s.size() != n || found.losses.size() != n || found.lights.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (!(s.keys[i] == line.nodes[i].node)) return false;
  if (changed.empty()) return true;
  const chart::LineFilter filter = filter_of(context);
  const review::MoveClasses classes = review::MoveClasses::from_thresholds(filter.class_thresholds);
  review::LinePlaces places(line.nodes);
  std::vector<bool> read(n, false);
  for (const game::NodeKey& key : changed) {
    const auto at = places.find(key);
    if (!at) continue;
    // The position itself and the move played from it, whose loss it is half of.
    for (std::size_t i = *at; i < n && i <= *at + 1; ++i) {
      // Neighbouring changes overlap: changed nodes at 10 and 11 touch 10, 11 and 12, and 11 is
      // worked out once.
      if (read[i]) continue;
      read[i] = true;
      const chart::PlaceFigures f = chart::place_figures(line, i, analyses, filter, s.komi);
      const auto area = f.territory.present
                            ? std::optional(std::pair{f.territory.black, f.territory.white})
                            : std::nullopt;
      s.score[i] = f.score;
      s.winrate[i] = f.winrate;
      s.score_stdev[i] = f.spread;
      s.loss_class[i] = f.klass;
      s.change[i] = f.loss;
      s.area[i] = area;
      chart::find_at(found, line, i, analyses, filter, classes);
    }
  }
  // Made after the loop because the marks come from the findings that find_at has just refreshed.
  s.marks = chart::marks_of(line, found, filter, s.hidden);
  // A stretch spans several positions, so one changed rate can alter its ends; the whole line is
  // gone over again. A position without a win rate stays empty.
  std::vector<std::optional<double>> rates(n);
  for (std::size_t i = 0; i < n; ++i)
    if (s.winrate[i]) rates[i] = *s.winrate[i];
  auto decided =
      review::decided_stretches(rates, chart::DECIDED_WINRATE, chart::DECIDED_FEWEST_MOVES);
  s.decided = std::move(decided);
  // A measure known to have no value may have gained one, so the cached answers go back to
  // unknown.
  s.summary_ = chart::SeriesSummary{};
  return true;
}

ChartSeries from_line_data(chart::LineData d, std::vector<review::Vertex> played,
                           std::uint8_t board_height) {
  ChartSeries s;
  const std::size_t n = d.size();
  s.keys = std::move(d.keys);
  s.score = std::move(d.score);
  s.winrate = std::move(d.winrate);
  s.loss_class = std::move(d.classes);
  s.played = std::move(played);
  // Pads with passes or cuts to one entry per position: with n = 5, three points gain two passes
  // and six lose the last.
  s.played.resize(n, review::Vertex::pass());
  s.mover = std::move(d.colors);
  s.change = std::move(d.loss);
  s.score_stdev = std::move(d.score_spread);
  s.hidden = std::move(d.hidden_next);
  s.area.reserve(n);
  for (const chart::Territory& t : d.territory)
    s.area.push_back(t.present ? std::optional(std::pair{t.black, t.white}) : std::nullopt);
  s.marks = std::move(d.marks);
  s.decided = std::move(d.decided);
  s.opening_end = d.opening_end;
  s.endgame_start = d.midgame_end;
  s.komi = d.komi;
  s.board_points = d.points;
  s.board_height = board_height;
  return s;
}

}  // namespace tavro::ui::chart
