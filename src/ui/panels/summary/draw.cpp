// The Summary area: the cached review report of the main line, per player, and the walk over the
// moves of one class. The cache is brought up to date before the panel draws; a step of the walk
// and a changed filter are carried out after.
#include "ui/panels/summary/draw.h"

#include "app/findings/findings.h"
#include "ui/board/style.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/panels/summary/state.h"
#include "ui/panels/summary/summary.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::summary {

namespace {
std::optional<std::string> root_text(const game::Game& g, std::string_view id) {
  if (auto v = g.node(g.root()).first_value(id); v && !v->empty()) return std::string(*v);
  return std::nullopt;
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
    (void)review::refresh_cache(report.cache, review::main_line_of(g),
                                app.session().store().analyses, classes, revision,
                                &app.document().analysis_changes);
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
