#pragma once
// servers/records.h: the records every part of the server clients passes around and the cache
// keeps on disk, with their JSON form.

#include <cstdint>
#include <expected>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "servers/read_error.h"

namespace tavro::servers {

enum class ServerKind : std::uint8_t { Pnr = 0, Fox = 1, Tencent = 2, Kgs = 3, Yike = 4 };

inline constexpr ServerKind ALL_SERVER_KINDS[] = {
    ServerKind::Pnr, ServerKind::Fox, ServerKind::Tencent, ServerKind::Kgs, ServerKind::Yike};

// The name in JSON and in folder names: "pnr", "fox", "tencent", "kgs", "yike".
std::string_view to_string(ServerKind kind);
std::optional<ServerKind> server_kind_from(std::string_view json_name);
// "Pernavo", "FoxWQ", "Tencent", "KGS", "Yike"; never translated.
std::string_view display_name(ServerKind kind);

struct PlayerRef {
  ServerKind server = ServerKind::Pnr;
  std::string id;    // identity on the server, compared byte for byte
  std::string name;  // for display only

  // Same player: server and id; the name takes no part.
  bool same_player(const PlayerRef& other) const {
    return server == other.server && id == other.id;
  }
  bool operator==(const PlayerRef&) const = default;
};

struct Side {
  std::string name;
  std::optional<std::string> rank;
  bool operator==(const Side&) const = default;
};

struct GameSummary {
  std::string id;
  std::optional<std::int64_t> ended;  // seconds since 1970 UTC
  Side black;
  Side white;
  std::optional<std::string> result;
  std::uint8_t size = 19;
  std::uint8_t handicap = 0;
  std::optional<float> komi;
  std::optional<std::uint32_t> moves;
  std::string locator;
  bool operator==(const GameSummary&) const = default;
};

struct Source {
  PlayerRef player;
  std::optional<std::int64_t> last_refreshed;
  std::optional<std::string> seen;
  std::optional<std::string> older;
  bool complete = false;
  bool operator==(const Source&) const = default;
};

struct GamePage {
  std::vector<GameSummary> games;
  std::optional<std::string> next;
  std::optional<std::string> name;
  bool operator==(const GamePage&) const = default;
};

struct PlayerHit {
  PlayerRef player;
  std::optional<std::string> rank;
  bool operator==(const PlayerHit&) const = default;
};

// JSON writing: every field, in declaration order, null for none.
void to_json(nlohmann::ordered_json& out, const PlayerRef& v);
void to_json(nlohmann::ordered_json& out, const Side& v);
void to_json(nlohmann::ordered_json& out, const GameSummary& v);
void to_json(nlohmann::ordered_json& out, const Source& v);
void to_json(nlohmann::ordered_json& out, const PlayerHit& v);

// Strict JSON reading (object or array form). The error describes the first problem.
std::expected<PlayerRef, ReadError> read_player_ref(const nlohmann::json& v);
std::expected<Side, ReadError> read_side(const nlohmann::json& v);
std::expected<GameSummary, ReadError> read_game_summary(const nlohmann::json& v);
std::expected<Source, ReadError> read_source(const nlohmann::json& v);
std::expected<PlayerHit, ReadError> read_player_hit(const nlohmann::json& v);

// Whole documents as the cache keeps them: a JSON array, pretty-printed with two spaces.
std::string write_sources(const std::vector<Source>& sources);
std::string write_games(const std::vector<GameSummary>& games);
// The list `first` followed by `then`, written as one list (so that a merge need not copy it).
std::string write_games(std::span<const GameSummary> first, std::span<const GameSummary> then);
// Read straight into the records, without a JSON tree (servers/cache_json.h).
std::expected<std::vector<Source>, ReadError> read_sources(std::string_view text);
std::expected<std::vector<GameSummary>, ReadError> read_games(std::string_view text);
// The same documents read through a parsed JSON tree and the record readers above: slower and
// hungrier, kept as the reference that the direct readers are checked against.
std::expected<std::vector<Source>, ReadError> read_sources_tree(std::string_view text);
std::expected<std::vector<GameSummary>, ReadError> read_games_tree(std::string_view text);

}  // namespace tavro::servers
