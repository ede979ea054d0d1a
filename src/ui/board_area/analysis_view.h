#pragma once
// ui/board_area/analysis_view.h: what a board area makes of the engine's reading of a position,
// without the toolkit: the candidates it marks (from the side to play, filtered by the candidate
// settings), the overlay it hands the base painter (kept per area while nothing changes), the
// result halos of the moves that gained visits, the search's move weights, and the line preview
// the pointer asks for by resting on a candidate.
//
// Not here: the painting (ui/board), the overlay memory kept between frames
// (ui/panels/board/analysis_state.h).
//
//   auto cands = board_frame::candidate_records(analysis, game::Color::Black, thresholds);
//   auto kept = board_frame::filter_candidates(cands, total, {2, 1.2F, 0}, next_vertex);
//   if (!cache.fresh_for(key)) cache = board_frame::build_overlay(key, ...);
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/board.h"
#include "game/game.h"
#include "i18n/units.h"
#include "review/analysis.h"
#include "ui/board/paint.h"

namespace tavro::ui::board_area {

// One candidate of the shown position: the figures the marker shows, its move and its line.
struct BoardCandidate {
  i18n::units::CandidateRecord record;
  review::Vertex move;
  std::vector<review::Vertex> line;  // starts with the candidate's own move
  // Named by the position's newest search; its visits (`record.visits`) are that search's.
  bool in_search = false;
  // Set when the win rate and score are those of the search of the position after the move: the
  // visits of that search.
  std::optional<std::uint32_t> after_move_visits;
};

// The visits of the position's own search (`review::search_total`).
std::uint64_t total_visits(const review::NodeAnalysis& analysis);

// The analysis's candidates in ranked order, from the side to play: losses against the root's
// score (positive is worse), behind the best, classes by the thresholds (worst first). Points
// off the board are dropped; non-finite figures read as 0.
std::vector<BoardCandidate> candidate_records(const review::NodeAnalysis& analysis,
                                              game::Color to_play, std::uint8_t width,
                                              std::uint8_t height,
                                              std::span<const double> thresholds);

struct CandidateFilter {
  std::uint32_t min_visits_percent = 2;
  std::optional<float> threshold = 1.2F;  // points of loss, none: no limit
  std::uint32_t count = 0;                // 0: no limit
};
// The candidates kept, in order: visits × 100 at least the percentage of the total, a loss no
// larger than the threshold, and fewer than `count` kept so far; the next move always stays and
// does not count. A NaN threshold keeps every loss.
std::vector<BoardCandidate> filter_candidates(std::span<const BoardCandidate> candidates,
                                              std::uint64_t total, const CandidateFilter& filter,
                                              std::optional<review::Vertex> next_move);

// ---- the overlay cache ---------------------------------------------------------------------

struct OverlayFlags {
  bool ownership = false;
  bool policy = false;
  bool death = false;
  [[nodiscard]] bool any() const { return ownership || policy || death; }
  bool operator==(const OverlayFlags&) const = default;
};

// What an overlay was computed for: the document, the node, the flags, the analysis revision.
struct OverlayKey {
  std::uint64_t document = 0;
  game::NodeKey node;
  OverlayFlags flags;
  std::uint64_t revision = 0;
  bool operator==(const OverlayKey&) const = default;
};

struct OverlaySettings {
  float ownership_threshold = 0.12F;
  std::uint8_t ownership_strength = 130;
};

// The overlay of one area, kept while its key stays the same.
struct OverlayCache {
  OverlayKey key;
  board::AnalysisOverlay overlay;
  [[nodiscard]] bool empty() const {
    return overlay.ownership.empty() && overlay.policy.empty() && overlay.dead.empty();
  }
};

// The overlay for the key from the node's analysis (none: empty layers). Dead stones need a
// completed-enough answer (40 root visits); stones marked dead by `previous` stay marked down to
// −0.40 when it belongs to the same document and node.
OverlayCache build_overlay(const OverlayKey& key, const review::NodeAnalysis* analysis,
                           const game::Board& position, const OverlaySettings& settings,
                           const board::BoardStyle& style, const OverlayCache* previous);

// ---- halos ---------------------------------------------------------------------------------

inline constexpr float HALO_FLOOR = 0.3F;

// What an area remembers of the search between frames: the visits last seen per point and the
// intensity of each point that gained.
struct HaloMemory {
  std::uint64_t document = 0;
  game::NodeKey node;
  std::unordered_map<std::uint16_t, std::uint32_t> seen;
  std::unordered_map<std::uint16_t, float> intensity;
};
inline std::uint16_t halo_point(std::uint8_t x, std::uint8_t y) {
  return static_cast<std::uint16_t>(x | (std::uint16_t(y) << 8));
}

// One frame's update: on the same document and node, every candidate's visits are recorded and
// the gains, when any, become intensities gain / largest gain (at least 0.3); off flight they
// clear. Another node or document starts the memory afresh without halos.
void update_halos(HaloMemory& memory, std::uint64_t document, game::NodeKey node,
                  const review::NodeAnalysis* analysis, bool in_flight);

// ---- move weights --------------------------------------------------------------------------

// Each move's count over the largest (at least 0.3); a later pair for a move replaces an earlier
// one. Empty when the largest count is 0.
std::vector<std::pair<review::Vertex, float>> move_weights(
    std::span<const std::pair<review::Vertex, std::uint32_t>> counts);

// ---- the line preview ----------------------------------------------------------------------

// A line played out on the board without changing the game.
struct LinePreview {
  std::vector<review::Vertex> line;  // as asked for, at most limit + 1 moves
  game::Board board{1, 1};           // the position at the line's end (its last legal move)
  std::vector<board::NumberedPoint> numbered;  // the line's stones, numbered from 1
  std::uint64_t document = 0;  // the document and its revision when the preview was set
  std::uint64_t stamp = 0;
  game::NodeKey shown_on;
  game::NodeKey start;
  std::size_t limit = 0;
  review::Vertex first;
  bool show_here = false;
  std::uint8_t kind = 0;  // 0 a candidate's line, 1 a Foresight line
  std::optional<game::NodeKey> comparison;
  std::vector<std::uint8_t> levels;  // per numbered point, 0 or a Foresight level 1..5
};

// The position after the line from the node and its numbered stones: colours alternate from
// the side to play, passes count, the line stops at its first illegal move.
struct PlayedLine {
  game::Board board{1, 1};
  std::vector<board::NumberedPoint> numbered;
  std::size_t played = 0;  // moves taken, passes included
};
PlayedLine play_line(const game::Game& game, game::NodeKey node,
                     std::span<const review::Vertex> moves);

// What the preview asks for this frame.
struct PreviewAsk {
  std::uint64_t document = 0;
  std::uint64_t stamp = 0;
  game::NodeKey shown_on;
  game::NodeKey start;
  review::Vertex first;
  std::span<const review::Vertex> line;
  std::size_t limit = 0;
  bool show_here = false;
};
// Whether the preview answers the ask unchanged (only its show-here flag may differ).
bool preview_matches(const LinePreview& preview, const PreviewAsk& ask);
// Keeps the preview when it matches, else plays the line anew. True when it was rebuilt.
bool set_line_preview(std::optional<LinePreview>& preview, const game::Game& game,
                      const PreviewAsk& ask);

// The pointer resting on a candidate: the move it rests on and since when.
struct Dwell {
  std::optional<review::Vertex> candidate;
  std::chrono::steady_clock::time_point since;
};
// Updates the dwell for the candidate under the pointer (none: the pointer rests on none) and
// returns the wait left before its line shows (zero: show it now).
std::chrono::nanoseconds dwell_wait(Dwell& dwell, std::optional<review::Vertex> hovered,
                                    std::chrono::steady_clock::time_point now);
inline constexpr std::chrono::milliseconds DWELL{200};

// The candidate whose marker lies under a point: the first of the list on that point.
const BoardCandidate* candidate_at(std::span<const BoardCandidate> candidates, game::Point point);

}  // namespace tavro::ui::board_area
