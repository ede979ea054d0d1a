// What a board costs a frame: an annotated 19×19 board recorded and drawn into a draw list, a
// stone texture rendered, and a page of plain 19×19 tiles of 4 pixels a cell.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <array>
#include <random>

#include "game/command.h"
#include "review/sample_analysis.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "ui/board/candidates.h"
#include "ui/board/markup.h"
#include "ui/board/overlays.h"
#include "ui/board/paint.h"
#include "ui/board/stones.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/textures.h"

namespace {

using namespace tavro;

// A 19×19 game of 200 random legal moves, then three branches at its end.
struct Fixture {
  game::Game game = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  game::NodeKey node;
  std::vector<game::Drawing> drawings;
  tavro::ui::board::BoardStyle style =
      tavro::ui::board::style_from_names("kaya", "worn", "ring", {});

  Fixture() {
    // The fixed seed gives the same sequence of points on every run, so timings are compared over
    // the same position.
    std::mt19937 rng(7);
    node = game.root();
    game::Color c = game::Color::Black;
    // A refused move costs a try but changes neither the node nor the colour, so the same side
    // draws another point. The limit of 5000 tries ends the loop even if 200 moves are never
    // reached.
    for (int played = 0, tries = 0; played < 200 && tries < 5000; ++tries) {
      const game::Point p{static_cast<std::uint8_t>(rng() % 19),
                          static_cast<std::uint8_t>(rng() % 19)};
      auto r = game.apply(game::PlayMove{node, c, p});
      if (!r) continue;
      node = r->show;
      c = game::opponent(c);
      ++played;
    }
    // Each pass tries the first empty point of its own row, 0, 1 or 2, so no two branches can
    // start with the same move. All of them hang from the same node, because node and c are not
    // advanced here.
    for (std::uint8_t i = 0; i < 3; ++i) {
      const auto pos = game.board_at(node);
      for (std::uint8_t x = 0; x < 19; ++x) {
        if (pos->at({x, i}) == 0) {
          (void)game.apply(game::PlayMove{node, c, game::Point{x, i}});
          break;
        }
      }
    }
    // The list is copied, extended and written back whole, so the properties the node already has
    // are kept. SGF points are letter pairs counted from a: "dd" is column 3, row 3 from zero, and
    // "jj:A" puts the label A on column 9, row 9.
    game::PropertyList props = game.node(node).properties;
    props.push_back({"TR", {"dd", "pp"}});
    props.push_back({"LB", {"jj:A", "kk:12"}});
    game.set_properties(node, props);
    game.refresh_from(node);
    drawings = {{game::drawing::Arrow{{220, 40, 40}, {3, 3}, {9, 9}}},
                {game::drawing::Text{{20, 20, 200}, {12, 5}, "Thickness"}},
                {game::drawing::Shade{{40, 200, 40}, {0, 0}, {4, 4}}}};
  }
};

// Shared by the recorded and the draw list benchmark, so both time the same layers. The board is
// painted first and the marks, variation letters and free drawings after it, because whatever is
// painted later covers what lies beneath.
void paint_annotated(tavro::ui::toolkit::Painter& p, Fixture& f, const game::BoardGeometry& g,
                     tavro::ui::board::StoneTextures& stones,
                     const tavro::ui::board::paint::TextMeasure& measure) {
  // The paint input takes only a raw pointer to this position, so pos has to live until the last
  // paint call.
  const auto pos = f.game.board_at(f.node);
  tavro::ui::board::BoardPaintInput in;
  in.numbering = 10;
  in.geometry = g;
  in.game = &f.game;
  in.node = f.node;
  in.position = pos.get();
  in.style = &f.style;
  in.drawings = f.drawings;
  in.stones = &stones;
  in.measure = measure;
  in.coordinate_style = i18n::coordinates::CoordinateStyle::Gtp;
  tavro::ui::board::paint_board(p, in);
  tavro::ui::board::paint_markup(p, in);
  tavro::ui::board::paint_variation_letters(p, in);
  tavro::ui::board::paint_drawings(p, g, f.drawings, 1.0F, measure);
}

void BM_AnnotatedBoardRecorded(benchmark::State& state) {
  Fixture f;
  tavro::ui::toolkit::FakeTextures fake;
  tavro::ui::board::StoneTextures stones(&fake);
  const auto g = *game::BoardGeometry::create(0, 0, 800, 800, 19, 19, true);
  tavro::ui::toolkit::RecordingPainter p;
  for (auto _ : state) {
    paint_annotated(p, f, g, stones, {});
    benchmark::DoNotOptimize(p.ops().data());
    // Emptying the painter in every iteration keeps the recorded operations from piling up; the
    // clearing is part of the measured time.
    p.clear();
  }
}
BENCHMARK(BM_AnnotatedBoardRecorded)->Unit(benchmark::kMicrosecond);

// A headless frame with one window of side × side points at the origin, and its end.
void begin_window(tavro::ui::toolkit::Context& ui, const char* name, float side) {
  ui.begin_headless_frame({side, side});
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({side, side});
  ImGui::Begin(name);
}

void end_window(tavro::ui::toolkit::Context& ui) {
  ImGui::End();
  ui.end_headless_frame();
}

// Into a headless frame's draw list, texts measured by the toolkit.
void BM_AnnotatedBoardDrawList(benchmark::State& state) {
  Fixture f;
  tavro::ui::toolkit::Context ui;
  const auto g = *game::BoardGeometry::create(0, 0, 800, 800, 19, 19, true);
  // Each iteration expects an open window and leaves a new one open: the first begin() stands
  // before the loop, every iteration ends its frame and begins the next, and the end() after the
  // loop closes the last. ImGui needs Begin and End to match, so a new early exit from the loop
  // must keep this balance.
  auto begin = [&] { begin_window(ui, "Board", 900); };
  auto end = [&] { end_window(ui); };
  auto& stones = tavro::ui::board::textures_for(ui);
  const auto measure = tavro::ui::board::paint::measure_with(ui);
  begin();
  for (auto _ : state) {
    // The painter is made anew each time because the draw list belongs to the frame that was just
    // begun.
    tavro::ui::toolkit::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
    paint_annotated(p, f, g, stones, measure);
    state.PauseTiming();
    // Read before end(), while the list still holds what this iteration drew; the next frame
    // starts its list again. Each iteration overwrites the figure, so the last one is reported.
    state.counters["vertices"] = static_cast<double>(ImGui::GetWindowDrawList()->VtxBuffer.Size);
    end();
    begin();
    state.ResumeTiming();
  }
  end();
}
BENCHMARK(BM_AnnotatedBoardDrawList)->Unit(benchmark::kMicrosecond);

// One stone's texture: 0 glossy black, 1 glossy white, 2 worn black, 3 worn white (the default
// theme's, rendered at the start when a record is opened).
void BM_StoneTexture(benchmark::State& state) {
  const std::array<tavro::ui::board::StoneKey, 4> keys{{
      {true, false, tavro::ui::toolkit::rgb(20, 20, 23)},
      {true, true, tavro::ui::toolkit::rgb(237, 235, 226)},
      {false, false, tavro::ui::toolkit::rgb(30, 30, 32)},
      {false, true, tavro::ui::toolkit::rgb(236, 234, 228)},
  }};
  // The benchmark's argument is used directly as an index, so the DenseRange below has to match
  // the number of entries in keys.
  const tavro::ui::board::StoneKey key = keys[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    auto pic = tavro::ui::board::render_texture(key);
    benchmark::DoNotOptimize(pic.rgba.data());
  }
}
BENCHMARK(BM_StoneTexture)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A file browser page: 100 tiles of 19×19 at 4 pixels a cell, into a draw list.
void BM_PlainTiles100(benchmark::State& state) {
  Fixture f;
  tavro::ui::toolkit::Context ui;
  const auto pos = f.game.board_at(f.node);
  // The fixture's node was reached by playing a move, which is why its move can be read without a
  // test; the root would have none.
  const auto last = f.game.node(f.node).move->point;
  auto& stones = tavro::ui::board::textures_for(ui);
  // As the OpenGL back end: draw lists beyond 65,536 vertices are split.
  ui.make_current();
  // GetIO works on the current ImGui context, so make_current has to come before it.
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  auto begin = [&] { begin_window(ui, "Tiles", 1000); };
  auto end = [&] { end_window(ui); };
  begin();
  for (auto _ : state) {
    tavro::ui::toolkit::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
    for (int i = 0; i < 100; ++i) {
      // Ten tiles a row, 80 pixels apart: tile 37 starts at x = 560, y = 240. A tile is 76 pixels
      // wide, 19 cells of 4, which leaves a gap of 4 to its neighbour.
      const float x = static_cast<float>(i % 10) * 80, y = static_cast<float>(i / 10) * 80;
      const auto g = *game::BoardGeometry::create(x, y, x + 76, y + 76, 19, 19, false);
      tavro::ui::board::paint_plain_board(p, g, f.style, tavro::ui::board::ColourFill{}, *pos, last,
                                          &stones);
    }
    state.PauseTiming();
    state.counters["vertices"] = static_cast<double>(ImGui::GetWindowDrawList()->VtxBuffer.Size);
    end();
    begin();
    state.ResumeTiming();
  }
  end();
}
BENCHMARK(BM_PlainTiles100)->Unit(benchmark::kMillisecond);

}  // namespace

