/*
 * Turns a step number and the fraction of that step into the visits, chart records, candidates and
 * boards the figures draw. The spread, modes and sweep stories first build a moment from the time,
 * then hand it to functions that derive visits or analyses from it; busy flags and progress are in
 * turn read off those visits. The verify story works from the time p directly, and regions,
 * transforms and the guess take no time at all. Nothing is remembered between calls: stored
 * records are copied or cloned before they are altered, and only hide_unreached_candidates and
 * add_figure_candidate edit their argument in place.
 */
#include "ui/help_examples/analysis/story.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "app/board/region_clip.h"
#include "base/text.h"
#include "ui/help_examples/clock.h"

namespace tavro::ui::help_examples::analysis {

// The remainder has 1000 possible values, so the result moves in steps of 0.001 and tops out at
// 0.999. Different inputs can therefore collide, which matters to callers that sort by it.
float jitter(std::uint32_t n) {
  const std::uint32_t h = std::rotl(n, 13) ^ 0x9E3779B9U;
  return static_cast<float>(h % 1000U) / 1000.0F;
}

// Fast is raised first because max is then held against the raised value: budgets(0, 0) gives 1
// and 1, budgets(50, 10) gives 50 and 50. Later code counts on both rules, as it takes one visit
// as the sign of a searched move and subtracts fast from max.
Budgets budgets(std::uint32_t fast_visits, std::uint32_t max_visits) {
  Budgets b;
  b.fast = std::max<std::uint32_t>(fast_visits, 1);
  b.max = std::max(max_visits, b.fast);
  return b;
}

std::uint32_t saturating_count(double v) {
  // Written as a negated comparison so that NaN lands here together with zero and negative values.
  if (!(v > 0)) return 0;
  const double r = std::round(v);
  // The limit is tested before the cast, since converting a double outside the target's range is
  // undefined behaviour.
  if (r >= 4294967295.0) return 4294967295U;
  return static_cast<std::uint32_t>(r);
}

// ---- spread -------------------------------------------------------------------------------

float spread_threshold(std::size_t i) {
  // The unsigned product and sum wrap on purpose; only the scattered bits matter. The thresholds
  // run from 0.3 to 1.6986, so the quick pass has reached every move well before the board changes
  // at 2.1.
  const auto n =
      static_cast<std::uint32_t>(0x538453D7U + static_cast<std::uint32_t>(i) * 0x9E3779B1U);
  return 0.3F + 1.4F * jitter(n);
}

SpreadMoment spread_moment(std::size_t step, float phase) {
  SpreadMoment m;
  m.p = static_cast<float>(step) + phase;
  m.moved = m.p >= 2.1F;
  m.deep = smoothstep(0.05F, 1.55F, m.p);
  m.deep2 = smoothstep(2.15F, 3.25F, m.p);
  return m;
}

std::vector<float> spread_visits(std::size_t n, const SpreadMoment& m, const Budgets& b) {
  std::vector<float> v(n, 0.0F);
  const auto fast = static_cast<float>(b.fast), max = static_cast<float>(b.max);
  for (std::size_t i = 0; i < n; ++i) {
    // The first position takes no part in the quick pass: its visits climb smoothly from 0 to max,
    // with no jump to fast.
    if (i == SPREAD_FIRST) {
      v[i] = max * m.deep;
      continue;
    }
    v[i] = spread_threshold(i) <= m.p ? fast : 0.0F;
    // The deep search starts from the fast visits already there, so the count never drops when the
    // reader moves. With fast 25, max 500 and deep2 at 0.5 the entry shows 25 + 475 * 0.5 = 262.5
    // visits.
    if (i == SPREAD_SECOND && m.moved) v[i] = std::max(v[i], fast + (max - fast) * m.deep2);
  }
  return v;
}

std::size_t spread_board_index(const SpreadMoment& m) {
  return m.moved ? SPREAD_SECOND : SPREAD_FIRST;
}

// The first position counts as done only when its deep search ends, not at its first visit. The
// second can count twice, once for the quick pass and once for its deep search, hence the extra
// unit in the total after the move. With 25 entries all done, the strip goes idle; at the move it
// wakes at 25 of 26, and it rests again when deep2 reaches 1. An idle strip keeps fraction 0.
StripState spread_progress(const std::vector<float>& visits, const SpreadMoment& m) {
  std::size_t done = 0;
  for (std::size_t i = 0; i < visits.size(); ++i)
    if (i != SPREAD_FIRST && visits[i] >= 1) ++done;
  if (m.deep >= 1) ++done;
  if (m.moved && m.deep2 >= 1) ++done;
  const std::size_t total = visits.size() + (m.moved ? 1 : 0);
  StripState s;
  if (total > 0 && done < total) {
    s.busy = true;
    s.fraction = static_cast<float>(done) / static_cast<float>(total);
  }
  return s;
}

// Entries still waiting for the quick pass are washed as soon as p passes 0.05, the instant the
// first deep search begins. The second position is washed twice: while it waits for the quick
// pass, and again from the move until deep2 is complete.
std::vector<bool> spread_busy(const std::vector<float>& visits, const SpreadMoment& m) {
  std::vector<bool> busy(visits.size(), false);
  for (std::size_t i = 0; i < visits.size(); ++i) {
    if (i == SPREAD_SECOND && m.moved && m.deep2 < 1)
      busy[i] = true;
    else if (i == SPREAD_FIRST)
      busy[i] = m.deep < 1 && m.p > 0.05F;
    else
      busy[i] = visits[i] < 1 && m.p > 0.05F;
  }
  return busy;
}

chart::LineData spread_line(const chart::LineData& full, const std::vector<float>& visits) {
  chart::LineData d = chart::LineData::clone(full);
  const std::size_t n = std::min(d.size(), visits.size());
  // Starts at 1 because each step also looks at the entry before it; entry 0 keeps its values
  // whatever its visits are.
  for (std::size_t i = 1; i < n; ++i) {
    const bool unsearched = visits[i] < 1;
    if (unsearched) {
      d.score[i].reset();
      d.winrate[i].reset();
      d.score_spread[i].reset();
      d.territory[i] = {};
      d.black_area[i].reset();
    }
    // A loss is the difference between a position and its parent, so it needs both searched. If
    // entry 5 has visits and entry 4 has none, entry 5 keeps its score but loses its loss, class
    // and finding.
    if (unsearched || visits[i - 1] < 1) {
      d.loss[i].reset();
      d.classes[i] = {false, 0};
      d.marks[i] = chart::FindingMark{};
    }
  }
  // A side of 0 or 1 is what makes a mark a finding here and in finding_indices; low = 1 draws it
  // hollow.
  for (chart::FindingMark& mark : d.marks)
    if (mark.side < 2) mark.low = 1;
  return d;
}

void hide_unreached_candidates(
    std::map<tavro::review::Vertex, tavro::review::Candidate>& candidates, double factor) {
  // Uses the same rounding as scaled_analysis, so whatever survives scales to at least 1. The
  // visits must still be unscaled here: with factor 0.1, 5 visits round to 1 and stay, while 4
  // round to 0 and go.
  std::erase_if(candidates, [&](const auto& entry) {
    return saturating_count(static_cast<double>(entry.second.visits) * factor) < 1;
  });
}

tavro::review::NodeAnalysis scaled_analysis(const tavro::review::NodeAnalysis& stored,
                                            std::uint32_t v) {
  tavro::review::NodeAnalysis a = stored;
  if (a.root) a.root->visits = v;
  // Summed as a double so that large counts cannot wrap. An empty or unvisited set is given a sum
  // of 1 to keep the division below defined.
  double sum = 0;
  for (const auto& [move, c] : stored.candidates) sum += c.visits;
  if (sum <= 0) sum = 1;
  // A candidate shows once its share of the visits reaches one: the most visited first.
  const double factor = static_cast<double>(v) / sum;
  // Removal comes before scaling, or the factor would be applied twice. Stored visits of 60, 30
  // and 10 with v = 4 give a factor of 0.04: the first two become 2 and 1, and the third rounds to
  // 0 and disappears. Each is rounded alone, so the total may differ slightly from v.
  hide_unreached_candidates(a.candidates, factor);
  for (auto& [move, c] : a.candidates)
    c.visits = saturating_count(static_cast<double>(c.visits) * factor);
  return a;
}

// ---- modes --------------------------------------------------------------------------------

ModesMoment modes_moment(std::size_t step, float f) {
  // The click falls at a quarter of the step, and e then runs from 0 to 1 by f = 0.95, leaving a
  // short rest at the end. Each case opens with the values the previous one ended on, so the
  // picture does not jump between steps. In step 1, f = 0.6 gives e = 0.5 and two joined moves.
  ModesMoment m;
  const bool clicked = f >= 0.25F;
  const float e = std::clamp((f - 0.25F) / 0.7F, 0.0F, 1.0F);
  switch (step) {
    case 0:
      m.depth = clicked ? 1 + 5 * e : 1;
      break;
    case 1:
      m.depth = 6;
      m.joined = clicked ? static_cast<std::uint32_t>(std::floor(4 * e)) : 0;
      break;
    case 2:
      m.depth = 6;
      m.joined = 4;
      m.spread = clicked ? e : 0;
      break;
    default:
      m.depth = 6;
      m.joined = 4;
      m.spread = 1;
      break;
  }
  // Before the click the previous step's command stays lit; Stop lights nothing.
  if (clicked) {
    if (step < 3) m.lit = step;
  } else if (step > 0 && step - 1 < 3) {
    m.lit = step - 1;
  }
  return m;
}

// With a factor of 31 per row, points on a board up to 31 columns wide get distinct inputs; the
// product wraps as unsigned arithmetic.
float passed_over_key(std::uint8_t x, std::uint8_t y) {
  return jitter((31U * y + x) * 2654435761U);
}

std::vector<game::Point> other_moves(const game::Board& board,
                                     const tavro::review::NodeAnalysis& analysis) {
  std::vector<game::Point> out;
  for (std::uint8_t y = 0; y < board.height(); ++y) {
    for (std::uint8_t x = 0; x < board.width(); ++x) {
      if (board.color_at({x, y})) continue;
      if (analysis.candidates.contains(tavro::review::Vertex::at(x, y))) continue;
      out.push_back({x, y});
    }
  }
  // Keys can tie, as jitter has only 1000 values. The stable sort then keeps row order, so the
  // same points join in every frame.
  std::stable_sort(out.begin(), out.end(), [](game::Point a, game::Point b) {
    return passed_over_key(a.x, a.y) < passed_over_key(b.x, b.y);
  });
  return out;
}

// Scores are kept from Black's side, so a loss lowers the lead when Black moves and raises it when
// White does. From a lead of 2.0, a loss of 2.2 gives -0.2 for Black and 4.2 for White. Without a
// root the lead is taken as 0. The win rate is a logistic curve of that score, giving 0.5 at an
// even score.
void add_figure_candidate(tavro::review::NodeAnalysis& analysis, bool black_to_move, std::uint8_t x,
                          std::uint8_t y, double loss, std::uint32_t visits, std::uint32_t order) {
  const double s0 = analysis.root ? analysis.root->score_lead : 0.0;
  const double score = black_to_move ? s0 - loss : s0 + loss;
  tavro::review::Candidate c;
  c.move = tavro::review::Vertex::at(x, y);
  c.visits = visits;
  c.order = order;
  c.prior = 0.01;
  c.pv = {c.move};
  c.winrate = 1.0 / (1.0 + std::exp(-score / 3.5));
  c.score_lead = score;
  analysis.candidates[c.move] = c;
}

tavro::review::NodeAnalysis modes_analysis(const tavro::review::NodeAnalysis& stored,
                                           const std::vector<game::Point>& others,
                                           bool black_to_move, const ModesMoment& m) {
  static constexpr std::array<double, 4> JOINED{2.6, 5.1, 1.4, 8.2};
  static constexpr std::array<double, 5> EXTRAS{3.3, 6.4, 11.0, 4.2, 14.5};
  tavro::review::NodeAnalysis a = stored;
  // Depth is applied before any move is added, so only the stored candidates grow with it; the
  // added ones keep their own 70 or 1 visits.
  for (auto& [move, c] : a.candidates)
    c.visits = saturating_count(static_cast<double>(c.visits) * m.depth);
  const std::size_t joined = std::min<std::size_t>({m.joined, others.size(), JOINED.size()});
  for (std::size_t k = 0; k < joined; ++k)
    add_figure_candidate(a, black_to_move, others[k].x, others[k].y, JOINED[k], 70,
                         tavro::review::UNRANKED);
  // The extras begin at index 4, behind the places reserved for the joined moves, so no point is
  // used for both. A spread of 0.5 gives floor(2.5) = 2 extras; a short list of other moves simply
  // yields fewer.
  const auto extras = static_cast<std::size_t>(std::clamp(std::floor(5 * m.spread), 0.0F, 5.0F));
  for (std::size_t k = 0; k < extras && k + 4 < others.size(); ++k)
    add_figure_candidate(a, black_to_move, others[k + 4].x, others[k + 4].y, EXTRAS[k], 1,
                         tavro::review::UNRANKED);
  if (m.spread > 0 && !a.candidates.empty()) {
    double sum = 0;
    for (const auto& [move, c] : a.candidates) sum += c.visits;
    // Each count slides from its own value to a common level of 1.4 times the mean. For 300, 70
    // and 10 visits the level is 380 * 1.4 / 3, about 177; at half spread the 300 becomes about
    // 239, and at full spread all three show 177.
    const double even = sum * 1.4 / static_cast<double>(a.candidates.size());
    for (auto& [move, c] : a.candidates)
      c.visits = saturating_count(c.visits * (1.0 - m.spread) + even * m.spread);
  }
  // Done last, so that the root's visits agree with the candidates after every change above.
  if (a.root) {
    double sum = 0;
    for (const auto& [move, c] : a.candidates) sum += c.visits;
    a.root->visits = saturating_count(sum);
  }
  return a;
}

// ---- sweep --------------------------------------------------------------------------------

std::uint32_t sweep_rounds(const Budgets& b) {
  // The clamps repeat part of what budgets() does, so a hand-made Budgets neither divides by zero
  // nor wraps the subtraction. Fast 25 and max 500 give a gap of 475 and 19 rounds; a gap of 480
  // would need 20.
  const std::uint32_t fast = std::max<std::uint32_t>(b.fast, 1);
  const std::uint32_t gap = b.max > fast ? b.max - fast : 0;
  return std::max<std::uint32_t>((gap + fast - 1) / fast, 1);
}

// The rounds play between p = 1.2 and 2.9, and the busy state lingers until 3.3. With 19 rounds, p
// = 2.05 is halfway: r = 9.5, so 9 rounds are done and rf is 0.5.
SweepMoment sweep_moment(std::size_t step, float phase, const Budgets& b) {
  SweepMoment m;
  m.p = static_cast<float>(step) + phase;
  const auto rounds = static_cast<float>(sweep_rounds(b));
  const float r = rounds * std::clamp((m.p - 1.2F) / 1.7F, 0.0F, 1.0F);
  m.done = std::min(sweep_rounds(b), static_cast<std::uint32_t>(std::floor(r)));
  m.rf = r - std::floor(r);
  m.busy = m.p >= 1.2F && m.p < 3.3F;
  return m;
}

std::uint32_t sweep_hash(std::size_t i) {
  // Subtracting from 0U negates modulo 2^32, which is well defined for unsigned values.
  const std::uint32_t d = 0U - static_cast<std::uint32_t>(i) * 1640531535U;
  return (std::rotl(d, 13) ^ 0x9E3779B9U) % 1000U;
}

std::vector<float> sweep_visits(const SweepMoment& m, const Budgets& b) {
  std::vector<float> v(SWEEP_MOVES, 0.0F);
  const std::uint32_t rounds = sweep_rounds(b);
  const auto fast = static_cast<double>(b.fast), max = static_cast<double>(b.max);
  for (std::size_t i = 0; i < SWEEP_MOVES; ++i) {
    if (i == SPREAD_FIRST) {
      v[i] = static_cast<float>(max);
    } else if (m.p < 1.2F) {
      v[i] = static_cast<float>(fast);
    } else if (m.done < rounds) {
      const double lo = std::min(max, fast * (m.done + 1));
      const double hi = std::min(max, fast * (m.done + 2));
      // The hash delays each move's start by up to 0.4995 of a round, and the factor 2 makes the
      // climb last half a round, so even the latest finishes before the next round begins. With
      // fast 25, 9 rounds done, rf 0.5 and a hash of 400, t is 0.6 and the move stands at 250 + 25
      // * 0.6 = 265.
      const double t = std::clamp(2.0 * (m.rf - sweep_hash(i) / 2000.0), 0.0, 1.0);
      v[i] = static_cast<float>(lo + (hi - lo) * t);
    } else {
      v[i] = static_cast<float>(max);
    }
  }
  return v;
}

StripState sweep_progress(const std::vector<float>& visits, const SweepMoment& m,
                          const Budgets& b) {
  StripState s;
  s.busy = m.busy;
  if (visits.empty()) return s;
  // Only entries at the full budget count. While max exceeds fast, earlier rounds end below it, so
  // the fraction stays at 1 of 25, the position searched first, until the last round lifts the
  // others.
  std::size_t full = 0;
  for (float v : visits)
    if (v >= static_cast<float>(b.max)) ++full;
  s.fraction = static_cast<float>(full) / static_cast<float>(visits.size());
  return s;
}

// ---- verify -------------------------------------------------------------------------------

std::vector<std::size_t> finding_indices(const std::vector<chart::FindingMark>& marks) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (marks[i].side < 2) out.push_back(i);
  return out;
}

