// The view the App gathers for the interface once a frame.
#include <gtest/gtest.h>

#include "app/core/app.h"
#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using app::testing::Harness;
using app::testing::node_of;
using keymap::Action;

namespace {
struct Viewed {
  Harness h;
  app::App* a = nullptr;
  Viewed() {
    h.startup.sgf = h.write_file("t.sgf", app::testing::SMALL_TREE);
    a = &h.start();
  }
  // One frame as the shell runs it: the logic step, then the interface pass gathers the view.
  const app::View& frame() {
    h.frame();
    a->build_view();
    return a->view();
  }
};
}  // namespace

TEST(AppView, NamesTheAppsStateAfterAFrame) {
  Viewed t;
  const app::View& v = t.frame();
  EXPECT_EQ(v.game, &t.a->game());
  EXPECT_EQ(v.current, t.a->current_node());
  EXPECT_EQ(v.document, &t.a->document());
  EXPECT_EQ(v.store, &t.a->session().store());
  EXPECT_EQ(v.config, &t.a->session().config());
  EXPECT_EQ(v.display, &t.a->settings().display);
  EXPECT_EQ(v.analysis, &t.a->settings().analysis);
  EXPECT_EQ(v.engine_status, &t.a->engine_status());
  EXPECT_EQ(v.notices, &t.a->notices());
  EXPECT_EQ(v.windows, &t.a->windows());
  EXPECT_EQ(v.has_engine, t.a->has_engine());
  EXPECT_EQ(v.frame, t.a->frame());
  // The settings are read through it, not copied: an edit shows at once.
  const float scale = v.display->interface_scale;
  t.a->set_interface_scale(scale + 0.25F);
  EXPECT_EQ(v.display->interface_scale, scale + 0.25F);
}

TEST(AppView, FollowsTheNodeAndTheModesOnTheNextFrame) {
  Viewed t;
  const auto first = t.frame().current;
  const auto target = node_of(t.a->game(), "W[bb]");
  ASSERT_NE(first, target);
  t.a->select_node(target);
  t.a->perform(Action::ToolSetupBlack);
  // Until the next frame the view keeps what it was built with.
  EXPECT_EQ(t.a->view().current, first);
  const app::View& v = t.frame();
  EXPECT_EQ(v.current, target);
  EXPECT_EQ(v.game->node(v.current).move_number, t.a->game().node(target).move_number);
  EXPECT_EQ(v.active_tool, app::Tool::SetupBlack);
  EXPECT_FALSE(v.guess_mode);
  // Guess mode takes the Play tool back in hand.
  t.a->perform(Action::ToggleGuessMode);
  ASSERT_TRUE(t.a->guess_mode());
  EXPECT_FALSE(t.a->view().guess_mode);
  (void)t.frame();
  EXPECT_TRUE(v.guess_mode);
  EXPECT_EQ(v.active_tool, app::Tool::Play);
  EXPECT_EQ(v.current, target);
}

TEST(AppView, NamesAnotherGameAsSoonAsItIsOpened) {
  Viewed t;
  (void)t.frame();
  auto game = game::Game::create(13, 13, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  t.a->load_game_into_view(app::OpenedRecord{std::move(game), {}, {}, t.h.data_dir / "new.sgf"});
  // The old session is gone: the view must not name its game or store.
  const app::View& v = t.a->view();
  EXPECT_EQ(v.game, &t.a->game());
  EXPECT_EQ(v.store, &t.a->session().store());
  EXPECT_EQ(v.current, t.a->current_node());
  EXPECT_EQ(v.game->width(), 13);
}
