/*
 * Builds the words of the chart's hover card and of a findings mark's note from values already in
 * the series. hover_card fills each part on its own, so a position that lacks one value still
 * shows the others, with NO_FIGURE in place of a missing score, winrate or area. The change and
 * the peak are left unset instead. Non-finite numbers are caught before they are formatted or
 * rounded.
 */
#include "ui/chart/card.h"

#include <cmath>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::ui::chart {

std::string lead_with_stdev(double lead, std::optional<double> stdev) {
  if (!std::isfinite(lead)) return std::string(NO_FIGURE);
  // A missing, non-finite, zero or negative deviation falls back to the plain lead.
  if (!stdev || !std::isfinite(*stdev) || !(*stdev > 0)) return i18n::units::lead(lead);
  const double size = std::fabs(lead);
  // Below 0.05 the lead counts as even, since one decimal would show it as 0.0. A lead of -3.5
  // gives "white" and 3.5: the side carries the sign.
  const char* leader = !(size >= 0.05) ? "even" : (lead > 0 ? "black" : "white");
  return i18n::tr("units-lead-stdev", {{"leader", leader},
                                       {"pts", i18n::units::decimal(size, 1)},
                                       {"stdev", i18n::units::decimal(*stdev, 1)}});
}

std::string class_key(const review::MoveClasses& classes, std::size_t index) {
  static constexpr const char* KEYS[6] = {"blunder", "mistake", "inaccuracy",
                                          "slight",  "good",    "best"};
  // Must come before the lookup, as KEYS has only six entries. An index past the end of
  // classes.names, but under six, keeps its standard key.
  if (index >= 6) return "extra";
  if (index < classes.names.size() && classes.names[index] != review::BUILT_IN_CLASS_NAMES[index])
    return "custom";
  return KEYS[index];
}

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {

using chart::NO_FIGURE;

namespace {
std::string signed_points(double v) {
  if (!std::isfinite(v)) return std::string(NO_FIGURE);
  // Negative zero also equals 0 and is replaced; the callers below negate their value, which turns
  // a zero loss into -0.0.
  if (v == 0) v = 0.0;  // no "-0.0"
  return i18n::units::signed_one_decimal(v);
}
// llround has no defined result for NaN or infinity, so these become 0.
long long rounded(float v) { return std::isfinite(v) ? std::llround(v) : 0; }
}  // namespace

chart::HoverCard hover_card(const chart::ChartSeries& s, std::size_t p) {
  chart::HoverCard card;
  // Past the series' end, or with an empty series, the card has the start title and no figures.
  if (p >= s.size()) {
    card.title = i18n::tr("board-chart-start");
    card.score = card.winrate = card.area = std::string(NO_FIGURE);
    return card;
  }
  const auto move = static_cast<std::int64_t>(p);
  const auto vertex = s.vertex(p);
  // A mover of 2 names neither player, so the title gives just the move number, or the start for
  // position 0.
  if (s.mover[p] == 2 || !vertex) {
    card.title =
        p == 0 ? i18n::tr("board-chart-start") : i18n::tr("board-chart-move", {{"move", move}});
  } else if (s.hidden[p]) {
    card.title = i18n::tr("board-chart-move-hidden", {{"move", move}});
  } else {
    card.title =
        i18n::tr("board-chart-move-played", {{"move", move},
                                             {"player", s.mover[p] == 0 ? "black" : "white"},
                                             {"is_pass", vertex->empty() ? "yes" : "no"},
                                             {"vertex", *vertex}});
  }
  card.score = s.score[p]
                   ? chart::lead_with_stdev(
                         *s.score[p],
                         s.score_stdev[p] ? std::optional<double>(*s.score_stdev[p]) : std::nullopt)
                   : std::string(NO_FIGURE);
  if (s.winrate[p] && std::isfinite(*s.winrate[p])) {
    const double w = *s.winrate[p];
    card.winrate = i18n::tr("board-position-winrate",
                            {{"leader", w < 0.5 ? "white" : "black"},
                             {"pct", i18n::units::decimal((w >= 0.5 ? w : 1 - w) * 100, 1)}});
  } else {
    card.winrate = std::string(NO_FIGURE);
  }
  if (s.area[p]) {
    const float k = s.komi;
    const bool has_komi = !(std::fabs(k) < 0.05F);
    // White's area holds the komi, so it is taken out below and shown apart: 70.5 with komi 6.5
    // gives 64 and "+ 6.5". The sign is written here, hence the absolute value.
    std::string komi = (k >= 0 ? std::string("+ ") : std::string("\u2212 ")) +
                       i18n::units::points(std::fabs(static_cast<double>(k)));
    card.area = i18n::tr("board-chart-territory",
                         {{"black", static_cast<std::int64_t>(rounded(s.area[p]->first))},
                          {"white", static_cast<std::int64_t>(rounded(s.area[p]->second - k))},
                          {"has_komi", has_komi ? "yes" : "no"},
                          {"komi", komi}});
  } else {
    card.area = std::string(NO_FIGURE);
  }
  // A hidden move keeps its change out of the card, just as its title leaves out the vertex. The
  // sign is turned, so a stored 2.3 is shown as a loss of 2.3.
  if (!s.hidden[p] && s.change[p] && s.loss_class[p].first)
    card.change =
        std::pair{signed_points(-static_cast<double>(*s.change[p])), s.loss_class[p].second};
  for (const auto& d : s.decided) {
    // Both ends belong to the span, and the first span that holds p wins. The 95 in the text is
    // fixed here, not read from the span.
    if (d.first <= p && p <= d.last) {
      card.peak = i18n::tr("board-chart-peak", {{"player", d.side == 0 ? "black" : "white"},
                                                {"pct", i18n::units::decimal(95, 0)},
                                                {"from", static_cast<std::int64_t>(d.first)},
                                                {"to", static_cast<std::int64_t>(d.last)}});
      break;
    }
  }
  return card;
}

// klass counts from 0 and the message's n from 1, so klass 2 is shown as 3. The loss is negated as
// in the card, so both show the same sign.
std::string strip_note(const chart::StripMark& mark, const review::MoveClasses& classes) {
  return i18n::tr("review-strip-note", {{"kind", mark.kind == 1 ? "highlight" : "mistake"},
                                        {"class", chart::class_key(classes, mark.klass)},
                                        {"name", classes.class_name(mark.klass)},
                                        {"n", static_cast<std::int64_t>(mark.klass) + 1},
                                        {"loss", signed_points(-static_cast<double>(mark.loss))},
                                        {"low", mark.low ? "yes" : "no"}});
}

}  // namespace tavro::ui::chart