// The moments are evenly spaced and all fall before 3.1: three findings fill at 1.6, 2.1 and 2.6.
float verify_moment(std::size_t k, std::size_t n) {
  if (n == 0) return 1.6F;
  return 1.6F + static_cast<float>(k) * 1.5F / static_cast<float>(n);
}

VerifyFrame verify_frame(const chart::LineData& full, float p) {
  VerifyFrame f{chart::LineData::clone(full), std::vector<bool>(full.size(), false), {}};
  const std::vector<std::size_t> found = finding_indices(f.line.marks);
  const std::size_t n = found.size();
  std::size_t pending = 0;
  for (std::size_t k = 0; k < n; ++k) {
    chart::FindingMark& mark = f.line.marks[found[k]];
    const bool hollow = p < verify_moment(k, n);
    mark.low = hollow ? 1 : 0;
    // Findings are hollow from the start, but the search for them shows only from 1.25. The entry
    // before a finding is washed too, since a loss rests on both positions. With three findings at
    // p = 2.2, one is pending and the strip stands at two thirds.
    if (hollow && p >= 1.25F) {
      ++pending;
      f.busy[found[k]] = true;
      if (found[k] > 0) f.busy[found[k] - 1] = true;
    }
  }
  // No findings: nothing to verify, no strip (and no share of nothing to work out).
  if (pending > 0 && n > 0) {
    f.strip.busy = true;
    f.strip.fraction = 1.0F - static_cast<float>(pending) / static_cast<float>(n);
  }
  return f;
}