// An analysed 19×19 with every engine layer and 30 candidates, into a headless draw list.
void BM_AnalysedBoardDrawList(benchmark::State& state) {
  // The analysis, overlay, candidates and thresholds are all prepared before the loop, so the
  // measured time is that of painting them and not of working them out.
  Fixture f;
  tavro::ui::toolkit::Context ui;
  const auto g = *game::BoardGeometry::create(0, 0, 800, 800, 19, 19, true);
  const auto pos = f.game.board_at(f.node);
  std::vector<std::uint8_t> cells(pos->cells().begin(), pos->cells().end());
  const auto a = review::sample_analysis(cells, 19, 19, 200, 300, 30, 10, true);
  tavro::ui::board::AnalysisOverlay overlay;
  overlay.ownership = tavro::ui::board::ownership_fills(*a.ownership, 19, 19, 0.12F, 130, f.style);
  auto pol = tavro::ui::board::policy_cells(*a.policy, 19, 19);
  overlay.policy = pol.cells;
  overlay.policy_max = pol.maximum;
  overlay.dead = tavro::ui::board::dead_stones(*pos, *a.ownership, {});
  std::vector<tavro::ui::board::Candidate> list;
  std::uint32_t order = 0;
  for (const auto* c : review::ranked_candidates(a)) {
    tavro::ui::board::Candidate r;
    r.visits = c->visits;
    r.order = order++;
    // Made-up losses that grow with the rank: the first candidate gets 0, the eleventh 3.0, so the
    // list spreads over several of the thresholds below.
    r.score_delta = 0.3 * r.order;
    r.move = i18n::units::BoardPoint{c->move.x, c->move.y};
    list.push_back(r);
  }
  review::Analyses analyses;
  // Walks from the node up to the root, where parent() gives nothing and the loop ends. Indexing
  // creates the entry, so every node on the path gets a root result, if only a default one.
  for (std::optional<game::NodeKey> k = f.node; k; k = f.game.parent(*k)) {
    analyses[*k].root = review::RootInfo{};
  }
  const std::vector<double> thresholds{12, 6, 3, 1.5, 0.5, 0};
  auto begin = [&] {
    ui.begin_headless_frame({900, 900});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({900, 900});
    ImGui::Begin("Board");
  };
  auto end = [&] {
    ImGui::End();
    ui.end_headless_frame();
  };
  auto& stones = tavro::ui::board::textures_for(ui);
  const auto measure = tavro::ui::board::paint::measure_with(ui);
  begin();
  for (auto _ : state) {
    tavro::ui::toolkit::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
    tavro::ui::board::BoardPaintInput in;
    in.geometry = g;
    in.game = &f.game;
    in.node = f.node;
    in.position = pos.get();
    in.style = &f.style;
    in.stones = &stones;
    in.measure = measure;
    in.overlay = &overlay;
    in.coordinate_style = i18n::coordinates::CoordinateStyle::Gtp;
    tavro::ui::board::paint_board(p, in);
    tavro::ui::board::CandidateMarkerOptions o;
    o.candidates = list;
    o.loss_dots = true;
    o.variation_letters = true;
    o.slots.top_right = tavro::ui::board::TextField::Prior;
    // Has to run before the variation letters: its result is handed to paint_variation_letters as
    // the letters' skip argument.
    auto skip = tavro::ui::board::paint_candidate_markers(p, in, &analyses, thresholds, o);
    tavro::ui::board::paint_markup(p, in);
    tavro::ui::board::paint_variation_letters(p, in, skip);
    state.PauseTiming();
    end();
    begin();
    state.ResumeTiming();
  }
  end();
}
BENCHMARK(BM_AnalysedBoardDrawList)->Unit(benchmark::kMicrosecond);

