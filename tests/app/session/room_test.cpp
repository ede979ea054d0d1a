// The open game's room on its own: a session over a small game with a stand-in scheduler (no
// engine), its moves, undo, redo and deletions, and what it tells the rest through its needs.
#include "app/session/room.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/null_engine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "notices/notices.h"
#include "review/analysis.h"
#include "review/exploration.h"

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
  bool takes_work = false;  // whether the engine takes queries, as the needs say
  int kept_linear = 0;      // times the undo lists were kept linear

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
        .engine_takes_work = takes_work,
        .keep_undo_linear = [this] { ++kept_linear; },
    };
  }
  const game::Game& game() const { return room.game(); }
  game::NodeKey current() const { return room.current(); }
  void play(std::uint8_t x, std::uint8_t y) { room.play_at(game::Point{x, y}, needs()); }
  void apply(app::session::Command command) { room.apply(command, needs()); }
};

std::vector<review::Vertex> line_of(
    std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> at) {
  std::vector<review::Vertex> out;
  for (const auto& [x, y] : at) out.push_back(review::Vertex::at(x, y));
  return out;
}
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

TEST(SessionRoom, ItsCommandsReachItsSteps) {
  Room r;
  const auto root = r.game().root();
  r.apply(app::session::PlayAt{game::Point{3, 3}});
  const auto first = r.current();
  ASSERT_NE(first, root);
  r.apply(app::session::SelectNode{root});
  EXPECT_EQ(r.current(), root);
  r.apply(app::session::PlayAt{std::nullopt});  // a pass beside the move
  const auto pass = r.current();
  EXPECT_FALSE(r.game().node(pass).move->point);
  EXPECT_EQ(r.game().node(root).children.size(), 2U);
  r.apply(app::session::SelectNode{first});
  r.apply(app::session::EditStructure{game::DeleteSiblings{first}});
  EXPECT_EQ(r.current(), first) << "the current node stays";
  EXPECT_FALSE(r.game().is_attached(pass));
  ASSERT_EQ(r.game().node(root).children.size(), 1U);
  EXPECT_EQ(*r.game().node(root).children.begin(), first);
}

// A line kept as a variation follows the moves the tree has, adds the rest as one edit each and
// ends on its last move; the same line again adds nothing.
TEST(SessionRoom, ALineKeptAsAVariationFollowsTheTreeAndAddsTheRest) {
  Room r;
  r.play(2, 2);
  r.play(6, 6);
  const auto root = r.game().root();
  const auto second = r.current();
  const auto steps = r.room.history().undo_steps().size();
  const auto changed = r.changed;
  r.apply(app::session::AddLineAsVariation{root, line_of({{2, 2}, {6, 6}, {3, 3}})});
  EXPECT_EQ(r.game().node_count(), 4U);
  EXPECT_EQ(r.game().parent(r.current()), second);
  EXPECT_EQ(r.game().node(r.current()).move->color, game::Color::Black);
  EXPECT_EQ(r.room.history().undo_steps().size(), steps + 1);
  EXPECT_EQ(r.changed, changed + 1);
  EXPECT_EQ(r.kept_linear, 1);

  // From the first move, White's answer at another point is a new variation.
  const auto first = *r.game().parent(second);
  r.apply(app::session::AddLineAsVariation{root, line_of({{2, 2}, {5, 5}, {1, 1}})});
  const auto end = r.current();
  EXPECT_EQ(r.game().node_count(), 6U);
  EXPECT_EQ(r.game().node(first).children.size(), 2U);
  EXPECT_EQ(r.room.history().undo_steps().size(), steps + 3);
  EXPECT_EQ(r.changed, changed + 2) << "one mark for the whole line";

  // The same line again: followed to its end, nothing added, nothing marked.
  r.room.select_node(root, r.needs());
  r.apply(app::session::AddLineAsVariation{root, line_of({{2, 2}, {5, 5}, {1, 1}})});
  EXPECT_EQ(r.current(), end);
  EXPECT_EQ(r.game().node_count(), 6U);
  EXPECT_EQ(r.changed, changed + 2);

  // An empty line or a node not in the game: nothing at all.
  r.room.select_node(root, r.needs());
  const auto linear = r.kept_linear;
  r.apply(app::session::AddLineAsVariation{end, {}});
  r.apply(app::session::AddLineAsVariation{game::NodeKey{}, line_of({{0, 0}})});
  EXPECT_EQ(r.current(), root);
  EXPECT_EQ(r.game().node_count(), 6U);
  EXPECT_EQ(r.kept_linear, linear);
}

