// The panels room on its own: the open game's room over a small game with a stand-in scheduler,
// the panels' steps and commands handed needs made here (the selection and the edits go to that
// room); no App.
#include "app/session/room.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/actions/commands.h"
#include "app/panels/coach_panel.h"
#include "app/panels/comment_editor.h"
#include "app/panels/find_bar.h"
#include "app/panels/node_props.h"
#include "app/panels/panels.h"
#include "app/panels/table_rows.h"
#include "app/panels/tree_cache.h"
#include "engine/null_engine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "notices/notices.h"
#include "runtime/runtime.h"
#include "services/coach.h"

using namespace tavro;
namespace panels = tavro::app::panels;

namespace {
// The panels with an open game of two lines from the first move:
//   root - a (B 2,2) - b (W 6,6) - c (B 4,4)
//                    \ v (W 3,3)
// and what the needs were asked, call by call. The coach's address is a port where nobody
// listens.
struct Room {
  app::session::Session session;
  notices::Notices notices;
  std::unique_ptr<runtime::BackgroundRuntime> runtime;
  std::string coach_url = "http://127.0.0.1:9/api/v1/coach";
  services::coach::Visibility coach_visibility = services::coach::Visibility::Shown;
  panels::Panels room;
  std::vector<game::NodeKey> selected;
  std::vector<std::string> warnings;
  std::vector<bool> joins;  // each edit of the Comment panel: whether it joined the newest step
  std::vector<std::pair<game::NodeKey, std::vector<review::Vertex>>> explored;  // for the coach
  game::NodeKey a, b, c, v;

  Room() {
    runtime::RuntimeOptions options;
    options.workers = 1;
    runtime = std::move(*runtime::build_background_runtime(options));
    auto [scheduler, updates] =
        engine::Scheduler::create_detached(engine::NullEngine::create("no engine"));
    (void)updates;
    session.install(std::make_unique<app::session::AnalysisSession>(
        game::Game::create(9, 9, game::RuleSet{}, 6.5), std::move(scheduler),
        app::session::AnalysisConfig{}));
    play(2, 2);
    a = session.current();
    play(6, 6);
    b = session.current();
    play(4, 4);
    c = session.current();
    session.select_node(a, session_needs());
    play(3, 3);
    v = session.current();
    session.select_node(c, session_needs());
    selected.clear();
  }
  app::session::Needs session_needs(bool join = false) {
    return app::session::Needs{
        .notices = notices,
        .joining_edit = join,
        .trim_layout_redo = [](std::uint64_t /*stamp*/) {},
        .selection_changed = [](game::NodeKey /*key*/) {},
        .game_changed = [] {},
        .commit_edits = [] {},
        .clear_props = [] {},
        .engine_takes_work = false,
        .keep_undo_linear = [] {},
    };
  }
  panels::Needs needs() {
    return panels::Needs{
        .session = session,
        .select_node =
            [this](game::NodeKey node) {
              selected.push_back(node);
              session.select_node(node, session_needs());
            },
        .apply_edit =
            [this](game::Command command, bool join) {
              joins.push_back(join);
              return session.apply_edit(std::move(command), session_needs(join));
            },
        .apply_structure_edit =
            [this](game::Command command) {
              return session.apply_structure_edit(std::move(command), session_needs());
            },
        .warn = [this](std::string words) { warnings.push_back(std::move(words)); },
        .coach_visibility = coach_visibility,
        .runtime = *runtime,
        .coach_url = coach_url,
        .explore_for_coach =
            [this](game::NodeKey node, std::span<const review::Vertex> line) {
              explored.emplace_back(node, std::vector<review::Vertex>(line.begin(), line.end()));
            },
    };
  }
  void play(std::uint8_t x, std::uint8_t y) { session.play_at(game::Point{x, y}, session_needs()); }
  const game::Game& game() const { return session.game(); }
};
}  // namespace

