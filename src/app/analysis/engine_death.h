#pragma once
// app/analysis/engine_death.h: the words the status shows for an engine's death, and what the
// engine's refusals tell of the engine.
//   engine_status_ = engine_status::Failed{analysis::death_text(dead)};
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/process.h"

namespace tavro::analysis {

// The engine layer's own words for a death it saw (an exit status, the last error line), or the
// translated "stopped answering" for an engine that was ended because it answered nothing.
std::string death_text(const engine::state::Dead& dead);

// The largest board side the engine reads, from its refusal of a board size ("Must provide an
// integer from 2 to 19", the words of a stock build); none for any other error.
std::optional<std::uint32_t> board_limit_of(std::string_view engine_error);

// Whether the version a program answered reads as a KataGo version: white space and leading "v"s
// aside, it starts with numbers joined by dots ("1.17.2", "v1.18.0-beta", "1.16").
bool reads_as_version(std::string_view version);

}  // namespace tavro::analysis
