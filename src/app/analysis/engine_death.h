#pragma once
// app/analysis/engine_death.h: the words the status shows for an engine's death.
//   engine_status_ = engine_status::Failed{analysis::death_text(dead)};
#include <string>

#include "engine/process.h"

namespace tavro::analysis {

// The engine layer's own words for a death it saw (an exit status, the last error line), or the
// translated "stopped answering" for an engine that was ended because it answered nothing.
std::string death_text(const engine::state::Dead& dead);

}  // namespace tavro::analysis
