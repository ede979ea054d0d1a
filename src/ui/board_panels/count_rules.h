#pragma once
// ui/board_panels/count_rules.h: what the Count window says, without the toolkit: its title, the
// table of figures, the counting in force and what a click on its segments chooses, whether the
// result is already set, the engine's status line and the rules hint.
//
// Not here: the drawing (count_window.h), the scoring itself (goscorer, the App's count).
//
//   auto title = count_tool::count_title(score);   // "Count: B+3.5", "Count: Jigo"
//   for (const auto& row : count_tool::count_rows(score)) ...
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/board/count_state.h"
#include "game/rules.h"
#include "goscorer/count.h"

namespace tavro::ui::board_panels {

// What the frame hands the window each frame.
struct CountView {
  std::string rules;                         // the rule set's display name
  std::optional<std::string> status;         // the engine's reading or guess line
  std::optional<std::string> record_result;  // the record's RE
  std::optional<std::string> hover;          // the count's words about the point under the pointer
  const goscorer::Score* score = nullptr;    // never null while the window shows
  bool game_territory = true;                // the game's own counting
};

struct CountRow {
  std::string label, black, white;
  friend bool operator==(const CountRow&, const CountRow&) = default;
};

// "board-count-window" with the leader and margin (a tie below 1e-9).
std::string count_title(const goscorer::Score& score);
// Territory, Captures or Stones, Komi, Handicap (only with a bonus), Total.
std::vector<CountRow> count_rows(const goscorer::Score& score);
// The label column's least width in a window `available` points wide.
float label_column_width(float available);

// Whether territory counting is in force: the choice when made, else the game's own.
bool territory_in_force(app::board::CountChoice choice, bool game_territory);
// The choice a click on a segment makes: the game's own counting clears it.
app::board::CountChoice choose(bool territory_segment, bool game_territory);

// The record's result equals, byte for byte, what the count would write.
bool result_is_set(const CountView& view);

// The hint handed to the window with the rules label, by rule kind (Japanese, Chinese, Korean,
// AGA, Tromp-Taylor; 0 for the others).
std::uint8_t rules_hint(game::RuleSetKind kind);

// What the frame knows about the Count tool's reading of the current position.
struct StatusFacts {
  bool anchor_set = false;
  bool has_territory = false;  // the node carries territory marks
  bool counted = false;        // among the counted nodes
  bool leaf_or_anchor = false;
  std::size_t pending = 0;       // analysis requests still pending
  bool guessed_here = false;     // the last guess was made for this node
  bool marks_are_guess = false;  // the node's territory points are exactly the guessed ones
  std::size_t groups = 0;
};
// "board-count-reading", "board-count-guessed" or nothing.
std::optional<std::string> status_line(const StatusFacts& facts);
// Whether the node's marks are exactly the guessed points (same number, each guessed one among
// them).
bool same_points(const std::vector<game::Point>& marks, const std::vector<game::Point>& guess);

// Whether Set result fits after Guess and Clear: its width plus the spacing within what is left.
inline bool set_result_fits(float button_width, float spacing, float left) {
  return button_width + spacing <= left;
}

}  // namespace tavro::ui::board_panels
