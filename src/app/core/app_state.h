#pragma once
// app/core/app_state.h: the plain state the App keeps and panels read: the engine flow and status,
// the analysis mode, the auxiliary windows' flags and the frame's requests
// (by the questions room's names) and the game against the engine; the open game's document is
// the session room's (app/session/document.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/engine_room/engine_status.h"
#include "app/modes/modes.h"
#include "app/questions/windows_state.h"
#include "app/session/document.h"
#include "engine/process.h"
#include "game/node.h"
#include "game/point.h"

namespace tavro::app::core {

// The lane of the engine catalogue fetch among the setup lanes.
inline constexpr std::uint64_t CATALOGUE_LANE = 0x6361'7461'6c6f'6775ULL;
// The model catalogue (the metered probe's answer and a finished removal: engine_window.h).
inline constexpr std::uint64_t MODEL_CATALOGUE_LANE = 0x6d6f'6465'6c63'6174ULL;

using engine_room::EngineFlow;  // app/engine_room/engine_status.h
using modes::AnalysisMode;      // app/modes/modes.h

namespace engine_status = engine_room::engine_status;
using engine_room::EngineStatus;

using questions::FeedbackKind;  // app/questions/windows_state.h

// The open flags of the auxiliary windows, and the requests the frame carries out: the questions
// room's.
using questions::Requests;
using questions::WindowFlags;

// The open game's document (app/session/document.h).
using session::Document;

}  // namespace tavro::app::core
