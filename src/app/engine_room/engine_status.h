#pragma once
// app/engine_room/engine_status.h: the engine's status as the interface shows it (starting, ready,
// restarting, failed with why) and the engine flow the first frames follow; the engine room
// (engine_room.h) keeps both.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/process.h"

namespace tavro::app::engine_room {

// Which engine flow the first frames follow: the analysis, a catalogue fetch, the engine set-up.
enum class EngineFlow : std::uint8_t { Analysis, CatalogueFetch, EngineSetup };

namespace engine_status {
struct Starting {
  engine::StartPhase phase = engine::StartPhase::Launching;
};
struct Ready {};
struct Restarting {
  std::string earlier;
};
struct Failed {
  std::string text;
  // No engine runs because a path the user gave names no program or model that can be used; the
  // text says which and why.
  bool path_problem = false;
  // The message of `text` when it is one without arguments, so that it is shown in the language of
  // the moment (the language may change after the engine was looked for).
  std::optional<std::string> text_id = std::nullopt;
};
}  // namespace engine_status
using EngineStatus = std::variant<engine_status::Starting, engine_status::Ready,
                                  engine_status::Restarting, engine_status::Failed>;

}  // namespace tavro::app::engine_room
