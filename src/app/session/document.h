#pragma once
// app/session/document.h: the open game's document: the record file's side (path, origin,
// warnings, revisions, unsaved edits, files/document.h) with the App's change counters and marks.
#include <cstdint>
#include <optional>
#include <string>

#include "app/files/document.h"
#include "review/analysis_changes.h"

namespace tavro::app::session {

// The open game's document (path, origin, warnings, revisions, unsaved edits) with the App's
// change counters.
struct Document : files::Document {
  std::uint64_t revision = 0;  // advances with every edit
  // The positions each analysis revision changed, where the answers named them: what is worked
  // out over a whole line reads only those again.
  review::AnalysisChanges analysis_changes;
  // The characters beyond ASCII of the game's names and comments as it was installed, when the
  // job that read it gathered them (files::record_characters); none: the window looks itself.
  std::optional<std::string> record_characters;
  bool tree_changed = false;
  bool view_changed = false;
};

}  // namespace tavro::app::session
