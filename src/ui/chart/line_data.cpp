#include "ui/chart/line_data.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "i18n/coordinates.h"
#include "review/classes.h"

namespace tavro::chart {

namespace {

std::uint8_t clamp_class(std::size_t c) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(c, 255));
}

std::optional<float> finite(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

// ceil(share * points), saturating at the 32-bit range; NaN gives 0.
std::uint32_t ceil_share(double share, double points) {
  const double v = std::ceil(share * points);
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return 4294967295U;
  return static_cast<std::uint32_t>(v);
}

// The number of leading thresholds greater than the loss, stopping at the last; fewer than two
// thresholds always give class 0.
std::uint8_t class_of(double loss, const std::vector<double>& thresholds) {
  if (thresholds.size() < 2) return 0;
  std::size_t i = 0;
  while (i + 1 < thresholds.size() && thresholds[i] > loss) ++i;
  return clamp_class(i);
}

// An entry counts once the engine's root summary is in.
const review::NodeAnalysis* entry_of(const review::Analyses& analysis, game::NodeKey key) {
  auto it = analysis.find(key);
  return it != analysis.end() && it->second.root ? &it->second : nullptr;
}

std::vector<review::Finding> selected(const review::GameLine& line,
                                      const review::Analyses& analysis, const LineFilter& filter) {
  const review::MoveClasses classes = review::MoveClasses::from_thresholds(filter.class_thresholds);
  std::vector<review::Finding> found;
  auto append = [&](std::vector<review::Finding> more) {
    found.insert(found.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
  };
  using Tag = review::FindingsKindTag;
  switch (filter.kind) {
    case Tag::Mistakes:
      append(review::select_findings(line, analysis, classes, filter.findings, filter.player).kept);
      break;
    case Tag::Highlights:
      append(review::highlights(line, analysis, classes, filter.findings, filter.player));
      break;
    case Tag::All:
      append(review::select_findings(line, analysis, classes, filter.findings, filter.player).kept);
      append(review::highlights(line, analysis, classes, filter.findings, filter.player));
      break;
    case Tag::Class:
      append(review::findings_of_class(line, analysis, classes, filter.class_index, filter.player));
      break;
  }
  return found;
}

}  // namespace

std::uint32_t line_full_budget(std::uint32_t max_visits, std::uint32_t multiplier) {
  const std::uint64_t v = std::uint64_t(std::max<std::uint32_t>(max_visits, 1)) * multiplier;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, 4294967295U));
}

std::vector<Territory> LineData::territory_counts(const review::GameLine& line,
                                                  const review::Analyses& analysis,
                                                  const LineFilter& filter, float komi) {
  std::vector<Territory> out;
  out.reserve(line.nodes.size());
  const std::size_t cells = std::size_t(line.width) * line.height;
  float threshold = filter.ownership_threshold;
  if (!std::isfinite(threshold)) threshold = 0.12F;
  for (const review::LineNode& node : line.nodes) {
    const review::NodeAnalysis* entry = entry_of(analysis, node.node);
    if (!entry || !entry->ownership || entry->ownership->size() != cells) {
      out.push_back({});
      continue;
    }
    float black = 0, white = 0;
    for (float v : *entry->ownership) {
      if (!std::isfinite(v)) continue;
      if (v >= threshold)
        black += 1;
      else if (v <= -threshold)
        white += 1;
    }
    out.push_back({true, black, white + komi});
  }
  return out;
}

std::vector<bool> LineData::hidden_next_flags(const review::GameLine& line,
                                              const LineFilter& filter) {
  std::vector<bool> out(line.nodes.size(), false);
  if (!filter.hidden_parent) return out;
  for (std::size_t i = 0; i < line.nodes.size(); ++i)
    out[i] = line.nodes[i].parent && *line.nodes[i].parent == *filter.hidden_parent;
  return out;
}

LineData LineData::build(const review::GameLine& line, double komi,
                         const review::Analyses& analysis, const LineFilter& filter) {
  LineData d;
  const std::size_t n = line.nodes.size();
  d.keys.reserve(n);
  d.score.reserve(n);
  d.winrate.reserve(n);
  d.classes.reserve(n);
  d.labels.reserve(n);
  d.colors.reserve(n);
  d.loss.reserve(n);
  d.score_spread.reserve(n);
  d.black_area.reserve(n);
  d.komi = std::isfinite(komi) ? static_cast<float>(komi) : 0.0F;
  const std::size_t cells = std::size_t(line.width) * line.height;
  d.points = static_cast<float>(cells);
  const auto script = i18n::coordinates::label_script();

  for (const review::LineNode& node : line.nodes) {
    d.keys.push_back(node.node);
    const review::NodeAnalysis* entry = entry_of(analysis, node.node);
    if (entry) {
      d.score.push_back(finite(entry->root->score_lead));
      d.winrate.push_back(finite(entry->root->winrate));
      d.score_spread.push_back(entry->root->score_stdev ? finite(*entry->root->score_stdev)
                                                        : std::nullopt);
    } else {
      d.score.emplace_back();
      d.winrate.emplace_back();
      d.score_spread.emplace_back();
    }
    std::optional<double> loss = review::node_analysis_above(analysis, node);
    if (loss && !std::isfinite(*loss)) loss.reset();
    if (loss)
      d.classes.emplace_back(true, class_of(*loss, filter.class_thresholds));
    else
      d.classes.emplace_back(false, entry ? 0 : 1);
    if (!node.move) {
      d.colors.push_back(2);
      d.labels.emplace_back();
    } else {
      d.colors.push_back(node.move->colour == 0 ? 0 : 1);
      const review::Vertex& v = node.move->vertex;
      d.labels.emplace_back(v.is_pass()
                                ? std::string()
                                : i18n::coordinates::vertex_name(script, v.x, v.y, line.height));
    }
    d.loss.push_back(loss ? std::optional<float>(static_cast<float>(*loss)) : std::nullopt);
  }

  d.territory = territory_counts(line, analysis, filter, d.komi);
  for (const Territory& t : d.territory)
    d.black_area.push_back(t.present ? std::optional<float>(t.black) : std::nullopt);
  d.hidden_next = hidden_next_flags(line, filter);

  d.marks.assign(n, FindingMark{});
  std::unordered_map<game::NodeKey, std::size_t> index;
  index.reserve(n);
  for (std::size_t i = 0; i < n; ++i) index.emplace(line.nodes[i].node, i);  // first one kept
  for (const review::Finding& f : selected(line, analysis, filter)) {
    auto at = index.find(f.node);
    if (at == index.end()) continue;
    const std::size_t i = at->second;
    if (d.hidden_next[i]) continue;
    FindingMark m;
    m.loss = std::isfinite(f.loss) ? static_cast<float>(f.loss) : 0.0F;
    m.klass = clamp_class(f.move_class);
    m.kind = f.kind == review::FindingKind::Highlight ? 1 : 0;
    m.low = f.visits < filter.full_budget ? 1 : 0;
    m.side = f.move.colour == 0 ? 0 : 1;
    d.marks[i] = m;
  }

  std::vector<std::optional<double>> rates(n);
  for (std::size_t i = 0; i < n; ++i)
    if (d.winrate[i]) rates[i] = *d.winrate[i];
  d.decided = review::decided_stretches(rates, DECIDED_WINRATE, DECIDED_FEWEST_MOVES);

  d.opening_end = ceil_share(0.15, static_cast<double>(cells));
  d.midgame_end = ceil_share(0.5, static_cast<double>(cells));
  return d;
}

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

}  // namespace tavro::chart
