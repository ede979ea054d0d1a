#pragma once
// ui/help_examples/analysis/story.h: what the analysis chapter's figures show at a moment of
// their stories, without the toolkit: the visit budgets, the visits of every move of the sample
// line while the engine spreads its search or raises the whole game in rounds, the candidates the
// analysis modes add, the findings verified one by one, the region and exclusion analyses, the
// stones a region transform moves and the judgement of a guess.
//
//   const Budgets b = budgets(settings.engine.fast_visits, settings.engine.max_visits);
//   const SpreadMoment m = spread_moment(step, phase);
//   std::vector<float> v = spread_visits(25, m, b);
//
// Pure: the same inputs give the same picture, so every frame of a story at the same time shows
// the same thing.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/board/input_state.h"
#include "game/board.h"
#include "game/point.h"
#include "review/analysis.h"
#include "review/report.h"
#include "ui/chart/line_data.h"

namespace tavro::ui::help_examples::analysis {

// The figures' deterministic number in [0, 1): (n rotated left by 13, XOR 0x9E3779B9) mod 1000,
// over 1000.
float jitter(std::uint32_t n);

// The user's Fast and Max visits as the figures use them: fast at least 1, max at least fast.
struct Budgets {
  std::uint32_t fast = 25;
  std::uint32_t max = 500;
  bool operator==(const Budgets&) const = default;
};
Budgets budgets(std::uint32_t fast_visits, std::uint32_t max_visits);

// A float count rounded half away from zero and held to 0..4294967295 (NaN gives 0).
std::uint32_t saturating_count(double v);

// ---- where the engine spends its visits -------------------------------------------------

inline constexpr std::size_t SPREAD_FIRST = 9;    // the position on the board first
inline constexpr std::size_t SPREAD_SECOND = 14;  // and after the reader moves
inline constexpr float SPREAD_HEIGHT = 288;

// When the quick pass reaches move i: 0.3 + 1.4 jitter(0x538453D7 + i 0x9E3779B1).
float spread_threshold(std::size_t i);

struct SpreadMoment {
  float p = 0;      // step + fraction
  float deep = 0;   // how far the first position's deep search has gone
  float deep2 = 0;  // how far the second position's has gone
  bool moved = false;
};
SpreadMoment spread_moment(std::size_t step, float phase);
// The visits of moves 0..n-1 at the moment.
std::vector<float> spread_visits(std::size_t n, const SpreadMoment& m, const Budgets& b);
// The main-line entry on the board at the moment.
std::size_t spread_board_index(const SpreadMoment& m);

struct StripState {
  bool busy = false;
  float fraction = 0;
  bool operator==(const StripState&) const = default;
};
StripState spread_progress(const std::vector<float>& visits, const SpreadMoment& m);
// The entries the chart washes (being searched) at the moment.
std::vector<bool> spread_busy(const std::vector<float>& visits, const SpreadMoment& m);
// The line's record as the chart shows it at the moment: the moves the quick pass has not
// reached lose their points, a move whose position or parent is unsearched loses its loss and
// class, and every finding is hollow.
chart::LineData spread_line(const chart::LineData& full, const std::vector<float>& visits);

// Removes the candidates whose visits times `factor`, rounded half away from zero, are below one:
// as the factor grows, candidates appear one after the other, the most visited first.
void hide_unreached_candidates(
    std::map<tavro::review::Vertex, tavro::review::Candidate>& candidates, double factor);
// The stored analysis of a node with its root visits made v and every candidate's visits scaled
// to add up to about v; a candidate whose share rounds below one visit is not there yet.
tavro::review::NodeAnalysis scaled_analysis(const tavro::review::NodeAnalysis& stored,
                                            std::uint32_t v);

// ---- the analysis modes -----------------------------------------------------------------

inline constexpr float MODES_HEIGHT = 262;

struct ModesMoment {
  float depth = 1;                 // visit factor of the stored candidates
  std::uint32_t joined = 0;        // alternatives that have joined, 0..4
  float spread = 0;                // equalize progress, 0..1
  std::optional<std::size_t> lit;  // the step whose command is lit
  bool operator==(const ModesMoment&) const = default;
};
ModesMoment modes_moment(std::size_t step, float phase);
// The sort key of a point the engine passed over: jitter((31 y + x) 2654435761).
float passed_over_key(std::uint8_t x, std::uint8_t y);
// The empty points that carry no candidate, row by row, ordered by passed_over_key (stable).
std::vector<game::Point> other_moves(const game::Board& board,
                                     const tavro::review::NodeAnalysis& analysis);
// The position's analysis as the modes figure shows it at the moment.
tavro::review::NodeAnalysis modes_analysis(const tavro::review::NodeAnalysis& stored,
                                           const std::vector<game::Point>& others,
                                           bool black_to_move, const ModesMoment& m);

// A made-up candidate L points worse than the position for the side to move, put into the
// analysis under its move (replacing one there).
void add_figure_candidate(tavro::review::NodeAnalysis& analysis, bool black_to_move, std::uint8_t x,
                          std::uint8_t y, double loss, std::uint32_t visits, std::uint32_t order);

// ---- Analyze Whole Game -----------------------------------------------------------------

inline constexpr float SWEEP_HEIGHT = 228;
inline constexpr std::size_t SWEEP_MOVES = 25;

// ceil((max - fast) / fast), at least 1.
std::uint32_t sweep_rounds(const Budgets& b);
struct SweepMoment {
  float p = 0;
  std::uint32_t done = 0;  // rounds completed
  float rf = 0;            // progress of the running round
  bool busy = false;
};
SweepMoment sweep_moment(std::size_t step, float phase, const Budgets& b);
// When move i starts to rise in a round: (rotl13(-i 1640531535) ^ 0x9e3779b9) mod 1000.
std::uint32_t sweep_hash(std::size_t i);
std::vector<float> sweep_visits(const SweepMoment& m, const Budgets& b);
StripState sweep_progress(const std::vector<float>& visits, const SweepMoment& m, const Budgets& b);

// ---- Verify Findings --------------------------------------------------------------------

inline constexpr float VERIFY_HEIGHT = 200;

// The indices of the entries that carry a finding, in line order.
std::vector<std::size_t> finding_indices(const std::vector<chart::FindingMark>& marks);
// The moment finding k of n fills: 1.6 + 1.5 k / n.
float verify_moment(std::size_t k, std::size_t n);
struct VerifyFrame {
  chart::LineData line;
  std::vector<bool> busy;  // per entry: being searched
  StripState strip;
};
VerifyFrame verify_frame(const chart::LineData& full, float p);

// ---- analysis regions -------------------------------------------------------------------

inline constexpr float REGIONS_HEIGHT = 300;
inline constexpr game::PointRect REGION{5, 5, 8, 8};
inline constexpr game::PointRect EXCLUSION{2, 5, 4, 8};

struct RegionAnalyses {
  tavro::review::Analyses base, region, exclusion;
};
RegionAnalyses region_analyses(game::NodeKey node, const tavro::review::NodeAnalysis* stored,
                               bool black_to_move);

// ---- turning and flipping the stones of a region ----------------------------------------

inline constexpr float TRANSFORMS_HEIGHT = 250;
inline constexpr game::PointRect TRANSFORM_REGION{1, 5, 4, 8};
extern const char* const TRANSFORM_DIAGRAM;

struct StoneMove {
  bool white_before = false;
  std::uint8_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool white_after = false;
  bool operator==(const StoneMove&) const = default;
};
struct TransformStep {
  std::vector<StoneMove> moves;
  game::Board still;  // the stones that stay
  game::Board after;
  game::PointRect region_after;
};
// Kinds 0 quarter turn (R), 1 left-right (H), 2 top-bottom (V), 3 diagonal (D), 4 colours (I).
inline constexpr std::array<const char*, 5> TRANSFORM_KEYS{"R", "H", "V", "D", "I"};
app::board::RegionOp transform_op(std::uint8_t kind);
// The moves of the kind on the sample position; none when the transform refuses (the region
// would not fit) or an edit is not a stone.
std::optional<TransformStep> transform_step(std::uint8_t kind);
std::optional<TransformStep> transform_step(std::uint8_t kind, const char* diagram,
                                            const game::PointRect& region);
// The diagram's rows: lines trimmed, empty lines dropped.
std::vector<std::string> diagram_rows(const std::string& diagram);

// ---- guess mode -------------------------------------------------------------------------

inline constexpr float GUESS_HEIGHT = 280;
inline constexpr game::Point GUESS_POINT{5, 5};

// The index of the first threshold the loss is not below; the last class past them all; 0
// with fewer than two thresholds.
std::uint32_t guess_class(double loss, const std::vector<double>& thresholds);

struct GuessJudgement {
  tavro::review::Vertex best;
  std::optional<tavro::review::Vertex> game_move;
  double game_loss = 0;
  double loss = 0;
  std::uint32_t klass = 0;
  std::uint32_t visits = 60;
};
struct Tally {
  std::uint32_t guesses = 0;
  std::uint32_t best = 0;
  double loss = 0;
  bool operator==(const Tally&) const = default;
};
// The ranked candidates and their losses against the first decide best, the game's move and
// the guess's loss.
GuessJudgement judge_guess(const tavro::review::NodeAnalysis& analysis, bool black_to_move,
                           std::optional<tavro::review::Vertex> game_move,
                           const std::vector<double>& thresholds);
Tally tally_before(const GuessJudgement& j);
Tally tally_after(const GuessJudgement& j);

}  // namespace tavro::ui::help_examples::analysis
