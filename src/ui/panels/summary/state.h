#pragma once
// ui/panels/summary/state.h: the review report of the main line the Summary areas show, kept
// by the dock and brought up to date (review::refresh_cache) before they draw.
//
// Not here: building the report (review/), the drawing (summary.h).
#include "review/report_cache.h"

namespace tavro::ui::panels::summary {

struct ReportCacheState {
  review::ReportCache cache;
};

}  // namespace tavro::ui::panels::summary
