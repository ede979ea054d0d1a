#pragma once
// ui/panels/summary/summary.h: the review summary: each player's accuracy and mean loss per move
// and how many of their moves fell in each class. A click on a count sets the findings filter to
// those moves; the count then shows where the board is among them between two walking arrows.
//   auto outcome = review_panel::summary_ui(ui, input);   // the body applies the step
//
// Not here: its texts and layout (rules.h), the report itself (review/).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "review/report.h"
#include "ui/panels/summary/rules.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::panels::summary {

struct SummaryInput {
  std::optional<std::size_t> at;  // the walk: where the board is among the kept moves
  std::size_t total = 0;
  review_panels::PlayerLabel black, white;
  const review::ReviewReport* report = nullptr;
  const review::MoveClasses* classes = nullptr;
  std::span<const toolkit::Color> class_colours;  // worst class first
  review::FindingsFilter* filter = nullptr;       // edited in place on a click
  bool engine = true;  // an engine is set up: without one nothing is being analysed
  // Under the table: whether its figures are partial (the review still reads the game) and from
  // which searches they come.
  std::optional<std::string> note;
};

struct SummaryOutcome {
  std::uint8_t step = 2;  // 0 previous, 1 next, 2 none
};

SummaryOutcome summary_ui(toolkit::Context& ui, const SummaryInput& input);

}  // namespace tavro::ui::panels::summary
