// The frame's command state read from a running App: the area and mode parts, the undo rule and
// the document part around the current node.
#include "ui/menus/command_state_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/harness/harness.h"
#include "docking/history.h"
#include "docking/popout.h"
#include "ui/menus/document_part_cache.h"

namespace tavro::ui::menus {
namespace {

using app::harness::Harness;
using keymap::Action;
namespace es = engine::state;

// A main line of five moves with a two-move variation at the third, comments on the second and
// the variation's last move.
constexpr const char* TREE =
    "(;GM[1]SZ[9];B[aa];W[bb]C[two](;B[cc];W[dd];B[ee])(;B[ff];W[gg]C[var]))";

// An app with TREE loaded, the engine reported ready and one frame run. Tests that change state
// build a new one for each case, so neither edits nor undo history nor cached results carry over.
// The cache lives beside the harness and survives repeated reads within a case.
struct Started {
  Harness h;
  Started() {
    h.install_engine();
    h.startup.sgf = h.write_file("t.sgf", TREE);
    h.start();
    h.engine_state(es::Ready{});
    h.frame();
  }
  DocumentPartCache cache;
  app::core::Inside& a() { return h.app(); }
  // The state is filled from the app's current view at the time of the call, so it must be asked
  // for again after a change. With false the document part is left unset.
  keymap::CommandState state(bool document = true) {
    return fill_command_state(a().view(), cache, document);
  }
  // Starting from the root makes the steps count from a known node, whichever node was current
  // before.
  void go(std::initializer_list<Action> steps) {
    a().perform(Action::GoStart);
    for (Action s : steps) a().perform(s);
  }
};

void target_single_area(app::core::Inside& a) {
  auto& w = a.windows();
  docking::AreaView view;
  view.editor = docking::Editor::of(docking::EditorKind::moves);
  // The tree is replaced first, because the reference on the next line takes its area from the new
  // tree's root. With a single leaf, the root is that leaf.
  w.main_tree() = docking::DockTree::make(view);
  w.targeted = docking::AreaRef{docking::WindowRef::main(), w.main_tree().root()};
}

// Keeps the default layout, where other areas remain beside the targeted one; this is what allows
// CloseArea, unlike in the single-area layout above.
void target_first_leaf(app::core::Inside& a) {
  auto& w = a.windows();
  w.targeted = docking::AreaRef{docking::WindowRef::main(), w.main_tree().leaves().front()};
}

// A split of the first area, recorded as the frame records a layout change.
void split_first_leaf(app::core::Inside& a) {
  // The snapshot has to be taken before the split: record_change receives the earlier layout, and
  // a later snapshot would already contain the new area.
  auto before = docking::snapshot(a.windows());
  auto& tree = a.windows().main_tree();
  tree.split_leaf(tree.leaves().front(), docking::SplitDirection::horizontal, false, 0.5F);
  a.layout().record_change(std::move(before));
}

// One row: setup brings a new app into a state, then one action's enabled and checked values are
// compared. An empty checked means that the action has no tick at all, which differs from an
// unticked false.
struct Case {
  std::string_view what;
  std::function<void(Started&)> setup;
  Action action;
  bool enabled;
  std::optional<bool> checked;
};

TEST(CommandStateFill, EnabledAndCheckedFromTheApp) {
  const Case cases[] = {
      {"no area targeted: maximize", [](Started&) {}, Action::MaximizeArea, false, false},
      {"no area targeted: close", [](Started&) {}, Action::CloseArea, false, std::nullopt},
      {"no area targeted: fixed size", [](Started&) {}, Action::ToggleFixedSize, false, false},
      {"one area alone: close", [](Started& s) { target_single_area(s.a()); }, Action::CloseArea,
       false, std::nullopt},
      {"one area alone: fixed size", [](Started& s) { target_single_area(s.a()); },
       Action::ToggleFixedSize, false, false},
      {"one area alone: maximize", [](Started& s) { target_single_area(s.a()); },
       Action::MaximizeArea, true, false},
      {"an area of the default layout: close", [](Started& s) { target_first_leaf(s.a()); },
       Action::CloseArea, true, std::nullopt},
      {"deeper running, engine starting: deeper stays",
       [](Started& s) {
         // The mode is started while the engine is ready, and the engine goes back to starting
         // afterwards. The running mode's command must stay enabled and ticked in that state.
         s.a().perform(Action::Deeper);
         s.h.engine_state(es::Starting{});
       },
       Action::Deeper, true, true},
      {"deeper running, engine starting: equalize greyed",
       [](Started& s) {
         // In the same state another mode is greyed: being the mode already running is what keeps
         // a command enabled while the engine is not ready.
         s.a().perform(Action::Deeper);
         s.h.engine_state(es::Starting{});
       },
       Action::Equalize, false, false},
      {"deeper running, engine starting: guess greyed",
       [](Started& s) {
         s.a().perform(Action::Deeper);
         s.h.engine_state(es::Starting{});
       },
       Action::ToggleGuessMode, false, false},
      {"deeper running, engine starting: stop",
       [](Started& s) {
         // StopAll follows whether something is running, not whether the engine is ready, so it
         // stays enabled here.
         s.a().perform(Action::Deeper);
         s.h.engine_state(es::Starting{});
       },
       Action::StopAll, true, std::nullopt},
      {"fresh game: nothing to undo", [](Started&) {}, Action::Undo, false, std::nullopt},
      {"after an edit: undo", [](Started& s) { s.a().perform(Action::Pass); }, Action::Undo, true,
       std::nullopt},
      {"after an undone edit: redo",
       [](Started& s) {
         s.a().perform(Action::Pass);
         s.a().perform(Action::Undo);
       },
       Action::Redo, true, std::nullopt},
      {"a newer edit drops the redo",
       [](Started& s) {
         // The second pass is a new edit made after the undo, so the undone one can no longer be
         // redone.
         s.a().perform(Action::Pass);
         s.a().perform(Action::Undo);
         s.a().perform(Action::Pass);
       },
       Action::Redo, false, std::nullopt},
      {"a layout change alone: undo", [](Started& s) { split_first_leaf(s.a()); }, Action::Undo,
       true, std::nullopt},
      {"a layout change newer than the undone edit: no redo",
       [](Started& s) {
         // The undone pass is older than the split. Redo has to look at the order of edits and
         // layout changes together, since the document's history alone would still offer the pass.
         s.a().perform(Action::Pass);
         s.a().perform(Action::Undo);
         split_first_leaf(s.a());
       },
       Action::Redo, false, std::nullopt},
      {"a layout change undone: redo",
       [](Started& s) {
         // The pass comes first so that the split is the newest change when Undo arrives. Undoing
         // a layout change then enables Redo, as undoing an edit does.
         s.a().perform(Action::Pass);
         split_first_leaf(s.a());
         s.h.press(Action::Undo);
       },
       Action::Redo, true, std::nullopt},
      {"zoom at 3.0: zoom in greyed",
       [](Started& s) { s.a().preferences().set_interface_scale(3.0F); }, Action::ZoomIn, false,
       std::nullopt},
      {"zoom at 3.0: zoom out", [](Started& s) { s.a().preferences().set_interface_scale(3.0F); },
       Action::ZoomOut, true, std::nullopt},
      {"zoom at 1.0: actual size greyed",
       [](Started& s) { s.a().preferences().set_interface_scale(1.0F); }, Action::ActualSize, false,
       std::nullopt},
      {"zoom at 1.0: zoom in", [](Started& s) { s.a().preferences().set_interface_scale(1.0F); },
       Action::ZoomIn, true, std::nullopt},
      {"guessing: analysis mode enabled",
       [](Started& s) { s.a().perform(Action::ToggleGuessMode); }, Action::ModeAnalysis, true,
       false},
      {"guessing: guess checked", [](Started& s) { s.a().perform(Action::ToggleGuessMode); },
       Action::ToggleGuessMode, true, true},
      {"reviewing: analysis mode checked and greyed", [](Started&) {}, Action::ModeAnalysis, false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Started s;
    c.setup(s);
    // The loop draws no frame between setup and this read, so the state has to reflect the app
    // directly.
    const auto state = s.state();
    EXPECT_EQ(keymap::enabled(state, c.action), c.enabled);
    EXPECT_EQ(keymap::checked(state, c.action), c.checked);
  }
}

TEST(CommandStateFill, EngineStartingIsNotReady) {
  Started s;
  EXPECT_TRUE(s.state().mode.engine_ready);
  s.h.engine_state(es::Starting{});
  EXPECT_FALSE(s.state().mode.engine_ready);
}

// The 23 booleans at a few nodes of the small tree.
TEST(CommandStateFill, DocumentPartAroundTheCurrentNode) {
  using keymap::DocumentPart;
  // A row gives the steps from the root and sets the flags that differ from the baseline built in
  // the loop, so an unmentioned flag is expected to keep its baseline value.
  struct At {
    std::string_view what;
    std::initializer_list<Action> steps;
    std::function<void(DocumentPart&)> expected;
  };
  const At cases[] = {
      {"root",
       {},
       [](DocumentPart& d) {
         d.has_next_move = true;
         d.has_next_fork = true;  // the fork is below the next move
         d.has_next_comment = true;
       }},
      {"second move (commented), the fork itself",
       {Action::StepForward, Action::StepForward},
       [](DocumentPart& d) {
         // The current node does not count for itself: the second move is a fork and has a
         // comment, yet neither the next nor the previous flags report them. The main line ahead
         // holds no further fork or comment.
         d.can_go_back = true;
         d.has_next_move = true;  // the comment ahead is in the variation, not on the line
       }},
      {"first move, the fork two steps on",
       {Action::StepForward},
       [](DocumentPart& d) {
         d.can_go_back = true;
         d.has_next_move = true;
         d.has_next_fork = true;
         d.has_next_comment = true;
       }},
      {"main line's third move, a variation beside it",
       {Action::StepForward, Action::StepForward, Action::StepForward},
       [](DocumentPart& d) {
         // B[cc] is the first child of the second move and B[ff] the next one, hence a next
         // sibling but no previous one. The fork and the comment behind are both on the second
         // move.
         d.can_go_back = true;
         d.has_next_move = true;
         d.has_next_sibling = true;
         d.can_go_next_branch = true;
         d.has_prev_fork = true;
         d.has_prev_comment = true;
       }},
      {"variation's last move, off the main line",
       {Action::StepForward, Action::StepForward, Action::StepForward, Action::NextSibling,
        Action::StepForward},
       [](DocumentPart& d) {
         // W[gg] has no sibling of its own, so has_prev_sibling stays false. Changing branch looks
         // further up the line, where B[ff] lies beside B[cc], so can_go_prev_branch is true. The
         // comment behind is the second move's, not the node's own.
         d.can_go_back = true;
         d.can_go_prev_branch = true;
         d.has_prev_fork = true;
         d.has_prev_comment = true;
         d.off_main_line = true;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Started s;
    s.go(c.steps);
    DocumentPart want;
    want.search_has_matches = true;
    want.can_zoom_in = true;
    want.can_zoom_out = true;
    c.expected(want);
    const auto got = document_part(s.a().view(), s.cache);
    // The flags are compared one at a time, so a failure names the flag as well as the row.
    EXPECT_EQ(got.can_go_back, want.can_go_back);
    EXPECT_EQ(got.has_next_move, want.has_next_move);
    EXPECT_EQ(got.has_next_sibling, want.has_next_sibling);
    EXPECT_EQ(got.has_prev_sibling, want.has_prev_sibling);
    EXPECT_EQ(got.can_go_prev_branch, want.can_go_prev_branch);
    EXPECT_EQ(got.can_go_next_branch, want.can_go_next_branch);
    EXPECT_EQ(got.has_next_fork, want.has_next_fork);
    EXPECT_EQ(got.has_prev_fork, want.has_prev_fork);
    EXPECT_EQ(got.has_next_comment, want.has_next_comment);
    EXPECT_EQ(got.has_prev_comment, want.has_prev_comment);
    EXPECT_EQ(got.off_main_line, want.off_main_line);
    EXPECT_EQ(got.has_marks, want.has_marks);
    EXPECT_EQ(got.has_drawings, want.has_drawings);
    EXPECT_EQ(got.has_dead_marks, want.has_dead_marks);
    EXPECT_EQ(got.has_regions, want.has_regions);
    EXPECT_EQ(got.can_zoom_in, want.can_zoom_in);
    EXPECT_EQ(got.can_zoom_out, want.can_zoom_out);
    EXPECT_EQ(got.scale_not_100, want.scale_not_100);
  }
}

// The three findings booleans along the main line, where Black's third move gives away ten
// points, and in the variation, which has no analysis and so no findings.
TEST(CommandStateFill, FindingsAroundTheCurrentNode) {
  Harness h;
  h.startup.sgf = h.write_file("f.sgf", TREE);
  auto& a = h.start();
  DocumentPartCache cache;
  const auto line = a.session().line();
  // The root plus five moves make six positions; lead below is indexed by the same positions, so
  // the sizes must agree.
  ASSERT_EQ(line.size(), 6U);
  // Entry i is the lead after i moves. It falls from 0 at index 2 to -10 at index 3, so the loss
  // belongs to the third move, and the equal values after it add no other.
  const double lead[] = {0, 0, 0, -10, -10, -10};
  for (std::size_t i = 0; i < line.size(); ++i) {
    review::RootInfo r;
    r.visits = 500;
    // The win rate is the same at all positions, which leaves the score lead as the only value
    // that shows the loss.
    r.winrate = 0.5;
    r.score_lead = lead[i];
    a.session().store().entry_or_default(line[i]).root = r;
  }
  // The flag any concerns the line as a whole, while next and prev depend on the node. A finding
  // on the current node counts as behind: at line[3] prev is true and next is false.
  struct At {
    std::string_view what;
    game::NodeKey node;
    bool any, next, prev;
  };
  // line[3] is B[cc], so its next sibling is B[ff], the first move of the variation.
  const auto variation = *a.view().game().next_sibling(line[3]);
  const At cases[] = {
      {"the root", line[0], true, true, false},
      {"the position before the loss", line[2], true, false, false},
      {"the losing move", line[3], true, false, true},
      {"the line's end", line[5], true, false, true},
      {"the variation", variation, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    a.select_node(c.node);
    // One cache serves all rows, so selecting another node must refresh it or the previous row's
    // flags would come back.
    const auto d = document_part(a.view(), cache);
    EXPECT_EQ(d.has_findings_to_verify, c.any);
    EXPECT_EQ(d.has_next_finding, c.next);
    EXPECT_EQ(d.has_prev_finding, c.prev);
    EXPECT_EQ(keymap::enabled(fill_command_state(a.view(), cache, true), Action::NextMistake),
              c.next);
  }
}

// The document part is read back while nothing it depends on changed, and derived afresh (with
// the same result as a fresh walk) after each kind of change.
TEST(CommandStateFill, DocumentPartKeptUntilWhatItReadsChanges) {
  using keymap::DocumentPart;
  // The field derives says whether the change must raise the cache's build count. An empty shows
  // means that only the count and the comparison with a fresh derivation are checked.
  struct Change {
    std::string_view what;
    std::function<void(Started&)> change;
    bool derives;
    std::function<bool(const DocumentPart&)> shows;
  };
  // The node is read when the change runs, after go has moved to the first move, and not when the
  // table is built.
  const auto cur = [](Started& s) { return s.a().view().current_node(); };
  const Change cases[] = {
      {"an unchanged frame", [](Started& s) { s.h.frame(); }, false,
       [](const DocumentPart& d) { return d.can_go_back && !d.has_marks; }},
      {"a step along the line", [](Started& s) { s.a().perform(Action::StepForward); }, true,
       // The commented second move: the comment ahead is in the variation now.
       [](const DocumentPart& d) { return d.has_next_move && !d.has_next_comment; }},
      {"a mark on the current node",
       [&](Started& s) {
         // A failed ASSERT returns from this lambda only, not from the test; the loop still goes
         // on to its own checks.
         ASSERT_TRUE(s.a().apply_edit(game::SetProperty{cur(s), "TR", {"cc"}}));
       },
       true, [](const DocumentPart& d) { return d.has_marks; }},
      {"the comment ahead removed",
       [&](Started& s) {
         // The second move carries the only comment ahead on the line. Once it is removed the flag
         // turns false, although the variation's last move still has a comment.
         const auto second = *s.a().view().game().first_child(cur(s));
         ASSERT_TRUE(s.a().apply_edit(game::SetComment{second, std::nullopt}));
       },
       true, [](const DocumentPart& d) { return !d.has_next_comment; }},
      {"the engine's answers for the node",
       [](Started& s) {
         // One frame runs before the answers and one after, so the app can ask for an analysis and
         // then take it in before the part is read again.
         s.h.frame();
         s.h.answer_all(50);
         s.h.frame();
       },
       true, [](const DocumentPart& d) { return d.dead_stones_guessable; }},
      {"the findings filter",
       [](Started& s) {
         // The filter alters neither the node nor the record, yet it decides which findings count,
         // so the cache must notice it as well.
         review::FindingsFilter f;
         f.player = review::COLOUR_WHITE;
         s.a().apply(app::findings::ApplyFindingsFilter{f});
       },
       true, nullptr},
      {"the interface scale alone",
       [](Started& s) { s.a().preferences().set_interface_scale(3.0F); }, false,
       [](const DocumentPart& d) { return !d.can_zoom_in && d.scale_not_100; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Started s;
    s.go({Action::StepForward});
    EXPECT_EQ(document_part(s.a().view(), s.cache), derive_document_part(s.a().view()));
    // Taken after the first read has filled the cache; otherwise that first build would be counted
    // as caused by the change.
    const auto before = s.cache.builds;
    c.change(s);
    const auto got = document_part(s.a().view(), s.cache);
    // The build count alone would not reveal an old result, so the cached path is also compared
    // with a derivation that bypasses the cache.
    EXPECT_EQ(got, derive_document_part(s.a().view()));
    // The scale row expects no new build and yet different zoom flags, so those must be brought up
    // to date outside the cached derivation.
    EXPECT_EQ(s.cache.builds > before, c.derives);
    // A std::function made from nullptr is empty, and calling it would throw.
    if (c.shows) {
      EXPECT_TRUE(c.shows(got));
    }
  }
}

TEST(CommandStateFill, MarksDrawingsAndDeadStonesOfTheNode) {
  Harness h;
  h.startup.sgf = h.write_file("m.sgf", "(;GM[1]SZ[9];B[aa]TR[cc];W[bb])");
  auto& a = h.start();
  DocumentPartCache cache;
  a.perform(Action::GoStart);
  // One step from the root reaches B[aa], which carries the TR property. A triangle counts as a
  // mark but not as a dead-stone mark.
  a.perform(Action::StepForward);
  auto d = document_part(a.view(), cache);
  EXPECT_TRUE(d.has_marks);
  EXPECT_FALSE(d.has_dead_marks);
  EXPECT_FALSE(d.has_findings_to_verify);
  EXPECT_FALSE(d.dead_stones_guessable);  // no analysis of the node yet
  a.perform(Action::StepForward);
  // Marks belong to a single node: W[bb] has none, even though the move before it does.
  EXPECT_FALSE(document_part(a.view(), cache).has_marks);
}

TEST(CommandStateFill, WithoutTheDocumentPartEveryDocumentRulePasses) {
  Started s;
  const auto state = s.state(false);
  EXPECT_FALSE(state.document);
  EXPECT_TRUE(keymap::enabled(state, Action::StepBack));
  // TREE has no marks, so with the document part present this command would be greyed; it is
  // enabled here because the part is absent.
  EXPECT_TRUE(keymap::enabled(state, Action::ClearMarks));
}

TEST(CommandStateFill, ZoomFlags) {
  struct Z {
    float scale;
    bool in, out, not_100;
  };
  // The ends of the range are 0.5 and 3.0, and just below the upper end, at 2.97, zooming in is
  // still possible. NaN compares false with any limit and equals nothing, and it must leave all
  // three flags true, so that no zoom command is greyed.
  for (const Z z :
       {Z{1.0F, true, true, false}, Z{3.0F, false, true, true}, Z{0.5F, true, false, true},
        Z{2.97F, true, true, true}, Z{std::nanf(""), true, true, true}}) {
    SCOPED_TRACE(z.scale);
    const auto f = zoom_flags(z.scale);
    EXPECT_EQ(f.can_zoom_in, z.in);
    EXPECT_EQ(f.can_zoom_out, z.out);
    EXPECT_EQ(f.scale_not_100, z.not_100);
  }
}

}  // namespace
}  // namespace tavro::ui::menus