TEST(PanelsRoom, TheTreeIsLaidOutOnceFoldsAndMovesBetweenBranchesWithoutAnApp) {
  Room r;
  const auto& laid = panels::tree_layout(r.room.tree, r.needs());
  ASSERT_TRUE(laid.layout);
  EXPECT_EQ(laid.builds, 1U);
  EXPECT_TRUE(laid.highlight.contains(r.c));
  EXPECT_FALSE(laid.highlight.contains(r.v));
  // Nothing changed: the layout stands.
  EXPECT_EQ(panels::tree_layout(r.room.tree, r.needs()).builds, 1U);

  // Folding a on the main line hides its variation v but not b: with c current nothing is
  // selected; with v current a itself becomes current. Each fold lays the tree out again.
  panels::toggle_collapse(r.room.tree, r.a, r.needs());
  EXPECT_TRUE(r.room.tree.collapsed.contains(r.a));
  EXPECT_TRUE(r.selected.empty());
  EXPECT_EQ(panels::tree_layout(r.room.tree, r.needs()).builds, 2U);
  panels::toggle_collapse(r.room.tree, r.a, r.needs());
  EXPECT_FALSE(r.room.tree.collapsed.contains(r.a));
  r.session.select_node(r.v, r.session_needs());
  panels::toggle_collapse(r.room.tree, r.a, r.needs());
  EXPECT_EQ(r.selected, (std::vector<game::NodeKey>{r.a}));
  EXPECT_EQ(r.session.current(), r.a);
  EXPECT_EQ(panels::tree_layout(r.room.tree, r.needs()).builds, 3U);
  // Revealing v unfolds a; revealing it again changes nothing.
  EXPECT_TRUE(panels::reveal_node(r.room.tree, r.game(), r.v));
  EXPECT_FALSE(r.room.tree.collapsed.contains(r.a));
  EXPECT_FALSE(panels::reveal_node(r.room.tree, r.game(), r.v));

  // Next Branch from b goes to its sibling v, Previous Branch back to b.
  r.session.select_node(r.b, r.session_needs());
  r.selected.clear();
  EXPECT_TRUE(panels::switch_branch(r.room.tree, app::tree_layout::Direction::Forward, r.needs()));
  EXPECT_EQ(r.session.current(), r.v);
  EXPECT_TRUE(panels::switch_branch(r.room.tree, app::tree_layout::Direction::Back, r.needs()));
  EXPECT_EQ(r.selected, (std::vector<game::NodeKey>{r.v, r.b}));
}

TEST(PanelsRoom, FindStepsToAMatchInAFoldedBranchAndUnfoldsIt) {
  Room r;
  ASSERT_TRUE(
      r.session.apply_edit(game::SetComment{r.v, std::string("the ladder")}, r.session_needs()));
  r.session.select_node(r.v, r.session_needs());
  panels::toggle_collapse(r.room.tree, r.a, r.needs());  // hides v: a becomes current
  ASSERT_EQ(r.session.current(), r.a);
  r.selected.clear();

  // Find Next on a closed bar opens it over this game and goes nowhere.
  panels::find_step(r.room.find, r.room.tree, +1, r.needs());
  EXPECT_TRUE(r.room.find.open);
  EXPECT_TRUE(r.room.find.search.focus_request);
  EXPECT_EQ(r.room.find.document, r.session.document().id);
  EXPECT_TRUE(r.selected.empty());

  r.room.find.search.query = "ladder";
  panels::refresh_find(r.room.find, r.needs());
  ASSERT_EQ(r.room.find.search.hits, (std::vector<game::NodeKey>{r.v}));
  panels::find_step(r.room.find, r.room.tree, +1, r.needs());
  EXPECT_EQ(r.selected, (std::vector<game::NodeKey>{r.v}));
  EXPECT_EQ(r.session.current(), r.v);
  EXPECT_FALSE(r.room.tree.collapsed.contains(r.a)) << "the match's branch is unfolded";
  panels::hand_on_reveal(r.room.find, r.room.tree, r.needs());
  EXPECT_EQ(r.room.find.reveal, r.v);
  EXPECT_FALSE(r.room.find.search.reveal);

  // Closing keeps the query and drops the matches and the reveal.
  panels::close_find(r.room.find);
  EXPECT_FALSE(r.room.find.open);
  EXPECT_FALSE(r.room.find.reveal);
  EXPECT_EQ(r.room.find.search.query, "ladder");
}

