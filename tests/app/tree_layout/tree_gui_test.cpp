// The Tree area and the find bar through whole frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/core/command.h"
#include "app/harness/harness.h"
#include "app/panels/find_state.h"
#include "app/panels/panels.h"
#include "app/tree_layout/geometry.h"
#include "docking/tree.h"
#include "game/command.h"
#include "keymap/action.h"
#include "support/build_kind.h"
#include "support/draw_list_bytes.h"
#include "support/gui_harness.h"
#include "support/huge_records.h"
#include "support/thread_clock.h"
#include "ui/panels/tree/tree.h"

namespace tavro {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

// Main line: root, aa, bb, cc, dd, ee (columns 0-5, lane 0); bb has the variation ff - gg
// (columns 3-4, lane 1).
constexpr const char* RECORD =
    "(;SZ[9];B[aa];W[bb](;B[cc];W[dd]C[a ko here];B[ee])(;B[ff]C[ko fight];W[gg]))";

// Opens the record and shows the Tree area maximised.
void open_in_tree(GuiHarness& g, const std::string& record) {
  g.harness().startup.sgf = g.harness().write_file("t.sgf", record);
  g.start();
  auto& tree = g.app().windows().main_tree();
  if (!tree.find_editor(Editor::of(EditorKind::tree))) {
    for (auto key : tree.leaves()) {
      auto* leaf = tree.leaf(key);
      if (leaf->editor.kind == EditorKind::board) continue;
      leaf->editor = Editor::of(EditorKind::tree);
      break;
    }
  }
  auto key = tree.find_editor(Editor::of(EditorKind::tree));
  ASSERT_TRUE(key);
  tree.toggle_maximize(*key);
}

class TreeArea : public ::testing::Test {
 protected:
  GuiHarness g;
  std::vector<game::NodeKey> main;
  game::NodeKey ff, gg;

  void start(const std::string& record = RECORD) {
    open_in_tree(g, record);
    if (HasFatalFailure()) return;
    const auto& game = g.app().view().game();
    main = game.main_line();
    if (main.size() > 2 && game.node(main[2]).children.size() > 1) {
      ff = game.node(main[2]).children[1];
      if (!game.node(ff).children.empty()) gg = game.node(ff).children[0];
    }
    g.app().select_node(main[0]);
    g.frames(3);
  }
  ui::toolkit::Rect canvas() {
    const auto* node = g.find(ui::toolkit::Role::Image, "Tree");
    EXPECT_NE(node, nullptr);
    return node ? node->bounds : ui::toolkit::Rect{};
  }
  ui::toolkit::Vec2 disc(std::uint32_t column, std::uint32_t row) {
    const auto c =
        app::tree_layout::node_centre(column, row, app::tree_layout::Orientation::Horizontal);
    const auto r = canvas();
    return {r.min.x + app::tree_layout::MARGIN + c.x, r.min.y + app::tree_layout::MARGIN + c.y};
  }
  const app::panels::TreeState& tree() { return g.app().view().panels().tree; }
  void double_click(ui::toolkit::Vec2 at) {
    g.frames(30);  // well apart from any earlier click (no triple click)
    g.click_at(at);
    g.click_at(at);
    g.frame();
  }
};

TEST_F(TreeArea, AClickSelectsAndAPressOnADiscScrubsAlongTheDiscs) {
  start();
  g.click_at(disc(4, 0));
  EXPECT_EQ(g.app().view().current_node(), main[4]);
  g.click_at(disc(3, 1));
  EXPECT_EQ(g.app().view().current_node(), ff);
  // Pressed on a disc and dragged along the lane: the board follows the pointer.
  g.drag(disc(1, 0), disc(5, 0), 4);
  EXPECT_EQ(g.app().view().current_node(), main[5]);
  // The layout was made once for all these frames: by the load job that read the record.
  EXPECT_EQ(tree().builds, 0U);
  EXPECT_EQ(tree().adopted, 1U);
  // The main line's light came with the record too: walked again only for the variation and
  // for the way back to the main line.
  EXPECT_EQ(tree().lit_builds, 2U);
}

TEST_F(TreeArea, APressOnEmptyCanvasPansAndMovesNoBoard) {
  // A line much longer than the window is wide.
  std::string record = "(;SZ[9]";
  for (int i = 0; i < 150; ++i) record += i % 2 == 0 ? ";B[]" : ";W[]";
  start(record + ")");
  g.app().select_node(main[0]);
  g.frames(2);
  const float before = canvas().min.x;
  const auto from = disc(40, 3);  // empty: the tree has one lane
  g.drag(from, {from.x - 200, from.y}, 4);
  g.frame();
  EXPECT_EQ(g.app().view().current_node(), main[0]);
  EXPECT_LT(canvas().min.x, before - 150) << "the tree scrolled with the pointer";
}

TEST_F(TreeArea, DoubleClickFoldsAVariationNodeButNotAMainLineNodeWithOneChild) {
  start();
  double_click(disc(4, 0));  // dd: on the main line, one child: nothing to hide
  EXPECT_TRUE(tree().collapsed.empty());
  ASSERT_TRUE(tree().layout->contains(main[5]));
  double_click(disc(3, 1));  // ff: off the main line, its one child is hidden
  EXPECT_TRUE(tree().collapsed.contains(ff));
  EXPECT_FALSE(tree().layout->contains(gg));
  g.frame();
  EXPECT_TRUE(g.painted("+")) << g.painter_text();
  // Again: unfolded.
  double_click(disc(3, 1));
  EXPECT_TRUE(tree().layout->contains(gg));
}

TEST_F(TreeArea, CollapsingTheParentOfTheCurrentNodeSelectsIt) {
  start();
  g.app().select_node(gg);
  g.frames(2);
  g.app().apply(app::panels::ToggleCollapse{ff});
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), ff);
  EXPECT_FALSE(tree().layout->contains(gg));
  // Folding a main-line fork above a main-line node leaves the board where it is.
  g.app().select_node(main[4]);
  g.app().apply(app::panels::ToggleCollapse{main[2]});
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), main[4]);
  EXPECT_FALSE(tree().layout->contains(ff));
}

