#pragma once
// ui/help_examples/review/data.h: what the review chapter's figures show, without the toolkit:
// the reader's classes as bands of a loss scale, the sample game's losses, the passes in which the
// review lowers its bar, the figures' own review report of the sample game, the players on the
// accuracy curve, and the arithmetic of the scale, the bars and the curve.
//
//   auto bands = review::class_bands(context.classes.thresholds);     // best class first
//   auto losses = review::main_line_losses(demo);
//   auto passes = review::walk_passes(thresholds, losses, wanted, floor);
//   const auto& report = review::figure_report(state.slot, demo, context.classes);
//
// Every position is in the figure's own units; nothing here reaches the reader's record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "review/classes.h"
#include "review/findings_filter.h"
#include "review/report.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/review_panels/labels.h"
#include "ui/toolkit/color.h"

namespace tavro::ui::help_examples::review {

namespace rv = ::tavro::review;

// ---- the classes as a scale ----------------------------------------------------------------

// One class on the scale: its index in the reader's classes (worst first) and the losses it
// covers, from `low` up to `high`.
struct ClassBand {
  std::size_t class_index = 0;
  double low = 0;
  double high = 0;
  bool operator==(const ClassBand&) const = default;
};

// One band per threshold, best class first: the best from 0, every other from its threshold, each
// up to the next worse class's threshold, the worst up to the larger of 1.5 times its threshold
// and one point over it; no band narrower than 0.01. A threshold that is not a number starts its
// band at 0.
std::vector<ClassBand> class_bands(std::span<const double> thresholds);
void fill_class_bands(std::span<const double> thresholds, std::vector<ClassBand>& out);

// The mildest class whose moves the review still counts: the setting, at most the last class
// (0 without classes).
std::size_t lowest_class(std::size_t classes, std::uint64_t setting);

// The class a loss falls in: the thresholds walked from the worst while they exceed the loss,
// stopping at the last class (0 without classes or with one).
std::size_t class_at(std::span<const double> thresholds, double loss);

// ---- the sample game's losses --------------------------------------------------------------

struct MainLineLoss {
  std::size_t index = 0;  // into Demo::main_line: the move's number
  std::uint8_t mover = rv::COLOUR_BLACK;
  double loss = 0;  // points the mover lost; negative for a gain
  bool operator==(const MainLineLoss&) const = default;
};
// Every main-line move whose loss the analysis gives, in the line's order.
std::vector<MainLineLoss> main_line_losses(const Demo& demo);

// ---- the review's passes -------------------------------------------------------------------

struct WalkPass {
  std::size_t class_index = 0;
  double threshold = 0;   // points
  std::size_t count = 0;  // losses that reach it
  bool operator==(const WalkPass&) const = default;
};
// The bar lowered one class at a time until `wanted` losses reach it or it stands at the lowest
// class considered; without losses, every class down to that one (or one pass when none are
// wanted). Never empty.
std::vector<WalkPass> walk_passes(std::span<const double> thresholds,
                                  std::span<const MainLineLoss> losses, std::uint64_t wanted,
                                  std::uint64_t floor_setting);
// The line of one pass: the bar lowered on ("help-review-walk-lower"), or the last pass stopped
// at the lowest class ("help-review-walk-floor") or with enough findings ("…-enough").
std::string walk_line(const WalkPass& pass, const rv::MoveClasses& classes, std::uint64_t target,
                      bool last);
// One line per pass, the last one marked.
std::vector<std::string> walk_captions(std::span<const WalkPass> passes,
                                       const rv::MoveClasses& classes, std::uint64_t target);

// The top of the bars' scale: 1.1 times the largest of the worst threshold (1 without one) and
// every loss; 1.1 when that is not a positive number.
double walk_top(std::span<const double> thresholds, std::span<const MainLineLoss> losses);
// Where the bar stands at a step of the story: sliding from the previous pass's threshold (the
// scale's top for the first) to this pass's during the first 30 % of the step, then resting.
double bar_value(std::span<const WalkPass> passes, double top, std::size_t step, float phase);
// How many losses reach the value.
std::size_t losses_reaching(std::span<const MainLineLoss> losses, double value);

// ---- the figures' report -------------------------------------------------------------------

// A figure's review of the sample game, with the thresholds it was made with.
struct ReportSlot {
  std::optional<rv::ReviewReport> report;
  std::vector<double> thresholds;
  std::uint64_t builds = 0;
};
// The slot's report, made first when there is none or the thresholds differ from those it was
// made with (in number or in any value; a value that is not a number never equals).
const rv::ReviewReport& figure_report(ReportSlot& slot, const Demo& demo,
                                      const rv::MoveClasses& classes);

// The sample game's two players as the record names them (Black, White).
std::pair<review_panels::PlayerLabel, review_panels::PlayerLabel> demo_players(const Demo& demo);

// The Summary figure's state: its report, the panel's filter and the walk among its moves.
struct SummaryFigureState {
  ReportSlot slot;
  rv::FindingsFilter filter;
  std::optional<std::size_t> at;
};
// How many moves the filter walks: the count of the filtered class and player in the report;
// 0 when the filter is no class's, or names a class the report does not have.
std::size_t walk_total(const rv::FindingsFilter& filter, const rv::ReviewReport& report);
// The walk after one of the panel's arrows (0 back, 1 on; anything else leaves it): from off the
// moves to the first or the last, then one at a time, held to the moves there are.
std::optional<std::size_t> walk_step(std::optional<std::size_t> at, std::size_t total,
                                     std::uint8_t step);

// ---- the accuracy curve --------------------------------------------------------------------

// 100 × 0.75^loss.
double accuracy_of(double loss);
struct CurveMark {
  std::string label;
  bool white = false;
  double loss = 0;  // weighted points lost per move
  bool operator==(const CurveMark&) const = default;
};
// Black's and White's marks, leaving out a player the report has no figure for.
std::vector<CurveMark> curve_marks(const std::string& black_label, const rv::PlayerReview& black,
                                   const std::string& white_label, const rv::PlayerReview& white);

// ---- the scale's arithmetic ----------------------------------------------------------------

// Where a loss sits on a scale from `left`, `width` wide, of equal segments for the bands: in the
// first band whose top exceeds it (the last when none does), in proportion inside it; `left` for
// no bands.
float scale_x(std::span<const ClassBand> bands, double loss, float left, float width);
// The loss a pointer at x chooses: each segment mapping its width onto its band's losses, the
// far right just short of the worst band's top; none without bands or width.
std::optional<double> loss_at(std::span<const ClassBand> bands, float x, float left, float width);
// How many rows up each dot goes: a dot rises one row for every dot before it less than `gap`
// from it.
std::vector<std::size_t> dot_rows(std::span<const float> xs, float gap = 9.0F);
// The rise from one row of dots to the next: `step`, or less when the highest row would rise
// past `room` above the first (a stack the figure could not hold is squeezed, never cut).
float dot_row_step(std::span<const std::size_t> rows, float room, float step);
// Whether a class name is written dark on the fill (its luminance above 140).
bool dark_on(toolkit::Color fill);

}  // namespace tavro::ui::help_examples::review
