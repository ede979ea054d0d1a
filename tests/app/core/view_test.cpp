// The App's read-only face: what the interface reads, always the App's own state.
#include <gtest/gtest.h>

#include "app/core/core.h"
#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using keymap::Action;
using tavro::app::core::testing::node_of;
using tavro::app::harness::Harness;

namespace {
struct Viewed {
  Harness h;
  app::core::Inside* a = nullptr;
  Viewed() {
    h.startup.sgf = h.write_file("t.sgf", app::core::testing::SMALL_TREE);
    a = &h.start();
  }
};
}  // namespace

TEST(AppView, ReadsTheAppsOwnStateNotACopy) {
  Viewed t;
  t.h.frame();
  const app::core::View& v = t.a->view();
  EXPECT_EQ(&v.session(), &t.a->session());
  EXPECT_EQ(&v.game(), &t.a->session().game());
  EXPECT_EQ(&v.windows(), &t.a->windows());
  // A settings edit shows at once.
  const float scale = v.settings().display.interface_scale;
  t.a->preferences().set_interface_scale(scale + 0.25F);
  EXPECT_EQ(v.settings().display.interface_scale, scale + 0.25F);
  EXPECT_EQ(v.settings().display.interface_scale, scale + 0.25F);
}

TEST(AppView, FollowsTheNodeAndTheModesAsTheyChange) {
  Viewed t;
  t.h.frame();
  const app::core::View& v = t.a->view();
  const auto first = v.current_node();
  const auto target = tavro::app::core::testing::node_of(v.game(), "W[bb]");
  ASSERT_NE(first, target);
  // A command carried out in the middle of a frame shows to whatever reads the view after it.
  t.a->select_node(target);
  t.a->perform(Action::ToolSetupBlack);
  EXPECT_EQ(v.current_node(), target);
  EXPECT_EQ(v.modes().active_tool, app::board::Tool::SetupBlack);
  EXPECT_FALSE(v.modes().guess_mode);
  // Guess mode takes the Play tool back in hand.
  t.a->perform(Action::ToggleGuessMode);
  EXPECT_TRUE(v.modes().guess_mode);
  EXPECT_EQ(v.modes().active_tool, app::board::Tool::Play);
  EXPECT_EQ(v.current_node(), target);
}

TEST(AppView, NamesAnotherGameAsSoonAsItIsOpened) {
  Viewed t;
  t.h.frame();
  const app::core::View& v = t.a->view();
  auto game = game::Game::create(13, 13, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  t.a->load_game_into_view(
      app::core::OpenedRecord{std::move(game), {}, {}, t.h.data_dir / "new.sgf"});
  // The old session is gone: the view names the new game and its store.
  EXPECT_EQ(&t.a->view(), &v);
  EXPECT_EQ(&v.game(), &t.a->session().game());
  EXPECT_EQ(&v.session().store(), &t.a->session().store());
  EXPECT_EQ(v.game().width(), 13);
  EXPECT_EQ(v.current_node(), v.game().root());
}

// The engine as the view tells it: the process of the handle in use, and the queries in flight
// as the scheduler counts them, on their positions; a query answered leaves them at once.
TEST(AppView, TellsTheEngineAndItsQueriesAsFigures) {
  Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("g.sgf", app::harness::record_of_moves(6));
  auto& a = h.start();
  ASSERT_TRUE(h.frames_until([&] { return !h.in_flight_ids().empty(); }));
  const app::core::View& v = a.view();
  const auto process = v.engine_process();
  ASSERT_TRUE(process.has_value());
  EXPECT_EQ(process->identity, h.engine.get());
  EXPECT_EQ(process->restarts, 0U);
  const auto& scheduler = a.session().scheduler();
  EXPECT_EQ(v.session().in_flight_count(), scheduler.in_flight_count());
  EXPECT_EQ(v.session().in_flight_nodes(), scheduler.in_flight_list());
  EXPECT_EQ(v.session().query_generation(), scheduler.generation());
  for (const auto node : v.session().in_flight_nodes())
    EXPECT_TRUE(v.session().node_in_flight(node));
  h.answer_all(10);
  h.frame();
  EXPECT_EQ(v.session().in_flight_count(), scheduler.in_flight_count());
  EXPECT_EQ(v.session().in_flight_nodes(), scheduler.in_flight_list());
}