// The overlay of a 19×19 and a 25×25 analysis: ownership cells, policy cells, dead stones.
void BM_OverlayRebuild(benchmark::State& state) {
  const auto side = static_cast<std::uint8_t>(state.range(0));
  game::Board board(side, side);
  // with_stone returns a new board, hence the assignment. The stones lie on the diagonal with
  // alternating values: 1 at (0, 0), 2 at (1, 1), 1 at (2, 2).
  for (std::uint8_t i = 0; i < side; ++i) board = board.with_stone(1 + i % 2, {i, i});
  std::vector<std::uint8_t> cells(board.cells().begin(), board.cells().end());
  const auto a = review::sample_analysis(cells, side, side, 10, 100, 30, 10);
  const auto style = tavro::ui::board::style_from_names("kaya", "worn", "ring", {});
  for (auto _ : state) {
    // The three results are created and destroyed inside the iteration, so allocating and freeing
    // them is part of the measured rebuild. The analysis they are derived from is made once,
    // outside the loop.
    auto own = tavro::ui::board::ownership_fills(*a.ownership, side, side, 0.12F, 130, style);
    auto pol = tavro::ui::board::policy_cells(*a.policy, side, side);
    auto dead = tavro::ui::board::dead_stones(board, *a.ownership, {});
    benchmark::DoNotOptimize(own.data());
    benchmark::DoNotOptimize(pol.cells.data());
    benchmark::DoNotOptimize(dead.data());
  }
}
BENCHMARK(BM_OverlayRebuild)->Arg(19)->Arg(25)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
