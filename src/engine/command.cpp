/*
 * Turns an engine command into one line of JSON ending in a newline. A command that holds a query
 * is written field by field straight into the string; every other case is first built as a
 * JsonValue tree and then printed. The direct path repeats the key order and the omission rules of
 * Query::serialize(), so a change to the fields there has to be made in append_query as well.
 */
#include "engine/command.h"

#include <charconv>

#include "base/overloaded.h"

namespace tavro::engine {

namespace {
// Writes an array of pairs, such as [["B","Q16"],["W","D4"]], or [] for an empty list.
void append_stones(std::string& out, const std::vector<Stone>& stones) {
  out += '[';
  for (std::size_t i = 0; i < stones.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    append_string(out, stones[i].player);
    out += ',';
    append_string(out, stones[i].vertex);
    out += ']';
  }
  out += ']';
}

void append_uint(std::string& out, std::uint64_t u) {
  // The largest 64-bit value has 20 digits, so to_chars always has room. It writes no terminating
  // null, hence the append up to r.ptr.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, u);
  out.append(buf, r.ptr);
}

// The query's line: the same bytes as append_json(out, q.serialize()), written straight from the
// fields (a position late in a game has hundreds of moves to write).
void append_query(std::string& out, const Query& q) {
  // The keys in byte order, as the value tree of serialize() writes them.
  bool first = true;
  // The first key opens the object and later ones add a comma. The closing brace relies on at
  // least one key having been written, which the unconditional ones such as analyzeTurns ensure.
  const auto key = [&](std::string_view k) {
    out += first ? '{' : ',';
    first = false;
    append_string(out, k);
    out += ':';
  };
  const auto restrictions = [&](const std::vector<MoveRestriction>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      append_json(out, list[i].serialize());
    }
    out += ']';
  };
  // Three states: an unset flag leaves its key out, while false is written as false.
  const auto flag = [&](std::string_view k, const std::optional<bool>& b) {
    if (!b) return;
    key(k);
    out += *b ? "true" : "false";
  };
  if (!q.allow_moves.empty()) {
    key("allowMoves");
    restrictions(q.allow_moves);
  }
  // Written even when the list is empty, as [], unlike the move restrictions around it.
  key("analyzeTurns");
  out += '[';
  for (std::size_t i = 0; i < q.analyze_turns.size(); ++i) {
    if (i > 0) out += ',';
    append_uint(out, q.analyze_turns[i]);
  }
  out += ']';
  if (!q.avoid_moves.empty()) {
    key("avoidMoves");
    restrictions(q.avoid_moves);
  }
  key("boardXSize");
  append_uint(out, q.board_x_size);
  key("boardYSize");
  append_uint(out, q.board_y_size);
  key("id");
  append_string(out, q.id);
  flag("includeMovesOwnership", q.include_moves_ownership);
  flag("includeOwnership", q.include_ownership);
  // Byte order puts capitals before small letters, so includePVVisits comes before includePolicy:
  // 'V' sorts before 'o'.
  flag("includePVVisits", q.include_pv_visits);
  flag("includePolicy", q.include_policy);
  if (q.initial_player) {
    key("initialPlayer");
    append_string(out, *q.initial_player);
  }
  if (!q.initial_stones.empty()) {
    key("initialStones");
    append_stones(out, q.initial_stones);
  }
  key("komi");
  append_float(out, q.komi);
  if (q.max_visits) {
    key("maxVisits");
    append_uint(out, *q.max_visits);
  }
  key("moves");
  append_stones(out, q.moves);
  if (q.override_settings) {
    key("overrideSettings");
    append_json(out, q.override_settings->serialize());
  }
  if (q.priority) {
    key("priority");
    append_json(out, JsonValue(*q.priority));
  }
  if (q.report_during_search_every) {
    key("reportDuringSearchEvery");
    append_float(out, *q.report_during_search_every);
  }
  key("rules");
  // The rules are either a name, written as a string, or a KataRules value, written as its own
  // JSON.
  if (const auto* name = std::get_if<std::string>(&q.rules)) {
    append_string(out, *name);
  } else {
    append_json(out, serialize_kata_rules(std::get<game::KataRules>(q.rules)));
  }
  out += '}';
}
}  // namespace

std::string write_command_line(const EngineCommand& command) {
  // A QueryCommand whose query is null falls through to the tree below and becomes {}.
  if (const auto* q = std::get_if<QueryCommand>(&command); q && q->query) {
    std::string line;
    // A move such as ["B","Q16"] with its comma takes 12 bytes, so 200 moves reserve 256 + 2400 =
    // 2656. This is only an estimate to spare reallocations; the string still grows if needed.
    line.reserve(256 + 12 * q->query->moves.size());
    append_query(line, *q->query);
    line += '\n';
    return line;
  }
  JsonValue tree = std::visit(base::overloaded{
                                  [](const QueryCommand& q) -> JsonValue {
                                    return q.query ? q.query->serialize() : JsonValue(JsonObject{});
                                  },
                                  [](const Terminate& t) -> JsonValue {
                                    // The id names this request itself, while terminateId carries
                                    // the separate terminate_id field.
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
  // The newline ends the command, as it does on the direct path, so callers need not add one.
  line += '\n';
  return line;
}

}  // namespace tavro::engine
