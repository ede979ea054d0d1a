#pragma once
// ui/status/empty_note.h: the short note an analysis panel shows instead of its content when it
// has no analysis, saying why, with a button that fixes it when one can.
//
// Not here: the note's drawing (draw/status_draw.h, panel_note) and what its button does (the
// App's status action, pushed as engine_room::RunStatusAction).
//
//   if (auto note = empty_note::for_engine(state, install, busy, /*game=*/true, key)) ...
#include <optional>
#include <string>

#include "ui/status/engine_status.h"

namespace tavro::ui::status::empty_note {

struct EmptyNote {
  std::string text;
  std::optional<app::engine_room::StatusAction> action;
  bool operator==(const EmptyNote&) const = default;
};

// `game`: the panel is about the whole game (else the position); `key`: the text of the key of
// the command that starts that analysis, none when unbound.
std::optional<EmptyNote> for_engine(const EngineState& state,
                                    const std::optional<InstallStep>& install, bool busy, bool game,
                                    const std::optional<std::string>& key);

}  // namespace tavro::ui::status::empty_note
