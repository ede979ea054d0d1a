/*
 * Turns a finished score and the frame's facts into the words and flags the Count window shows,
 * with no drawing here. The title and the table rows are derived separately from the same Score,
 * and both give komi and the handicap bonus to White, so the two totals differ by the title's
 * margin. territory_in_force and choose are a pair: one reads the stored choice, the other makes
 * it from a click. The functions keep no state.
 */
#include "ui/board_panels/count_rules.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::ui::board_panels {

std::string count_title(const goscorer::Score& score) {
  // Black 45, White 38 and komi 6.5 give 0.5, a win for Black; with White at 39 it is -0.5, and
  // the sign is dropped below because the leader already tells the side.
  const double diff = score.black_total - score.white_total - score.komi - score.handicap_bonus;
  std::string leader = "jigo";
  double margin = 0;
  if (!(std::fabs(diff) < 1e-9)) {
    leader = diff > 0 ? "black" : "white";
    margin = diff > 0 ? diff : -diff;
  }
  return i18n::tr("board-count-window",
                  {{"leader", leader}, {"margin", i18n::units::points(margin)}});
}

std::vector<CountRow> count_rows(const goscorer::Score& score) {
  using i18n::units::points;
  std::vector<CountRow> rows;
  rows.push_back({i18n::tr("board-count-row-territory"), std::to_string(score.black_points.size()),
                  std::to_string(score.white_points.size())});
  rows.push_back(
      {i18n::tr(score.territory_scoring ? "board-count-row-captures" : "board-count-row-stones"),
       points(score.black_stones), points(score.white_stones)});
  rows.push_back({i18n::tr("board-count-row-komi"), "", points(score.komi)});
  if (score.handicap_bonus != 0)
    rows.push_back({i18n::tr("board-count-row-handicap"), "", points(score.handicap_bonus)});
  // Total has to stay the last row: count_table sets the last row in the strong font by its
  // position, not by its label.
  rows.push_back({i18n::tr("board-count-row-total"), points(score.black_total),
                  points(score.white_total + score.komi + score.handicap_bonus)});
  return rows;
}

float label_column_width(float available) { return std::max(available - 116.0F, 0.0F); }

bool territory_in_force(app::board::CountChoice choice, bool game_territory) {
  switch (choice) {
    case app::board::CountChoice::Territory:
      return true;
    case app::board::CountChoice::Area:
      return false;
    case app::board::CountChoice::ByRules:
      break;
  }
  return game_territory;
}

// Undoes territory_in_force: passing the result back with the same game_territory yields the
// clicked segment. In a territory game, Territory gives ByRules and Area gives Area.
app::board::CountChoice choose(bool territory_segment, bool game_territory) {
  if (territory_segment == game_territory) return app::board::CountChoice::ByRules;
  return territory_segment ? app::board::CountChoice::Territory : app::board::CountChoice::Area;
}

bool result_is_set(const CountView& view) {
  return view.score != nullptr && view.record_result &&
         *view.record_result == view.score->result_text();
}

std::uint8_t rules_hint(game::RuleSetKind kind) {
  constexpr std::uint8_t HINTS[] = {0, 1, 1, 0, 1};
  const auto n = static_cast<std::size_t>(kind);
  // A kind beyond the table gets 0 instead of a read past its end.
  return n < std::size(HINTS) ? HINTS[n] : 0;
}

std::optional<std::string> status_line(const StatusFacts& f) {
  // Reading is tested first, so it hides the guess line when both hold.
  if (f.anchor_set && !f.has_territory && !f.counted && f.leaf_or_anchor && f.pending != 0)
    return i18n::tr("board-count-reading");
  if (f.guessed_here && f.marks_are_guess)
    return i18n::tr("board-count-guessed", {{"groups", static_cast<std::int64_t>(f.groups)}});
  return std::nullopt;
}

bool same_points(const std::vector<game::Point>& marks, const std::vector<game::Point>& guess) {
  // Order does not matter. Equal sizes plus each guessed point found mean the same set as long as
  // guess holds no point twice.
  if (marks.size() != guess.size()) return false;
  return std::all_of(guess.begin(), guess.end(), [&](game::Point p) {
    return std::find(marks.begin(), marks.end(), p) != marks.end();
  });
}

}  // namespace tavro::ui::board_panels