TEST_F(TreeArea, TheRightClickMenuEditsTheTree) {
  start();
  g.click_at(disc(3, 1), ui::toolkit::PointerButton::Secondary);
  g.frame();
  ASSERT_TRUE(g.painted("Promote to Main Line")) << g.painter_text();
  ASSERT_TRUE(g.click_text("Promote to Main Line"));
  g.frames(2);
  EXPECT_TRUE(g.app().view().game().is_main_line(ff));
  // Over empty space: no node rows.
  g.click_at(disc(2, 3), ui::toolkit::PointerButton::Secondary);
  g.frame();
  EXPECT_TRUE(g.painted("(No Move Here)"));
  EXPECT_FALSE(g.painted("Delete Branch"));
}

TEST_F(TreeArea, NextAndPreviousBranchKeepTheDepthAndSkipFoldedVariations) {
  start();
  g.app().select_node(main[5]);  // ee, five moves in
  g.app().perform(keymap::Action::TreeDown);
  EXPECT_EQ(g.app().view().current_node(), gg);  // as deep as the variation goes
  g.app().perform(keymap::Action::TreeUp);
  EXPECT_EQ(g.app().view().current_node(), main[4]);  // back on the main line at gg's depth
  // With the variation folded away there is no next branch.
  g.app().apply(app::panels::ToggleCollapse{main[2]});
  g.frames(2);
  g.app().perform(keymap::Action::TreeDown);
  EXPECT_EQ(g.app().view().current_node(), main[4]);
}

TEST_F(TreeArea, AMenuWhoseNodeWentAwayOffersNoNodeRows) {
  start();
  g.click_at(disc(3, 1), ui::toolkit::PointerButton::Secondary);
  g.frame();
  ASSERT_TRUE(g.painted("Delete Branch"));
  // The branch is deleted another way while the menu is open.
  ASSERT_TRUE(g.app().apply_structure_edit(game::DeleteNode{ff}));
  g.frames(2);
  EXPECT_TRUE(g.painted("(No Move Here)")) << g.painter_text();
  EXPECT_FALSE(g.painted("Delete Branch"));
  EXPECT_TRUE(g.painted("Color Losses"));  // the options stay
}

TEST_F(TreeArea, ARefusedEditFromTheMenuWarnsAndLeavesTheTree) {
  start();
  const auto nodes = g.app().view().game().node_count();
  g.click_at(disc(4, 0), ui::toolkit::PointerButton::Secondary);
  g.frame();
  ASSERT_TRUE(g.click_text("Paste Branch Here")) << g.painter_text();
  g.frames(2);
  // The clipboard holds no record the branch can be read from.
  EXPECT_EQ(g.paste_text("not a record ((("), 1);
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().notices().count("board-notice-branch-paste-failed") > 0; }, 200));
  EXPECT_EQ(g.app().view().game().node_count(), nodes);
  EXPECT_EQ(g.app().view().current_node(), main[4]);
}

