#pragma once
// ui/board/candidates.h: what the engine's reading says about the shown position, over a painted
// board: a marker disc on every candidate move with its figures, the ring and triangle of the move
// the game played next, the result halos, and the loss dots on the stones already played.
//
// Not here: the candidates a board marks and their filtering (ui/board_area/analysis_view.h), the
// node's own marks (markup.h).
//
//   board_paint::CandidateMarkerOptions o;
//   o.candidates = records;  o.total_visits = 1200;  o.next = {{3, 3}, 0};
//   auto skip = board_paint::paint_candidate_markers(painter, in, &analyses, thresholds, o);
//   board_paint::paint_variation_letters(painter, in, skip);
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/point.h"
#include "i18n/units.h"
#include "review/analysis.h"
#include "review/report.h"
#include "ui/board/paint.h"

namespace tavro::ui::board {

using Candidate = i18n::units::CandidateRecord;
using i18n::units::TextField;

struct Halo {
  game::Point point;
  toolkit::Color colour;
};

// The move the game played next: a point and a colour; none when there is no such move or its
// highlighting is off.
struct NextMove {
  game::Point point;
  game::Color colour = game::Color::Black;
};

// The seven figure slots: three lines inside the disc and four corners.
struct CandidateSlots {
  TextField line1 = TextField::ScoreDelta;
  TextField line2 = TextField::Visits;
  TextField line3 = TextField::None;
  TextField top_left = TextField::None;
  TextField top_right = TextField::None;
  TextField bottom_left = TextField::None;
  TextField bottom_right = TextField::None;
};

struct CandidateMarkerOptions {
  std::span<const Candidate> candidates;  // in the caller's order
  std::span<const Halo> halos;
  std::uint64_t total_visits = 0;  // of every candidate of the position (the visit share)
  std::uint32_t low_visit_cutoff = 10;
  float faintest = 0.3F;  // the opacity of a marker without visits, 0..1
  CandidateSlots slots;
  std::optional<NextMove> next;
  bool loss_dots = false;
  bool variation_letters = false;
};

inline constexpr toolkit::Color FIRST_CHOICE = toolkit::hex(0x3287f5);
inline constexpr toolkit::Color NO_CLASS = toolkit::hex(0xa0a0a0);
inline constexpr toolkit::Color LOW_VISIT_DOT = toolkit::hex(0x464646);

// The visits of every candidate with a full marker: it has a point and reaches the cutoff, is
// the move played next, or is the engine's first choice.
std::vector<std::uint32_t> full_marker_visits(const CandidateMarkerOptions& options);

// The opacity of a full marker: 1 without an average, else min(visits / average, 1) faded
// toward `faintest`.
float marker_opacity(std::uint32_t visits, double average, float faintest);
// The alpha of a low-visit dot: 190 for a cutoff below 2, else visits / cutoff × 150 + 40.
std::uint8_t low_visit_alpha(std::uint32_t visits, std::uint32_t cutoff);

// The class of a loss: with at least two thresholds the first whose threshold the loss reaches,
// capped at the last; 0 with fewer.
std::size_t loss_class(double loss, std::span<const double> thresholds);
// The radius of a loss dot in cells: (clamp(loss / worst, 0, 1) × 0.35 + 0.1).
float loss_dot_cells(double size_loss, std::span<const double> thresholds);

// The triangle of the next move and the played move: half width 0.13 cell, black, not filled.
void paint_triangle(toolkit::Painter& painter, float x, float y, float cell);

// Everything above, in order: loss dots, the next move's ring when it is no candidate, halos,
// candidates (dot or marker with figures), corner figures. Returns the points the variation
// letters leave alone. `analyses` may be none (no loss dots).
std::vector<game::Point> paint_candidate_markers(toolkit::Painter& painter,
                                                 const BoardPaintInput& in,
                                                 const review::Analyses* analyses,
                                                 std::span<const double> thresholds,
                                                 const CandidateMarkerOptions& options);

}  // namespace tavro::ui::board
