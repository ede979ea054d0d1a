// The board room without an App: its state's defaults and changes, each of its commands on the
// member it names (and on no other), the drag a release no area saw, Escape's share of the board
// and a new label sequence; then the tools' clicks and strokes on a small game with the open
// game's room and a stand-in scheduler (no engine): a stroke is one undo step, the Play tool's
// click waits for the engine's move and goes to the guess quiz first, Count keeps its tool; the
// count's result and the engine's dead stones written into the game.
#include "app/session/room.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/board/board.h"
#include "app/board/count_score.h"
#include "app/board/table_rows.h"
#include "engine/null_engine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/geometry.h"
#include "game/point.h"
#include "notices/notices.h"
#include "review/analysis.h"
#include "settings/settings.h"

using namespace tavro;
namespace bd = app::board;

namespace {

// A board room over an empty 9x9 game in the open game's room, with what the guess quiz was
// offered and the engine's colour in a game against it.
struct Table {
  bd::Board board;
  app::session::Session session;
  notices::Notices notices;
  settings::Settings settings;
  bool quiz_takes = false;
  std::vector<game::Point> offered;  // the clicks offered to the guess quiz
  std::optional<game::Color> engine_color;

  Table() {
    auto [scheduler, updates] =
        engine::Scheduler::create_detached(engine::NullEngine::create("no engine"));
    (void)updates;
    session.install(std::make_unique<app::session::AnalysisSession>(
        game::Game::create(9, 9, game::RuleSet{}, 6.5), std::move(scheduler),
        app::session::AnalysisConfig{}));
  }
  bd::Needs needs() {
    return bd::Needs{
        .session = session,
        .session_needs = app::session::Needs{
            .notices = notices,
            .joining_edit = false,
            .trim_layout_redo = [](std::uint64_t) {},
            .selection_changed = [](game::NodeKey) {},
            .game_changed = [this] { board.mark_board_changed(); },
            .commit_edits = [] {},
            .clear_props = [] {},
            .engine_takes_work = false,
            .keep_undo_linear = [] {},
        },
        .notices = notices,
        .settings = settings,
        .take_guess =
            [this](game::Point p) {
              offered.push_back(p);
              return quiz_takes;
            },
        .engine_color = engine_color,
        .mode_running = false,
    };
  }
  void apply(const bd::Command& command) { board.apply(command, needs()); }
  static game::BoardGeometry geometry() {
    game::BoardGeometry g;
    g.columns = 9;
    g.rows = 9;
    g.origin = {20, 20};
    g.cell = 30;
    return g;
  }
  void click(std::uint8_t x, std::uint8_t y) {
    const auto at = geometry().to_screen(x, y);
    apply(bd::BoardClick{geometry(), {at.x, at.y}, {}, {}, false});
  }
  void drag(bd::board_input::DragPhase phase, std::uint8_t x0, std::uint8_t y0, std::uint8_t x,
            std::uint8_t y) {
    const auto from = geometry().to_screen(x0, y0);
    const auto to = geometry().to_screen(x, y);
    bd::board_input::DragEvent event;
    event.phase = phase;
    event.press_origin = game::ScreenPos{from.x, from.y};
    event.position = game::ScreenPos{to.x, to.y};
    apply(bd::BoardDrag{geometry(), event, {}, std::nullopt});
  }
  const game::Game& game() const { return session.game(); }
  std::size_t steps() const { return session.history().undo_steps().size(); }
  bool triangle_at(std::uint8_t x, std::uint8_t y) const {
    for (const auto& e : game().node(session.current()).markup())
      if (e.point == game::Point{x, y}) return e.mark.kind == game::MarkKind::Triangle;
    return false;
  }
};

TEST(BoardStates, AStateShowsItsDefaultUntilChangedAndKeepsItsChanges) {
  bd::BoardStates states;
  EXPECT_EQ(states.label_tool_text.next, "A");
  states.label_tool_text.next = "B";
  states.label_tool_text.next += "C";
  EXPECT_EQ(states.label_tool_text.next, "BC");
  EXPECT_EQ(bd::BoardStates{}.label_tool_text.next, "A") << "another set starts from the default";
  states.label_tool_text.shown = "one";
  EXPECT_EQ(states.label_tool_text.shown, "one");
  EXPECT_EQ(states.label_tool_text.next, "BC") << "the shown label is a member of its own";
}

TEST(BoardRoom, EachCommandSetsItsOwnMemberOnly) {
  Table t;
  bd::Board& board = t.board;
  const bd::BoardStates before = board.states();
  t.apply(bd::SetLabelText{"7"});
  EXPECT_EQ(board.states().label_tool_text.next, "7");
  EXPECT_EQ(board.states().label_tool_text.shown, "7");
  t.apply(bd::SetCountButton{{1, 2, 3, 4}});
  EXPECT_EQ(board.states().count_tool.button, (bd::CountToolState::Box{1, 2, 3, 4}));
  t.apply(bd::SetCountHover{"B+3.5"});
  EXPECT_EQ(board.states().count_tool.hover, "B+3.5");
  t.apply(bd::SetCountHover{std::nullopt});
  EXPECT_FALSE(board.states().count_tool.hover) << "off the board the hover text goes";
  t.apply(bd::SetCountChoice{bd::CountChoice::Area});
  EXPECT_EQ(board.states().count_tool.choice, bd::CountChoice::Area);
  t.apply(bd::SetDrawColor{{10, 20, 30}});
  ASSERT_TRUE(board.states().draw_color.color);
  EXPECT_EQ(*board.states().draw_color.color, (game::Rgb{10, 20, 30}));
  // Transforms queue up in order, for the board to apply and take.
  t.apply(bd::QueueRegionTransform{bd::RegionOp::SwapColors});
  t.apply(bd::QueueRegionTransform{bd::RegionOp::QuarterTurn});
  const std::vector<bd::QueuedRegionOp> queued = {{bd::RegionOp::SwapColors, std::nullopt},
                                                  {bd::RegionOp::QuarterTurn, std::nullopt}};
  EXPECT_EQ(board.states().board_input.region_ops, queued);
  bd::text_box::TextBox box;
  box.text = "ko";
  box.area = 7;
  t.apply(bd::UpdateTextBox{box});
  ASSERT_TRUE(board.states().text_box.box);
  EXPECT_EQ(board.states().text_box.box->text, "ko");
  EXPECT_EQ(board.states().text_box.box->area, 7U);
  // The others kept their defaults.
  EXPECT_EQ(board.states().board_area.key_area, before.board_area.key_area);
  EXPECT_EQ(board.states().board_draw_theme, before.board_draw_theme);
  EXPECT_FALSE(board.states().draw_drag.drag);
  EXPECT_FALSE(board.states().stone_clip.clip);
  EXPECT_EQ(board.states().tool_hand.previous, bd::Tool::Play);
  EXPECT_EQ(board.states().tool_hand.last_drawing, bd::Tool::Pen);
}

TEST(BoardRoom, ADragNoAreaSawEndsWithoutTouchingTheRest) {
  bd::Board board;
  bd::BoardStates& s = board.states_mut();
  s.board_area.dragging = true;
  s.board_area.press_point = bd::BoardPointRecord{true, {3, 3}};
  s.board_area.right_click_point = bd::BoardPointRecord{true, {4, 4}};
  s.board_stroke.setup = bd::SetupStroke{};
  s.board_stroke.mark = bd::MarkStroke{};
  s.region_drag.origin = game::ScreenPos{1, 2};
  s.region_drag.additive = true;
  s.stone_drag.drag = bd::StoneDragState::Drag{};
  s.text_drag.drag = bd::text_drag::TextDrag{};
  s.draw_drag.drag = bd::draw_drag::DrawDrag{};
  s.text_box.box = bd::text_box::TextBox{};
  s.edit_join.joining = true;
  board.drop_unseen_drag();
  const bd::BoardStates& after = board.states();
  EXPECT_FALSE(after.board_area.dragging);
  EXPECT_FALSE(after.board_area.press_point);
  EXPECT_FALSE(after.board_stroke.setup);
  EXPECT_FALSE(after.board_stroke.mark);
  EXPECT_FALSE(after.region_drag.origin);
  EXPECT_FALSE(after.region_drag.additive);
  EXPECT_FALSE(after.stone_drag.drag);
  EXPECT_FALSE(after.text_drag.drag);
  // What is not a press or a carry stays: the point menu's point, a drawing's drag (it ends on
  // its own frame), the open text box and the undo join.
  EXPECT_EQ(after.board_area.right_click_point, (bd::BoardPointRecord{true, {4, 4}}));
  EXPECT_TRUE(after.draw_drag.drag);
  EXPECT_TRUE(after.text_box.box);
  EXPECT_TRUE(after.edit_join.joining);
}

TEST(BoardRoom, EscapeCancelsThePendingInteractionsOnceAndSaysSo) {
  bd::Board board;
  EXPECT_FALSE(board.cancel_pending_interactions()) << "nothing pending: the Escape goes on";
  board.states_mut().board_input.pending_interactions = 0b101;
  board.states_mut().board_input.region_drawn = true;
  EXPECT_TRUE(board.cancel_pending_interactions());
  EXPECT_EQ(board.states().board_input.pending_interactions, 0);
  EXPECT_TRUE(board.states().board_input.region_drawn) << "the drawn region is no interaction";
  EXPECT_FALSE(board.cancel_pending_interactions()) << "a second Escape finds none";
}

TEST(BoardRoom, ANewLabelSequenceRestartsTheLabelAndItsCopy) {
  Table t;
  t.apply(bd::SetLabelText{"Q"});
  t.board.restart_labels("イ");
  EXPECT_EQ(t.board.states().label_tool_text.next, "イ");
  EXPECT_EQ(t.board.states().label_tool_text.shown, "イ");
}

// A Triangle stroke over a row marks every point it crosses as one undo step (its later points
// join the first step), and a stroke that starts on a mark takes the marks away again.
TEST(BoardRoom, AStrokeOfAMarkToolIsOneUndoStepBothWays) {
  using bd::board_input::DragPhase;
  Table t;
  t.apply(bd::SelectTool{bd::Tool::Triangle});
  t.drag(DragPhase::Started, 1, 4, 1, 4);
  t.drag(DragPhase::Moved, 1, 4, 3, 4);
  EXPECT_TRUE(t.board.states().board_area.dragging) << "the key board's drag is under way";
  t.drag(DragPhase::Stopped, 1, 4, 4, 4);
  EXPECT_FALSE(t.board.states().board_area.dragging);
  for (std::uint8_t x = 1; x <= 4; ++x) EXPECT_TRUE(t.triangle_at(x, 4)) << int(x);
  EXPECT_FALSE(t.triangle_at(5, 4));
  EXPECT_EQ(t.steps(), 1U);
  EXPECT_FALSE(t.board.states().edit_join.joining) << "the join ends with the edit";
  t.drag(DragPhase::Started, 2, 4, 2, 4);
  t.drag(DragPhase::Stopped, 2, 4, 3, 4);
  EXPECT_TRUE(t.triangle_at(1, 4));
  EXPECT_FALSE(t.triangle_at(2, 4));
  EXPECT_FALSE(t.triangle_at(3, 4));
  EXPECT_TRUE(t.triangle_at(4, 4));
  EXPECT_EQ(t.steps(), 2U);
}

// The Play tool's click: the guess quiz is offered it first; while the engine plays the side to
// move the click waits; otherwise the move is played for the side to move.
TEST(BoardRoom, APlayClickGoesToTheQuizThenWaitsForTheEngineThenPlays) {
  struct Case {
    const char* name;
    bool quiz_takes;
    std::optional<game::Color> engine_color;
    std::size_t nodes_after;
  };
  const Case cases[] = {
      {"the quiz takes it as its guess", true, std::nullopt, 1},
      {"the engine plays Black, to move", false, game::Color::Black, 1},
      {"the engine plays White", false, game::Color::White, 2},
      {"no quiz, no engine", false, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    Table t;
    t.quiz_takes = c.quiz_takes;
    t.engine_color = c.engine_color;
    t.click(2, 6);
    EXPECT_EQ(t.offered, (std::vector<game::Point>{{2, 6}})) << c.name;
    EXPECT_EQ(t.game().node_count(), c.nodes_after) << c.name;
    if (c.nodes_after == 2) {
      const auto& move = t.game().node(t.session.current()).move;
      ASSERT_TRUE(move) << c.name;
      EXPECT_EQ(move->color, game::Color::Black) << c.name;
    }
  }
}

// Count keeps the tool it replaces and a second Count gives it back; Escape's share of the tools
// gives it back too, and puts another tool down (Play is never put down).
TEST(BoardRoom, CountKeepsTheToolItReplacesAndEscapeGivesItBack) {
  Table t;
  EXPECT_FALSE(t.board.leave_tool()) << "nothing in hand";
  t.apply(bd::SelectTool{bd::Tool::Pen});
  t.apply(bd::SelectTool{bd::Tool::Score});
  EXPECT_EQ(t.board.active_tool(), bd::Tool::Score);
  t.apply(bd::SelectTool{bd::Tool::Score});
  EXPECT_EQ(t.board.active_tool(), bd::Tool::Pen);
  EXPECT_TRUE(t.board.leave_tool());
  EXPECT_FALSE(t.board.active_tool());
  t.apply(bd::SelectTool{bd::Tool::Play});
  EXPECT_FALSE(t.board.leave_tool()) << "Play stays in hand";
  t.board.toggle_interaction(bd::BoardInteraction::Region);
  EXPECT_EQ(t.board.interaction(), bd::BoardInteraction::Region);
  t.board.toggle_interaction(bd::BoardInteraction::Region);
  EXPECT_EQ(t.board.interaction(), bd::BoardInteraction::Plain) << "a second time turns it off";
}

}  // namespace

// The board room's rows of the command table without an App: Auto-mark Dead wants 40 visits and
// the engine's ownership of the whole board, then marks the groups it gives to the other side as
// one undo step; Set Result writes the count's score as the result and stays on the counted node.
TEST(BoardRoom, TheCountAndTheDeadStonesRowsEditTheOpenGame) {
  Table t;
  t.session.play_at(game::Point{0, 0}, t.needs().session_needs);  // B
  t.session.play_at(game::Point{2, 2}, t.needs().session_needs);  // W
  t.session.play_at(game::Point{0, 1}, t.needs().session_needs);  // B
  const auto cur = t.session.current();
  const auto steps = t.steps();

  // Each refusal warns (the same warning again is one notice: the list is cleared before each).
  const auto refused = [&t] {
    t.notices.clear();
    bd::guess_dead_stones(t.needs());
    return t.notices.count("board-notice-too-little-for-dead") == 1;
  };
  EXPECT_TRUE(refused());  // nothing read at all
  auto& entry = t.session.analysis().store().entry_or_default(cur);
  entry.root = review::RootInfo{};
  entry.root->visits = 39;
  entry.ownership = std::vector<float>(81, -0.9F);  // White owns everything
  EXPECT_TRUE(refused());
  entry.root->visits = 40;
  entry.ownership = std::vector<float>(80, -0.9F);  // not the whole board
  EXPECT_TRUE(refused());
  EXPECT_EQ(t.steps(), steps);
  EXPECT_FALSE(t.game().has_territory(cur));
  entry.ownership = std::vector<float>(81, -0.9F);
  EXPECT_FALSE(refused());
  EXPECT_EQ(t.game().territory_points(cur).size(), 2U);  // both black stones; White's lives
  EXPECT_EQ(t.steps(), steps + 1);

  const auto score = bd::count_score(t.game(), cur, t.board.states().count_tool.choice);
  ASSERT_TRUE(score);
  bd::set_result_from_count(t.board, t.needs());
  EXPECT_EQ(t.game().info().result, score->result_text());
  EXPECT_EQ(t.session.current(), cur);
  EXPECT_EQ(t.steps(), steps + 2);
  EXPECT_EQ(t.notices.count("files-result-set"), 1U);
  EXPECT_EQ(t.game().territory_points(cur).size(), 2U);  // the marks kept
}
