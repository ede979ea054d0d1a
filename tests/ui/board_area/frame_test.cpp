// The board area through whole frames: what the pointer, the wheel and the keys do on the boards
// of the layout, and the geometry a board lays out in a rectangle of the test's own.
#include "ui/panels/board/frame.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/board/board_state.h"
#include "app/core/command.h"
#include "docking/labels.h"
#include "game/history.h"
#include "i18n/localizer.h"
#include "settings/settings.h"
#include "support/draw_list_bytes.h"
#include "support/gui_harness.h"
#include "ui/board/layers.h"
#include "ui/board/stones.h"
#include "ui/shell/app_sink.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/textures.h"

namespace tavro::ui::board_area {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

class BoardArea : public ::testing::Test {
 protected:
  GuiHarness g;

  // Starts on a record of `moves` moves (and `tail` appended to the main line's SGF), showing the
  // main line's node `at`.
  void open(std::size_t moves, std::size_t at, std::string tail = "", std::string record = "") {
    if (record.empty()) record = app::harness::record_of_moves(moves);
    if (!tail.empty()) record.insert(record.rfind(')'), tail);
    g.harness().startup.sgf = g.harness().write_file("g.sgf", record);
    g.start();
    ASSERT_TRUE(
        g.frames_until([&] { return app().view().game().main_line().size() > moves; }, 500));
    go_to(at);
  }
  void go_to(std::size_t index) {
    app().select_node(app().view().game().main_line().at(index));
    g.frames(2);
  }
  app::core::Inside& app() { return g.app(); }
  docking::DockTree& tree() { return app().windows().main_tree(); }
  const app::board::BoardAreaState& state() { return app().view().board().states().board_area; }
  const panels::board::BoardPointerState& pointer() { return g.ui_states().dock.board_pointer; }
  const game::BoardGeometry& geometry() {
    EXPECT_TRUE(pointer().key_geometry.has_value());
    return *pointer().key_geometry;
  }
  toolkit::Vec2 at(std::uint8_t x, std::uint8_t y) {
    const auto p = geometry().to_screen(x, y);
    return {p.x, p.y};
  }
  std::size_t steps() { return app().view().history().undo_steps().size(); }
  docking::AreaKey board_leaf() { return *tree().find_editor(Editor::of(EditorKind::board)); }
  // Splits the board area in two side by side; answers (left, right).
  std::pair<docking::AreaKey, docking::AreaKey> two_boards() {
    const auto first = board_leaf();
    const auto second = tree().split_leaf(first, docking::SplitDirection::vertical, false, 0.5F);
    EXPECT_TRUE(second);
    tree().leaf(*second)->editor = Editor::of(EditorKind::board);
    g.frames(2);
    return {first, *second};
  }
  // An area's body on the screen: its layout rectangle moved by the offset the moves table's
  // body shows between the two.
  toolkit::Rect body_of(docking::AreaKey key) {
    const auto* table = g.ui_states().dock.frame.rects_of(docking::WindowRef::main());
    EXPECT_NE(table, nullptr);
    const auto moves_key = *tree().find_editor(Editor::of(EditorKind::moves));
    const auto lookup = [](std::string_view id, const docking::MessageArgs& args) {
      std::vector<i18n::Arg> list;
      for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
      return i18n::lookup(id, std::span<const i18n::Arg>(list));
    };
    const auto* moves =
        g.find(toolkit::Role::Group, docking::area_label(Editor::of(EditorKind::moves), lookup));
    if (moves == nullptr) {
      ADD_FAILURE() << "no moves table";
      return {};
    }
    toolkit::Vec2 offset{};
    for (const auto& l : table->rects.leaves)
      if (l.key == moves_key)
        offset = {moves->bounds.min.x - l.rect.min.x, moves->bounds.min.y - l.rect.min.y};
    for (const auto& l : table->rects.leaves) {
      if (l.key == key)
        return {{l.rect.min.x + offset.x, l.rect.min.y + offset.y},
                {l.rect.max.x + offset.x, l.rect.max.y + offset.y}};
    }
    ADD_FAILURE() << "no such area";
    return {};
  }
};

TEST_F(BoardArea, AClickOnAnEmptyPointPlaysOneMoveAndOnTheNextMoveGoesToIt) {
  open(40, 20);
  const auto before = steps();
  const auto cur = app().view().current_node();
  // The next move's point: its child becomes current, nothing is added.
  const auto next = app().view().game().main_line()[21];
  const auto p = *app().view().game().node_move(next)->point;
  g.click_at(at(p.x, p.y));
  EXPECT_EQ(app().view().current_node(), next);
  EXPECT_EQ(steps(), before);
  // An empty point (column 18 stays open in the record): one history step, a new child.
  go_to(20);
  g.click_at(at(18, 10));
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(app().view().game().parent(app().view().current_node()), cur);
  EXPECT_EQ(app().view().game().node_move(app().view().current_node())->point,
            (game::Point{18, 10}));
  // An occupied point (the move before) does nothing.
  const auto now = app().view().current_node();
  const auto taken = *app().view().game().node_move(cur)->point;
  g.click_at(at(taken.x, taken.y));
  EXPECT_EQ(app().view().current_node(), now);
  EXPECT_EQ(steps(), before + 1);
}

// At rest the frame's draw lists stay the same byte for byte.
TEST_F(BoardArea, AtRestTheFrameDrawsTheSame) {
  open(40, 30);
  g.frames(5);
  g.frame();
  const auto before = tavro::testing::frame_bytes();
  g.frame();
  EXPECT_TRUE(tavro::testing::frame_bytes() == before);
}

// Where the window cannot make a stone's picture with its rim (no face fits its textures here,
// the rings do), the rims are drawn apart, and at rest the frame's draw lists stay the same byte
// for byte too.
TEST_F(BoardArea, WithTheRimsDrawnApartTheFrameDrawsTheSameAtRest) {
  // Outlives the window's memory, which frees its textures last.
  static toolkit::FakeTextures small(128);
  open(40, 30);
  g.ui().memory().put(toolkit::id("lit stone"), std::make_shared<board::StoneTextures>(&small));
  g.frames(5);
  g.frame();
  const auto before = tavro::testing::frame_bytes();
  g.frame();
  EXPECT_TRUE(tavro::testing::frame_bytes() == before);
  go_to(31);
  g.frame();
  const auto stepped = tavro::testing::frame_bytes();
  EXPECT_FALSE(stepped == before) << "another position";
  g.frame();
  EXPECT_TRUE(tavro::testing::frame_bytes() == stepped);
}

TEST_F(BoardArea, APressReleasedOnAnotherPointDoesNothingOnTheSameOneItPlays) {
  open(40, 20);
  const auto before = steps();
  const auto cur = app().view().current_node();
  g.drag(at(18, 4), at(18, 8));
  EXPECT_EQ(app().view().current_node(), cur);
  EXPECT_EQ(steps(), before);
  // Off and back: the press counts as a click on its point.
  g.move(at(18, 4));
  g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at(18, 4), {}});
  g.frame();
  g.move(at(18, 7));
  g.frame();
  g.move(at(18, 4));
  g.frame();
  g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at(18, 4), {}});
  g.frame();
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(app().view().game().node_move(app().view().current_node())->point,
            (game::Point{18, 4}));
}

