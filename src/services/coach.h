#pragma once
// services/coach.h: the exchange with the coach service, which writes a teacher's few
// sentences on the move that reached a position, and the coach panel's decisions.
//
// The request is one compact JSON object (absent values written as null, numbers in their
// shortest form, a number that is not finite as null). The task posts it and reports one
// `CoachOutcome`; answers are matched by generation and node, not by order.
//
//   std::string body; request.write_json(body);
//   coach::spawn(runtime, sink, url, std::move(request), generation, node, analyzed);
#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/http.h"
#include "services/read_error.h"

namespace tavro::runtime {
class BackgroundRuntime;
}
namespace tavro::game {
class Game;
struct NodeKey;
}  // namespace tavro::game
namespace tavro::review {
struct AnalysisStore;
struct NodeAnalysis;
}  // namespace tavro::review

namespace tavro::services::coach {

struct CoachCandidate {
  std::string move;
  std::uint32_t visits = 0;
  double winrate = 0;
  double score_lead = 0;
  std::optional<double> prior;
  std::uint32_t order = 0;
  std::vector<std::string> pv;  // at most 24 are written
};

struct CoachAnalysis {
  std::uint32_t visits = 0;
  double winrate = 0;
  double score_lead = 0;
  std::optional<double> score_stdev;
  std::vector<CoachCandidate> candidates;  // written sorted by order, then more visits, then move
  std::optional<std::vector<float>> ownership;
  std::optional<std::vector<float>> policy;
  bool complete = false;
};

struct CoachExploration {
  std::vector<std::string> line;
  CoachAnalysis analysis;
};

struct CoachCaptures {
  std::uint32_t black = 0;
  std::uint32_t white = 0;
};

using ColoredMove = std::pair<std::string, std::string>;  // {"B"|"W", vertex}

struct CoachRequest {
  std::string language;
  std::uint8_t width = 19;
  std::uint8_t height = 19;
  double komi = 7.5;
  std::string rules;
  std::uint32_t handicap = 0;
  std::optional<std::string> black_rank;
  std::optional<std::string> white_rank;
  std::uint32_t move_number = 0;
  std::vector<ColoredMove> moves;
  std::string to_play = "B";
  std::vector<std::string> board;  // rows from the top: '.', 'X', 'O'
  std::optional<std::vector<std::string>> before;
  CoachCaptures captures;
  std::optional<CoachCaptures> before_captures;
  std::optional<std::string> ko;
  std::optional<ColoredMove> last_move;
  std::optional<ColoredMove> previous_move;
  std::optional<CoachAnalysis> current;
  std::optional<CoachAnalysis> parent;
  std::vector<CoachExploration> explorations;