TEST(PanelsRoom, TheNoteTypedJoinsOneUndoStepUntilTheBoxLetsGo) {
  Room r;
  namespace ce = panels::comment_editor;
  ce::sync(r.room.comment_editor, r.needs());
  ASSERT_EQ(r.room.comment_editor.node, r.c);
  const auto generation = r.room.comment_editor.generation;
  const auto steps = r.session.history().undo_steps().size();

  EXPECT_TRUE(ce::commit_note(r.room.comment_editor, "a", r.needs()));
  EXPECT_TRUE(ce::commit_note(r.room.comment_editor, "ab", r.needs()));
  EXPECT_EQ(r.joins, (std::vector<bool>{false, true}));
  EXPECT_EQ(r.session.history().undo_steps().size(), steps + 1);
  EXPECT_FALSE(ce::commit_note(r.room.comment_editor, "ab", r.needs())) << "nothing to write";

  // The box let go (the room's own command): the next keystroke is a step of its own.
  r.room.apply(panels::EndTyping{}, r.needs());
  EXPECT_FALSE(r.room.comment_editor.typing_step);
  EXPECT_TRUE(ce::commit_note(r.room.comment_editor, "abc", r.needs()));
  EXPECT_EQ(r.joins.back(), false);
  EXPECT_EQ(r.session.history().undo_steps().size(), steps + 2);
  EXPECT_EQ(r.game().node(r.c).comment(), "abc");
  // Its own edits leave the buffers loaded.
  ce::sync(r.room.comment_editor, r.needs());
  EXPECT_EQ(r.room.comment_editor.generation, generation);

  // A title typed into the boxes is written when the editor moves to another node.
  r.room.apply(panels::SetCommentBoxes{"Joseki", "abc", true, false, false}, r.needs());
  r.session.select_node(r.b, r.session_needs());
  ce::sync(r.room.comment_editor, r.needs());
  EXPECT_EQ(r.game().node(r.c).name(), "Joseki");
  EXPECT_EQ(r.room.comment_editor.node, r.b);
  EXPECT_EQ(r.room.comment_editor.generation, generation + 1);
  EXPECT_EQ(r.room.comment_editor.name, "");
}

TEST(PanelsRoom, ThePropertiesPanelWritesItsBoxesAndWarnsOfWhatTheBoardCannotHold) {
  Room r;
  namespace np = panels::node_props;
  np::sync(r.room.props_panel, r.needs());
  ASSERT_EQ(r.room.props_panel.node, r.c);

  // A komi the board cannot hold is refused with a warning; the game keeps its own.
  const auto root = r.game().root();
  ASSERT_NE(r.game().node(root).get("KM"), nullptr);
  const auto komi_of = [&r, root] { return std::string((*r.game().node(root).get("KM"))[0]); };
  const std::string komi = komi_of();
  EXPECT_FALSE(np::apply(root, np::PropEdit::set("KM", {"999"}), r.needs()));
  EXPECT_EQ(r.warnings,
            (std::vector<std::string>{np::refusal_text(np::Refusal{np::BadValue{"KM", "999"}})}));
  EXPECT_EQ(komi_of(), komi);
  EXPECT_TRUE(np::apply(root, np::PropEdit::set("KM", {"7.5"}), r.needs()));
  EXPECT_EQ(komi_of(), "7.5");
  EXPECT_EQ(r.session.current(), r.c) << "the board stays where it is";

  // What a frame left in the boxes is written before the panel follows another node.
  panels::PropsPanelState typed = r.room.props_panel;
  typed.buffers[{"C", 0}] = panels::ValueBuffer{"typed", ""};
  typed.entries[1].pending_key = "C";
  r.room.apply(panels::SetPropsPanel{typed}, r.needs());
  r.session.select_node(r.b, r.session_needs());
  np::sync(r.room.props_panel, r.needs());
  EXPECT_EQ(r.game().node(r.c).comment(), "typed");
  EXPECT_EQ(r.room.props_panel.node, r.b);
  EXPECT_TRUE(r.room.props_panel.buffers.empty());

  // Following a node by command empties the buffers first.
  typed.buffers[{"C", 0}] = panels::ValueBuffer{"other", ""};
  r.room.apply(panels::SetPropsPanel{typed}, r.needs());
  const auto generation = r.room.props_panel.generation;
  r.room.apply(panels::FollowPropsNode{r.v}, r.needs());
  EXPECT_EQ(r.room.props_panel.node, r.v);
  EXPECT_TRUE(r.room.props_panel.buffers.empty());
  EXPECT_TRUE(r.room.props_panel.entries.empty());
  EXPECT_EQ(r.room.props_panel.generation, generation + 1);
}

