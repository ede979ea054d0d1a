/*
 * Judges after each new sample whether a search has stopped moving. The sample joins the window's
 * queue, the newest earlier sample that is old enough in both time and visits becomes the anchor,
 * and the spread of the figures from there to now is held against the tolerances. Whenever the
 * figures have not settled, the time and visit limits decide between going on and stopping, so a
 * settled search reports Settled even past its limits.
 */
#include "review/settle.h"

#include <cmath>
#include <limits>
#include <map>

namespace tavro::review {

namespace {

double or_default(double v, double fallback) { return (std::isfinite(v) && v >= 0) ? v : fallback; }

// The bounds start reversed, so a spread that was given no numbers has hi below lo and counts as
// 0.
struct Spread {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void add(double v) {
    if (std::isnan(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  double value() const { return hi < lo ? 0.0 : hi - lo; }
};

SettleClock::duration window_length(double seconds) {
  // Written as a negation so that a NaN also gives a zero window.
  if (!(seconds > 0)) return SettleClock::duration::zero();
  using namespace std::chrono;
  // Converting more seconds than the clock's duration can hold would overflow, so long windows are
  // capped at half its range.
  double limit = double(duration_cast<duration<double>>(SettleClock::duration::max()).count()) / 2;
  if (seconds >= limit) return SettleClock::duration::max() / 2;
  return duration_cast<SettleClock::duration>(duration<double>(seconds));
}

}  // namespace

SettleConfig SettleConfig::from_settings(double winrate_percent, double score, double seconds,
                                         double max_seconds, std::uint32_t visits,
                                         std::uint32_t max_visits) {
  SettleConfig c;
  c.winrate_tolerance = or_default(winrate_percent, 0.1) / 100.0;
  c.score_tolerance = or_default(score, 0.1);
  c.window_seconds = or_default(seconds, 5.0);
  c.max_seconds = or_default(max_seconds, 600.0);
  c.window_visits = visits;
  c.max_visits = max_visits;
  return c;
}

SettleVerdict settle(SettleWindow& window, const SettleConfig& config, SettleSample sample,
                     SettleClock::time_point now) {
  auto& q = window.samples;
  // Another node or a falling visit count means a different search, so the samples and the start
  // time of the limit are dropped together.
  if (!q.empty() && (!(q.back().node == sample.node) || q.back().visits > sample.visits))
    window.clear();
  if (!window.start) window.start = now;
  sample.time = now;
  q.push_back(std::move(sample));
  const std::uint32_t V = q.back().visits;
  // Absorbs rounding, so that a spread equal to the tolerance still passes.
  const double eps = 1e-9;

  auto limits = [&]() {
    double elapsed = std::chrono::duration<double>(now - *window.start).count();
    bool visits_hit = config.max_visits != 0 && V >= config.max_visits;
    if (config.max_seconds > 0) {
      if (visits_hit || elapsed >= config.max_seconds) return SettleVerdict::Limit;
    } else if (visits_hit) {
      return SettleVerdict::Limit;
    }
    return SettleVerdict::Continue;
  };

  auto length = window_length(config.window_seconds);
  std::optional<std::size_t> anchor;
  // Walks back from the sample before the newest, so settling needs at least two samples. With a 5
  // second window and samples 8, 6 and 2 seconds old, the one 6 seconds old is the anchor if its
  // visit gap is also large enough.
  for (std::size_t i = q.size() - 1; i-- > 0;) {
    std::uint32_t gap = V > q[i].visits ? V - q[i].visits : 0;
    if (now - q[i].time >= length && gap >= config.window_visits) {
      anchor = i;
      break;
    }
  }
  if (!anchor) return limits();
  q.erase(q.begin(), q.begin() + static_cast<std::ptrdiff_t>(*anchor));

  Spread wr, sc;
  for (const auto& s : q) {
    wr.add(s.winrate);
    sc.add(s.score);
  }
  if (wr.value() > config.winrate_tolerance + eps || sc.value() > config.score_tolerance + eps)
    return limits();

  struct Seen {
    std::size_t count = 0;
    Spread wr, sc;
  };
  std::map<Vertex, Seen> seen;
  for (const auto& s : q) {
    for (const auto& [v, w, l] : s.candidates) {
      Seen& e = seen[v];
      ++e.count;
      e.wr.add(w);
      e.sc.add(l);
    }
  }
  for (const auto& [v, w, l] : q.back().candidates) {
    (void)w;
    (void)l;
    const Seen& e = seen[v];
    // A candidate shown now must be present in each sample of the window; one that has since
    // disappeared from the newest sample is not tested.
    if (e.count < q.size() || e.wr.value() > config.winrate_tolerance + eps ||
        e.sc.value() > config.score_tolerance + eps) {
      return limits();
    }
  }
  return SettleVerdict::Settled;
}

}  // namespace tavro::review
