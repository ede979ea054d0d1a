// The findings room: the findings filter in force, the findings it keeps on the current line and
// the walk over them.
#include "app/findings/findings.h"

#include <algorithm>
#include <type_traits>

#include "review/line_places.h"

namespace tavro::app::findings {

std::vector<review::Finding> filtered_line_findings(const session::AnalysisSession& session,
                                                    const review::FindingsFilter& filter) {
  return review::filtered_findings(session.line_reading(), session.store().analyses,
                                   session.config().classes, session.config().findings, filter);
}

void Findings::apply(const Command& command, const Needs& needs) {
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, JumpToFinding>) {
          jump(c.forward, needs);
        } else if constexpr (std::is_same_v<T, GoToFinding>) {
          go_to(c.n, needs);
        } else if constexpr (std::is_same_v<T, RefreshLineFindings>) {
          (void)refresh(needs.session, needs.document);
        } else {
          static_assert(std::is_same_v<T, ApplyFindingsFilter>);
          apply_filter(c.filter, needs);
        }
      },
      command);
}

const LineFindings& Findings::refresh(const session::AnalysisSession& s,
                                      const session::Document& doc) {
  const auto& filter = filter_.filter;
  const auto& kept = line_;
  const std::uint64_t document = doc.id;
  const std::uint64_t revision = doc.analysis_revision;
  const bool same_places = kept.builds > 0 && kept.document == document &&
                           kept.changes == s.game().change_count() && kept.config == s.config();
  const bool same_findings = same_places && kept.analysis == revision && kept.filter == filter;
  if (same_findings && kept.at == s.current()) return kept;
  LineFindings& f = line_;
  const auto& line = s.line();
  // Moving along the same line keeps the findings: only the index changes. While the game is
  // unchanged a line is known by its end (it is the path from the root to it).
  const bool same_line =
      same_places && f.line.size() == line.size() && (line.empty() || f.line.back() == line.back());
  const bool rebuild = !(same_findings && same_line);
  if (!same_line) f.line = line;
  f.at = s.current();
  // A step along the line lands beside the last place.
  std::optional<std::size_t> near;
  if (same_line && f.current) {
    for (std::size_t i : {*f.current + 1, *f.current - 1, *f.current}) {
      if (i < f.line.size() && f.line[i] == f.at) near = i;
    }
  }
  if (near) {
    f.current = near;
  } else if (const auto kept = s.kept_line_place(s.current())) {
    f.current = kept;
  } else {
    const auto it = std::find(f.line.begin(), f.line.end(), s.current());
    f.current = it == f.line.end() ? std::nullopt : std::optional<std::size_t>(it - f.line.begin());
  }
  if (!rebuild) return f;
  const auto& analyses = s.store().analyses;
  const auto& config = s.config();
  // Over the same line only answers (or the filter) changed: the places whose position or
  // parent an answer changed are read again.
  std::optional<std::vector<game::NodeKey>> changed;
  if (same_line) {
    changed = f.analysis == revision
                  ? std::optional<std::vector<game::NodeKey>>(std::vector<game::NodeKey>{})
                  : doc.analysis_changes.since(f.analysis, revision);
  }
  // f.line is line(): the session's reading of it is shared with the other areas.
  const auto& gl = s.line_reading();
  const auto rooted = [&](game::NodeKey k) {
    auto a = analyses.find(k);
    return a != analyses.end() && a->second.root.has_value();
  };
  std::optional<bool> known;
  if (changed && f.places.losses.size() == gl.nodes.size()) {
    if (!changed->empty()) {
      // The places of the changed positions and of the moves played from them, in line order.
      review::LinePlaces on_line(gl.nodes);
      std::vector<std::size_t> places;
      for (const game::NodeKey& key : *changed) {
        const auto at = on_line.find(key);
        if (!at) continue;
        places.push_back(*at);
        if (*at + 1 < gl.nodes.size() && gl.nodes[*at + 1].parent == key) places.push_back(*at + 1);
      }
      std::sort(places.begin(), places.end());
      places.erase(std::unique(places.begin(), places.end()), places.end());
      review::refind_places(f.places, gl, analyses, config.classes, config.findings, places);
    }
    // Every position was known, and only these changed since: they alone can make one unknown.
    if (f.known)
      known = std::all_of(changed->begin(), changed->end(), [&](game::NodeKey k) {
        return rooted(k) || std::find(f.line.begin(), f.line.end(), k) == f.line.end();
      });
    ++f.updates;
  } else {
    f.places = review::findings_by_place(gl, analyses, config.classes, config.findings);
    ++f.builds;
  }
  f.document = document;
  f.changes = s.game().change_count();
  f.analysis = revision;
  f.config = config;
  f.filter = filter;
  f.findings = review::filtered_findings(f.places, config.classes, config.findings, filter);
  f.nodes = review::finding_nodes(f.findings);
  f.known = known ? *known : !f.line.empty() && std::all_of(f.line.begin(), f.line.end(), rooted);
  return f;
}

void Findings::apply_filter(const review::FindingsFilter& filter, const Needs& needs) {
  if (filter_.filter == filter) return;
  const auto& session = needs.session;
  const auto here = session.current();
  std::optional<game::NodeKey> go;
  const auto change = [&](FindingsFilterState& s) {
    s.filter = filter;
    const bool cleared =
        filter.player == review::COLOUR_EITHER && filter.kind.tag == review::FindingsKindTag::All;
    const bool still_there = s.landed && *s.landed == here;
    if (cleared) {
      if (still_there && s.start) go = s.start;
      s.start.reset();
      s.landed.reset();
      return;
    }
    const auto found = filtered_line_findings(session, filter);
    game::NodeKey target = here;
    if (!found.empty()) {
      if (auto parent = session.game().parent(found.front().node)) target = *parent;
    }
    s.start = still_there && s.start ? s.start : std::optional<game::NodeKey>(here);
    s.landed = target;
    if (target != here) go = target;
  };
  change(filter_);
  if (go && session.game().is_attached(*go)) needs.select_node(*go);
}

std::optional<game::NodeKey> Findings::target(bool forward,
                                              const session::AnalysisSession& session) const {
  const auto keys = session.line();
  const auto at = std::find(keys.begin(), keys.end(), session.current());
  if (at == keys.end()) return std::nullopt;
  const auto found = review::finding_nodes(filtered_line_findings(session, filter_.filter));
  const auto to =
      review::finding_target(keys, static_cast<std::size_t>(at - keys.begin()), found, forward);
  if (!to) return std::nullopt;
  return keys[*to];
}

void Findings::jump(bool forward, const Needs& needs) {
  if (auto to = target(forward, needs.session)) needs.select_node(*to);
}

void Findings::go_to(std::size_t n, const Needs& needs) {
  const auto& f = refresh(needs.session, needs.document);
  if (auto to = review::before_finding(f.line, f.nodes, n)) needs.select_node(f.line[*to]);
}

}  // namespace tavro::app::findings
