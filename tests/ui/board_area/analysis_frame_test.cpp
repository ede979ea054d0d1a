// The engine's layers on the board through whole frames on the injected clock: the hover preview
// of a candidate's line and the middle click that keeps it as a variation.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/board/board_state.h"
#include "app/session/line_requests_state.h"
#include "docking/tree.h"
#include "review/sgf/payload.h"
#include "support/gui_harness.h"
#include "ui/panels/board/analysis_state.h"
#include "ui/panels/board/frame.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::board_area {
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
    ASSERT_TRUE(g.frames_until([&] { return app().view().game().main_line().size() == 3; }, 500));
    app().select_node(app().view().game().main_line().at(1));
    app().key_board_view().hover_pv = true;
    g.frames(2);
  }
  app::core::Inside& app() { return g.app(); }
  toolkit::Vec2 at(Vertex v) {
    const auto& geo = *g.ui_states().dock.board_pointer.key_geometry;
    const auto p = geo.to_screen(v.x, v.y);
    return {p.x, p.y};
  }
  const panels::board::AnalysisBoardState& state() { return g.ui_states().dock.board; }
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
  EXPECT_TRUE(g.repaint_asked());  // the frame that shows it comes without the pointer moving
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

// With the policy layer on, the candidates' markers, which cover the policy squares of the moves
// that matter, show each move's policy themselves; off, they show the figures chosen for them.
TEST_F(BoardAnalysis, ThePolicyLayerShowsTheCandidatesPolicyOnTheirMarkers) {
  open({D4, C3});
  auto& a = app().session().store().entry_or_default(app().view().current_node());
  ASSERT_FALSE(a.candidates.empty());
  for (auto& [move, c] : a.candidates) c.prior = 0.234;
  app().key_board_view().candidates = true;
  const auto on_board = [&] {
    return std::any_of(g.painted_runs().begin(), g.painted_runs().end(), [](const auto& run) {
      return run.text.find("23.4") != std::string::npos &&
             run.layer.find("candidates_area") == std::string::npos;
    });
  };
  app().key_board_view().policy = false;
  g.frames(2);
  EXPECT_FALSE(on_board()) << g.painter_text();
  app().key_board_view().policy = true;
  g.frames(2);
  EXPECT_TRUE(on_board()) << g.painter_text();
}

TEST_F(BoardAnalysis, WithoutHoverPreviewsNothingShows) {
  open({D4, C3, D3});
  app().key_board_view().hover_pv = false;
  // Nor a Foresight area in sight, which would have the line previewed for the other boards.
  auto& tree = app().windows().main_tree();
  for (const auto key : tree.leaves())
    if (tree.leaf(key)->editor.kind == docking::EditorKind::graph)
      tree.leaf(key)->editor = docking::Editor::of(docking::EditorKind::blank);
  g.move(at(D4));
  g.frame();
  g.harness().advance(std::chrono::milliseconds(300));
  g.frames(2);
  EXPECT_FALSE(state().preview.has_value());
}