// The find bar's frame as its commands carry it out: the query typed, a step to a match in a
// folded branch (unfolded and handed on to the tree), the next frame's start dropping the reveal,
// the close; and the tree's fold and layout by command.
TEST(PanelsRoom, TheFindBarsCommandsStepToAMatchInAFoldedBranch) {
  Room r;
  ASSERT_TRUE(
      r.session.apply_edit(game::SetComment{r.v, std::string("the ladder")}, r.session_needs()));
  r.session.select_node(r.c, r.session_needs());  // the edit made v current
  r.room.apply(panels::RefreshTreeLayout{}, r.needs());
  const auto builds = r.room.tree.builds;
  r.room.apply(panels::ToggleCollapse{r.a}, r.needs());  // hides v; c stays current
  EXPECT_TRUE(r.room.tree.collapsed.contains(r.a));
  EXPECT_EQ(r.session.current(), r.c);
  r.room.apply(panels::RefreshTreeLayout{}, r.needs());
  EXPECT_EQ(r.room.tree.builds, builds + 1);

  panels::open_find(r.room.find, r.needs());
  r.room.apply(panels::FindBarStart{}, r.needs());
  r.room.apply(panels::FindBarQuery{.query = "ladder", .box_active = true}, r.needs());
  EXPECT_TRUE(r.room.find.box_active);
  EXPECT_FALSE(r.room.find.search.focus_request);
  ASSERT_EQ(r.room.find.search.hits, (std::vector<game::NodeKey>{r.v}));
  EXPECT_TRUE(r.selected.empty()) << "typing selects nothing";

  r.room.apply(panels::FindBarAnswer{.close = false, .step = 1}, r.needs());
  EXPECT_EQ(r.selected, (std::vector<game::NodeKey>{r.v}));
  EXPECT_EQ(r.session.current(), r.v);
  EXPECT_FALSE(r.room.tree.collapsed.contains(r.a)) << "the match's branch is unfolded";
  EXPECT_EQ(r.room.find.reveal, r.v);
  // The next frame's start drops the reveal the Tree areas drew; an answer without a step hands
  // nothing new on.
  r.room.apply(panels::FindBarStart{}, r.needs());
  EXPECT_FALSE(r.room.find.reveal);
  r.room.apply(panels::FindBarAnswer{.close = false, .step = std::nullopt}, r.needs());
  EXPECT_FALSE(r.room.find.reveal);

  r.room.apply(panels::FindBarAnswer{.close = true, .step = 1}, r.needs());
  EXPECT_FALSE(r.room.find.open);
  EXPECT_EQ(r.session.current(), r.v) << "a close steps nowhere";
  EXPECT_EQ(r.room.find.search.query, "ladder");
}

