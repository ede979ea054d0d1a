#pragma once
// engine/query.h: one analysis request of the engine's JSON protocol (`Query`) and its parts,
// with their JSON value trees. On the wire every object lists its keys in byte order.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/json_reader.h"
#include "engine/json_value.h"
#include "game/rules.h"

namespace tavro::engine {

// A (player, vertex) pair, written as ["B","D4"]; the vertex may be "pass".
struct Stone {
  std::string player;  // "B" or "W"
  std::string vertex;
  bool operator==(const Stone&) const = default;

  [[nodiscard]] JsonValue serialize() const;
  // An array whose first two elements are strings, and nothing after them.
  static Stone deserialize(JsonReader& r);
};

struct MoveRestriction {
  std::string player;  // "B" or "W"
  std::vector<std::string> moves;
  std::uint32_t until_depth = 1;
  bool operator==(const MoveRestriction&) const = default;
  [[nodiscard]] JsonValue serialize() const;
};

struct OverrideSettings {
  std::optional<std::string> report_analysis_winrates_as;
  std::optional<double> max_time;
  std::optional<double> wide_root_noise;
  std::optional<double> playout_doubling_advantage;
  std::optional<double> root_policy_temperature;
  // Further keys of the same object; an entry named like one of the fields above replaces it.
  JsonObject extra;
  bool operator==(const OverrideSettings&) const = default;

  // Whether the written object holds the key (a named field that is set, or an extra entry).
  [[nodiscard]] bool holds(std::string_view key) const;
  [[nodiscard]] JsonValue serialize() const;
};

// The engine's rules object, and the self-play reports' rules object (komi beside the rules keys).
JsonValue serialize_kata_rules(const game::KataRules& rules);
// Reads the seven rules keys of an object (unknown keys ignored; friendlyPassOk defaults to true).
game::KataRules deserialize_kata_rules(JsonReader& r);

struct SelfplayRules {
  double komi = 0;
  game::KataRules rules;
  bool operator==(const SelfplayRules&) const = default;
  static SelfplayRules deserialize(JsonReader& r);
};
// Whole-text readers for the two records above.
std::expected<SelfplayRules, JsonReadError> parse_selfplay_rules(std::string_view text);
std::expected<Stone, JsonReadError> parse_stone(std::string_view text);

// Why a node could not become a query.
struct NodeNotInGame {
  bool operator==(const NodeNotInGame&) const = default;
};
struct BoardTooLarge {
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  bool operator==(const BoardTooLarge&) const = default;
};
using QueryError = std::variant<NodeNotInGame, BoardTooLarge>;
// "node is not in the game", "board 26x19 exceeds what KataGo coordinates can name".
std::string to_string(const QueryError& e);

// A rule-set name ("japanese", ...) written as a string, or a rules object.
using RulesValue = std::variant<std::string, game::KataRules>;

struct Query {
  std::string id;
  std::vector<Stone> moves;
  std::vector<Stone> initial_stones;
  std::optional<std::string> initial_player;
  RulesValue rules = std::string("japanese");
  double komi = 6.5;
  std::uint8_t board_x_size = 19;
  std::uint8_t board_y_size = 19;
  std::vector<std::uint32_t> analyze_turns;
  std::optional<std::uint32_t> max_visits;
  std::optional<std::int64_t> priority;
  std::optional<double> report_during_search_every;
  std::optional<bool> include_ownership;
  std::optional<bool> include_moves_ownership;
  std::optional<bool> include_policy;
  std::optional<bool> include_pv_visits;
  std::vector<MoveRestriction> avoid_moves;
  std::vector<MoveRestriction> allow_moves;
  std::optional<OverrideSettings> override_settings;
  bool operator==(const Query&) const = default;

  [[nodiscard]] JsonValue serialize() const;
};

}  // namespace tavro::engine
