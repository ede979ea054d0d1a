// The numbers and defaults the pages on the analysis panels state as facts of other parts of the
// program, each against its owner's constant or behaviour: the board menu's sliders, the layers
// and menus of a new area, the chart's Decided rule, zoom and scale, the Foresight levels and
// their colours, the shortened visit counts.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "docking/experience.h"
#include "docking/view_options.h"
#include "help/page.h"
#include "help/pages/pages.h"
#include "help/search.h"
#include "i18n/units.h"
#include "settings/settings.h"
#include "ui/chart/series.h"
#include "ui/chart/view.h"
#include "ui/panels/board/point_menu.h"
#include "ui/panels/graph/levels.h"

namespace tavro::help {
namespace {

namespace point_menu = ui::panels::board::point_menu;

// Joins the page's lines as search reads them. Each line ends in a newline, so the words of a fact
// are found only when they lie within a single line.
std::string all_text(PageId id) {
  std::string out;
  for (const std::string& line : search::page_text(page_content(id, PageContext{}), {}, {}))
    out += line + "\n";
  return out;
}

// The slider's stops run from 0, which turns the numbers off, through 1 to 30 for that many last
// moves, to a final stop for all moves. Each probe starts again from a fresh BoardView, so no stop
// depends on the one tried before it.
bool numbers_menu_agrees() {
  const docking::BoardView fresh;
  const auto at = [&](int stop) {
    return ui::panels::board::point_menu::with_numbers_stop(fresh, stop);
  };
  return docking::NUMBERS_LAST_MIN == 1 && docking::NUMBERS_LAST_MAX == 30 &&
         at(0).numbers == docking::MoveNumbers::Off && at(1).numbers_last == 1 &&
         at(30).numbers == docking::MoveNumbers::Last && at(30).numbers_last == 30 &&
         at(ui::panels::board::point_menu::NUMBERS_LAST).numbers == docking::MoveNumbers::All;
}

// Stops 1 to 20 stand for themselves, and stop 21, the ∞ of the page, becomes 0. That is why the
// fact on the default compares the shipped candidate_count with 0.
bool count_menu_agrees() {
  return ui::panels::board::point_menu::COUNT_LAST == 21 &&
         ui::panels::board::point_menu::count_of_stop(1) == 1 &&
         ui::panels::board::point_menu::count_of_stop(20) == 20 &&
         ui::panels::board::point_menu::count_of_stop(21) == 0;
}

bool threshold_menu_agrees() {
  // The stop before the last is the highest real threshold, 10. The last stop gives an empty
  // optional, meaning no limit, so the value is tested for presence before it is read.
  const auto top = ui::panels::board::point_menu::threshold_of_stop(
      ui::panels::board::point_menu::THRESHOLD_LAST - 1);
  return ui::panels::board::point_menu::threshold_of_stop(0) == 0.0F && top &&
         std::abs(*top - 10.0F) < 1e-5F &&
         !point_menu::threshold_of_stop(point_menu::THRESHOLD_LAST);
}

bool shortened_visits_agree() {
  i18n::units::CandidateRecord many;
  // The two counts lie on either side of ten thousand: 12,345 is shortened to 12.3k, while 9,999
  // is written in full. The total passed below, 22,344, is their sum.
  many.visits = 12'345;
  i18n::units::CandidateRecord few;
  few.visits = 9'999;
  std::vector<i18n::units::CandidateRow> rows;
  i18n::units::candidate_rows({many, few}, 19, 22'344, rows);
  return rows.size() == 2 && rows[0].visits == "12.3k" && rows[1].visits == "9,999";
}

bool chart_zoom_agrees() {
  const auto [lo, hi] = ui::chart::clamp_view(300, 100, 101);
  // Measures the width of the view that comes back, which must be ten moves; the tolerance allows
  // for float rounding.
  return std::abs((hi - lo) - 10.0F) < 1e-4F;
}

bool chart_scale_agrees() {
  // Fifty equal scores of 1.5 need hardly any height, so a scale of ten or more has to come from
  // the chart's lower limit and not from the data.
  const std::vector<std::optional<float>> calm(50, 1.5F);
  return ui::chart::score_scale(calm, 0, 49) >= 10.0F;
}

bool level_colours_agree() {
  for (std::size_t i = 0; i < pages::GRAPH_LEVEL_COLORS.size(); ++i) {
    // The help's swatch and the toolkit's colour are separate types, so they are compared channel
    // by channel, alpha included. The equal sizes asked for at the end keep a level from being
    // added on one side alone.
    const Swatch& s = pages::GRAPH_LEVEL_COLORS[i];
    const ui::toolkit::Color& c = ui::panels::graph::LEVEL_COLOURS[i];
    if (s.r != c.r || s.g != c.g || s.b != c.b || s.a != c.a) return false;
  }
  return pages::GRAPH_LEVEL_COLORS.size() == ui::panels::graph::LEVEL_COLOURS.size();
}

// The default layout differs from a new area: MovesOptions starts with hover_position off, but
// this layout turns it on. The page states both, so two facts below cover them.
bool default_layout_moves_hover_position() {
  const docking::DockTree tree = docking::standard_layout(docking::Experience::advanced);
  const auto area = tree.find_editor(docking::Editor::of(docking::EditorKind::moves));
  return area && tree.leaf(*area)->moves.hover_position;
}

// Folds into the cross-help audit: one row a stated fact, the page, its words and whether the
// owner agrees.
TEST(HelpAudit, AnalysisPanelPagesStateTheirOwnersNumbers) {
  // Default-constructed objects stand for what a user has before changing anything; the facts read
  // their defaults from these.
  const settings::Settings shipped;
  const docking::BoardView board;
  const docking::ChartView chart;
  const docking::ForceView force;
  const docking::MovesOptions moves;
  const docking::CandidatesOptions candidates;
  // The words must appear on the page exactly as written here, in English. A changed default
  // therefore needs three edits: the owner's value, the page's message and the row's words.
  struct Fact {
    PageId page;
    std::string words;
    bool owner_agrees;
  };
  // The conditions are worked out while the table is built, before any page is read. A row joins
  // several when its sentence states several things: the range of the margin comes from MARGIN_MAX
  // and its default from the board.
  const std::vector<Fact> facts = {
      // The board's right-click menu.
      {37, "1 to 20, or the last stop, ∞, which draws them all and is the default",
       count_menu_agrees() && shipped.display.candidate_count == 0},
      {37, "0 to 10, or the last stop, ∞", threshold_menu_agrees()},
      {37, "The default is 1.2.", shipped.display.candidate_threshold == 1.2F},
      {37, "from 0%, which draws them all, to 20%. The default is 2%.",
       ui::panels::board::point_menu::VISITS_LAST == 20 &&
           shipped.display.candidate_min_visits == 2},
      {37, "0 for none, 1 to 30, or ∞ for every move", numbers_menu_agrees()},
      {37, "0 by default, so move numbers start off",
       board.numbers == docking::MoveNumbers::Off &&
           ui::panels::board::point_menu::numbers_stop(board) == 0},
      {37, "the last few, 10 at first", board.numbers_last == 10},
      {37, "from 0 to 25% of each side. 0 by default",
       docking::MARGIN_MAX == 25 && board.margin == 0},
      {37, "Candidates, Coordinates and Variation Letters are on by default, the other four off",
       board.candidates && board.coordinates && board.variation_letters && !board.ownership &&
           !board.policy && !board.eval_dots && !board.death_marks},
      {37, "so the board does not change under a passing pointer. Off by default.",
       !board.hover_pv},
      {37, "Marks where the game went next. On by default.", board.next_move},
      {37, "Shows the five buttons in the board's corner. On by default.", board.buttons},
      // The Moves and Candidates panels' menus.
      {38, "also shows what the name means. On by default.", moves.shape_help},
      {38, "numbered on the board. On by default.", moves.hover_moves},
      {38, "in place of the position on screen. Off in a new Moves area", !moves.hover_position},
      {38, "the Moves area of the default layout has it on", default_layout_moves_hover_position()},
      {39, "also shows what the name means. On by default.", candidates.shape_help},
      {39, "alone on the board. On by default.", candidates.hover_moves},
      {39, "shortened past ten thousand (12.3k)", shortened_visits_agree()},
      // The chart.
      {42, "at least a 95% chance of winning for five or more moves in a row",
       ui::chart::DECIDED_WINRATE == 0.95 && ui::chart::DECIDED_FEWEST_MOVES == 5},
      {42, "down to ten moves across", chart_zoom_agrees()},
      {42, "at least ten points each way", chart_scale_agrees()},
      {42, "where every row but the last is on",
       chart.measure == docking::ChartMeasure::points && chart.score_band && chart.phase_lines &&
           chart.plot && chart.findings && chart.x_axis && chart.y_axis && chart.measure_buttons &&
           chart.legend && chart.eval && chart.hover_moves && !chart.hover_position},
      {42, "Score by default.", chart.measure == docking::ChartMeasure::points},
      // The Foresight panels.
      {43, "at most: 1 to 10, 5 by default.",
       docking::FORCE_FIRST_MIN == 1 && docking::FORCE_FIRST_MAX == 10 && force.first == 5},
      {43, "at most: 0 to 5, 3 by default.", docking::FORCE_LEVEL_MAX == 5 && force.second == 3},
      {43, "at most: 0 to 5, 2 by default.", force.third == 2},
      {43, "−10.0 to 0.0, −1.2 by default.", force.loss == -1.2F},
      {43, "each line runs to: 3 to 5, 3 by default.",
       docking::FORCE_LINE_MIN == 3 && docking::FORCE_LINE_MAX == 5 && force.line == 3},
      {43, "grouping lines by corner. Off by default.", !force.board_pull},
      {43, "faintly under the map. On by default.", force.board_stones},
      {43, "the view shows the whole board. On by default.", force.zoom_to_fit},
      {43, "First move", level_colours_agree()},
  };
  for (const Fact& f : facts) {
    SCOPED_TRACE("page " + std::to_string(f.page) + ": " + f.words);
    // The two checks stay separate and do not stop the loop, so one run lists the failing facts
    // and tells a page that lost its words from an owner whose value changed.
    EXPECT_NE(all_text(f.page).find(f.words), std::string::npos) << "the page does not say it";
    EXPECT_TRUE(f.owner_agrees) << "its owner says otherwise";
  }
}

}  // namespace
}  // namespace tavro::help