// The coach's frame steps: the answers of this game taken (another generation's dropped), the
// frame and the panel's view read from them; hidden while the user guesses, it plans nothing for
// a new node and Ask asks nothing.
TEST(PanelsRoom, TheCoachTakesThisGamesAnswersAndKeepsQuietWhileHidden) {
  Room r;
  namespace coach = panels::coach;
  namespace sc = services::coach;
  const auto& s = r.room.coach_panel;
  r.room.apply(panels::PrepareCoach{}, r.needs());
  EXPECT_EQ(s.document, r.session.document().id);
  EXPECT_EQ(s.plan_node, r.c);
  EXPECT_TRUE(s.plan.empty()) << "nothing read yet: no line to explore";
  EXPECT_TRUE(r.explored.empty());

  const sc::NodeId id{r.c.index, r.c.version};
  const auto arrive = [&s, id](std::uint64_t generation, std::string advice) {
    sc::CoachOutcome outcome;
    outcome.result = sc::Reply{std::move(advice), "m", std::nullopt};
    outcome.generation = generation;
    outcome.node = id;
    std::lock_guard lock(s.inbox->mutex);
    s.inbox->outcomes.push_back(std::move(outcome));
  };
  arrive(s.state.generation + 1, "Another game's advice.");
  arrive(s.state.generation, "Mind the ladder.");
  r.room.apply(panels::PrepareCoach{}, r.needs());
  ASSERT_EQ(s.state.entries.size(), 1U);
  const coach::Sight shown{.session = r.session.analysis(),
                           .document = r.session.document().id,
                           .visibility = coach::visibility(false, false)};
  const auto frame = coach::frame_of(s, shown);
  EXPECT_EQ(frame.node, r.c);
  EXPECT_TRUE(frame.has_move);
  EXPECT_EQ(frame.visibility, sc::Visibility::Shown);
  const auto view = coach::view_of(s, frame);
  ASSERT_NE(view.entry, nullptr);
  ASSERT_TRUE(view.entry->result);
  EXPECT_EQ(view.entry->result->advice, "Mind the ladder.");

  r.coach_visibility = coach::visibility(false, true);
  r.session.select_node(r.b, r.session_needs());
  r.room.apply(panels::PrepareCoach{}, r.needs());
  EXPECT_EQ(s.plan_node, r.c) << "no plan while hidden";
  const auto hidden = coach::frame_of(s, coach::Sight{.session = r.session.analysis(),
                                                      .document = r.session.document().id,
                                                      .visibility = r.coach_visibility});
  EXPECT_EQ(hidden.node, r.b);
  EXPECT_EQ(hidden.visibility, sc::Visibility::HiddenGuessing);
  r.room.apply(panels::CoachAfterDraw{.frame = hidden, .ask_pressed = true, .auto_ask = true},
               r.needs());
  EXPECT_TRUE(s.state.auto_ask) << "Automatically is kept";
  EXPECT_FALSE(s.state.in_flight) << "nothing asked while hidden";
  EXPECT_EQ(coach::visibility(true, true), sc::Visibility::HiddenPlaying);
}

// The room's rows of the command table: Find opens the bar, Find Next steps to the match, the
// branch moves go to the sibling and back; a row of another room changes nothing.
TEST(PanelsRoom, TheTableRowsOpenTheFindBarAndMoveBetweenBranches) {
  using P = app::actions::PlainCommand;
  Room r;
  for (P other : {P::Save, P::Undo, P::CutBranch, P::ToggleGuess, P::ShowHelp}) {
    SCOPED_TRACE(app::actions::to_string(other));
    EXPECT_FALSE(panels::run_table_row(r.room, other, r.needs()));
    EXPECT_FALSE(r.room.find.open);
    EXPECT_TRUE(r.selected.empty());
  }
  EXPECT_TRUE(panels::run_table_row(r.room, P::Search, r.needs()));
  EXPECT_TRUE(r.room.find.open);
  ASSERT_TRUE(
      r.session.apply_edit(game::SetComment{r.v, std::string("the ladder")}, r.session_needs()));
  r.room.find.search.query = "ladder";
  panels::refresh_find(r.room.find, r.needs());
  EXPECT_TRUE(panels::run_table_row(r.room, P::SearchNext, r.needs()));
  EXPECT_EQ(r.session.current(), r.v);

  r.session.select_node(r.b, r.session_needs());
  r.selected.clear();
  EXPECT_TRUE(panels::run_table_row(r.room, P::TreeDown, r.needs()));
  EXPECT_EQ(r.session.current(), r.v);
  EXPECT_TRUE(panels::run_table_row(r.room, P::TreeUp, r.needs()));
  EXPECT_EQ(r.selected, (std::vector<game::NodeKey>{r.v, r.b}));
}
