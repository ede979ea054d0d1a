#pragma once
// engine/planning.h: what the engine searches without being asked, kept in step with the board
// position: a quick search of the position to Fast visits ahead of everything, a quick pass over
// the other moves of the line, the full search of the position to Max visits with partial
// answers, and the running mode's search. Positions with enough analysis are not searched again;
// moving drops work off the new line.
//
// The analysis state of the open game owns one planner and calls it on the interface thread; the
// planner reads the kept analysis through a lookup it is given.
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/query_build.h"
#include "engine/scheduler.h"

namespace tavro::engine {

// What the planner reads of a position's kept analysis.
struct KeptAnalysis {
  std::uint32_t visits = 0;
  std::uint8_t state = 0;  // 1: the analysis counts for the visit checks
};
using KeptLookup = std::function<std::optional<KeptAnalysis>(game::NodeKey)>;

enum class RunningMode : std::uint8_t { None = 0, AnalyzeDeeper = 1, EqualizeVisits = 2 };

inline constexpr std::size_t LINE_PASS_MAX_IN_FLIGHT = 64;
inline constexpr std::uint64_t LINE_PASS_MAX_LOAD = 4096;

class AnalysisPlanner {
 public:
  explicit AnalysisPlanner(Scheduler scheduler) : scheduler_(std::move(scheduler)) {}

  bool analyze_on_load = true;  // "Analyze the selected path automatically"
  bool line_armed = false;
  RunningMode mode = RunningMode::None;
  std::optional<game::NodeKey> current;
  std::vector<game::NodeKey> line_queue;
  std::optional<game::Move> pending_guess;
  std::unordered_map<game::NodeKey, std::vector<std::vector<game::Move>>> requested_variations;
  std::vector<std::pair<game::NodeKey, std::vector<game::Move>>> failed_variations;

  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  [[nodiscard]] const Scheduler& scheduler() const { return scheduler_; }

  // Builds the node's query and submits it (the id is not returned).
  SendResult request_node(const game::Game& game, game::NodeKey node, QueryPurpose purpose,
                          QueryKind kind, const QueryOptions& options);
  // Makes the node current and plans its searches; the first send error, if any.
  SendResult focus_node(const game::Game& game, game::NodeKey node, const KeptLookup& kept);
  // The number of queries sent for the line (root first), or the first send error.
  std::expected<std::size_t, EngineRequestError> plan(const game::Game& game,
                                                      const std::vector<game::NodeKey>& line,
                                                      const KeptLookup& kept);
  // Tops up the quick pass: the number sent, or the position whose query failed with the error.
  std::expected<std::size_t, std::pair<game::NodeKey, EngineRequestError>> line_pass(
      const game::Game& game, const KeptLookup& kept);
  void replace_scheduler(Scheduler scheduler);
  // Copies analyze_on_load into line_armed and plans the line through the current node.
  std::expected<std::size_t, EngineRequestError> submit_current_line(const game::Game& game,
                                                                     const KeptLookup& kept);
  void end_mode();

  // The game's analysis regions and exclusions as a move limit (unlimited without any).
  static MoveLimit region_limit(const game::Game& game);

  // The line through the node (root first, down the first children to its end) and its nodes as
  // a set. Kept between calls: moving along the same line reuses them; a changed tree is noticed
  // by walking the line again, which allocates nothing.
  const std::vector<game::NodeKey>& line_through(const game::Game& game, game::NodeKey node);
  [[nodiscard]] const std::unordered_set<game::NodeKey>& line_set() const { return line_set_; }

 private:
  bool kept_line_holds(const game::Game& game, game::NodeKey node) const;

  Scheduler scheduler_;
  std::vector<game::NodeKey> line_;
  std::unordered_set<game::NodeKey> line_set_;
};

}  // namespace tavro::engine
