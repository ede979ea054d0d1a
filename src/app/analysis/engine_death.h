#pragma once
// app/analysis/engine_death.h: the words the status shows for an engine's death, and what the
// engine's refusals tell of the engine.
//   engine_status_ = engine_status::Failed{analysis::death_text(dead)};
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/process.h"

namespace tavro::app::analysis {

// The engine layer's own words for a death it saw (an exit status, the last error line), or the
// translated "stopped answering" for an engine that was ended because it answered nothing.
std::string death_text(const engine::state::Dead& dead);

// The largest board side the engine reads, from its refusal of a board size ("Must provide an
// integer from 2 to 19", the words of a stock build); none for any other error.
std::optional<std::uint32_t> board_limit_of(std::string_view engine_error);

// What an engine that died before it was ever ready said of its model: the words of its fatal error
// line (after "what():" or "Uncaught exception:", and after the engine's own "Error loading or
// parsing model file {model}: " lead, or an older release's "Error parsing model file {model}: " or
// "Error loading model file {model}: ") when they speak of the model; none for any other death.
//   model_failure_of("engine died (signal 6): what():  Error parsing model file /m.gz: bad",
//   "/m.gz")
//     -> "bad"
std::optional<std::string> model_failure_of(std::string_view death_message,
                                            std::string_view model_path);

// Whether the version a program answered reads as a KataGo version: white space and leading "v"s
// aside, it starts with numbers joined by dots ("1.17.2", "v1.18.0-beta", "1.16").
bool reads_as_version(std::string_view version);

}  // namespace tavro::app::analysis