TEST_F(BoardAnalysis, TheLineStopsAtItsFirstIllegalMove) {
  struct Case {
    const char* name;
    std::vector<Vertex> line;
    std::size_t stones;
  };
  const Case cases[] = {
      {"legal", {D4, C3, D3}, 3},
      {"illegal third move", {D4, C3, C3, D3}, 2},
      {"a pass counts", {D4, Vertex::pass(), D3}, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    open(k.line);
    g.move(at(D4));
    g.frame();
    g.harness().advance(std::chrono::milliseconds(200));
    g.frame();
    ASSERT_TRUE(state().preview.has_value());
    EXPECT_EQ(state().preview->numbered.size(), k.stones);
    EXPECT_EQ(state().preview->board.at({3, 15}), 2);  // White to play: D4 is hers
  }
}

TEST_F(BoardAnalysis, AnEditRebuildsTheShownPreview) {
  open({D4, C3, D3});
  g.move(at(D4));
  g.frame();
  g.harness().advance(std::chrono::milliseconds(200));
  g.frames(3);
  ASSERT_TRUE(state().preview.has_value());
  EXPECT_EQ(state().previews_built, 1U);  // one replay while nothing changes
  const auto node = app().view().current_node();
  ASSERT_TRUE(app().apply_edit(game::SetComment{node, "edited"}));
  g.frames(3);
  ASSERT_TRUE(state().preview.has_value());
  EXPECT_EQ(state().previews_built, 2U);  // replayed once, on the first frame after the edit
  EXPECT_EQ(state().preview->stamp, app().view().game().change_count());
}

TEST_F(BoardAnalysis, AnotherDocumentDropsThePreviewAndTheAreaMemory) {
  open({D4, C3, D3});
  g.move(at(D4));
  g.frame();
  g.harness().advance(std::chrono::milliseconds(200));
  g.frame();
  ASSERT_TRUE(state().preview.has_value());
  const auto before = app().view().document().id;
  app().open_path(g.harness().write_file("other.sgf", "(;SZ[19];B[aa];W[bb])"));
  ASSERT_TRUE(g.frames_until([&] { return app().view().document().id != before; }, 500));
  g.frames(2);
  EXPECT_FALSE(state().preview.has_value());
  EXPECT_EQ(state().document, app().view().document().id);
  EXPECT_FALSE(state().dwell.candidate.has_value());
}

// An area that is no longer drawn keeps its layers' memory for a while (a layout switched back
// finds it again), then loses it; the areas still drawn keep theirs.
TEST_F(BoardAnalysis, AnAreaLongUndrawnLosesItsMemory) {
  open({D4, C3, D3});
  auto& tree = app().windows().main_tree();
  const auto board = tree.find_editor(docking::Editor::of(docking::EditorKind::board));
  ASSERT_TRUE(board.has_value());
  const auto added = tree.insert_beside(
      *board, docking::AreaView::of(docking::Editor::of(docking::EditorKind::board)),
      docking::SplitDirection::vertical, false, 0.5F);
  ASSERT_TRUE(added.has_value());
  g.frames(3);
  ASSERT_EQ(state().areas.size(), 2U) << "both boards keep their layers' memory";
  std::vector<std::uint64_t> first;
  for (const auto& [id, memory] : state().areas) first.push_back(id);
  ASSERT_TRUE(tree.remove_area(*added));
  g.frames(static_cast<int>(panels::board::AREA_MEMORY_FRAMES) / 2);
  EXPECT_EQ(state().areas.size(), 2U) << "kept for a while";
  g.frames(static_cast<int>(panels::board::AREA_MEMORY_FRAMES) / 2 + 5);
  ASSERT_EQ(state().areas.size(), 1U);
  // The one left is the board still drawn.
  const std::uint64_t kept = state().areas.begin()->first;
  EXPECT_TRUE(std::find(first.begin(), first.end(), kept) != first.end());
  EXPECT_GE(state().areas.begin()->second.last_frame + 2, g.ui().frame_number());
}

// The hover slots of the Moves table and the chart: the boards draw the hovered move numbered
// over the current position, or show the hovered position, while a panel keeps them filled.
TEST(HoverSlots, TheBoardsDrawTheHoveredMoveAndShowTheHoveredPosition) {
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("h.sgf", "(;SZ[9];B[aa];W[bb];B[cc];W[dd])");
  g.start();
  auto& a = g.app();
  ASSERT_TRUE(g.frames_until([&] { return a.view().game().main_line().size() == 5; }, 500));
  const auto line = a.view().game().main_line();
  a.select_node(line.at(1));
  a.key_board_view().numbers = docking::MoveNumbers::All;
  g.frames(2);
  // A number painted on the key board at the point.
  auto number_at = [&](std::string_view text, std::uint8_t x, std::uint8_t y) {
    const auto& geo = *g.ui_states().dock.board_pointer.key_geometry;
    const auto p = geo.to_screen(x, y);
    for (const auto& run : g.painted_runs())
      if (run.text == text && run.bounds.contains(toolkit::Vec2{p.x, p.y})) return true;
    return false;
  };
  EXPECT_TRUE(number_at("1", 0, 0));
  EXPECT_FALSE(number_at("3", 2, 2));
  auto hover = [&](std::optional<game::NodeKey> move, std::optional<game::NodeKey> position) {
    {
      panels::kit::HoverSlotsState& s = g.ui_states().dock.hints.hover_slots;
      s.moves_frame = a.view().clock().frame;
      s.moves_move = move;
      s.moves_position = position;
    }
  };
  // The move of the third node, numbered 3, over the position after the first move.
  hover(line.at(3), std::nullopt);
  g.frame();
  EXPECT_TRUE(number_at("3", 2, 2));
  EXPECT_FALSE(number_at("2", 1, 1));
  // The position after the fourth move in place of the current one.
  hover(std::nullopt, line.at(4));
  g.frame();
  EXPECT_TRUE(number_at("2", 1, 1));
  EXPECT_TRUE(number_at("4", 3, 3));
  // Nothing keeps the slots filled: two frames on, the board is its own again.
  g.frames(3);
  EXPECT_TRUE(number_at("1", 0, 0));
  EXPECT_FALSE(number_at("2", 1, 1));
  EXPECT_FALSE(number_at("3", 2, 2));
}

TEST_F(BoardAnalysis, GuessModeHidesEveryPreview) {
  open({D4, C3, D3});
  app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
  ASSERT_TRUE(app().view().modes().guess_mode);
  g.move(at(D4));
  g.frame();
  g.harness().advance(std::chrono::milliseconds(300));
  g.frames(2);
  EXPECT_FALSE(state().preview.has_value());
  // Nor a Foresight line.
  g.move(at(Vertex::at(10, 10)));
  g.on_draw([&](toolkit::Context& ui) {
    {
      panels::kit::LineRequests& s = g.ui_states().dock.hints.line_requests;
      s.foresight = panels::kit::ForesightLineRequest{ui.frame_number(), {D4, C3}, {1, 1}};
    }
  });
  g.frames(3);
  EXPECT_FALSE(state().preview.has_value());
  app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
  g.frames(2);
  EXPECT_TRUE(state().preview.has_value());
  g.on_draw(nullptr);
}

TEST_F(BoardAnalysis, AForesightLineRingsTheStonesOfItsLevels) {
  open({D4, C3, D3});
  struct Case {
    const char* name;
    std::vector<Vertex> line;
    std::vector<std::uint8_t> levels;
    std::uint32_t rings;
  };
  const Case cases[] = {
      {"levels 1, 3, 0", {D4, C3, D3}, {1, 3, 0}, 2},
      {"levels missing", {D4, C3, D3}, {2}, 1},
      {"beyond 5", {D4, C3, D3}, {6, 5, 4}, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.on_draw([&](toolkit::Context& ui) {
      {
        panels::kit::LineRequests& s = g.ui_states().dock.hints.line_requests;
        s.foresight = panels::kit::ForesightLineRequest{ui.frame_number(), k.line, k.levels};
      }
    });
    g.frames(3);
    ASSERT_TRUE(state().preview.has_value());
    EXPECT_EQ(state().preview->kind, 1);
    EXPECT_EQ(state().preview->numbered.size(), 3U);
    EXPECT_EQ(state().foresight_rings, k.rings);
  }
  // Once the panel stops asking, the preview goes.
  g.on_draw(nullptr);
  g.frames(3);
  EXPECT_FALSE(state().preview.has_value());
}

// A Foresight area in sight beside the board: the line its pointer lights plays out on the
// board with a ring in its place's colour on each stone; while the area is in sight, a candidate
// rested on is previewed for the other boards though the board's own hover previews are off.
TEST_F(BoardAnalysis, AForesightAreaInSightPlaysItsLitLineOnTheBoard) {
  open({D4, C3, D3});
  auto& windows = app().windows();
  windows.main_tree() = docking::DockTree::make(
      docking::AreaView::of(docking::Editor::of(docking::EditorKind::board)));
  g.frames(3);
  auto panel_open = [&] { return app().view().session_room().line_requests().preview_panel_open; };
  EXPECT_FALSE(panel_open());
  auto rest_on_d4 = [&] {
    g.move(at(D4));
    g.frame();
    g.harness().advance(std::chrono::milliseconds(300));
    g.frames(2);
  };
  rest_on_d4();
  EXPECT_FALSE(state().preview.has_value()) << "no hover previews and no Foresight area";

  auto& tree = windows.main_tree();
  auto view = docking::AreaView::of(docking::Editor::graph_of(docking::GraphKind::layered));
  view.force.second = 0;  // one level, the candidate, then its line for up to four moves
  view.force.line = 5;
  const auto graph =
      tree.insert_beside(tree.root(), view, docking::SplitDirection::vertical, false, 0.5F);
  ASSERT_TRUE(graph.has_value());
  g.frames(3);
  EXPECT_TRUE(panel_open());
  rest_on_d4();
  ASSERT_TRUE(state().preview.has_value());
  EXPECT_EQ(state().preview->kind, 0);
  EXPECT_FALSE(state().preview->show_here) << "this board keeps its own position";

  // The map's D4 under the pointer: D4, C3, D3 on the board, ringed in the colours of 1, 2, 3.
  for (int i = 0; i < 60 && (i < 5 || g.repaint_asked()); ++i) g.frame();
  const auto node = g.painted_at("D4");
  ASSERT_TRUE(node.has_value()) << g.painter_text();
  g.move({(node->min.x + node->max.x) / 2, (node->min.y + node->max.y) / 2});
  g.frames(3);
  ASSERT_TRUE(state().preview.has_value());
  EXPECT_EQ(state().preview->kind, 1);
  EXPECT_EQ(state().preview->line, (std::vector<Vertex>{D4, C3, D3}));
  EXPECT_EQ(state().preview->levels, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(state().foresight_rings, 3U);

  // The pointer off the map: the board is its own again. The board maximised hides the area.
  g.move(at(Vertex::at(10, 10)));
  g.frames(3);
  EXPECT_FALSE(state().preview.has_value());
  tree.toggle_maximize(tree.find_editor(docking::Editor::of(docking::EditorKind::board)).value());
  g.frames(2);
  EXPECT_FALSE(panel_open());
}

TEST_F(BoardAnalysis, TheEngineChoiceReplacesTheMovePlayed) {
  open({D4, C3, D3});
  const auto line = app().view().game().main_line();
  struct Case {
    const char* name;
    game::NodeKey node;
    Vertex move;
    bool shown;
  };
  const Case cases[] = {
      {"D4 of Q16's answer", line.at(2), D4, true},
      {"no candidate there", line.at(2), C3, false},
      {"the root has no parent", line.at(0), D4, false},
      {"a parent without an answer", line.at(1), D4, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.on_draw([&](toolkit::Context& ui) {
      {
        panels::kit::LineRequests& s = g.ui_states().dock.hints.line_requests;
        s.engine_choice = panels::kit::EngineChoiceRequest{ui.frame_number(), k.node, k.move};
      }
    });
    g.frames(3);
    ASSERT_EQ(state().preview.has_value(), k.shown);
    if (!k.shown) continue;
    EXPECT_EQ(state().preview->line.size(), 1U);  // the engine's move alone
    EXPECT_EQ(state().preview->start, line.at(1));
    EXPECT_EQ(state().preview->comparison, k.node);
  }
  g.on_draw(nullptr);
}

TEST_F(BoardAnalysis, AMiddleClickKeepsTheLineReusingTheExistingMove) {
  open({D4, C3, D3});
  const auto steps = app().view().history().undo_steps().size();
  g.click_at(at(D4), toolkit::PointerButton::Middle);
  g.frames(2);
  EXPECT_EQ(app().view().history().undo_steps().size(), steps + 2);
  const auto& game = app().view().game();
  const auto& m = game.node_move(app().view().current_node());
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->point, (game::Point{3, 16}));
  // D4 was reused: Q16 still has one child.
  EXPECT_EQ(game.node(game.main_line().at(1)).children.size(), 1U);
}

TEST_F(BoardAnalysis, AnIllegalMoveStopsTheVariationWithANotice) {
  open({D4, C3, C3, D3});
  const auto steps = app().view().history().undo_steps().size();
  g.click_at(at(D4), toolkit::PointerButton::Middle);
  g.frames(2);
  EXPECT_EQ(app().view().history().undo_steps().size(), steps + 1);  // C3 only
  const auto& m = app().view().game().node_move(app().view().current_node());
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->point, (game::Point{2, 16}));
  EXPECT_FALSE(app().view().notices().items().empty());
}

}  // namespace
}  // namespace tavro::ui::board_area
