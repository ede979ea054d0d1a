/*
 * Makes the findings of the demo's main line, keeps them under a key of the reader's settings, and
 * plans a walk through them. cached_findings compares a fresh key with the stored one and remakes
 * the chart series and the list together when they differ. The list goes through finding_indices
 * and finding_stops to finding_walk, whose steps walk_captions puts into words by looking each
 * finding up again. Position 0 is the start, so the finding at move n is looked at from position n
 * - 1, before it is played.
 */
#include "ui/help_examples/navigate/findings.h"

#include <algorithm>

#include "help/figures.h"
#include "review/findings_list.h"
#include "review/line.h"

namespace tavro::ui::help_examples::navigate {

namespace {

// A full search's visits, as the chart of a new window counts them.
constexpr std::uint32_t FULL_BUDGET = 500;

// A field added to FindingSettings has to be compared here too, or changing it would leave the old
// findings on show. The margin's second test lets NaN match NaN, since only NaN differs from
// itself.
bool same_settings(const tavro::review::FindingSettings& a,
                   const tavro::review::FindingSettings& b) {
  return a.findings_target == b.findings_target &&
         a.findings_floor_class == b.findings_floor_class &&
         (a.highlight_margin == b.highlight_margin ||
          (a.highlight_margin != a.highlight_margin && b.highlight_margin != b.highlight_margin)) &&
         a.highlight_prior_rank == b.highlight_prior_rank;
}

bool same_values(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A NaN threshold equals a NaN, so such a key is not made again every frame.
    if (!(a[i] == b[i] || (a[i] != a[i] && b[i] != b[i]))) return false;
  }
  return true;
}

// Caps instead of wrapping: a setting of 4294967296 becomes 4294967295, where a bare cast would
// turn it into 0.
std::uint32_t clamp32(std::uint64_t v) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, UINT32_MAX));
}

}  // namespace

bool FindingsKey::operator==(const FindingsKey& o) const {
  return same_values(thresholds, o.thresholds) && same_settings(settings, o.settings) &&
         filter == o.filter &&
         (ownership_threshold == o.ownership_threshold ||
          (ownership_threshold != ownership_threshold &&
           o.ownership_threshold != o.ownership_threshold));
}

FindingsKey findings_key(const FigureContext& context) {
  const auto& a = context.settings.analysis;
  FindingsKey key;
  key.thresholds = context.classes.thresholds;
  key.settings.findings_target = clamp32(a.findings_target);
  key.settings.findings_floor_class = clamp32(a.findings_floor_class);
  key.settings.highlight_margin = a.highlight_margin;
  key.settings.highlight_prior_rank = clamp32(a.highlight_prior_rank);
  key.ownership_threshold = a.ownership_threshold;
  return key;
}

// The returned reference points into the cache and holds until the next rebuild replaces the
// entry. The demo is not part of the key, so one cache must stay with one demo whose analyses do
// not change.
const CachedFindings& cached_findings(FindingsCache& cache, const Demo& demo,
                                      const FigureContext& context) {
  FindingsKey key = findings_key(context);
  if (cache.entry && cache.entry->key == key) return *cache.entry;
  CachedFindings made;
  // The series and the list are made from this one line with the same settings and filter, so the
  // chart's marks agree with the walk.
  const tavro::review::GameLine line = review::line_of(demo.game, demo.main_line);
  const tavro::review::MoveClasses classes = context.classes;
  chart::ReviewContext review;
  review.filter = key.filter;
  review.classes = classes;
  review.findings = key.settings;
  review.full_budget = FULL_BUDGET;
  review.ownership_threshold = key.ownership_threshold;
  made.series = chart::build(line, demo.game.komi(), demo.analysis.analyses, review);
  made.findings = tavro::review::filtered_findings(line, demo.analysis.analyses, classes,
                                                   key.settings, key.filter);
  // An empty main line counts as known, as all_of holds for an empty range.
  made.known = std::all_of(demo.main_line.begin(), demo.main_line.end(),
                           [&](game::NodeKey k) { return demo.analysis.analyses.contains(k); });
  // The key is moved last because the calls above still read its settings and filter.
  made.key = std::move(key);
  cache.entry = std::move(made);
  ++cache.builds;
  return *cache.entry;
}

FindingsBox findings_box(const Demo& demo, const CachedFindings& findings, game::NodeKey node) {
  FindingsBox box;
  const std::vector<game::NodeKey> nodes = tavro::review::finding_nodes(findings.findings);
  // A node off the main line is treated as standing at the start, position 0.
  const auto it = std::find(demo.main_line.begin(), demo.main_line.end(), node);
  const std::optional<std::size_t> current =
      it == demo.main_line.end()
          ? std::optional<std::size_t>(0)
          : std::optional<std::size_t>(static_cast<std::size_t>(it - demo.main_line.begin()));
  const tavro::review::FindingsStatus status =
      tavro::review::findings_status(demo.main_line, current, nodes);
  if (status.at) box.at = clamp32(*status.at);
  box.total = clamp32(status.total);
  box.known = findings.known;
  return box;
}

