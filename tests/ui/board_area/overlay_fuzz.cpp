// libFuzzer target: any bytes become a board of 1×1 to 25×25 with some moves played, and an
// engine answer for its position: candidates at any vertex (off the board, passes) with visits,
// figures, priors and lines of any moves, ownership and policy arrays of any length holding any
// floats, root visits, the class thresholds in any order, the candidate filter and the marker's
// figure slots as raw bytes. The overlay is built twice (the second time remembering the first's
// dead stones) and painted under the board, the candidates are ranked, filtered and painted with
// halos, loss dots, the next move and the variation letters; the ownership difference, the level
// rings and the influence key are painted too. Every number the painter records must be finite.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/command.h"
#include "game/game.h"
#include "ui/board/candidates.h"
#include "ui/board/markup.h"
#include "ui/board/overlays.h"
#include "ui/board/paint.h"
#include "ui/board_area/analysis_view.h"
#include "ui/toolkit/painter.h"
#include "ui/widgets/op_text.h"

using namespace tavro;

namespace {

// Mostly ordinary values, sometimes the ones that break arithmetic.
float any_float(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
      return std::numeric_limits<float>::quiet_NaN();
    case 1:
      return in.ConsumeBool() ? std::numeric_limits<float>::infinity()
                              : -std::numeric_limits<float>::infinity();
    case 2:
      return in.ConsumeFloatingPoint<float>();
    case 3:
      return in.ConsumeBool() ? std::numeric_limits<float>::denorm_min() : -0.0F;
    default:
      return in.ConsumeFloatingPointInRange<float>(-1.5F, 1.5F);
  }
}

double any_double(FuzzedDataProvider& in) {
  if (in.ConsumeIntegralInRange(0, 5) == 0) return in.ConsumeFloatingPoint<double>();
  return static_cast<double>(any_float(in)) * 20.0;
}

// A vertex a little beyond the board at times, or a pass.
review::Vertex any_vertex(FuzzedDataProvider& in, std::uint8_t w, std::uint8_t h) {
  if (in.ConsumeIntegralInRange(0, 15) == 0) return review::Vertex::pass();
  return review::Vertex::at(in.ConsumeIntegralInRange<std::uint8_t>(0, w + 2),
                            in.ConsumeIntegralInRange<std::uint8_t>(0, h + 2));
}