// ---- regions ------------------------------------------------------------------------------

RegionAnalyses region_analyses(game::NodeKey node, const tavro::review::NodeAnalysis* stored,
                               bool black_to_move) {
  RegionAnalyses out;
  // A missing stored analysis becomes an empty one, so all three results still hold an entry for
  // the node.
  const tavro::review::NodeAnalysis base = stored ? *stored : tavro::review::NodeAnalysis{};
  out.base[node] = base;

  tavro::review::NodeAnalysis region = base;
  // The stored candidates lose their rank first; the four made-up ones added next then hold ranks
  // 0 to 3 alone. One that lands on a stored move replaces it.
  for (auto& [move, c] : region.candidates) c.order = tavro::review::UNRANKED;
  struct Made {
    std::uint8_t x, y;
    double loss;
    std::uint32_t visits, order;
  };
  for (const Made& m : {Made{6, 6, 2.2, 240, 0}, Made{5, 6, 3.4, 120, 1}, Made{6, 5, 4.9, 80, 2},
                        Made{7, 7, 7.5, 40, 3}})
    add_figure_candidate(region, black_to_move, m.x, m.y, m.loss, m.visits, m.order);
  out.region[node] = std::move(region);

  tavro::review::NodeAnalysis excluded = base;
  // The pointers reach into the map's own elements and stay valid because nothing is inserted or
  // erased while they are in use. Ranks are rewritten only after the sort, which may depend on the
  // old ones.
  std::vector<tavro::review::Candidate*> ranked;
  for (auto& [move, c] : excluded.candidates) ranked.push_back(&c);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const tavro::review::Candidate* a, const tavro::review::Candidate* b) {
                     return tavro::review::ranked_before(*a, *b);
                   });
  std::uint32_t next = 0;
  for (tavro::review::Candidate* c : ranked) {
    // Passes are ruled out before the coordinates are read. The remaining ranks close up: if the
    // second of three candidates lies in the exclusion, the orders become 0, UNRANKED and 1.
    const bool inside = !c->move.is_pass() && EXCLUSION.contains({c->move.x, c->move.y});
    c->order = inside ? tavro::review::UNRANKED : next++;
  }
  out.exclusion[node] = std::move(excluded);
  return out;
}

