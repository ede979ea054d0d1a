#pragma once
// goscorer/goscorer.h: territory and area ownership of a finished Go position.
//
// A pure computation on plain grids: rows top to bottom, each row the points from the left.
// Stones are 0 empty, 1 black, 2 white; the dead grid marks the stones the user declared dead.
// Nothing is kept between calls; both entries may run on any thread.
//
//   auto owners = goscorer::area_owners(stones, dead);          // who reaches each point
//   auto points = goscorer::score(stones, dead, false);         // territory with seki and false
//   eyes
//
// A malformed grid (no rows, ragged rows, a dead grid of another shape) is refused with a
// ScoreError before anything runs; a well-formed grid never fails.

#include <cstdint>
#include <expected>
#include <string_view>
#include <vector>

namespace tavro::goscorer {

using StoneRow = std::vector<std::uint8_t>;
using StoneGrid = std::vector<StoneRow>;
using DeadRow = std::vector<bool>;
using DeadGrid = std::vector<DeadRow>;

// The territory answer for one point.
struct PointScore {
  std::uint32_t eye_value = 0;   // value (0, 1, 2) of the eye holding the point; 0 outside eyes
  std::uint8_t owner = 0;        // territory owner: 0 none, 1 black, 2 white
  std::uint8_t seki_colour = 0;  // the region's colour when its eyes are worth less than 2 together
  bool false_eye = false;        // first-pass false-eye mark
  bool unscorable = false;  // second-pass false-eye mark, or next to a dead stone of the other side
  bool outside_regions = false;  // reached by both colours or by neither

  friend bool operator==(const PointScore&, const PointScore&) = default;
};

using ScoreGrid = std::vector<std::vector<PointScore>>;
using OwnerGrid = std::vector<std::vector<std::uint8_t>>;

// Refusals, tested in this order.
enum class ScoreError : std::uint8_t {
  Empty,         // the stones grid has no rows
  RaggedRows,    // a row of the stones grid differs in length from the first row
  SizeMismatch,  // the dead grid has another number of rows, or a row of another length
};

// "Empty", "RaggedRows", "SizeMismatch".
[[nodiscard]] std::string_view to_string(ScoreError error);

// Area counting: 1 where only black reaches the point, 2 where only white does, 0 otherwise.
// Live stones count for their own colour.
[[nodiscard]] std::expected<OwnerGrid, ScoreError> area_owners(const StoneGrid& stones,
                                                               const DeadGrid& dead);

// Territory counting with seki and false eyes. With score_false_eyes false (what counting uses),
// points flagged unscorable never become territory.
[[nodiscard]] std::expected<ScoreGrid, ScoreError> score(const StoneGrid& stones,
                                                         const DeadGrid& dead,
                                                         bool score_false_eyes);

// The names the game model's counting uses for the same two entries.
[[nodiscard]] inline std::expected<OwnerGrid, ScoreError> area_scoring(const StoneGrid& stones,
                                                                       const DeadGrid& dead) {
  return area_owners(stones, dead);
}
[[nodiscard]] inline std::expected<ScoreGrid, ScoreError> territory_scoring(const StoneGrid& stones,
                                                                            const DeadGrid& dead,
                                                                            bool score_false_eyes) {
  return score(stones, dead, score_false_eyes);
}

}  // namespace tavro::goscorer