TEST_F(TreeArea, ATenThousandNodeTreeDrawsOnlyWhatIsInViewAndIsLaidOutOnce) {
  // 5,000 main-line moves, each but the last with a one-move variation.
  std::string record = "(;SZ[19]";
  std::string tail;
  for (int i = 0; i < 5'000; ++i) record += i % 2 == 0 ? "(;B[]" : "(;W[]";
  for (int i = 0; i < 5'000; ++i) record += i % 2 == 0 ? ")(;W[tt])" : ")(;B[tt])";
  start(record + ")");
  ASSERT_GE(g.app().view().game().node_count(), 10'000U);
  g.app().select_node(g.app().view().game().main_line()[2'500]);
  g.frames(3);
  const auto builds = tree().builds;
  const double before = bench_timing::thread_cpu_ms();
  constexpr int FRAMES = 20;
  g.frames(FRAMES);
  const double per_frame = (bench_timing::thread_cpu_ms() - before) / FRAMES;
  EXPECT_EQ(tree().builds, builds);
  // A sanitizer build's budget holds against the frame of an eight-node tree.
  double plain = 0;
  if (gui_testing::sanitized_build) {
    GuiHarness small;
    open_in_tree(small, RECORD);
    small.frames(3);
    const double small_before = bench_timing::thread_cpu_ms();
    small.frames(FRAMES);
    plain = (bench_timing::thread_cpu_ms() - small_before) / FRAMES;
  }
  // The whole frame (the tree fills the window), with a wide margin for a loaded machine.
  EXPECT_LT(per_frame, gui_testing::frame_budget_ms(5.0, plain)) << per_frame << " ms a frame";
  std::printf("tree frame of %zu nodes: %.2f ms of thread time\n",
              g.app().view().game().node_count(), per_frame);
}

// The huge records: a main line of a million moves and a million nodes with 100,000 variations
// (a fifth of that in a sanitizer build). A frame looks only at the cells in view, a step along
// the line neither lays the tree out again nor walks the lit line, and the window's lines and
// discs are those of the cells it shows.
TEST_F(TreeArea, AMillionNodeTreeDrawsOnlyItsWindowAndStepsWithoutWalkingIt) {
  const std::size_t n = gui_testing::sanitized_build ? 200'000 : 1'000'000;
  struct Case {
    const char* what;
    std::string record;
  };
  const Case cases[] = {{"main line", testing::main_line_record(n)},
                        {"branching", testing::branching_record(n, n / 10)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GuiHarness h;
    open_in_tree(h, c.record);
    const auto& game = h.app().view().game();
    ASSERT_GE(game.node_count(), n - 1);
    auto here = game.main_line()[n / 4];
    h.app().select_node(here);
    h.frames(3);
    const auto& tree = h.app().view().panels().tree;
    const auto builds = tree.builds, walks = tree.lit_builds;
    // Thread time of a frame at rest, then of a step forward and its frame.
    double before = bench_timing::thread_cpu_ms();
    constexpr int FRAMES = 10;
    h.frames(FRAMES);
    const double rest = (bench_timing::thread_cpu_ms() - before) / FRAMES;
    before = bench_timing::thread_cpu_ms();
    for (int i = 0; i < FRAMES; ++i) {
      here = *game.first_child(here);
      h.app().apply(app::session::SelectNode{here});
      h.frame();
    }
    const double stepped = (bench_timing::thread_cpu_ms() - before) / FRAMES;
    EXPECT_EQ(tree.builds, builds);
    EXPECT_EQ(tree.lit_builds, walks);
    EXPECT_EQ(h.app().view().current_node(), here);
    // A move played at the end of the game is put in place in the layout, not laid out afresh.
    h.app().select_node(game.main_line().back());
    h.frame();
    const auto extensions = tree.extensions;
    before = bench_timing::thread_cpu_ms();
    h.app().apply(app::session::PlayAt{std::nullopt});
    h.frame();
    const double played = bench_timing::thread_cpu_ms() - before;
    EXPECT_EQ(tree.builds, builds);
    EXPECT_EQ(tree.extensions, extensions + 1);
    EXPECT_TRUE(game.node(h.app().view().current_node()).children.empty());
    std::printf(
        "%s of %zu nodes: %.2f ms a frame at rest, %.2f ms a step and its frame, %.2f ms "
        "a move played and its frame\n",
        c.what, game.node_count(), rest, stepped, played);
    double plain = 0;
    if (gui_testing::sanitized_build) {
      GuiHarness small;
      open_in_tree(small, RECORD);
      small.frames(3);
      const double small_before = bench_timing::thread_cpu_ms();
      small.frames(FRAMES);
      plain = (bench_timing::thread_cpu_ms() - small_before) / FRAMES;
    }
    EXPECT_LT(rest, gui_testing::frame_budget_ms(16.0, plain));
    EXPECT_LT(stepped, gui_testing::frame_budget_ms(16.0, plain));
  }
}

// ---- the find bar ----

class FindBar : public TreeArea {
 protected:
  void open_and_type(std::string_view text) {
    g.app().perform(keymap::Action::Search);
    g.frames(2);
    g.type(text);
    g.frames(2);
  }
  const app::panels::FindState& find() { return g.app().view().panels().find; }
};

TEST_F(FindBar, TheFirstEnterPicksTheFirstMatchAndShiftEnterTheLast) {
  start();
  open_and_type("ko");
  ASSERT_EQ(find().search.hits.size(), 2U);
  EXPECT_TRUE(g.painted("1 of 2")) << g.painter_text();
  EXPECT_EQ(g.app().view().current_node(), main[0]);  // typing moves nothing
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), main[4]);
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), ff);

  // Closed and opened again, the search starts afresh: Shift+Enter goes to the last match at once.
  g.press("Escape");
  g.frames(2);
  g.app().select_node(main[0]);
  g.app().perform(keymap::Action::Search);
  g.frames(2);
  g.press("Shift+Enter");
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), ff);
}