TEST_F(BoardArea, TheWheelStepsThroughTheGame) {
  open(40, 20);
  const auto line = app().view().game().main_line();
  g.move(at(9, 9));
  g.frame();
  // A touchpad's 30 points down: two steps forward, the 6 left over dropped.
  g.push(toolkit::WheelEvent{{0, -30}, toolkit::WheelUnit::Points});
  g.frame();
  g.frame();
  EXPECT_EQ(app().view().current_node(), line[22]);
  EXPECT_EQ(pointer().wheel_remainder, 0.0F);
  // A notch up steps back one move.
  g.wheel({0, 1});
  g.frame();
  g.frame();
  EXPECT_EQ(app().view().current_node(), line[21]);
  // Over another panel the wheel leaves the game alone.
  g.move({1, 1});
  g.frame();
  g.wheel({0, 1});
  g.frames(2);
  EXPECT_EQ(app().view().current_node(), line[21]);
}

TEST_F(BoardArea, APassShowsANoticeThatAClickOnlyPutsAway) {
  open(30, 0, ";B[]");
  const auto line = app().view().game().main_line();
  go_to(line.size() - 1);
  const std::string text = i18n::tr("board-pass-notice", {{"player", "black"}});
  ASSERT_TRUE(g.painted(text)) << g.painter_text();
  const auto before = steps();
  const auto cur = app().view().current_node();
  ASSERT_TRUE(g.click_text(text));
  g.frame();
  EXPECT_FALSE(g.painted(text));
  EXPECT_EQ(app().view().current_node(), cur);
  EXPECT_EQ(steps(), before);
  // Away and back: the notice shows again.
  go_to(line.size() - 2);
  go_to(line.size() - 1);
  EXPECT_TRUE(g.painted(text));
  // A drag that starts on the notice plays nothing.
  const auto box = *g.painted_at(text);
  g.drag(box.center(), at(18, 2));
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(app().view().current_node(), cur);
}