// ---- transforms ---------------------------------------------------------------------------

const char* const TRANSFORM_DIAGRAM =
    "\n"
    "    .........\n"
    "    .........\n"
    "    ......X..\n"
    "    ......O..\n"
    "    .........\n"
    "    .XX......\n"
    "    .O.X.O...\n"
    "    ..OO.....\n"
    "    ....X....\n";

app::board::RegionOp transform_op(std::uint8_t kind) {
  switch (kind) {
    case 0:
      return app::board::RegionOp::QuarterTurn;
    case 1:
      return app::board::RegionOp::MirrorLeftRight;
    case 2:
      return app::board::RegionOp::MirrorTopBottom;
    case 3:
      return app::board::RegionOp::MirrorDiagonal;
    default:
      return app::board::RegionOp::SwapColors;
  }
}

std::vector<std::string> diagram_rows(const std::string& diagram) {
  std::vector<std::string> rows;
  std::size_t at = 0;
  // The <= lets a last line without a newline through; at then moves past the end and stops the
  // loop.
  while (at <= diagram.size()) {
    std::size_t end = diagram.find('\n', at);
    if (end == std::string::npos) end = diagram.size();
    const std::string_view line =
        tavro::base::text::trim(std::string_view(diagram).substr(at, end - at), " \t\r");
    if (!line.empty()) rows.emplace_back(line);
    at = end + 1;
  }
  return rows;
}

