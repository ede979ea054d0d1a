#pragma once
// ui/panels/summary/state.h: the review report of the main line the Summary areas show, kept
// by the dock and brought up to date (review::refresh_cache) before they draw.
//
// Not here: building the report (review/), the drawing (summary.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "review/report_cache.h"

namespace tavro::ui::panels::summary {

// What the note under the table was made from, so that a frame with nothing new reuses it.
struct ReportNoteKey {
  review::ReportRevision revision;
  std::size_t queued = 0;
  bool sweeping = false;
  std::uint32_t quick_visits = 0;
  std::string language;
  bool operator==(const ReportNoteKey&) const = default;
};

struct ReportCacheState {
  review::ReportCache cache;
  // The note under the table and what it was made from.
  std::optional<ReportNoteKey> note_key;
  std::optional<std::string> note;
};

}  // namespace tavro::ui::panels::summary