// Typing at once after the key that opens the bar: the letters that come before its box has the
// keyboard are not lost, and the first one replaces the query kept from before.
TEST_F(FindBar, LettersTypedBeforeTheBoxHasTheKeyboardReachTheQuery) {
  start();
  g.app().perform(keymap::Action::Search);
  g.frame();
  g.type("k");
  g.frame();
  g.type("o");
  g.frames(4);
  EXPECT_EQ(find().search.query, "ko");
  EXPECT_EQ(find().search.hits.size(), 2U);
  g.press("Escape");
  g.frames(2);
  g.app().perform(keymap::Action::Search);
  g.frame();
  g.type("x");
  g.frames(4);
  EXPECT_EQ(find().search.query, "x");
}

TEST_F(FindBar, EscapeClosesTheBarAndKeepsTheQuery) {
  start();
  open_and_type("fight");
  ASSERT_TRUE(find().open);
  g.press("Escape");
  g.frames(2);
  EXPECT_FALSE(find().open);
  EXPECT_EQ(find().search.query, "fight");
  EXPECT_TRUE(find().search.hits.empty());
  // Reopened, it shows the query again.
  g.app().perform(keymap::Action::Search);
  g.frames(2);
  EXPECT_TRUE(find().open);
  EXPECT_EQ(find().search.query, "fight");
  EXPECT_EQ(find().search.hits.size(), 1U);
}

TEST_F(FindBar, AVeryLongQueryIsCutShort) {
  start();
  std::string text;
  for (int i = 0; i < 2'500; ++i) text += "\u00e9ko";  // two-byte letters among plain ones
  open_and_type(text);
  const auto& q = find().search.query;
  EXPECT_LE(q.size(), 256U);
  EXPECT_GT(q.size(), 200U);
  EXPECT_NE(static_cast<unsigned char>(q.back()) & 0xC0, 0xC0) << "no letter cut in half";
  EXPECT_TRUE(find().search.hits.empty());
}

// A screen reader finds the bar as one named group holding its box and its buttons, the arrows
// read by what they do rather than as the signs drawn on them.
TEST_F(FindBar, AScreenReaderMeetsTheBarAsOneNamedGroup) {
  using ui::toolkit::Role;
  start();
  open_and_type("ko");
  const auto& reader = g.ui().access();
  const auto* bar = reader.find(Role::Group, "Find in game");
  ASSERT_NE(bar, nullptr);
  const std::pair<Role, const char*> inside[] = {{Role::TextField, "Find moves and comments"},
                                                 {Role::Button, "Previous match"},
                                                 {Role::Button, "Next match"},
                                                 {Role::Button, "Close"}};
  for (const auto& [role, name] : inside) {
    const auto* node = reader.find(role, name);
    ASSERT_NE(node, nullptr) << name;
    EXPECT_EQ(node->parent, bar->id) << name;
  }
  EXPECT_EQ(reader.find(Role::Button, "\u2039"), nullptr);
  // Closed, the bar is gone for the reader too.
  g.press("Escape");
  g.frames(2);
  EXPECT_EQ(g.ui().access().find(Role::Group, "Find in game"), nullptr);
}

TEST_F(FindBar, AHitInAFoldedBranchUnfoldsIt) {
  start();
  g.app().apply(app::panels::ToggleCollapse{main[2]});  // bb folds the variation ff - gg away
  g.frames(2);
  ASSERT_FALSE(tree().layout->contains(ff));
  open_and_type("fight");
  EXPECT_FALSE(tree().collapsed.contains(main[2]));
  EXPECT_TRUE(tree().layout->contains(ff));
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), ff);
}

}  // namespace
}  // namespace tavro
