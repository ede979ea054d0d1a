#pragma once
// engine/command.h: one command line for the engine, and its exact text.
//   engine::write_command_line(EngineCommand{TerminateAll{"t4"}})
//     == "{\"action\":\"terminate_all\",\"id\":\"t4\"}\n"
#include <memory>
#include <string>
#include <variant>

#include "engine/query.h"

namespace tavro::engine {

struct QueryCommand {
  std::shared_ptr<const Query> query;
};
struct Terminate {
  std::string id;
  std::string terminate_id;
};
struct TerminateAll {
  std::string id;
};
struct QueryVersion {
  std::string id;
};
using EngineCommand = std::variant<QueryCommand, Terminate, TerminateAll, QueryVersion>;

// The id the engine handle gives its readiness probe.
inline constexpr const char* READY_PROBE_ID = "__tavro_ready__";

// The complete line, compact JSON with sorted keys, ending in one "\n". Never fails.
std::string write_command_line(const EngineCommand& command);

}  // namespace tavro::engine