namespace {

std::string joined(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& r : rows) {
    out += r;
    out += '\n';
  }
  return out;
}

// Rows are indexed by y and columns by x; a point outside the grid is ignored.
void put(std::vector<std::string>& grid, game::Point p, char c) {
  if (p.y < grid.size() && p.x < grid[p.y].size()) grid[p.y][p.x] = c;
}

}  // namespace

std::optional<TransformStep> transform_step(std::uint8_t kind) {
  return transform_step(kind, TRANSFORM_DIAGRAM, TRANSFORM_REGION);
}

std::optional<TransformStep> transform_step(std::uint8_t kind, const char* diagram,
                                            const game::PointRect& region) {
  const game::Board before = game::Board::from_ascii(diagram);
  const std::array<game::PointRect, 1> regions{region};
  const auto edit = app::board::region_clip::transform(before, regions, {}, transform_op(kind));
  if (!edit || !edit->regions || edit->regions->empty()) return std::nullopt;
  const auto& changes = edit->changes;
  // The list of changes is read as two halves, with the stones lifted first and those set down
  // after, paired by position: change k leaves a point and change clears + k fills one.
  const std::size_t clears = changes.size() / 2;
  std::vector<std::string> after_rows = diagram_rows(diagram);
  std::vector<std::string> still_rows = after_rows;
  TransformStep step;
  for (std::size_t k = 0; k < clears && clears + k < changes.size(); ++k) {
    const game::SetupItem& from = changes[k];
    const game::SetupItem& to = changes[clears + k];
    const auto was = before.color_at(from.point);
    if (!was || to.stone == game::StoneKind::Empty) return std::nullopt;
    step.moves.push_back({*was == game::Color::White, from.point.x, from.point.y, to.point.x,
                          to.point.y, to.stone == game::StoneKind::White});
    // This loop only clears, and the next one only places. Mixed together, a later clear could
    // wipe a stone just set on a point another stone was leaving. The still rows receive the
    // clears alone, so they show what does not move.
    put(after_rows, from.point, '.');
    put(still_rows, from.point, '.');
  }
  for (std::size_t k = clears; k < changes.size(); ++k) {
    const game::SetupItem& set = changes[k];
    put(after_rows, set.point,
        set.stone == game::StoneKind::Black   ? 'X'
        : set.stone == game::StoneKind::White ? 'O'
                                              : '.');
  }
  step.still = game::Board::from_ascii(joined(still_rows));
  step.after = game::Board::from_ascii(joined(after_rows));
  step.region_after = edit->regions->front();
  return step;
}

