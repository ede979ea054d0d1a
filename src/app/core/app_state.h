#pragma once
// app/core/app_state.h: the plain state the App keeps and panels read: the engine flow and status,
// the analysis mode, the board interaction, the auxiliary windows' flags and the frame's requests
// (by the questions room's names), the game against the engine and the open game's document.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/engine_room/engine_status.h"
#include "app/files/document.h"
#include "app/questions/windows_state.h"
#include "engine/process.h"
#include "game/node.h"
#include "game/point.h"
#include "review/analysis_changes.h"

namespace tavro::app::core {

// The lane of the engine catalogue fetch among the setup lanes.
inline constexpr std::uint64_t CATALOGUE_LANE = 0x6361'7461'6c6f'6775ULL;
// The model catalogue, the metered probe's answer and a finished removal.
inline constexpr std::uint64_t MODEL_CATALOGUE_LANE = 0x6d6f'6465'6c63'6174ULL;
inline constexpr std::uint64_t METERED_LANE = 0x6d65'7465'7265'6421ULL;
inline constexpr std::uint64_t REMOVAL_LANE = 0x7265'6d6f'7661'6c21ULL;

using engine_room::EngineFlow;  // app/engine_room/engine_status.h
enum class AnalysisMode : std::uint8_t {
  None = 0,
  Deeper = 1,
  Equalize = 2,
  Sweep = 3,
  Alternatives = 4
};
std::string_view to_string(
    AnalysisMode m);  // "none", "deeper", "equalize", "sweep", "alternatives"
enum class StopReason : std::uint8_t { Refused = 0, Done = 1, Unanswered = 2 };
std::string_view to_string(StopReason r);  // "refused", "done", "unanswered"

enum class BoardInteraction : std::uint8_t { Plain, Region, Exclude };

namespace engine_status = engine_room::engine_status;
using engine_room::EngineStatus;

using questions::FeedbackKind;  // app/questions/windows_state.h

// The open flags of the auxiliary windows, and the requests the frame carries out: the questions
// room's.
using questions::Requests;
using questions::WindowFlags;

struct VsEngine {
  std::optional<game::Color> color;
  std::optional<game::NodeKey> start;
};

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

}  // namespace tavro::app::core
