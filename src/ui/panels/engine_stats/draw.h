#pragma once
// ui/panels/engine_stats/draw.h: the Engine Stats panel's body: the engine's figures as rows.
//
// Not here: the figures themselves (app/analysis/engine_stats_text.h).
//
//   engine_stats_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::engine_stats {

void engine_stats_body(kit::BodyContext& body);

}  // namespace tavro::ui::panels::engine_stats
