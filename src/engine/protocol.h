#pragma once
// engine/protocol.h: the typed records of the engine's answer lines, and their strict reader.
// Every value of an answer is from Black's point of view (every query asks for that).
//   auto r = engine::parse_response_line(line);   // Response or JsonReadError
//   if (r) std::visit(base::overloaded{[](const AnalysisResponse& a) { ... }, ...}, *r);
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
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

// A query's answer: a report during the search, a turn's last word, or a turn that ended with
// no results ("noResults", for one terminated before its search began).
struct AnalysisResponse {
  std::string id;
  std::optional<std::uint32_t> turn_number;
  bool is_during_search = false;
  bool no_results = false;
  std::optional<RootInfo> root_info;
  std::vector<MoveInfo> move_infos;
  std::optional<std::vector<float>> ownership;
  std::optional<std::vector<float>> policy;
  bool operator==(const AnalysisResponse&) const = default;

  // An answer with results: not a no-results answer, and with rootInfo.
  [[nodiscard]] bool has_results() const { return !no_results && root_info.has_value(); }
};

// A request the engine refused; `field` names the request's key at fault, when it says one.
struct ErrorResponse {
  std::string id;
  std::string message;  // "error"
  std::optional<std::string> field;
  bool operator==(const ErrorResponse&) const = default;
};

// A request the engine took with a remark; its answers still follow.
struct WarningResponse {
  std::string id;
  std::string message;  // "warning"
  std::optional<std::string> field;
  bool operator==(const WarningResponse&) const = default;
};

// The answer to a version request.
struct VersionResponse {
  std::string id;
  std::string version;
  std::optional<std::string> git_hash;
  bool operator==(const VersionResponse&) const = default;
};

// The acknowledgement of an action request with nothing else to say: "terminate" (with the
// terminated query's id), "terminate_all", or a version request answered without a version.
struct ActionResponse {
  std::string id;
  std::string action;
  std::optional<std::string> terminate_id;  // "terminateId"
  bool operator==(const ActionResponse&) const = default;
};

// One line the engine wrote. Every line has an id. A line is read as the first of these that
// fits: an error ("error"), a warning ("warning"), an answer with noResults or rootInfo, a version
// ("version"), an action's acknowledgement ("action"); any other line is an answer without
// results. The keys of the other kinds on a line are checked as on every line, then left out.
using Response =
    std::variant<AnalysisResponse, ErrorResponse, WarningResponse, VersionResponse, ActionResponse>;

// The id of any line.
[[nodiscard]] const std::string& response_id(const Response& r);

// One whole line as a Response: one JSON object, then only blanks, tabs, CR and LF. A line that
// does not read is the error, not a kind of Response: it has no id to route it by, and the caller
// holds its text.
std::expected<Response, JsonReadError> parse_response_line(std::string_view line);

// The record readers, for callers that read these records inside other objects (self-play
// reports). The reader must be positioned at the value.
Response read_response(JsonReader& r);
RootInfo read_root_info(JsonReader& r);
MoveInfo read_move_info(JsonReader& r);
std::vector<float> read_f32_list(JsonReader& r, std::string_view key);
std::vector<std::uint32_t> read_u32_list(JsonReader& r, std::string_view key);

}  // namespace tavro::engine
