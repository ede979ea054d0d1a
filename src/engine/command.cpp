#include "engine/command.h"

#include "base/overloaded.h"

namespace tavro::engine {

std::string write_command_line(const EngineCommand& command) {
  JsonValue tree = std::visit(overloaded{
                                  [](const QueryCommand& q) -> JsonValue {
                                    return q.query ? q.query->serialize() : JsonValue(JsonObject{});
                                  },
                                  [](const Terminate& t) -> JsonValue {
                                    JsonObject o;
                                    o.emplace("action", "terminate");
                                    o.emplace("id", t.id);
                                    o.emplace("terminateId", t.terminate_id);
                                    return o;
                                  },
                                  [](const TerminateAll& t) -> JsonValue {
                                    JsonObject o;
                                    o.emplace("action", "terminate_all");
                                    o.emplace("id", t.id);
                                    return o;
                                  },
                                  [](const QueryVersion& v) -> JsonValue {
                                    JsonObject o;
                                    o.emplace("action", "query_version");
                                    o.emplace("id", v.id);
                                    return o;
                                  },
                              },
                              command);
  std::string line;
  line.reserve(128);
  append_json(line, tree);
  line += '\n';
  return line;
}

}  // namespace tavro::engine
