// app/core/app_findings.cpp: the findings filter in force, the findings it keeps on the current
// line and the walk over them.
#include <algorithm>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/findings.h"
#include "app/core/findings_filter_state.h"
#include "app/core/states.h"
#include "review/line_places.h"

namespace tavro::app::core {

std::vector<review::Finding> filtered_line_findings(const session::AnalysisSession& session,
                                                    const review::FindingsFilter& filter) {
  const auto gl = review::line_of(session.game(), session.line());
  return review::filtered_findings(gl, session.store().analyses, session.config().classes,
                                   session.config().findings, filter);
}

const LineFindings& current_findings(const View& app, States& states) {
  const auto& s = app.session();
  const auto& filter = app.document_states().findings_filter.filter;
  const auto& kept = app.document_states().line_findings;
  const std::uint64_t document = app.document().id;
  const std::uint64_t revision = app.document().analysis_revision;
  const bool same_places = kept.builds > 0 && kept.document == document &&
                           kept.changes == s.game().change_count() && kept.config == s.config();
  const bool same_findings = same_places && kept.analysis == revision && kept.filter == filter;
  if (same_findings && kept.at == s.current()) return kept;
  const auto refresh = [&](LineFindings& f) {
    const auto& line = s.line();
    // Moving along the same line keeps the findings: only the index changes. While the game is
    // unchanged a line is known by its end (it is the path from the root to it).
    const bool same_line = same_places && f.line.size() == line.size() &&
                           (line.empty() || f.line.back() == line.back());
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
    } else {
      const auto it = std::find(f.line.begin(), f.line.end(), s.current());
      f.current =
          it == f.line.end() ? std::nullopt : std::optional<std::size_t>(it - f.line.begin());
    }
    if (!rebuild) return;
    const auto& analyses = s.store().analyses;
    const auto& config = s.config();
    // Over the same line only answers (or the filter) changed: the places whose position or
    // parent an answer changed are read again.
    std::optional<std::vector<game::NodeKey>> changed;
    if (same_line) {
      changed = f.analysis == revision
                    ? std::optional<std::vector<game::NodeKey>>(std::vector<game::NodeKey>{})
                    : app.document().analysis_changes.since(f.analysis, revision);
    }
    const auto gl = review::line_of(s.game(), f.line);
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
          if (*at + 1 < gl.nodes.size() && gl.nodes[*at + 1].parent == key)
            places.push_back(*at + 1);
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
  };
  refresh(states.document.line_findings);
  return app.document_states().line_findings;
}

const LineFindings& current_findings(Inside app) {
  return current_findings(app.view(), app.states_mut());
}

void Core::apply_findings_filter(const review::FindingsFilter& filter) {
  const auto before = states_->document.findings_filter;
  if (before.filter == filter) return;
  const auto here = current_node();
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
    const auto found = filtered_line_findings(session(), filter);
    game::NodeKey target = here;
    if (!found.empty()) {
      if (auto parent = session().game().parent(found.front().node)) target = *parent;
    }
    s.start = still_there && s.start ? s.start : std::optional<game::NodeKey>(here);
    s.landed = target;
    if (target != here) go = target;
  };
  change(states_->document.findings_filter);
  if (go && session().game().is_attached(*go)) session_room_.select_node(*go, session_needs());
}

std::optional<game::NodeKey> Core::finding_target(bool forward) const {
  const auto keys = session().line();
  const auto at = std::find(keys.begin(), keys.end(), current_node());
  if (at == keys.end()) return std::nullopt;
  const auto found = review::finding_nodes(
      filtered_line_findings(session(), states_->document.findings_filter.filter));
  const auto to =
      review::finding_target(keys, static_cast<std::size_t>(at - keys.begin()), found, forward);
  if (!to) return std::nullopt;
  return keys[*to];
}

void Core::jump_to_finding(bool forward) {
  // Steps land on the position before a finding: the move's own position, with the engine's
  // candidates for it, is what the user looks at.
  if (auto to = finding_target(forward)) session_room_.select_node(*to, session_needs());
}

void Core::go_to_finding(std::size_t n) {
  const auto& f = current_findings(*this);
  if (auto to = review::before_finding(f.line, f.nodes, n))
    session_room_.select_node(f.line[*to], session_needs());
}

}  // namespace tavro::app::core