TEST_F(BoardArea, KeysActOnTheBoardUnderThePointerElseTheFirstDrawn) {
  open(10, 5);
  const auto [left, right] = two_boards();
  const toolkit::Rect r = body_of(right);
  // The pointer over the right board: Alt+X mirrors it alone.
  g.move(r.center());
  g.frames(2);
  EXPECT_EQ(state().key_area->key, right);
  g.press("Alt+X");
  g.frames(2);
  EXPECT_TRUE(tree().leaf(right)->view.orientation.mirrored);
  EXPECT_FALSE(tree().leaf(left)->view.orientation.mirrored);
  EXPECT_TRUE(app().view().board_view().orientation.mirrored);
  // The pointer over no board: the first board drawn takes the keys.
  g.move({2, 2});
  g.frames(2);
  EXPECT_EQ(state().key_area->key, left);
  g.press("Alt+X");
  g.frames(2);
  EXPECT_TRUE(tree().leaf(left)->view.orientation.mirrored);
  EXPECT_TRUE(tree().leaf(right)->view.orientation.mirrored);
}

TEST_F(BoardArea, AStripClickFlipsThatAreasFlagOnly) {
  open(10, 5);
  const auto [left, right] = two_boards();
  const toolkit::Rect r = body_of(right);
  const bool left_candidates = tree().leaf(left)->view.candidates;
  const bool right_candidates = tree().leaf(right)->view.candidates;
  const toolkit::Rect button = board::strip_button_rect(r, 0);  // candidates
  const auto before = steps();
  g.click_at(button.center());
  g.frame();
  EXPECT_NE(tree().leaf(right)->view.candidates, right_candidates);
  EXPECT_EQ(tree().leaf(left)->view.candidates, left_candidates);
  EXPECT_EQ(steps(), before);
}

