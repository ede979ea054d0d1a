// The Engine Stats area: what the engine is doing, sampled four times a second while it shows.
#include "ui/panels/engine_stats/draw.h"

#include "app/analysis/engine_stats_text.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::panels::engine_stats {

void engine_stats_body(kit::BodyContext& body) {
  const app::core::View& app = body.app;
  // Two areas of the kind share one sample per 250 ms; a preview takes none.
  if (!body.preview) body.commands.push(app::engine_room::SampleEngineStats{});
  body.ui.request_repaint_after(std::chrono::milliseconds(250));
  const auto rows = app::analysis::engine_stats::panel_rows(app.engine().stats.history(),
                                                            app::core::engine_stats_view(app));
  const float pad = 8.0F * body.ui.zoom();
  toolkit::set_cursor_screen_pos({body.rect.min.x + pad, body.rect.min.y + pad});
  toolkit::push_id("engine_stats_body");
  toolkit::begin_child(
      "engine_stats_area",
      {std::max(1.0F, body.rect.width() - 2 * pad), std::max(1.0F, body.rect.height() - 2 * pad)},
      false, toolkit::WindowFlags::NoBackground);
  status_draw::stats_panel(body.ui, rows, toolkit::theme_chrome(body.ui).accent);
  toolkit::end_child();
  toolkit::pop_id();
}

}  // namespace tavro::ui::panels::engine_stats
