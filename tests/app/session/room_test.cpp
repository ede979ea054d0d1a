// The open game's room on its own: a session over a small game with a stand-in scheduler (no
// engine), its moves, undo, redo and deletions, and what it tells the rest through its needs.
#include "app/session/room.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/null_engine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "notices/notices.h"

using namespace tavro;
using app::session::AnalysisSession;

namespace {
// A room over an empty 9x9 game, with what its needs were told, call by call.
struct Room {
  app::session::Session room;
  notices::Notices notices;
  std::vector<game::NodeKey> selected;
  int changed = 0;  // edits the review and the board were told of
  std::vector<std::uint64_t> trimmed;
  int commits = 0;
  int clears = 0;

  Room() {
    auto [scheduler, updates] =
        engine::Scheduler::create_detached(engine::NullEngine::create("no engine"));
    (void)updates;
    room.install(std::make_unique<AnalysisSession>(game::Game::create(9, 9, game::RuleSet{}, 6.5),
                                                   std::move(scheduler),
                                                   app::session::AnalysisConfig{}));
  }
  app::session::Needs needs() {
    return app::session::Needs{
        .notices = notices,
        .joining_edit = false,
        .trim_layout_redo = [this](std::uint64_t stamp) { trimmed.push_back(stamp); },
        .selection_changed = [this](game::NodeKey key) { selected.push_back(key); },
        .game_changed = [this] { ++changed; },
        .commit_edits = [this] { ++commits; },
        .clear_props = [this] { ++clears; },
    };
  }
  const game::Game& game() const { return room.game(); }
  game::NodeKey current() const { return room.current(); }
  void play(std::uint8_t x, std::uint8_t y) { room.play_at(game::Point{x, y}, needs()); }
};
}  // namespace

TEST(SessionRoom, PlaysUndoesRedoesAndDeletesWithoutAnApp) {
  Room r;
  const auto root = r.game().root();
  r.play(2, 2);
  r.play(6, 6);
  ASSERT_EQ(r.game().node_count(), 3U);
  const auto second = r.current();
  const auto first = *r.game().parent(second);
  EXPECT_EQ(r.game().node(second).move->color, game::Color::White);
  EXPECT_EQ(r.changed, 2);
  EXPECT_EQ(r.room.document().revision, 2U);
  EXPECT_TRUE(r.room.document().modified);
  EXPECT_EQ(r.selected, (std::vector<game::NodeKey>{first, second}));
  EXPECT_EQ(r.room.viewed_line_end(), second);

  // Undo takes the newest move back and commits what was typed first; redo plays it again.
  ASSERT_TRUE(r.room.undo(r.needs()));
  EXPECT_EQ(r.current(), first);
  EXPECT_FALSE(r.game().is_attached(second));
  EXPECT_EQ(r.commits, 1);
  EXPECT_EQ(r.clears, 1);
  ASSERT_TRUE(r.room.redo(r.needs()));
  EXPECT_EQ(r.game().node_count(), 3U);
  EXPECT_EQ(r.game().node(r.current()).move->point, (game::Point{6, 6}));
  EXPECT_EQ(r.clears, 2);
  EXPECT_FALSE(r.room.redo(r.needs()));  // nothing left to redo

  // Deleting the current node selects its parent; the layout's redo is trimmed to the edits.
  r.room.delete_current_node(r.needs());
  EXPECT_EQ(r.current(), first);
  EXPECT_EQ(r.game().node_count(), 2U);
  ASSERT_EQ(r.trimmed.size(), 1U);
  EXPECT_NE(r.trimmed.front(), 0U);
  ASSERT_TRUE(r.room.undo(r.needs()));  // the deletion undone
  EXPECT_EQ(r.game().node_count(), 3U);

  // The root cannot go: refused with a warning, the game unchanged, the root still current.
  r.room.select_node(root, r.needs());
  const auto edits = r.changed;
  const auto revision = r.room.document().revision;
  r.room.delete_current_node(r.needs());
  EXPECT_EQ(r.current(), root);
  EXPECT_EQ(r.game().node_count(), 3U);
  EXPECT_EQ(r.changed, edits);
  EXPECT_EQ(r.room.document().revision, revision);
  ASSERT_EQ(r.notices.items().size(), 1U);
  EXPECT_FALSE(r.notices.items().back().text.render().empty());
}

TEST(SessionRoom, PlayingAnExistingMoveSelectsItAndAddsNoEdit) {
  Room r;
  r.play(2, 2);
  const auto first = r.current();
  r.room.select_node(r.game().root(), r.needs());
  const auto edits = r.changed;
  r.play(2, 2);
  EXPECT_EQ(r.current(), first);
  EXPECT_EQ(r.game().node_count(), 2U);
  EXPECT_EQ(r.changed, edits);
  r.play(9, 0);  // off the board: nothing at all
  EXPECT_EQ(r.current(), first);
  EXPECT_EQ(r.changed, edits);
}

TEST(SessionRoom, SelectionKeepsTheFollowedLineEndAndDropsTheDraft) {
  Room r;
  for (std::uint8_t i = 0; i < 3; ++i) r.play(i, 0);
  const auto end = r.current();
  const auto middle = *r.game().parent(end);
  r.room.set_comment_draft(std::string("typed"));
  const auto before = r.selected.size();
  r.room.select_node(middle, r.needs());
  // A node above the line's end keeps the end; the draft of the node left goes.
  EXPECT_EQ(r.room.viewed_line_end(), end);
  EXPECT_FALSE(r.room.comment_draft());
  EXPECT_EQ(r.selected.size(), before + 1);
  // Selecting the current node again tells nothing; a node not in the game is ignored.
  r.room.select_node(middle, r.needs());
  r.room.select_node(game::NodeKey{}, r.needs());
  EXPECT_EQ(r.selected.size(), before + 1);
  EXPECT_EQ(r.current(), middle);
}

TEST(SessionRoom, TheDraftIsCommittedOnceAndOnlyWhenItDiffers) {
  Room r;
  r.play(4, 4);
  const auto edits = r.changed;
  r.room.document().view_changed = false;
  r.room.document().tree_changed = false;
  r.room.set_comment_draft(std::string("a good move"));
  r.room.commit_comment_draft(r.needs());
  EXPECT_EQ(r.game().node(r.current()).comment(), "a good move");
  EXPECT_EQ(r.changed, edits + 1);
  EXPECT_TRUE(r.room.document().tree_changed);
  EXPECT_FALSE(r.room.document().view_changed);  // a comment leaves the view as it is
  EXPECT_FALSE(r.room.comment_draft());
  r.room.set_comment_draft(std::string("a good move"));  // the same text: no edit
  r.room.commit_comment_draft(r.needs());
  EXPECT_EQ(r.changed, edits + 1);
  EXPECT_EQ(r.room.history().undo_steps().size(), 2U);
}

TEST(SessionRoom, ARefreshCommitsWhatIsTypedThenMarksTheEditorsForReloading) {
  Room r;
  r.room.refresh_after_game_change(r.needs());
  EXPECT_EQ(r.commits, 1);
  EXPECT_TRUE(r.room.document().tree_changed);
  EXPECT_TRUE(r.room.document().view_changed);
  EXPECT_FALSE(r.room.document().modified);  // nothing was edited
  EXPECT_EQ(r.room.document().revision, 0U);
}