// A board laid out in a window of the test's own, at a rectangle the test chooses.
class OwnBoard : public BoardArea {
 protected:
  docking::BoardView view;
  toolkit::Rect rect;
  app::layout::AreaOutcome outcome;
  // What the area hands the App: carried out, or (as for an editor preview) dropped.
  bool drop_commands = false;
  app::core::DroppedCommands dropped;
  // The record the test opens (the 19x19 one of the harness when empty) and its moves.
  virtual std::string record() const { return ""; }
  virtual std::size_t record_moves() const { return 10; }
  void SetUp() override {
    open(record_moves(), 1, "", record());
    // No board in the layout: the test's board is the only one, so it takes the keys.
    tree().leaf(board_leaf())->editor = Editor::of(EditorKind::blank);
    g.on_draw([this](toolkit::Context& ui) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({900, 900});
      ImGui::Begin("##own_board", nullptr, ImGuiWindowFlags_NoDecoration);
      app::harness::CoreSink carried(app());
      app::core::CommandSink& commands =
          drop_commands ? static_cast<app::core::CommandSink&>(dropped) : carried;
      panels::board::BoardAreaCall call{ui,
                                        app().view(),
                                        commands,
                                        g.ui_states().dock.board,
                                        g.ui_states().dock.board_pointer,
                                        g.ui_states().dock.hints,
                                        g.ui_states().dock.chart,
                                        docking::AreaRef{docking::WindowRef::main(), {}},
                                        77,
                                        rect,
                                        view,
                                        outcome};
      panels::board::board_area_ui(call);
      ImGui::End();
    });
  }
};

TEST_F(OwnBoard, GeometryTable) {
  struct Case {
    const char* name;
    toolkit::Rect rect;
    bool coordinates;
    bool buttons;
    std::uint8_t turns;
    float cell, first_x, first_y;
  };
  const Case cases[] = {
      {"420 square with coordinates", {{100, 100}, {520, 520}}, true, false, 0, 20, 130, 130},
      {"without coordinates",
       {{100, 100}, {520, 520}},
       false,
       false,
       0,
       420.0F / 19,
       100 + 210.0F / 19,
       100 + 210.0F / 19},
  };
  for (const auto& c : cases) {
    rect = c.rect;
    view = {};
    view.coordinates = c.coordinates;
    view.buttons = c.buttons;
    view.orientation.turns = c.turns;
    g.frames(2);
    ASSERT_TRUE(pointer().key_geometry) << c.name;
    const auto& geo = *pointer().key_geometry;
    EXPECT_NEAR(geo.cell, c.cell, 1e-3) << c.name;
    EXPECT_NEAR(geo.origin.x, c.first_x, 1e-3) << c.name;
    EXPECT_NEAR(geo.origin.y, c.first_y, 1e-3) << c.name;
  }
}

// A tall 13 by 19 board with one move (B at A19, the first point).
class TallBoard : public OwnBoard {
 protected:
  std::string record() const override { return "(;GM[1]FF[4]SZ[13:19];B[aa])"; }
  std::size_t record_moves() const override { return 1; }
};

TEST_F(TallBoard, TurnedOnceItLays19AcrossAndAClickStillLandsOnItsPoint) {
  struct Case {
    const char* name;
    std::uint8_t turns;
    bool mirrored;
    float cell;  // 420 wide, 300 high with coordinates
  };
  const Case cases[] = {
      {"upright: 19 rows down", 0, false, 300.0F / 21},
      {"turned once: 19 across", 1, false, 20},
      {"turned once and mirrored", 1, true, 20},
      {"turned three times", 3, false, 20},
  };
  for (const auto& c : cases) {
    go_to(1);
    rect = {{100, 100}, {520, 400}};
    view = {};
    view.buttons = false;
    view.orientation = {c.turns, c.mirrored};
    g.frames(2);
    ASSERT_TRUE(pointer().key_geometry) << c.name;
    const auto geo = *pointer().key_geometry;
    EXPECT_NEAR(geo.cell, c.cell, 1e-3) << c.name;
    EXPECT_LE(geo.max_x - geo.min_x, 420.01F) << c.name;
    EXPECT_LE(geo.max_y - geo.min_y, 300.01F) << c.name;
    // D4 of this board (column 3, row 15) played by a click where the geometry shows it.
    const auto d4 = geo.to_screen(3, 15);
    g.click_at({d4.x, d4.y});
    ASSERT_TRUE(app().view().game().node_move(app().view().current_node())) << c.name;
    EXPECT_EQ(app().view().game().node_move(app().view().current_node())->point,
              (game::Point{3, 15}))
        << c.name;
  }
}

