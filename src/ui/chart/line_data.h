#pragma once
// ui/chart/line_data.h: the per-move record of one line of a game that the score chart, its
// strip, the move list, the findings navigation and the summary read: score and win rate of every
// position, loss and class of every move, its coordinate and colour, the area counted from the
// engine's ownership, one finding mark per move and the stretches where the game was decided.
//
// Not here: keeping the record between frames (the caller keeps it and rebuilds it only when the
// line or the filter changes), painting it (paint.h).
//
//   LineFilter filter;                       // all findings, both players, the default classes
//   filter.full_budget = 500;
//   LineData d = LineData::build(game, analyses, game.main_line(), filter);
//   if (d.marks[i].side < 2) ...             // a finding on move i
//
// Pure: no toolkit, no App. The help figures build one for their sample games and keep it in
// their figure state.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "review/findings_filter.h"
#include "review/line.h"
#include "review/report.h"

namespace tavro::ui::chart {

// The findings mark of the move into a position, 8 bytes; side 2 is no mark.
struct StripMark {
  float loss = 0;
  std::uint8_t klass = 0;  // the loss's class index, at most 255
  std::uint8_t kind = 0;   // 0 a loss, 1 a highlight
  std::uint8_t low = 0;   // 1 (hollow): the finding's search used fewer visits than the full budget
  std::uint8_t side = 2;  // 0 Black (upper row), 1 White (lower row), 2 no mark
  bool operator==(const StripMark&) const = default;
};
using FindingMark = StripMark;

// A stretch is decided where one side's chance of winning stays at or past this share for at
// least this many moves in a row.
inline constexpr double DECIDED_WINRATE = 0.95;
inline constexpr std::size_t DECIDED_FEWEST_MOVES = 5;
static_assert(sizeof(FindingMark) == 8);

// What counts as a finding, and for whom.
struct LineFilter {
  review::FindingsKindTag kind = review::FindingsKindTag::All;
  std::uint32_t class_index = 0;  // read only when kind is Class
  // Points lost that separate the move classes, worst class first.
  std::vector<double> class_thresholds = {12, 6, 3, 1.5, 0.5, 0};
  review::FindingSettings findings;
  // The node whose next move the user is asked to find (guessing, playing the engine): that
  // move's finding is not given away.
  std::optional<game::NodeKey> hidden_parent;
  std::uint32_t full_budget = 500;  // visits a finding needs on both sides to count as verified
  float ownership_threshold = 0.12F;
  std::uint8_t player = review::COLOUR_EITHER;  // 0 Black, 1 White, 2 both
};

// The visits of a full search: Max visits (at least 1) times the session's multiplier,
// saturating.
std::uint32_t line_full_budget(std::uint32_t max_visits, std::uint32_t multiplier);

struct Territory {
  bool present = false;
  float black = 0;
  float white = 0;  // komi included
  bool operator==(const Territory&) const = default;
};

struct LineData {
  std::vector<game::NodeKey> keys;
  std::vector<std::optional<float>> score;    // lead in points, Black's side
  std::vector<std::optional<float>> winrate;  // 0..1, Black's side
  // (known, class): with a known loss the class index, worst 0; without one the class byte is 1
  // when the node has no analysis at all, else 0.
  std::vector<std::pair<bool, std::uint8_t>> classes;
  std::vector<std::optional<std::string>> labels;  // none without a move, empty for a pass
  std::vector<std::uint8_t> colors;                // 0 Black, 1 White, 2 no move
  std::vector<std::optional<float>> loss;          // points the move lost (positive = lost)
  std::vector<std::optional<float>> score_spread;
  std::vector<bool> hidden_next;
  std::vector<Territory> territory;
  std::vector<std::optional<float>> black_area;
  std::vector<FindingMark> marks;
  std::vector<review::DecidedStretch> decided;
  std::uint32_t opening_end = 0;
  std::uint32_t midgame_end = 0;
  float komi = 0;
  float points = 0;

  [[nodiscard]] std::size_t size() const { return keys.size(); }

  // The record of the line (the keys in move order) under the filter. Never fails: a key the
  // game does not know is not looked up (the line stops before it).
  template <class Game>
  static LineData build(const Game& game, const review::Analyses& analysis,
                        const std::vector<game::NodeKey>& keys, const LineFilter& filter) {
    return build(review::line_of(game, known_prefix(game, keys)), game.komi(), analysis, filter);
  }
  // The same from a line the review has already read from the game.
  static LineData build(const review::GameLine& line, double komi, const review::Analyses& analysis,
                        const LineFilter& filter);
  [[nodiscard]] static LineData clone(const LineData& data);

  static std::vector<Territory> territory_counts(const review::GameLine& line,
                                                 const review::Analyses& analysis,
                                                 const LineFilter& filter, float komi);
  static std::vector<bool> hidden_next_flags(const review::GameLine& line,
                                             const LineFilter& filter);

 private:
  template <class Game>
  static std::vector<game::NodeKey> known_prefix(const Game& game,
                                                 const std::vector<game::NodeKey>& keys) {
    std::vector<game::NodeKey> known;
    known.reserve(keys.size());
    for (game::NodeKey k : keys) {
      if (!game.is_live(k)) break;
      known.push_back(k);
    }
    return known;
  }
};

}  // namespace tavro::ui::chart