// ---- guess --------------------------------------------------------------------------------

std::uint32_t guess_class(double loss, const std::vector<double>& thresholds) {
  // The thresholds are expected from high to low, with class 0 the heaviest loss. For 12, 6, 3, 1
  // and 0, a loss of 3.6 is below the first two and gets class 2; a negative loss falls through to
  // the last class.
  if (thresholds.size() < 2) return 0;
  if (std::isnan(loss)) loss = 0;  // an unknown loss blames nothing
  for (std::size_t i = 0; i < thresholds.size(); ++i)
    if (!(loss < thresholds[i])) return static_cast<std::uint32_t>(i);
  return static_cast<std::uint32_t>(thresholds.size() - 1);
}

GuessJudgement judge_guess(const tavro::review::NodeAnalysis& analysis, bool black_to_move,
                           std::optional<tavro::review::Vertex> game_move,
                           const std::vector<double>& thresholds) {
  std::vector<const tavro::review::Candidate*> ranked;
  for (const auto& [move, c] : analysis.candidates) ranked.push_back(&c);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const tavro::review::Candidate* a, const tavro::review::Candidate* b) {
                     return tavro::review::ranked_before(*a, *b);
                   });
  // A candidate's loss against the first, from the side to move.
  const auto loss_of = [&](const tavro::review::Candidate& c) {
    // Leads count from Black's side, so the sign flips for White: a best lead of -3 against -1 for
    // the guess gives d = -2 and a loss of 2. The lambda is called only while looping over ranked,
    // so front() always exists there.
    const double d = ranked.front()->score_lead - c.score_lead;
    return black_to_move ? d : -d;
  };
  GuessJudgement j;
  const tavro::review::Vertex guess = tavro::review::Vertex::at(GUESS_POINT.x, GUESS_POINT.y);
  j.best = ranked.empty() ? guess : ranked.front()->move;
  j.game_move = game_move;
  for (const tavro::review::Candidate* c : ranked) {
    if (game_move && c->move == *game_move) j.game_loss = loss_of(*c);
    if (c->move == guess) j.loss = loss_of(*c);
  }
  j.klass = guess_class(j.loss, thresholds);
  return j;
}

// The score before the guess is fixed at two guesses and 3.6 points lost; only the number of best
// moves depends on whether the guess is the top candidate.
Tally tally_before(const GuessJudgement& j) {
  const bool found = j.best == tavro::review::Vertex::at(GUESS_POINT.x, GUESS_POINT.y);
  return {2, found ? 2U : 1U, 3.6};
}

// Builds on tally_before so the two stay consistent. A guess within 0.05 points of the best also
// counts as best. A guess losing 2.5 takes the tally from 2 guesses, 1 best and 3.6 points to 3, 1
// and 6.1.
Tally tally_after(const GuessJudgement& j) {
  const Tally before = tally_before(j);
  const bool found =
      j.best == tavro::review::Vertex::at(GUESS_POINT.x, GUESS_POINT.y) || std::abs(j.loss) < 0.05;
  return {3, before.best + (found ? 1U : 0U), 3.6 + j.loss};
}

}  // namespace tavro::ui::help_examples::analysis
