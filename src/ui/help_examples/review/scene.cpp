/*
 * Draws one figure of the review chapter for each call of scene, which picks it by number. Figures
 * that remember something take the sample game together with their own state from ExampleStates
 * under a region key; the only-move figure and the animated walk take just the shared game. Each
 * works its values out afresh and hands them to a mock, a panel or the animation runner. The
 * summary figure also writes the panel's answer back into its state, so a press there takes effect
 * from the next frame on.
 */
#include "ui/help_examples/review/scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/summary.h"
#include "ui/help_examples/review/figures.h"
#include "ui/help_examples/runner.h"

namespace tavro::ui::help_examples::review {

namespace {

// An empty game gives 0 because size() - 1 would wrap round to a huge unsigned number. The 0 is no
// valid index then, so callers still test main_line before they read from it.
std::size_t last_index(const Demo& demo) {
  return demo.main_line.empty() ? 0 : demo.main_line.size() - 1;
}

void numbers(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<NumbersFigureState>(states, region.key("numbers"));
  const std::size_t last = last_index(demo);
  // The kept index starts at 11 whatever the game's length, so it is cut down before the read
  // below: in a game of 8 moves it becomes 7.
  state.index = std::min(state.index, last);
  if (!demo.main_line.empty())
    numbers_figure_mock(region, context, demo, demo.main_line[state.index], NUMBERS_HEIGHT);
  move_arrows(region, state.index, last);
  kit::caption_label(region, i18n::tr("help-review-numbers-caption"));
}

void scale(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<ScaleFigureState>(states, region.key("scale"));
  const std::vector<ClassBand> bands = class_bands(context.classes.thresholds);
  const std::vector<MainLineLoss> losses = main_line_losses(demo);
  const std::size_t floor =
      lowest_class(context.classes.size(), context.settings.analysis.findings_floor_class);
  loss_scale_mock(region, {bands, state.marker, context, losses, floor}, SCALE_HEIGHT);
  kit::caption_label(region, i18n::tr("help-review-scale-caption"));
}

void passes(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const std::span<const double> thresholds = context.classes.thresholds;
  const auto& findings = context.settings.analysis;
  const std::vector<MainLineLoss> losses = main_line_losses(demo);
  const std::vector<WalkPass> walk =
      walk_passes(thresholds, losses, findings.findings_target, findings.findings_floor_class);
  // animated_figure takes its number of steps from the size of this list, and bar_value is then
  // asked for those same steps, so the captions and the walk have to stay in line.
  const std::vector<std::string> captions =
      walk_captions(walk, context.classes, findings.findings_target);
  const double top = walk_top(thresholds, losses);
  (void)animated_figure(
      region, region.key("walk"), WALK_HEIGHT, captions,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float f) {
        // PainterOnly binds this drawing to paint through p alone and to depend on nothing but
        // scene, step and f. The runner also calls it for later moments, up to 16 times in a
        // frame, so it must not change any state.
        WalkChart chart;
        chart.losses = losses;
        chart.slots = demo.main_line.size();
        chart.thresholds = thresholds;
        chart.colours = context.theme.class_colours;
        chart.top = top;
        chart.value = bar_value(walk, top, step, f);
        walk_chart(region, p, scene, chart);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

void only_move(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  if (!demo.main_line.empty()) {
    only_move_figure_mock(region, context, demo,
                          demo.main_line[std::min(ONLY_MOVE_INDEX, last_index(demo))],
                          ONLY_MOVE_HEIGHT);
  }
  kit::caption_label(region, i18n::tr("help-review-only-caption"));
}

void summary(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<SummaryFigureState>(states, region.key("summary-kept"));
  const rv::ReviewReport& report = figure_report(state.slot, demo, context.classes);
  const auto [black, white] = demo_players(demo);
  // The panel edits this copy, so that a change shows up below as a difference from state.filter.
  rv::FindingsFilter filter = state.filter;
  const std::size_t total = walk_total(filter, report);
  if (total == 0) state.at.reset();
  ui::panels::summary::SummaryInput in;
  in.at = state.at;
  in.total = total;
  in.black = black;
  in.white = white;
  in.report = &report;
  in.classes = &context.classes;
  in.class_colours = context.theme.class_colours;
  in.filter = &filter;
  const ui::panels::summary::SummaryOutcome out =
      kit::summary_panel_mock(region, in, SUMMARY_HEIGHT);
  // After a change of filter, total and out.step still belong to the old selection, so the step is
  // dropped and the walk starts over; the new total is counted in the next frame.
  if (!(filter == state.filter)) {
    state.filter = filter;
    state.at.reset();
  } else {
    state.at = walk_step(state.at, total, out.step);
  }
  kit::caption_label(region, i18n::tr("help-review-summary-caption"));
}

void curve(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<CurveFigureState>(states, region.key("curve-kept"));
  const rv::ReviewReport& report = figure_report(state.slot, demo, context.classes);
  const auto [black, white] = demo_players(demo);
  const std::vector<CurveMark> marks = curve_marks(review_panels::player_line(black), report.black,
                                                   review_panels::player_line(white), report.white);
  accuracy_curve_mock(region, marks, context, CURVE_HEIGHT);
  kit::caption_label(region, i18n::tr("help-review-curve-caption"));
}

}  // namespace

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  switch (number) {
    case 1:
      scale(region, context, states);
      return;
    case 2:
      passes(region, context, states);
      return;
    case 3:
      only_move(region, context, states);
      return;
    case 4:
      summary(region, context, states);
      return;
    case 5:
      curve(region, context, states);
      return;
    default:
      numbers(region, context, states);
      return;
  }
}

}  // namespace tavro::ui::help_examples::review
