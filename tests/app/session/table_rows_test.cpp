// The command table's rows the open game's room carries out, without an App: where each move
// through the tree goes (the line the board last showed followed), the node edits of the board
// context, a board left on a deleted node, and the rows of other rooms left alone.
#include "app/session/table_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/null_engine.h"
#include "engine/scheduler.h"
#include "game/command.h"
#include "game/game.h"
#include "keymap/action.h"
#include "notices/notices.h"

using namespace tavro;
using app::session::AnalysisSession;
using keymap::Action;

namespace {
// A room over a 9x9 game with a main line of three moves and a variation of two from the first:
//   root - a(B) - b(W) - c(B)
//            \- v(W) - w(B)
struct Tree {
  app::session::Session room;
  notices::Notices notices;
  int changed = 0;
  game::NodeKey root{}, a{}, b{}, c{}, v{}, w{};

  Tree() {
    auto [scheduler, updates] =
        engine::Scheduler::create_detached(engine::NullEngine::create("no engine"));
    (void)updates;
    room.install(std::make_unique<AnalysisSession>(game::Game::create(9, 9, game::RuleSet{}, 6.5),
                                                   std::move(scheduler),
                                                   app::session::AnalysisConfig{}));
    root = room.current();
    a = play(2, 2);
    b = play(6, 6);
    c = play(3, 3);
    room.select_node(a, needs());
    v = play(4, 4);
    w = play(5, 5);
  }
  app::session::Needs needs() {
    return app::session::Needs{
        .notices = notices,
        .joining_edit = false,
        .trim_layout_redo = [](std::uint64_t) {},
        .selection_changed = [](game::NodeKey) {},
        .game_changed = [this] { ++changed; },
        .commit_edits = [] {},
        .clear_props = [] {},
        .engine_takes_work = false,
        .keep_undo_linear = [] {},
    };
  }
  game::NodeKey play(std::uint8_t x, std::uint8_t y) {
    room.play_at(game::Point{x, y}, needs());
    return room.current();
  }
  const game::Game& game() const { return room.game(); }
};
}  // namespace

TEST(SessionTableRows, EachMoveThroughTheTreeGoesWhereItSays) {
  Tree t;
  struct Case {
    game::NodeKey from;
    std::optional<game::NodeKey> followed;
    Action action;
    std::optional<game::NodeKey> to;  // none: the board stays
  };
  const Case cases[] = {
      {t.root, std::nullopt, Action::StepForward, t.a},
      {t.a, std::nullopt, Action::StepForward, t.b},  // the first child
      {t.a, t.w, Action::StepForward, t.v},           // toward the line last shown
      {t.root, std::nullopt, Action::StepBack, std::nullopt},
      {t.c, std::nullopt, Action::StepBack, t.b},
      {t.root, std::nullopt, Action::StepForward10, t.c},  // stops at the line's end
      {t.c, std::nullopt, Action::StepBack10, t.root},
      {t.c, std::nullopt, Action::GoStart, t.root},
      {t.root, std::nullopt, Action::GoEnd, t.c},
      {t.root, t.w, Action::GoEnd, t.w},
      {t.b, std::nullopt, Action::NextSibling, t.v},
      {t.v, std::nullopt, Action::NextSibling, std::nullopt},
      {t.v, std::nullopt, Action::PrevSibling, t.b},
      {t.b, std::nullopt, Action::PrevSibling, std::nullopt},
      {t.w, std::nullopt, Action::ReturnToMainLine, t.c},  // the main line's move of its number
      {t.b, std::nullopt, Action::ReturnToMainLine, std::nullopt},
      {t.a, std::nullopt, Action::ToggleCandidates, std::nullopt},  // no move through the tree
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(keymap::name(c.action));
    EXPECT_EQ(app::session::navigation_target(t.game(), c.from, c.followed, c.action), c.to);
  }

  // Carried out on the room, the move selects its target along the line the board shows.
  t.room.select_node(t.a, t.needs());
  t.room.set_viewed_line_end(t.w);
  EXPECT_TRUE(app::session::run_table_row(t.room, Action::StepForward, t.needs()));
  EXPECT_EQ(t.room.current(), t.v);
  EXPECT_TRUE(app::session::run_table_row(t.room, Action::StepBack, t.needs()));
  EXPECT_EQ(t.room.current(), t.a);
}

// The node edits go through the room's undo; a row of another room changes nothing.
TEST(SessionTableRows, NodeEditsAreUndoStepsAndOtherRowsAreLeft) {
  Tree t;
  const auto nodes = t.game().node_count();
  const auto steps = t.room.history().undo_steps().size();
  for (Action other : {Action::Save, Action::ToggleOwnership, Action::Undo, Action::SetResult,
                       Action::ZoomIn, Action::PasteSgf}) {
    SCOPED_TRACE(keymap::name(other));
    EXPECT_FALSE(app::session::run_table_row(t.room, other, t.needs()));
    EXPECT_EQ(t.game().node_count(), nodes);
    EXPECT_EQ(t.room.current(), t.w);
  }
  EXPECT_EQ(t.room.history().undo_steps().size(), steps);

  // A pass from the variation's end, then its deletion: the board goes back to the parent.
  EXPECT_TRUE(app::session::run_table_row(t.room, Action::Pass, t.needs()));
  EXPECT_EQ(t.game().node_count(), nodes + 1);
  EXPECT_EQ(t.game().parent(t.room.current()), t.w);
  EXPECT_TRUE(app::session::run_table_row(t.room, Action::DeleteNode, t.needs()));
  EXPECT_EQ(t.game().node_count(), nodes);
  EXPECT_EQ(t.room.current(), t.w);

  // The variation promoted: it becomes the main line, one undo step more.
  const auto before = t.room.history().undo_steps().size();
  EXPECT_TRUE(app::session::run_table_row(t.room, Action::PromoteToMain, t.needs()));
  EXPECT_TRUE(t.game().is_main_line(t.w));
  EXPECT_FALSE(t.game().is_main_line(t.c));
  EXPECT_EQ(t.room.history().undo_steps().size(), before + 1);

  // Nothing to clear: no edit, no undo step.
  const auto cleared = t.room.history().undo_steps().size();
  for (Action clear : {Action::ClearMarks, Action::ClearDrawings, Action::ClearRegions}) {
    EXPECT_TRUE(app::session::run_table_row(t.room, clear, t.needs()));
  }
  EXPECT_EQ(t.room.history().undo_steps().size(), cleared);
}

TEST(SessionTableRows, ABoardOnANodeThatLeftTheTreeGoesToTheRoot) {
  Tree t;
  // The node deleted behind the room's back (as an undo of another list could).
  ASSERT_TRUE(
      t.room.history().apply(t.room.analysis().game(), t.v, game::DeleteNode{t.v}).has_value());
  ASSERT_FALSE(t.game().is_attached(t.room.current()));
  app::session::stay_in_tree(t.room, t.needs());
  EXPECT_EQ(t.room.current(), t.root);
  // On the tree already: it stays.
  t.room.select_node(t.c, t.needs());
  app::session::stay_in_tree(t.room, t.needs());
  EXPECT_EQ(t.room.current(), t.c);
}
