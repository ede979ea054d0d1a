/*
 * Computes the numbers and captions the review figures draw, apart from the drawing itself.
 * Thresholds are expected in falling order, so class 0 holds the largest losses, while the bands
 * built from them run the other way, from small losses to large. The walk goes from the sample
 * game's losses to passes, and from those to captions and the height of the moving bar. Pixel
 * positions and losses convert both ways through the same bands. The one state kept between calls
 * is the caller's report slot.
 */
#include "ui/help_examples/review/data.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "i18n/units.h"
#include "review/line.h"
#include "ui/help_examples/clock.h"

namespace tavro::ui::help_examples::review {

namespace {

// The larger of two values, a value that is not a number giving way to the other.
double larger(double a, double b) {
  // std::max alone would return NaN or the number depending on argument order; here NaN comes out
  // only if both are NaN.
  if (std::isnan(a)) return b;
  if (std::isnan(b)) return a;
  return std::max(a, b);
}

// std::clamp would hand NaN through, so it is turned into 0 first.
double unit(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }

}  // namespace

// ---- the classes as a scale ----------------------------------------------------------------

void fill_class_bands(std::span<const double> t, std::vector<ClassBand>& out) {
  out.clear();
  const std::size_t m = t.size();
  out.reserve(m);
  // Counting j from m down to 1 keeps the unsigned index from wrapping. Thresholds 10, 5, 2 give
  // the bands 0 to 5, 5 to 10 and 10 to 15.
  for (std::size_t j = m; j >= 1; --j) {
    ClassBand band;
    band.class_index = j - 1;
    // The last class takes everything down to zero, so its own threshold is not read; class_at
    // treats it the same way.
    band.low = j == m ? 0.0 : t[j - 1];
    if (std::isnan(band.low)) band.low = 0.0;
    const double high = j == 1 ? larger(band.low + 1, 1.5 * t[0]) : t[j - 2];
    // Equal thresholds or a NaN upper end still leave a band 0.01 wide.
    band.high = larger(high, band.low + 0.01);
    out.push_back(band);
  }
}

std::vector<ClassBand> class_bands(std::span<const double> thresholds) {
  std::vector<ClassBand> out;
  fill_class_bands(thresholds, out);
  return out;
}

std::size_t lowest_class(std::size_t classes, std::uint64_t setting) {
  if (classes == 0) return 0;
  // The minimum is taken in 64 bits before narrowing, so a huge setting cannot be cut to a small
  // one; 9 with four classes gives 3.
  return static_cast<std::size_t>(std::min<std::uint64_t>(classes - 1, setting));
}

std::size_t class_at(std::span<const double> t, double loss) {
  if (t.size() < 2) return 0;
  // Stops at the first threshold not above the loss: with 10, 5, 2 a loss of 5 is class 1, and a
  // loss of 1 stays in the last class, 2.
  std::size_t h = 0;
  while (h + 1 < t.size() && t[h] > loss) ++h;
  return h;
}

// ---- the sample game's losses --------------------------------------------------------------

std::vector<MainLineLoss> main_line_losses(const Demo& demo) {
  std::vector<MainLineLoss> out;
  out.reserve(demo.main_line.size());
  for (std::size_t k = 0; k < demo.main_line.size(); ++k) {
    const game::NodeKey key = demo.main_line[k];
    if (!demo.game.is_attached(key)) continue;
    const rv::LineNode node = rv::line_node(demo.game, key);
    if (!node.move) continue;
    const std::optional<double> loss = rv::move_loss(demo.analysis.analyses, node);
    if (!loss || !std::isfinite(*loss)) continue;
    // k is the place on the main line, not in this list, so skipped nodes leave gaps in the stored
    // indices.
    out.push_back({k, node.move->colour, *loss});
  }
  return out;
}

// ---- the review's passes -------------------------------------------------------------------

std::size_t losses_reaching(std::span<const MainLineLoss> losses, double value) {
  return static_cast<std::size_t>(std::count_if(
      losses.begin(), losses.end(), [value](const MainLineLoss& l) { return l.loss >= value; }));
}

std::vector<WalkPass> walk_passes(std::span<const double> t, std::span<const MainLineLoss> losses,
                                  std::uint64_t wanted, std::uint64_t floor_setting) {
  const std::size_t floor = lowest_class(t.size(), floor_setting);
  auto threshold = [&](std::size_t c) { return c < t.size() ? t[c] : 0.0; };
  std::vector<WalkPass> out;
  if (losses.empty()) {
    if (wanted == 0) return {{0, threshold(0), 0}};
    for (std::size_t c = 0; c <= floor; ++c) out.push_back({c, threshold(c), 0});
    return out;
  }
  // Each count includes the losses of the classes above. With thresholds 10, 5, 2, losses 12, 6, 3
  // and two wanted, the passes count 1, then 2, and stop. The floor test is what ends the loop
  // when the target is out of reach.
  for (std::size_t c = 0;; ++c) {
    const double bar = threshold(c);
    const std::size_t count = losses_reaching(losses, bar);
    out.push_back({c, bar, count});
    if (count >= wanted || c >= floor) break;
  }
  return out;
}

std::string walk_line(const WalkPass& pass, const rv::MoveClasses& classes, std::uint64_t target,
                      bool last) {
  const std::string name = review_panels::class_label(classes, pass.class_index).name;
  const std::string points = i18n::units::decimal(pass.threshold, 1);
  const double count = static_cast<double>(pass.count);
  if (!last) {
    return i18n::tr("help-review-walk-lower", {{"name", name},
                                               {"points", points},
                                               {"count", count},
                                               {"target", static_cast<double>(target)}});
  }
  // A last pass below the target means the walk ran into the floor class.
  const bool short_of = static_cast<std::uint64_t>(pass.count) < target;
  return i18n::tr(short_of ? "help-review-walk-floor" : "help-review-walk-enough",
                  {{"name", name}, {"points", points}, {"count", count}});
}

std::vector<std::string> walk_captions(std::span<const WalkPass> passes,
                                       const rv::MoveClasses& classes, std::uint64_t target) {
  std::vector<std::string> out;
  out.reserve(passes.size());
  for (std::size_t i = 0; i < passes.size(); ++i)
    out.push_back(walk_line(passes[i], classes, target, i + 1 == passes.size()));
  return out;
}

double walk_top(std::span<const double> t, std::span<const MainLineLoss> losses) {
  double top = t.empty() ? 1.0 : t[0];
  for (const MainLineLoss& l : losses) top = larger(top, l.loss);
  // A tenth of headroom: a top threshold of 10 and a largest loss of 12 give 13.2.
  top *= 1.1;
  return std::isfinite(top) && top > 0 ? top : 1.1;
}

double bar_value(std::span<const WalkPass> passes, double top, std::size_t step, float phase) {
  if (passes.empty()) return top;
  // Steps beyond the last pass keep the bar at the final threshold.
  const std::size_t s = std::min(step, passes.size() - 1);
  const double from = s == 0 ? top : passes[s - 1].threshold;
  const double to = passes[s].threshold;
  // The bar moves during the first 0.3 of the phase and then rests; a NaN phase leaves it at the
  // start.
  const float u = std::isnan(phase) ? 0.0F : std::clamp(phase / 0.3F, 0.0F, 1.0F);
  return from + (to - from) * static_cast<double>(smoothstep(u));
}

// ---- the figures' report -------------------------------------------------------------------

const rv::ReviewReport& figure_report(ReportSlot& slot, const Demo& demo,
                                      const rv::MoveClasses& classes) {
  const auto& now = classes.thresholds;
  // Only the thresholds are compared, so a slot must stay with one demo; a change in the game
  // alone does not rebuild the report.
  const bool same = slot.report && slot.thresholds.size() == now.size() &&
                    std::equal(now.begin(), now.end(), slot.thresholds.begin());
  if (!same) {
    // Emptying the slot first means a build that throws is tried again on the next call.
    // References returned earlier end here.
    slot.report.reset();
    slot.report =
        rv::build_report(rv::main_line_of(demo.game), demo.analysis.analyses, classes, 0, 1e9);
    slot.thresholds = now;
    ++slot.builds;
  }
  return *slot.report;
}

std::pair<review_panels::PlayerLabel, review_panels::PlayerLabel> demo_players(const Demo& demo) {
  const game::GameInfo info = demo.game.info();
  auto named = [](const std::optional<std::string>& s) -> std::optional<std::string> {
    // An empty name or rank counts as absent.
    if (s && !s->empty()) return s;
    return std::nullopt;
  };
  return {{named(info.black), named(info.black_rank), false},
          {named(info.white), named(info.white_rank), true}};
}

std::size_t walk_total(const rv::FindingsFilter& filter, const rv::ReviewReport& report) {
  if (filter.kind.tag != rv::FindingsKindTag::Class) return 0;
  const std::size_t n = report.class_counts.size();
  const std::size_t index = filter.kind.class_index;
  if (index >= n) return 0;
  // The counts are stored in the reverse of class order: with five classes, index 0 reads entry 4.
  // The range check above keeps the subtraction from wrapping.
  const auto& counts = report.class_counts[n - 1 - index];
  switch (filter.player) {
    case rv::COLOUR_BLACK:
      return static_cast<std::size_t>(counts.first);
    case rv::COLOUR_WHITE:
      return static_cast<std::size_t>(counts.second);
    default:
      return static_cast<std::size_t>(counts.first + counts.second);
  }
}

std::optional<std::size_t> walk_step(std::optional<std::size_t> at, std::size_t total,
                                     std::uint8_t step) {
  if (total == 0) return std::nullopt;
  // A position left over from a longer list is pulled back first: 7 of 5 becomes 4, and a step
  // back then gives 3.
  if (at && *at >= total) at = total - 1;
  // Step 1 goes forward and 0 back, stopping at the ends without wrapping. With no position yet,
  // forward enters at the first finding and back at the last.
  if (step == 1) return at ? std::min(*at + 1, total - 1) : 0;
  if (step == 0) return at ? (*at == 0 ? 0 : *at - 1) : total - 1;
  return at;
}

// ---- the accuracy curve --------------------------------------------------------------------

double accuracy_of(double loss) { return 100.0 * std::pow(0.75, loss); }

std::vector<CurveMark> curve_marks(const std::string& black_label, const rv::PlayerReview& black,
                                   const std::string& white_label, const rv::PlayerReview& white) {
  std::vector<CurveMark> out;
  if (black.present && std::isfinite(black.weighted_loss))
    out.push_back({black_label, false, black.weighted_loss});
  if (white.present && std::isfinite(white.weighted_loss))
    out.push_back({white_label, true, white.weighted_loss});
  return out;
}

// ---- the scale's arithmetic ----------------------------------------------------------------

float scale_x(std::span<const ClassBand> bands, double loss, float left, float width) {
  if (bands.empty() || !(width > 0)) return left;
  std::size_t i = 0;
  while (i < bands.size() && !(bands[i].high > loss)) ++i;
  // A loss past the top band lands on the right edge; a NaN loss lands at the left edge of the
  // last band.
  if (i == bands.size()) i = bands.size() - 1;
  const ClassBand& b = bands[i];
  const double span = b.high - b.low;
  const double frac = span > 0 ? unit((loss - b.low) / span) : 0.0;
  const double n = static_cast<double>(bands.size());
  // Bands share the width equally whatever their span. With bands 0 to 5, 5 to 10, 10 to 15 and a
  // width of 300, a loss of 6 sits 120 from the left, and loss_at turns 120 back into 6.
  return left +
         static_cast<float>(static_cast<double>(width) * (static_cast<double>(i) + frac) / n);
}

std::optional<double> loss_at(std::span<const ClassBand> bands, float x, float left, float width) {
  if (bands.empty() || !(width > 0) || std::isnan(x)) return std::nullopt;
  // Stopping short of 1 keeps the right edge inside the last band.
  const double t = std::clamp(static_cast<double>(x - left) / width, 0.0, 0.9999);
  const double s = static_cast<double>(bands.size()) * t;
  const std::size_t i = std::min(static_cast<std::size_t>(s), bands.size() - 1);
  const ClassBand& b = bands[i];
  return b.low + (s - static_cast<double>(i)) * (b.high - b.low);
}

std::vector<std::size_t> dot_rows(std::span<const float> xs, float gap) {
  std::vector<std::size_t> rows;
  rows.reserve(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // A dot's row is the number of earlier dots nearer than gap, so input order matters: 10, 11,
    // 12 with gap 4 take rows 0, 1, 2.
    std::size_t c = 0;
    for (std::size_t j = 0; j < i; ++j)
      if (std::fabs(xs[j] - xs[i]) < gap) ++c;
    rows.push_back(c);
  }
  return rows;
}

float dot_row_step(std::span<const std::size_t> rows, float room, float step) {
  const std::size_t highest = rows.empty() ? 0 : *std::max_element(rows.begin(), rows.end());
  if (highest == 0) return step;
  // Squeezes the stack to fit: highest row 5, room 20 and step 6 give 4. Negative room gives 0,
  // putting the rows on one line.
  return std::max(0.0F, std::min(step, room / static_cast<float>(highest)));
}

bool dark_on(toolkit::Color fill) {
  // The weights are the usual luma ones and sum to 1, so a grey of 200 scores about 200 and counts
  // as bright.
  return 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b > 140.0;
}

}  // namespace tavro::ui::help_examples::review