// The area changes the game only through the commands it hands on: with a sink that drops them a
// click on the board plays nothing, and the same click carried out plays.
TEST_F(OwnBoard, AClickReachesTheGameOnlyThroughTheCommandSink) {
  go_to(1);
  rect = {{100, 100}, {520, 520}};
  view = {};
  view.buttons = false;
  drop_commands = true;
  g.frames(2);
  ASSERT_TRUE(pointer().key_geometry);
  const auto d4 = pointer().key_geometry->to_screen(3, 15);
  const auto before = app().view().current_node();
  const auto changes = app().view().game().change_count();
  g.click_at({d4.x, d4.y});
  EXPECT_EQ(app().view().current_node(), before);
  EXPECT_EQ(app().view().game().change_count(), changes);
  EXPECT_GT(dropped.dropped(), 0U);

  drop_commands = false;
  g.frames(1);
  g.click_at({d4.x, d4.y});
  ASSERT_TRUE(app().view().game().node_move(app().view().current_node()));
  EXPECT_EQ(app().view().game().node_move(app().view().current_node())->point,
            (game::Point{3, 15}));
}

TEST_F(OwnBoard, AZeroSizeAreaDrawsNothingAndGivesTheKeysNoBoard) {
  rect = {{100, 100}, {520, 520}};
  g.frames(2);
  ASSERT_TRUE(pointer().key_geometry);
  // The coordinates, painted inside the board's rectangle (other panels paint numbers too).
  auto coordinates = [&] {
    for (const auto& r : g.painted_runs())
      if (r.text == "19" && r.bounds.min.x >= 99 && r.bounds.max.x <= 521) return true;
    return false;
  };
  EXPECT_TRUE(coordinates());
  rect = {{100, 100}, {100, 520}};
  g.frames(2);
  EXPECT_FALSE(pointer().key_geometry);
  EXPECT_FALSE(coordinates());
}

// The pointer's mark where a click would play: a ring in the colour of the side to play over a
// candidate, a translucent stone over another empty point, nothing over a stone or off the board.
TEST(HoverMark, RingOverACandidateGhostElsewhereNothingOnAStone) {
  game::Game g = game::Game::create(9, 9, game::RuleSet{}, 7.5);
  game::History history;
  const auto played =
      history.apply(g, g.root(), game::PlayMove{g.root(), game::Color::Black, game::Point{4, 4}});
  ASSERT_TRUE(played);
  const game::NodeKey node = *played;  // White to play
  const auto geometry = *game::BoardGeometry::create(0, 0, 180, 180, 9, 9, false);
  board::BoardStyle style;
  const auto at = [&](std::uint8_t x, std::uint8_t y) { return geometry.to_screen(x, y); };
  toolkit::RecordingPainter p;
  panels::board::paint_hover_mark(p, g, node, geometry, at(2, 2), style, true);
  const auto rings = p.all<toolkit::paint::CircleStroke>();
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0].stroke, toolkit::scaled(style.white_stone, 0.7F));
  EXPECT_TRUE(p.all<toolkit::paint::CircleFilled>().empty());
  p.clear();
  panels::board::paint_hover_mark(p, g, node, geometry, at(2, 2), style, false);
  const auto stones = p.all<toolkit::paint::CircleFilled>();
  ASSERT_EQ(stones.size(), 1u);
  EXPECT_EQ(stones[0].fill, toolkit::scaled(style.white_stone, 0.7F));
  p.clear();
  panels::board::paint_hover_mark(p, g, node, geometry, at(4, 4), style, false);  // Black's stone
  panels::board::paint_hover_mark(p, g, node, geometry, {-500, -500}, style, false);
  EXPECT_TRUE(p.ops().empty());
}

}  // namespace
}  // namespace tavro::ui::board_area
