// The engine's layers on the board through whole frames on the injected clock: the hover preview
// of a candidate's line and the middle click that keeps it as a variation.
#include <gtest/gtest.h>

#include "app/app/board_state.h"
#include "app/board_frame/analysis_state.h"
#include "app/board_frame/frame.h"
#include "review/sgf/payload.h"
#include "support/gui_harness.h"

namespace tavro::board_frame {
namespace {

using gui_testing::GuiHarness;
using review::Vertex;

// D4, C3, D3 on 19 × 19.
constexpr Vertex D4 = Vertex::at(3, 15);
constexpr Vertex C3 = Vertex::at(2, 16);
constexpr Vertex D3 = Vertex::at(3, 16);

std::string tva(const std::vector<Vertex>& line) {
  review::NodeAnalysis a;
  a.root = review::RootInfo{};
  a.root->visits = 500;
  a.completed = true;
  review::Candidate c;
  c.move = line.front();
  c.visits = 400;
  c.order = 0;
  c.pv = line;
  a.candidates.emplace(c.move, c);
  std::string text = review::payload::encode(a, {}, 19, 19, review::payload::IncludeMaps::No);
  std::string out = "TVA[";
  for (char ch : text) {
    if (ch == ']' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "]";
}

class BoardAnalysis : public ::testing::Test {
 protected:
  GuiHarness g;

  // Black Q16 with the analysis of White's reply, and White's D4 below it.
  void open(const std::vector<Vertex>& line) {
    const std::string record = "(;SZ[19]KM[6.5];B[pd]" + tva(line) + ";W[dp])";
    g.harness().startup.sgf = g.harness().write_file("g.sgf", record);
    g.start();
    ASSERT_TRUE(g.frames_until([&] { return app().game().main_line().size() == 3; }, 500));
    app().select_node(app().game().main_line().at(1));
    app().key_board_view().hover_pv = true;
    g.frames(2);
  }
  app::App& app() { return g.app(); }
  gui::Vec2 at(Vertex v) {
    const auto& geo = *app().state<app::BoardAreaState>().key_geometry;
    const auto p = geo.to_screen(v.x, v.y);
    return {p.x, p.y};
  }
  const AnalysisBoardState& state() { return app().state<AnalysisBoardState>(); }
};

TEST_F(BoardAnalysis, RestingOnACandidateShowsItsLineAfterTheDwell) {
  open({D4, C3, D3});
  g.move(at(D4));
  g.frame();
  EXPECT_TRUE(g.repaint_asked());
  EXPECT_FALSE(state().preview.has_value());
  g.harness().advance(std::chrono::milliseconds(190));
  g.frame();
  EXPECT_FALSE(state().preview.has_value());
  g.harness().advance(std::chrono::milliseconds(10));
  g.frame();  // the pointer has not moved
  ASSERT_TRUE(state().preview.has_value());
  EXPECT_EQ(state().preview->line.size(), 3U);
  EXPECT_EQ(state().preview->numbered.size(), 3U);
  EXPECT_EQ(state().previews_built, 1U);
  g.frames(3);
  EXPECT_EQ(state().previews_built, 1U);  // reused while nothing changed
  // Leaving the marker clears it.
  g.move(at(Vertex::at(10, 10)));
  g.frame();
  EXPECT_FALSE(state().preview.has_value());
}

TEST_F(BoardAnalysis, WithoutHoverPreviewsNothingShows) {
  open({D4, C3, D3});
  app().key_board_view().hover_pv = false;
  g.move(at(D4));
  g.frame();
  g.harness().advance(std::chrono::milliseconds(300));
  g.frames(2);
  EXPECT_FALSE(state().preview.has_value());
}

TEST_F(BoardAnalysis, AMiddleClickKeepsTheLineReusingTheExistingMove) {
  open({D4, C3, D3});
  const auto steps = app().history().undo_steps().size();
  g.click_at(at(D4), gui::PointerButton::Middle);
  g.frames(2);
  EXPECT_EQ(app().history().undo_steps().size(), steps + 2);
  const auto& game = app().game();
  const auto& m = game.node_move(app().current_node());
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->point, (game::Point{3, 16}));
  // D4 was reused: Q16 still has one child.
  EXPECT_EQ(game.node(game.main_line().at(1)).children.size(), 1U);
}

TEST_F(BoardAnalysis, AnIllegalMoveStopsTheVariationWithANotice) {
  open({D4, C3, C3, D3});
  const auto steps = app().history().undo_steps().size();
  g.click_at(at(D4), gui::PointerButton::Middle);
  g.frames(2);
  EXPECT_EQ(app().history().undo_steps().size(), steps + 1);  // C3 only
  const auto& m = app().game().node_move(app().current_node());
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->point, (game::Point{2, 16}));
  EXPECT_FALSE(app().notices().items().empty());
}

}  // namespace
}  // namespace tavro::board_frame