std::vector<std::size_t> finding_indices(const std::vector<tavro::review::Finding>& findings) {
  std::vector<std::size_t> out;
  for (const tavro::review::Finding& f : findings) out.push_back(f.move_number);
  // unique drops only neighbours that are equal, so the sort must come first: 12, 5, 12 becomes 5,
  // 12.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Needs rising numbers without repeats. Findings 5, 6 and 20 give the stops 0, 4, 5 and 19: from 4
// the next move is 5 itself, so the walk aims at 6 and stops at 5.
std::vector<std::size_t> finding_stops(const std::vector<std::size_t>& findings) {
  std::vector<std::size_t> stops{0};
  // Each pass moves on by at least one finding, so the walk ends.
  while (stops.size() <= findings.size()) {
    const std::size_t cur = stops.back();
    auto next = std::upper_bound(findings.begin(), findings.end(), cur);
    if (next == findings.end()) break;
    // The board already stands before this finding. Without the skip the same stop would be pushed
    // again and again until the size bound ended the loop.
    if (*next == cur + 1) {
      next = std::upper_bound(findings.begin(), findings.end(), *next);
      if (next == findings.end()) break;
    }
    stops.push_back(*next - 1);
  }
  return stops;
}

// For findings 5, 6 and 20 the steps run 0 to 4, 4 to 5 and 5 to 19, then back from 19 to 5 and
// forward onto 6. A lone finding at 5 gives just 0 to 4, as nothing lies below the last stop.
std::vector<FindingStep> finding_walk(const std::vector<std::size_t>& findings) {
  const std::vector<std::size_t> stops = finding_stops(findings);
  std::vector<FindingStep> steps;
  for (std::size_t i = 0; i + 1 < stops.size(); ++i)
    steps.push_back({stops[i], keymap::Action::NextMistake, stops[i + 1]});
  const std::size_t last = stops.back();
  std::optional<std::size_t> target;
  // When the last stop is itself a finding, its move has just been played, so going back leads to
  // the position before that very move.
  if (std::binary_search(findings.begin(), findings.end(), last)) {
    target = last;
  } else if (auto below = std::lower_bound(findings.begin(), findings.end(), last);
             below != findings.begin()) {
    target = *std::prev(below);
  }
  // A target of 0 is left out because subtracting 1 would wrap the unsigned number.
  if (target && *target != 0) {
    steps.push_back({last, keymap::Action::PrevMistake, *target - 1});
    steps.push_back({*target - 1, keymap::Action::StepForward, *target});
  }
  return steps;
}

// The intro comes first, so the caption of step i has index i + 1; the scene that plays the walk
// subtracts 1 to match.
std::vector<std::string> walk_captions(const std::vector<FindingStep>& steps,
                                       const std::vector<tavro::review::Finding>& findings,
                                       const tavro::review::MoveClasses& classes,
                                       const tavro::help::examples::navigate::KeyRule& key) {
  std::vector<std::string> out{tavro::help::examples::caption("help-navigate-walk-intro")};
  if (steps.empty()) out.push_back(tavro::help::examples::caption("help-navigate-walk-none"));
  for (const FindingStep& s : steps) {
    const std::string k = key(s.command);
    if (s.command == keymap::Action::StepForward) {
      out.push_back(tavro::help::examples::caption(
          "help-navigate-walk-onto", {{"key", k}, {"n", static_cast<std::uint64_t>(s.to)}}));
      continue;
    }
    // The other commands stop one position short, so the finding they speak of is the move after
    // the stop.
    const std::size_t c = s.to + 1;
    const auto found = std::find_if(findings.begin(), findings.end(),
                                    [&](const auto& f) { return f.move_number == c; });
    // Pushing a caption here as well keeps one caption per step, so the later ones do not shift.
    if (found == findings.end()) {
      out.push_back(tavro::help::examples::caption("help-navigate-walk-none"));
    } else if (found->kind == tavro::review::FindingKind::Highlight) {
      out.push_back(tavro::help::examples::caption("help-navigate-walk-highlight",
                                                   {{"key", k},
                                                    {"at", static_cast<std::uint64_t>(s.to)},
                                                    {"n", static_cast<std::uint64_t>(c)}}));
    } else {
      out.push_back(tavro::help::examples::caption(
          "help-navigate-walk-mistake", {{"key", k},
                                         {"at", static_cast<std::uint64_t>(s.to)},
                                         {"n", static_cast<std::uint64_t>(c)},
                                         {"class", classes.class_name(found->move_class)}}));
    }
  }
  return out;
}

}  // namespace tavro::ui::help_examples::navigate
