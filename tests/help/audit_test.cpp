// The numbers the manual states as facts of another part of the program, each written here from
// that part's own constant: a changed limit, default or threshold fails here until the help says
// the same. One row a fact; the panels' pages add theirs to the same table.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/analysis/quiz.h"
#include "app/settings_form/backgrounds.h"
#include "app/settings_form/pages.h"
#include "docking/history.h"
#include "docking/layouts.h"
#include "docking/view_options.h"
#include "game/history.h"
#include "help/markup.h"
#include "help/page.h"
#include "help/pages/settings.h"
#include "help/references.h"
#include "help/search.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/board/overlays.h"
#include "ui/panels/board/point_menu.h"

namespace tavro::help {
namespace {

namespace sw = app::settings_form;

struct Stated {
  PageId page;
  std::string text;  // as the page reads, markup stripped
};

std::string n(double value, unsigned decimals = 0) { return i18n::units::decimal(value, decimals); }

// The row's value with its unit as the Settings window writes it.
std::string with_row_unit(const sw::NumberRow& row, double value, unsigned decimals) {
  return row.unit.empty() ? n(value, decimals) : with_unit(n(value, decimals), row.unit);
}

std::vector<Stated> stated_facts() {
  const settings::Settings shipped = settings::Settings::defaults();
  const auto& a = shipped.analysis;
  const auto& e = shipped.engine;
  const auto& d = shipped.display;
  const sw::NumberRow& autoplay = *sw::number_row("settings-analysis-autoplay-interval");
  const sw::NumberRow& max_visits = *sw::number_row("settings-budget-max-visits");
  std::vector<Stated> facts = {
      // The board's dead-stone marks.
      {14, fmt::format("by more than {:.2f}", ui::board::DEAD_THRESHOLD)},
      {14, fmt::format("below {:.2f}", ui::board::DEAD_KEEP_THRESHOLD)},
      {14, fmt::format("at least {} visits", ui::board::DEAD_MIN_VISITS)},
      // The shipped display and analysis settings the board pages quote.
      {12, fmt::format("({} by default)", a.low_visits)},
      {12, fmt::format("{}% by default", a.candidate_min_opacity_percent)},
      {12, fmt::format("more than {} points, or gets less than {}% of the visits",
                       n(*d.candidate_threshold, 1), d.candidate_min_visits)},
      {14, fmt::format("{} by default", n(a.ownership_threshold, 2))},
      {14, fmt::format("{} by default", a.ownership_max_alpha)},
      // The board menu's sliders.
      {18, fmt::format("1 to {}, or ∞", ui::panels::board::point_menu::COUNT_LAST - 1)},
      {18, fmt::format("The default is {}", n(*d.candidate_threshold, 1))},
      {18, fmt::format("to {}%. The default is {}%", ui::panels::board::point_menu::VISITS_LAST,
                       d.candidate_min_visits)},
      {18, fmt::format("{} to {}", docking::NUMBERS_LAST_MIN, docking::NUMBERS_LAST_MAX)},
      // Analysis and review.
      {25, fmt::format("{} by default", e.fast_visits)},
      {25, fmt::format("{} by default", e.max_visits)},
      {25, fmt::format("{} by default", n(e.max_time))},
      {26, fmt::format("within {}% and {} points for at least {} seconds and {} visits",
                       n(a.settle_winrate_percent, 1), n(a.settle_score, 1), n(a.settle_seconds),
                       n(a.settle_visits))},
      {26, fmt::format("{} minutes or {} visits", n(a.settle_max_seconds / 60),
                       n(a.settle_max_visits))},
      {27, fmt::format("stops short of {} visits", n(max_visits.max))},
      {28, fmt::format("stops short of {} visits", n(max_visits.max))},
      {31, fmt::format("{} by default", a.play_visits)},
      {31, fmt::format("within {} points", n(app::analysis::quiz::BEST_MARGIN, 2))},
      {35, fmt::format("{} by default", a.findings_target)},
      {35, fmt::format("{} points by default", n(a.highlight_margin))},
      {35, fmt::format("{} by default", a.highlight_prior_rank)},
      // Navigation, layouts and undo.
      {23, fmt::format("from {} to {} milliseconds, {} at first", n(autoplay.min), n(autoplay.max),
                       n(static_cast<double>(shipped.ui.autoplay_interval_ms)))},
      {9, fmt::format("smaller than {} MB", docking::LAYOUT_FILE_LIMIT >> 20)},
      {60, fmt::format("{} changes to the game", game::History::MAX_STEPS)},
      {60, fmt::format("{} changes to the layout", docking::LayoutHistory::MAX_UNDO)},
      // The Settings chapter: the mistake scale's boxes, the scale and the panel opacity.
      {67, fmt::format("from {} to {}", n(sw::THRESHOLD_MIN), n(sw::THRESHOLD_MAX))},
      {69, fmt::format("from {}% to {}%", n(sw::SCALE_MIN * 100), n(sw::SCALE_MAX * 100))},
      {69, fmt::format("in steps of {}%", n(sw::SCALE_STEP * 100))},
      {68, fmt::format("from {}% to {}%", n(sw::OPACITY_PERCENT_MIN), n(sw::OPACITY_PERCENT_MAX))},
  };
  // Every number row of the Settings window's Analysis tab, with the limits its editor holds.
  for (std::span<const pages::StatedRange> ranges :
       {std::span<const pages::StatedRange>(pages::BUDGET_RANGES),
        std::span<const pages::StatedRange>(pages::BOARD_RANGES),
        std::span<const pages::StatedRange>(pages::SETTLE_RANGES),
        std::span<const pages::StatedRange>(pages::FINDINGS_RANGES)}) {
    for (const pages::StatedRange& r : ranges) {
      const sw::NumberRow& row = *sw::number_row(r.label);
      facts.push_back({67, fmt::format("{}; from {} to {}.",
                                       with_row_unit(row, row.get(shipped), r.default_decimals),
                                       with_row_unit(row, row.min, r.min_decimals),
                                       with_row_unit(row, row.max, r.max_decimals))});
    }
  }
  return facts;
}

TEST(Audit, EveryNumberTheHelpStatesIsItsOwnersConstant) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  std::map<PageId, std::string> texts;
  for (const Stated& fact : stated_facts()) {
    if (!texts.contains(fact.page)) {
      const HelpPage page = page_content(fact.page, PageContext{});
      std::string all;
      for (const std::string& line : search::page_text(page, PageContext{}, {})) all += line + "\n";
      texts[fact.page] = strip_markup(all);
    }
    EXPECT_NE(texts[fact.page].find(fact.text), std::string::npos)
        << "page " << int(fact.page) << " does not say: " << fact.text;
  }
}

// Each of the window's number rows is documented on page 67 once, and the page documents none
// the window does not have.
TEST(Audit, EveryNumberRowOfTheAnalysisTabIsOnThePage) {
  std::map<std::string_view, int> documented;
  for (std::span<const pages::StatedRange> ranges :
       {std::span<const pages::StatedRange>(pages::BUDGET_RANGES),
        std::span<const pages::StatedRange>(pages::BOARD_RANGES),
        std::span<const pages::StatedRange>(pages::SETTLE_RANGES),
        std::span<const pages::StatedRange>(pages::FINDINGS_RANGES)}) {
    for (const pages::StatedRange& r : ranges) {
      EXPECT_NE(sw::number_row(r.label), nullptr) << r.label;
      ++documented[r.label];
    }
  }
  std::size_t rows = 0;
  for (std::span<const sw::NumberRow> table : {std::span<const sw::NumberRow>(sw::ANALYSIS_ROWS),
                                               std::span<const sw::NumberRow>(sw::BUDGET_ROWS),
                                               std::span<const sw::NumberRow>(sw::SETTLE_ROWS),
                                               std::span<const sw::NumberRow>(sw::FINDINGS_ROWS)}) {
    for (const sw::NumberRow& row : table) {
      ++rows;
      EXPECT_EQ(documented[row.label], 1) << row.label;
    }
  }
  EXPECT_EQ(documented.size(), rows);
  EXPECT_EQ(sw::number_row("settings-analysis-heading"), nullptr);
}

}  // namespace
}  // namespace tavro::help