std::vector<float> any_map(FuzzedDataProvider& in, std::size_t expected) {
  std::size_t n = expected;
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
      n = in.ConsumeIntegralInRange<std::size_t>(0, expected + 3);
      break;
    case 1:
      n = expected + 1;
      break;
    default:
      break;
  }
  std::vector<float> out(n);
  for (auto& v : out) v = in.remaining_bytes() > 0 ? any_float(in) : 0.0F;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto w = in.ConsumeIntegralInRange<std::uint8_t>(1, 25);
  const auto h = in.ConsumeIntegralInRange<std::uint8_t>(1, 25);
  game::Game game = game::Game::create(w, h, game::RuleSet{}, 6.5);
  game::NodeKey node = game.root();
  game::Color colour = game::Color::Black;
  for (int i = in.ConsumeIntegralInRange(0, 40); i > 0; --i) {
    const game::Point p{in.ConsumeIntegralInRange<std::uint8_t>(0, w - 1),
                        in.ConsumeIntegralInRange<std::uint8_t>(0, h - 1)};
    if (auto r = game.apply(game::PlayMove{node, colour, p})) {
      node = r->show;
      colour = game::opponent(colour);
    }
  }
  const auto position = game.board_at(node);

  // The answer for the position, and for some of the moves before it (the loss dots).
  review::Analyses analyses;
  auto fill = [&](review::NodeAnalysis& a) {
    if (in.ConsumeBool()) {
      a.root = review::RootInfo{};
      a.root->visits = in.ConsumeIntegral<std::uint32_t>();
      a.root->winrate = any_double(in);
      a.root->score_lead = any_double(in);
    }
    if (in.ConsumeBool()) a.ownership = any_map(in, std::size_t(w) * h);
    if (in.ConsumeBool()) a.policy = any_map(in, std::size_t(w) * h + 1);
    for (int i = in.ConsumeIntegralInRange(0, 60); i > 0 && in.remaining_bytes() > 0; --i) {
      review::Candidate c;
      c.move = any_vertex(in, w, h);
      c.visits = in.ConsumeBool() ? 0 : in.ConsumeIntegral<std::uint32_t>();
      c.winrate = any_double(in);
      c.score_lead = any_double(in);
      if (in.ConsumeBool()) c.prior = any_double(in);
      c.order =
          in.ConsumeBool() ? review::UNRANKED : in.ConsumeIntegralInRange<std::uint32_t>(0, 70);
      for (int m = in.ConsumeIntegralInRange(0, 40); m > 0; --m)
        c.pv.push_back(any_vertex(in, w, h));
      a.candidates[c.move] = c;
    }
    a.completed = in.ConsumeBool();
  };
  for (std::optional<game::NodeKey> k = node; k && in.remaining_bytes() > 0; k = game.parent(*k))
    if (in.ConsumeBool() || *k == node) fill(analyses[*k]);
  const review::NodeAnalysis& analysis = analyses[node];

  std::vector<double> thresholds;
  for (int i = in.ConsumeIntegralInRange(0, 8); i > 0; --i) thresholds.push_back(any_double(in));

  game::BoardGeometry g = game::BoardGeometry::create(
                              0, 0, in.ConsumeFloatingPointInRange(0.0F, 2000.0F),
                              in.ConsumeFloatingPointInRange(0.0F, 2000.0F), w, h, in.ConsumeBool())
                              .value_or(game::BoardGeometry{});
  g.turns = in.ConsumeIntegralInRange<std::uint8_t>(0, 3);
  g.mirrored = in.ConsumeBool();
  const ui::board::BoardStyle style = ui::board::style_from_names("kaya", "flat", "ring", {});

  // The overlay, built afresh and then again over its own dead stones.
  ui::board_area::OverlayKey key;
  key.flags = {in.ConsumeBool(), in.ConsumeBool(), in.ConsumeBool()};
  ui::board_area::OverlaySettings settings;
  settings.ownership_threshold = any_float(in);
  settings.ownership_strength = in.ConsumeIntegral<std::uint8_t>();
  const auto first =
      ui::board_area::build_overlay(key, &analysis, *position, settings, style, nullptr);
  const auto overlay =
      ui::board_area::build_overlay(key, &analysis, *position, settings, style, &first);
  (void)ui::board::dead_stones(*position, analysis.ownership.value_or(std::vector<float>{}),
                               first.overlay.dead, any_float(in), any_float(in));
  (void)ui::board::policy_square(any_float(in), any_float(in));

  ui::toolkit::RecordingPainter p;
  ui::board::BoardPaintInput paint;
  paint.geometry = g;
  paint.game = &game;
  paint.node = node;
  paint.position = position.get();
  paint.style = &style;
  paint.overlay = &overlay.overlay;
  ui::board::paint_board(p, paint);

  // The candidates as the board ranks and filters them, then as raw records of any figures.
  const auto ranked = ui::board_area::candidate_records(analysis, colour, w, h, thresholds);
  std::optional<review::Vertex> next;
  if (in.ConsumeBool()) next = any_vertex(in, w, h);
  ui::board_area::CandidateFilter filter;
  filter.min_visits_percent = in.ConsumeIntegralInRange<std::uint32_t>(0, 120);
  if (in.ConsumeBool()) filter.threshold = any_float(in);
  filter.count = in.ConsumeIntegralInRange<std::uint32_t>(0, 40);
  const auto total = ui::board_area::total_visits(analysis);
  const auto kept = ui::board_area::filter_candidates(ranked, total, filter, next);
  std::vector<ui::board::Candidate> records;
  for (const auto& c : kept) records.push_back(c.record);
  for (int i = in.ConsumeIntegralInRange(0, 8); i > 0; --i) {
    ui::board::Candidate c;
    c.has_prior = in.ConsumeBool();
    c.prior = any_double(in);
    c.score_delta = any_double(in);
    c.behind_best = any_double(in);
    c.winrate_delta = any_double(in);
    c.score = any_double(in);
    c.winrate = any_double(in);
    c.class_index = in.ConsumeIntegral<std::uint32_t>();
    c.visits = in.ConsumeIntegral<std::uint32_t>();
    c.order = in.ConsumeIntegral<std::uint32_t>();
    if (in.ConsumeBool())
      c.move = i18n::units::BoardPoint{in.ConsumeIntegral<std::uint32_t>() % 40U,
                                       in.ConsumeIntegral<std::uint32_t>() % 40U};
    records.push_back(c);
  }

  // Halos from two frames of the search: the same node, more visits.
  ui::board_area::HaloMemory memory;
  ui::board_area::update_halos(memory, 1, node, &analysis, true);
  review::NodeAnalysis later = analysis;
  for (auto& [v, c] : later.candidates) c.visits += in.ConsumeIntegralInRange<std::uint32_t>(0, 50);
  ui::board_area::update_halos(memory, 1, node, &later, in.ConsumeBool());
  std::vector<ui::board::Halo> halos;
  for (const auto& [at, intensity] : memory.intensity) {
    halos.push_back({{static_cast<std::uint8_t>(at & 0xff), static_cast<std::uint8_t>(at >> 8)},
                     ui::board::with_alpha(ui::toolkit::hex(0x3287f5),
                                           static_cast<std::uint8_t>(intensity * 255.0F))});
  }
  std::vector<std::pair<review::Vertex, std::uint32_t>> counts;
  for (const auto& [v, c] : analysis.candidates) counts.emplace_back(v, c.visits);
  (void)ui::board_area::move_weights(counts);

  ui::board::CandidateMarkerOptions o;
  o.candidates = records;
  o.halos = halos;
  o.total_visits = in.ConsumeBool() ? total : in.ConsumeIntegral<std::uint64_t>();
  o.low_visit_cutoff = in.ConsumeIntegralInRange<std::uint32_t>(0, 1000);
  o.faintest = any_float(in);
  auto slot = [&] {
    return static_cast<tavro::ui::board::TextField>(in.ConsumeIntegral<std::uint8_t>());
  };
  o.slots = {slot(), slot(), slot(), slot(), slot(), slot(), slot()};
  if (in.ConsumeBool())
    o.next = ui::board::NextMove{
        {in.ConsumeIntegralInRange<std::uint8_t>(0, w + 1),
         in.ConsumeIntegralInRange<std::uint8_t>(0, h + 1)},
        static_cast<game::Color>(in.ConsumeIntegralInRange<std::uint8_t>(0, 2))};
  o.loss_dots = in.ConsumeBool();
  o.variation_letters = in.ConsumeBool();
  const auto skip = ui::board::paint_candidate_markers(
      p, paint, in.ConsumeBool() ? &analyses : nullptr, thresholds, o);
  ui::board::paint_variation_letters(p, paint, skip);

  // The comparison with the engine's choice, the level rings and the first stone's ring.
  const auto before = any_map(in, std::size_t(w) * h);
  const auto after = any_map(in, std::size_t(w) * h);
  if (auto diff = ui::board::ownership_difference(before, after, in.ConsumeBool(), w, h)) {
    ui::board::paint_ownership_map(p, g, *diff, w,
                                   game::Point{in.ConsumeIntegral<std::uint8_t>(), 0},
                                   game::Point{0, in.ConsumeIntegral<std::uint8_t>()});
  }
  for (int i = in.ConsumeIntegralInRange(0, 6); i > 0; --i) {
    const auto x = in.ConsumeIntegral<std::uint8_t>();
    const auto y = in.ConsumeIntegral<std::uint8_t>();
    (void)ui::board::paint_level_ring(p, g, x, y, in.ConsumeIntegral<std::uint8_t>());
    ui::board::paint_highlight_ring(p, g, x, y);
    ui::board::paint_numbered_stone(p, g, style,
                                    {static_cast<game::Color>(in.ConsumeIntegral<std::uint8_t>()),
                                     x, y, in.ConsumeIntegral<std::uint32_t>()});
  }
  const ui::board::InfluenceEntry entries[] = {
      {in.ConsumeRandomLengthString(12), ui::board::INFLUENCE_CHOICE},
      {in.ConsumeRandomLengthString(12), ui::board::INFLUENCE_PLAYED}};
  ui::board::paint_influence_key(p, ui::board::board_rect_of(g), entries,
                                 ui::toolkit::hex(0x2b2b2e), ui::toolkit::WHITE);
  if (!ui::widgets::testing::all_finite(p.ops())) __builtin_trap();
  return 0;
}
