#pragma once
// help/pages/settings.h: what the Settings chapter's pages write about a setting besides its
// words: the Analysis tab's number rows as the page states them (the Settings window's own rows,
// so a range changed there changes here), a factor as a whole percent, and the name of a
// background's colour.
//
//   for (const help::pages::StatedRange& r : help::pages::ANALYSIS_RANGES) ...
//   help::pages::whole_percent(1.125)                   // 113
//   help::pages::background_name(std::string("#2e3440")) // "Slate"
//
// The pages themselves are in pages.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings_form/pages.h"
#include "settings/settings.h"

namespace tavro::help::pages {

// One number row of page 67: the window's row by its label message, the page's description of
// it, and the decimals the page writes its default, smallest and largest value with.
struct StatedRange {
  std::string_view label;
  std::string_view description;
  unsigned default_decimals = 0;
  unsigned min_decimals = 0;
  unsigned max_decimals = 0;
};
// In page order: the search limits, the board rows, the stop-when-stable rows, the findings rows.
extern const std::array<StatedRange, 4> BUDGET_RANGES;
extern const std::array<StatedRange, 8> BOARD_RANGES;
extern const std::array<StatedRange, 6> SETTLE_RANGES;
extern const std::array<StatedRange, 3> FINDINGS_RANGES;

// The closing sentence of a stated range: the shipped value of the window's row and its limits,
// each with its decimals and the row's unit, in the interface language's number style.
std::string range_sentence(const StatedRange& range, const settings::Settings& shipped);

// A factor as a whole percent: times 100, halves away from zero, saturating; 0 for no number.
std::int64_t whole_percent(double factor);
// The name a background's colour goes by: Theme shade when absent, a preset's name for its exact
// colour text, else Custom color.
std::string background_name(const std::optional<std::string>& color);

}  // namespace tavro::help::pages