// A line that meets a move the rules refuse stops there with a warning naming the reason; the
// moves before it stay in the game, as one edit each, and the board ends on the last of them.
TEST(SessionRoom, ALineThatMeetsAnIllegalMoveKeepsWhatCameBeforeIt) {
  Room r;
  const auto root = r.game().root();
  const auto steps = r.room.history().undo_steps().size();
  // Black C7, White G3, then Black on White's stone.
  r.apply(app::session::AddLineAsVariation{root, line_of({{2, 2}, {6, 6}, {6, 6}, {1, 1}})});
  EXPECT_EQ(r.game().node_count(), 3U);
  ASSERT_TRUE(r.game().node(r.current()).move);
  EXPECT_EQ(r.game().node(r.current()).move->point, (game::Point{6, 6}));
  EXPECT_EQ(r.room.history().undo_steps().size(), steps + 2);
  EXPECT_EQ(r.changed, 1);
  ASSERT_EQ(r.notices.items().size(), 1U);
  const auto& warning = r.notices.items().back();
  EXPECT_EQ(warning.kind, notices::NoticeKind::Warning);
  EXPECT_EQ(warning.text.message, "files-variation-failed");
  EXPECT_FALSE(warning.arg("reason").empty());
}

// A line explored from a node is sent only while the engine takes work; a send the engine refuses
// waits on the list and is not sent again; another document starts the list again.
TEST(SessionRoom, AnExploredLineIsSentWhenTheEngineTakesWorkAndARefusalWaits) {
  namespace explore = app::session::explore;
  Room r;
  const auto root = r.game().root();
  const auto line = line_of({{3, 3}, {4, 4}});
  auto request = [&](game::NodeKey node, const std::vector<review::Vertex>& moves) {
    return r.room.request_line(node, moves, review::PRIORITY_GRAPH, false, r.needs());
  };
  EXPECT_EQ(request(root, line), explore::NOTHING_TO_DO) << "the engine takes no work";
  r.apply(app::session::RequestLine{root, line, review::PRIORITY_GRAPH, false});
  EXPECT_TRUE(r.room.exploration().state.pending.empty());
  EXPECT_TRUE(r.room.exploration().state.waiting.empty());

  r.takes_work = true;
  EXPECT_EQ(request(root, {}), explore::NOTHING_TO_DO);
  EXPECT_EQ(request(game::NodeKey{}, line), explore::NOTHING_TO_DO);
  EXPECT_EQ(request(root, line), explore::WAITING) << "the stand-in engine refuses every query";
  EXPECT_EQ(r.room.exploration().state.waiting.size(), 1U);
  EXPECT_EQ(r.room.exploration().document, r.room.document().id);
  EXPECT_EQ(request(root, line), explore::NOTHING_TO_DO) << "a refused line waits";
  EXPECT_EQ(r.room.exploration().state.waiting.size(), 1U);

  r.room.document().id += 1;
  EXPECT_EQ(request(root, line), explore::WAITING);
  EXPECT_EQ(r.room.exploration().state.waiting.size(), 1U);
  EXPECT_EQ(r.room.exploration().document, r.room.document().id);
}

// The room's records of the open game start empty; the retry of the viewed line ends at once when
// the engine cannot be asked; the line preview's flag is the room's own.
TEST(SessionRoom, TheRetryEndsWhenTheEngineCannotBeAskedAndThePreviewFlagIsKept) {
  Room r;
  EXPECT_FALSE(r.room.request_retry().wanted);
  EXPECT_FALSE(r.room.source_record().format);
  r.room.retry_line_requests();  // nothing wanted: nothing happens
  EXPECT_FALSE(r.room.request_retry().wanted);
  r.room.want_line_retry();
  EXPECT_TRUE(r.room.request_retry().wanted);
  r.room.retry_line_requests();
  EXPECT_FALSE(r.room.request_retry().wanted);
  EXPECT_EQ(r.room.request_retry().attempts, 0U);

  EXPECT_FALSE(app::session::Session{}.line_requests().preview_panel_open);
  r.room.line_requests().preview_panel_open = true;
  EXPECT_TRUE(r.room.line_requests().preview_panel_open);
  r.room.want_line_retry();
  EXPECT_TRUE(r.room.line_requests().preview_panel_open);
}