  void write_json(std::string& out) const;
};

// The request about `node` of `game`: its position, the path that reached it, the stored analysis
// of it and of its parent, and the `lines` (GTP vertices from the position) whose end positions
// have stored analysis. `language` is the interface language's tag.
CoachRequest build_request(const game::Game& game, const game::NodeKey& node, std::string language,
                           const review::AnalysisStore& store,
                           const std::vector<std::vector<std::string>>& lines);
// One stored analysis in the request's form; none when the position has not been analysed.
std::optional<CoachAnalysis> coach_analysis(const review::NodeAnalysis& analysis,
                                            std::uint8_t width, std::uint8_t height);

struct Reply {
  std::string advice;
  std::string model;
  std::optional<std::string> sheet;
  bool operator==(const Reply&) const = default;
};

struct ErrorBody {
  std::string message;  // error.message
};

// Why an exchange with the coach gave no advice. `detail` is the English text the log carries: the
// request line, then what happened ("POST http://127.0.0.1:3180/api/v1/coach (…): 503 …").
struct CoachError {
  enum class Kind : std::uint8_t {
    NotPrivate,   // the address is neither https nor http on this computer: nothing was sent
    NoAnswer,     // connection, TLS or time-out
    BodyFailed,   // an answer whose body did not arrive or was too large
    Status,       // an answer outside 2xx: `status`
    NotAnAnswer,  // a 2xx body that is not a reply
    Internal,     // the request failed inside the program
  };
  Kind kind = Kind::NoAnswer;
  long status = 0;
  std::string detail;
  friend bool operator==(const CoachError&, const CoachError&) = default;
};
inline const std::string& to_string(const CoachError& error) { return error.detail; }

// One JSON value, then only white space; the error is the reader's text.
std::expected<Reply, ReadError> parse_reply(std::string_view bytes);
std::expected<ErrorBody, ReadError> parse_error_body(std::string_view bytes);

// The proxy variables set in the environment, in a fixed order, joined by ", "; "none".
std::string proxy_variables();
// The same over a lookup (tests).
std::string proxy_variables(const std::function<const char*(const char*)>& getenv);

struct NodeId {
  std::uint32_t index = 0;
  std::uint32_t version = 0;
  bool operator==(const NodeId&) const = default;
  auto operator<=>(const NodeId&) const = default;
};

struct CoachOutcome {
  std::expected<Reply, CoachError> result;
  std::uint64_t generation = 0;
  NodeId node;
  std::uint64_t analyzed = 0;
};

// The exchange's bounds beside the services' own (services/http.h).
struct PostOptions {
  std::chrono::milliseconds timeout{std::chrono::seconds(120)};
  std::uint64_t max_body = 1u << 20;
};

// The exchange, blocking; the result is the reply or why there is none.
std::expected<Reply, CoachError> post(const std::string& url, const CoachRequest& request,
                                      const PostOptions& options = {});

// Starts `post` on the runtime's blocking pool; `sink` gets the outcome there.
void spawn(runtime::BackgroundRuntime& rt, std::function<void(CoachOutcome)> sink, std::string url,
           CoachRequest request, std::uint64_t generation, NodeId node, std::uint64_t analyzed,
           PostOptions options = {});

// ---- the coach panel's state and decisions ----

struct CoachEntry {
  std::uint64_t analyzed = 0;
  std::expected<Reply, CoachError> result;
};

enum class Visibility : std::uint8_t { HiddenGuessing = 0, HiddenPlaying = 1, Shown = 2 };

struct CoachView {
  const CoachEntry* entry = nullptr;
  std::uint64_t analyzed = 0;
  std::uint64_t positions = 0;
  bool stale = false;
  bool asking = false;
  bool busy = false;
  bool has_move = false;
  bool auto_ask = false;
  Visibility visibility = Visibility::Shown;
};

struct Reading {
  std::uint64_t analyzed = 0;
  std::uint64_t positions = 0;
};

// positions = lines + 1; analyzed = positions whose analysis is complete (the position first).
Reading reading(bool position_complete, const std::vector<bool>& line_complete);

// The plan of lines to explore: three levels deep, at most 5, 3 and 2 moves. `moves_at` gives the
// explorer's choice of moves after a line (best first).
std::vector<std::vector<std::string>> plan_lines(
    const std::function<std::vector<std::string>(const std::vector<std::string>&)>& moves_at);

class CoachState {
 public:
  std::map<NodeId, CoachEntry> entries;
  std::optional<NodeId> in_flight;
  std::uint64_t generation = 0;
  bool auto_ask = false;

  CoachView view(NodeId node, Reading r, bool has_move, Visibility visibility) const;
  // Whether to ask about `node` this frame.
  bool should_ask(NodeId node, Reading r, bool has_move, Visibility visibility,
                  bool ask_pressed) const;
  // Marks the request as started.
  void started(NodeId node) { in_flight = node; }
  // Applies an answer; false when it belongs to an older generation and was dropped.
  bool on_outcome(CoachOutcome outcome);
  // A game was opened or installed in the view.
  void new_game();
};

}  // namespace tavro::services::coach
