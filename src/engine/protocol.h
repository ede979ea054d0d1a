#pragma once
// engine/protocol.h: the typed records of the engine's answer lines, and their strict reader.
// Every value of an answer is from Black's point of view (every query asks for that).
//   auto r = engine::parse_response_line(line);   // Response or JsonReadError
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_reader.h"

namespace tavro::engine {

struct RootInfo {
  std::optional<std::string> current_player;  // "currentPlayer"
  std::uint32_t visits = 0;
  double winrate = 0;
  double score_lead = 0;
  std::optional<double> score_selfplay;
  std::optional<double> score_stdev;
  std::optional<double> utility;
  std::optional<std::string> this_hash;
  std::optional<std::string> sym_hash;
  std::optional<double> raw_winrate;
  std::optional<double> raw_lead;
  std::optional<double> weight;
  bool operator==(const RootInfo&) const = default;
};

struct MoveInfo {
  std::string move;  // a vertex or "pass"
  std::uint32_t visits = 0;
  std::optional<std::uint32_t> edge_visits;
  double winrate = 0;
  double score_lead = 0;
  std::optional<double> score_selfplay;
  std::optional<double> score_stdev;
  std::optional<double> utility;
  std::optional<double> utility_lcb;
  std::optional<double> lcb;
  double prior = 0;
  std::uint32_t order = 0;
  std::vector<std::string> pv;
  std::optional<std::vector<std::uint32_t>> pv_visits;
  std::optional<std::vector<float>> ownership;
  std::optional<double> weight;
  std::optional<std::string> is_symmetry_of;
  bool operator==(const MoveInfo&) const = default;
};

struct Response {
  std::string id;
  std::optional<std::uint32_t> turn_number;
  bool is_during_search = false;
  bool no_results = false;
  std::optional<RootInfo> root_info;
  std::vector<MoveInfo> move_infos;
  std::optional<std::vector<float>> ownership;
  std::optional<std::vector<float>> policy;
  std::optional<std::string> error;
  std::optional<std::string> warning;
  std::optional<std::string> field;
  std::optional<std::string> action;
  std::optional<std::string> version;
  std::optional<std::string> git_hash;
  std::optional<std::string> terminate_id;
  bool operator==(const Response&) const = default;

  // A plain answer with results: no error, no warning, not a no-results answer, with rootInfo.
  [[nodiscard]] bool has_results() const {
    return !error && !warning && !no_results && root_info.has_value();
  }
};

// One whole line as a Response: one JSON object, then only blanks, tabs, CR and LF.
std::expected<Response, JsonReadError> parse_response_line(std::string_view line);

// The record readers, for callers that read these records inside other objects (self-play
// reports). The reader must be positioned at the value.
Response read_response(JsonReader& r);
RootInfo read_root_info(JsonReader& r);
MoveInfo read_move_info(JsonReader& r);
std::vector<float> read_f32_list(JsonReader& r, std::string_view key);
std::vector<std::uint32_t> read_u32_list(JsonReader& r, std::string_view key);

}  // namespace tavro::engine
