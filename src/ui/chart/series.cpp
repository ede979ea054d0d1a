#include "ui/chart/series.h"

#include <algorithm>
#include <cmath>

#include "i18n/coordinates.h"

namespace tavro::chart {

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
  if (i >= mover.size() || mover[i] == 2 || i >= played.size()) return std::nullopt;
  if (played[i].is_pass()) return std::string();
  return i18n::coordinates::vertex_name(i18n::coordinates::label_script(), played[i].x, played[i].y,
                                        board_height);
}

std::optional<float> ChartSeries::value(Measure m, std::size_t i) const {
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

}  // namespace tavro::chart

namespace tavro::chart_series {

using chart::ChartSeries;
using chart::StripMark;

namespace {

std::uint8_t clamp_class(std::size_t c) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(c, 255));
}

std::optional<float> finite(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

std::uint32_t ceil_share(double share, double points) {
  const double v = std::ceil(share * points);
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return 4294967295U;
  return static_cast<std::uint32_t>(v);
}

// The area each side holds by the ownership (komi added to White's), when the entry has one for
// every point.
std::optional<std::pair<float, float>> areas_of(const review::NodeAnalysis& entry,
                                                std::size_t cells, float threshold, float komi) {
  if (!entry.ownership || entry.ownership->size() != cells) return std::nullopt;
  float black = 0, white = 0;
  for (float v : *entry.ownership) {
    if (!std::isfinite(v)) continue;
    if (v >= threshold) black += 1;
    if (v <= -threshold) white += 1;
  }
  return std::pair{black, white + komi};
}

// The findings the filter keeps; with All a move that is both keeps its highlight.
std::vector<review::Finding> filtered_findings(const review::GameLine& line,
                                               const review::Analyses& analyses,
                                               const chart::ReviewContext& context) {
  const std::uint8_t player = context.filter.player;
  std::vector<review::Finding> found;
  auto append = [&](std::vector<review::Finding> more) {
    found.insert(found.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
  };
  using Tag = review::FindingsKindTag;
  switch (context.filter.kind.tag) {
    case Tag::Mistakes:
      append(
          review::select_findings(line, analyses, context.classes, context.findings, player).kept);
      break;
    case Tag::Highlights:
      append(review::highlights(line, analyses, context.classes, context.findings, player));
      break;
    case Tag::All:
      append(
          review::select_findings(line, analyses, context.classes, context.findings, player).kept);
      append(review::highlights(line, analyses, context.classes, context.findings, player));
      break;
    case Tag::Class:
      append(review::findings_of_class(line, analyses, context.classes,
                                       context.filter.kind.class_index, player));
      break;
  }
  return found;
}

}  // namespace

ChartSeries build(const review::GameLine& line, double komi, const review::Analyses& analyses,
                  const chart::ReviewContext& context) {
  ChartSeries s;
  const std::size_t n = line.nodes.size();
  s.keys.reserve(n);
  s.score.assign(n, std::nullopt);
  s.winrate.assign(n, std::nullopt);
  s.loss_class.assign(n, {false, 0});
  s.played.assign(n, review::Vertex::pass());
  s.mover.assign(n, 2);
  s.change.assign(n, std::nullopt);
  s.score_stdev.assign(n, std::nullopt);
  s.hidden.assign(n, false);
  s.area.assign(n, std::nullopt);
  s.marks.assign(n, StripMark{});
  s.komi = std::isfinite(komi) ? static_cast<float>(komi) : 0.0F;
  const std::size_t cells = std::size_t(line.width) * line.height;
  s.board_points = static_cast<float>(cells);

  std::unordered_map<game::NodeKey, std::size_t> position;
  position.reserve(n);
  s.board_height = line.height;
  float threshold = context.ownership_threshold;
  if (!std::isfinite(threshold)) threshold = 0.12F;

  for (std::size_t i = 0; i < n; ++i) {
    const review::LineNode& node = line.nodes[i];
    s.keys.push_back(node.node);
    position.emplace(node.node, i);
    auto it = analyses.find(node.node);
    // An entry without the engine's root summary is still waiting for its answer.
    const review::NodeAnalysis* entry =
        it != analyses.end() && it->second.root ? &it->second : nullptr;
    if (entry) {
      s.score[i] = finite(entry->root->score_lead);
      s.winrate[i] = finite(entry->root->winrate);
      if (entry->root->score_stdev) s.score_stdev[i] = finite(*entry->root->score_stdev);
      s.area[i] = areas_of(*entry, cells, threshold, s.komi);
    }
    if (auto loss = review::node_analysis_above(analyses, node); loss && std::isfinite(*loss)) {
      s.loss_class[i] = {true, clamp_class(context.classes.class_of(*loss))};
      s.change[i] = static_cast<float>(*loss);
    }
    if (node.move) {
      s.mover[i] = node.move->colour == 0 ? 0 : 1;
      s.played[i] = node.move->vertex;
    }
    s.hidden[i] = context.question && node.parent && *node.parent == *context.question;
  }

  const std::vector<review::Finding> found = filtered_findings(line, analyses, context);
  for (const review::Finding& f : found) {
    auto at = position.find(f.node);
    if (at == position.end()) continue;
    const std::size_t i = at->second;
    if (s.hidden[i]) continue;
    StripMark m;
    m.loss = std::isfinite(f.loss) ? static_cast<float>(f.loss) : 0.0F;
    m.klass = clamp_class(f.move_class);
    m.kind = f.kind == review::FindingKind::Highlight ? 1 : 0;
    m.low = f.visits < context.full_budget ? 1 : 0;
    m.side = f.move.colour == 0 ? 0 : 1;
    s.marks[i] = m;
  }

  std::vector<std::optional<double>> rates(n);
  for (std::size_t i = 0; i < n; ++i)
    if (s.winrate[i]) rates[i] = *s.winrate[i];
  s.decided = review::decided_stretches(rates, chart::DECIDED_WINRATE, chart::DECIDED_FEWEST_MOVES);

  s.opening_end = ceil_share(0.15, static_cast<double>(cells));
  s.endgame_start = ceil_share(0.5, static_cast<double>(cells));
  return s;
}

}  // namespace tavro::chart_series
