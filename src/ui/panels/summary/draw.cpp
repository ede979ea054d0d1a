// The Summary area: the cached review report of the main line, per player, and the walk over the
// moves of one class. The cache is brought up to date before the panel draws; a step of the walk
// and a changed filter are carried out after.
#include "ui/panels/summary/draw.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/findings/findings.h"
#include "i18n/localizer.h"
#include "ui/board/style.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/panels/kit/line_builds.h"
#include "ui/panels/summary/state.h"
#include "ui/panels/summary/summary.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::summary {

namespace {
std::optional<std::string> root_text(const game::Game& g, std::string_view id) {
  if (auto v = g.node(g.root()).first_value(id); v && !v->empty()) return std::string(*v);
  return std::nullopt;
}
// Whether the figures are partial, and from which searches they come: the moves of the main line
// counted so far while the review still reads it, then the least search a move had.
std::optional<std::string> report_note(const app::core::View& app,
                                       const review::ReportCache& cache) {
  const auto& session = app.session();
  const auto& r = cache.report;
  const std::uint64_t read = r.black.moves + r.white.moves;
  if (read == 0) return std::nullopt;  // the panel says it is analysing instead
  const std::uint64_t moves = cache.line.empty() ? 0 : cache.line.size() - 1;
  const bool sweep = app.modes().mode == app::core::AnalysisMode::Sweep;
  const bool reading = session.line_pass_queued() > 0 || (sweep && session.sweep_round_pending());
  if (read < moves || reading)
    return i18n::tr("report-partial", {{"read", static_cast<double>(std::min(read, moves))},
                                       {"moves", static_cast<double>(moves)}});
  const auto& analyses = session.store().analyses;
  std::optional<std::uint32_t> least;
  for (std::size_t i = 1; i < cache.line.size(); ++i) {
    const auto it = analyses.find(cache.line[i]);
    if (it == analyses.end() || !it->second.root) continue;
    least = std::min(least.value_or(it->second.root->visits), it->second.root->visits);
  }
  if (!least) return std::nullopt;
  if (*least <= session.quick_pass_visits())
    return i18n::tr("report-from-quick-pass", {{"visits", static_cast<double>(*least)}});
  return i18n::tr("report-from-searches", {{"visits", static_cast<double>(*least)}});
}

}  // namespace

void summary_body(kit::BodyContext& body, summary::ReportCacheState& report) {
  const app::core::View& app = body.app;
  const auto& g = app.game();
  const auto& classes = app.session().config().classes;
  const review::ReportRevision revision{g.change_count(), app.document().analysis_revision,
                                        app.document().id};
  const auto& kept = report.cache;
  if (!kept.built || kept.revision != revision || kept.thresholds != classes.thresholds ||
      kept.names != classes.names) {
    const auto& line = app.session().main_line_reading();
    // Made afresh (not only answers read again): a long line's tallies may wait for a frame of
    // their own.
    const bool afresh = !kept.built || kept.revision.document != revision.document ||
                        kept.revision.record != revision.record ||
                        kept.thresholds != classes.thresholds || kept.names != classes.names;
    if (afresh && !kit::may_build_line(body.ui, body.id, line.nodes.size())) return;
    (void)review::refresh_cache(report.cache, line, app.session().store().analyses, classes,
                                revision, &app.document().analysis_changes);
  }
  const auto& cache = report.cache;

  body.commands.push(app::findings::RefreshLineFindings{});
  const auto& found = app.modes().findings.line();
  const auto status = review::findings_status(found.line, found.current, found.nodes);
  auto filter = app.modes().findings.filter();
  const auto before = filter;
  const auto colours = ui::board::class_colours(app.settings().analysis.class_colors);

  summary::SummaryInput in;
  in.at = status.at;
  in.total = status.total;
  in.black = {root_text(g, "PB"), root_text(g, "BR"), false};
  in.white = {root_text(g, "PW"), root_text(g, "WR"), true};
  in.report = &cache.report;
  in.classes = &classes;
  in.class_colours = colours;
  in.filter = &filter;
  in.engine = app.engine().has_engine;
  {
    // The note is made again only when the analysis, the review's pass or the language changed.
    const auto& session = app.session();
    summary::ReportNoteKey key{
        revision, session.line_pass_queued(),
        app.modes().mode == app::core::AnalysisMode::Sweep && session.sweep_round_pending(),
        session.quick_pass_visits(), i18n::current_language().to_string()};
    if (!report.note_key || !(*report.note_key == key)) {
      report.note = report_note(app, report.cache);
      report.note_key = std::move(key);
    }
  }
  in.note = report.note;

  const float pad = 6.0F * body.ui.zoom();
  toolkit::set_cursor_screen_pos({body.rect.min.x + pad, body.rect.min.y + pad});
  const unsigned menu = kit::area_menu_id();
  toolkit::push_id("summary_body");
  toolkit::begin_child(
      "summary_area",
      {std::max(1.0F, body.rect.width() - 2 * pad), std::max(1.0F, body.rect.height() - 2 * pad)},
      false, toolkit::WindowFlags::NoBackground);
  const auto outcome = summary::summary_ui(body.ui, in);
  kit::open_area_menu_over(menu);
  toolkit::end_child();
  toolkit::pop_id();
  if (body.preview) return;
  if (!(filter == before)) body.commands.push(app::findings::ApplyFindingsFilter{filter});
  if (outcome.step == 0) body.commands.push(app::findings::JumpToFinding{false});
  if (outcome.step == 1) body.commands.push(app::findings::JumpToFinding{true});
}

}  // namespace tavro::ui::panels::summary
