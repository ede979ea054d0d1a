/*
 * Exercises a set of windows that each hold a dock tree: areas are duplicated into new windows,
 * moved and swapped between windows, and the pop-outs are written as JSON and read back. Most
 * window cases build a Windows from tree text, address areas by AreaRef (a window and a key in its
 * tree) and compare the trees as text afterwards. The restore cases feed JSON to restore_popouts
 * and look at the windows and warnings it returns. The placement cases need no windows, just
 * positions and monitor rectangles.
 */
#include "docking/popout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "docking/popout_size.h"
#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

// Leaves count from 0 in the order the tree text names them. The key is looked up at the call, so
// call this again after a change to the layout instead of keeping the result.
AreaRef main_area(Windows& w, std::size_t n) {
  return AreaRef{WindowRef::main(), nth_leaf(w.main_tree(), n)};
}
// The window must be open: tree_of answers null for a closed one, and it is dereferenced here.
AreaRef popout_area(Windows& w, std::uint64_t id, std::size_t n) {
  return AreaRef{WindowRef::popout(id), nth_leaf(*w.tree_of(WindowRef::popout(id)), n)};
}

TEST(Popouts, DuplicateIdsKeepGrowingAfterEveryWindowClosed) {
  Windows w{tree_from_text("(v 0.5 board chart)")};
  auto a = w.duplicate_area(main_area(w, 1), Vec2{100, 200});
  auto b = w.duplicate_area(main_area(w, 1), std::nullopt);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*b, *a + 1);
  const PopoutWindow& first = *w.popout(*a);
  // The new window opens 24 up and left of the given point: 100 - 24 = 76 and 200 - 24 = 176.
  EXPECT_EQ(first.x, 76.0f);
  EXPECT_EQ(first.y, 176.0f);
  EXPECT_EQ(first.width, 720.0f);
  EXPECT_EQ(first.height, 520.0f);
  EXPECT_EQ(tree_to_text(first.tree), "chart");
  EXPECT_EQ(tree_to_text(w.main_tree()), "(v 0.5 board chart)");  // the source stays
  w.close_popout(*a);
  w.close_popout(*b);
  // With both pop-outs closed, an id derived from the open windows would start again at 1. A
  // larger one shows that old ids are not handed out again, so an AreaRef kept from a closed
  // window cannot reach a new one.
  auto c = w.duplicate_area(main_area(w, 0), std::nullopt);
  EXPECT_GT(*c, *b);
  // A source in a closed window gives no window at all, whatever its key.
  EXPECT_FALSE(w.duplicate_area(AreaRef{WindowRef::popout(*a), AreaKey{1, 1}}, std::nullopt));
}

TEST(Popouts, ClosedWindowIsAFallibleLookup) {
  Windows w{tree_from_text("(v 0.5 board chart)")};
  auto id = *w.duplicate_area(main_area(w, 0), std::nullopt);
  std::vector<std::string> forgotten;
  // Records the window of each area whose state is dropped; closing a pop-out with one area must
  // report exactly one.
  w.forget_area_state = [&](const AreaRef& a) { forgotten.push_back(to_string(a.window)); };
  w.targeted = popout_area(w, id, 0);
  w.drag_source = main_area(w, 1);
  w.close_popout(id);
  EXPECT_EQ(w.tree_of(WindowRef::popout(id)), nullptr);
  EXPECT_EQ(w.area(AreaRef{WindowRef::popout(id), AreaKey{1, 1}}), nullptr);
  // A target inside the closed window is cleared along with it, while the drag source survives
  // because its window is still open.
  EXPECT_FALSE(w.targeted);
  EXPECT_TRUE(w.drag_source);  // in the main window: kept
  EXPECT_EQ(forgotten, std::vector<std::string>{"Popout(" + std::to_string(id) + ")"});
}

TEST(Popouts, MainWindowKeepsItsLastArea) {
  Windows w{tree_from_text("board")};
  auto id = *w.duplicate_area(main_area(w, 0), std::nullopt);
  // Taking the board away would leave the main window without an area, so the move is refused and
  // neither tree changes.
  w.move_beside_node_across(main_area(w, 0), popout_area(w, id, 0), SplitDirection::vertical, false,
                            0.5f, 100);
  EXPECT_EQ(tree_to_text(w.main_tree()), "board");
  EXPECT_EQ(tree_to_text(w.popout(id)->tree), "board");
}

TEST(Popouts, MovingTheOnlyAreaOfAPopoutClosesIt) {
  Windows w{tree_from_text("(v 0.5 board chart)")};
  auto id = *w.duplicate_area(main_area(w, 1), std::nullopt);
  // The duplicate starts as another chart. Making it a tree lets the result tell the moved area
  // from the chart that stayed in the main window.
  w.popout(id)->tree.leaf(nth_leaf(w.popout(id)->tree, 0))->editor = Editor::of(EditorKind::tree);
  w.move_beside_leaf_across(popout_area(w, id, 0), main_area(w, 0), SplitDirection::horizontal,
                            false, 0.5f, 100);
  EXPECT_EQ(w.tree_of(WindowRef::popout(id)), nullptr);
  EXPECT_EQ(tree_to_text(w.main_tree()), "(v 0.5 (h 0.5 board tree) chart)");
  // The target follows the moved area to its new window, with a key that is valid in the main
  // tree.
  ASSERT_TRUE(w.targeted);
  EXPECT_TRUE(w.targeted->window.is_main());
  EXPECT_EQ(w.main_tree().leaf(w.targeted->key)->editor.kind, EditorKind::tree);
}

TEST(Popouts, FixedHalfTravelsWithTheArea) {
  Windows w{tree_from_text("(h 0.9 second:28 board move_controls)")};
  auto id = *w.duplicate_area(main_area(w, 0), std::nullopt);
  // The size 28 belongs to the half that move_controls fills, so it goes along and wins over the
  // 40 passed here. The fraction is the new split's 0.5, not the old 0.9.
  w.move_beside_leaf_across(main_area(w, 1), popout_area(w, id, 0), SplitDirection::horizontal,
                            false, 0.5f, 40);
  EXPECT_EQ(tree_to_text(w.popout(id)->tree), "(h 0.5 second:28 board move_controls)");
  EXPECT_EQ(tree_to_text(w.main_tree()), "board");
}

TEST(Popouts, SwapAcrossWindowsRefusedWhenOneIsZoomed) {
  Windows w{tree_from_text("(v 0.5 board chart)")};
  auto id = *w.duplicate_area(main_area(w, 0), std::nullopt);
  // Splitting copies the board into the second half; the next line turns that copy into a tree so
  // that the swap has two different areas to exchange.
  w.popout(id)->tree.split_leaf(w.popout(id)->tree.root(), SplitDirection::vertical, false, 0.5f);
  w.popout(id)->tree.leaf(nth_leaf(w.popout(id)->tree, 1))->editor = Editor::of(EditorKind::tree);
  w.main_tree().toggle_maximize(nth_leaf(w.main_tree(), 0));
  // The zoomed area is the board, not the chart being swapped: a zoom anywhere in one of the two
  // trees is enough to refuse.
  w.swap_across_windows(main_area(w, 1), popout_area(w, id, 1));
  EXPECT_EQ(tree_to_text(w.popout(id)->tree), "(v 0.5 board tree)");
  // A second toggle on the same area ends the zoom, and the same swap then goes through.
  w.main_tree().toggle_maximize(nth_leaf(w.main_tree(), 0));
  w.swap_across_windows(main_area(w, 1), popout_area(w, id, 1));
  EXPECT_EQ(tree_to_text(w.popout(id)->tree), "(v 0.5 board chart)");
  EXPECT_EQ(tree_to_text(w.main_tree()), "(v 0.5 board tree)");
}

TEST(Popouts, BoardAreaAndEditorKinds) {
  Windows w{tree_from_text("(v 0.5 chart tree)")};
  auto id = *w.duplicate_area(main_area(w, 0), std::nullopt);
  w.popout(id)->tree.leaf(w.popout(id)->tree.root())->editor = Editor::of(EditorKind::board);
  w.popout(id)->tree.leaf(w.popout(id)->tree.root())->view.margin = 9;
  BoardView defaults;
  defaults.margin = 3;
  // The main window has no board, so the passed defaults answer with their margin of 3 although
  // the pop-out's board has 9.
  EXPECT_EQ(w.board_area(defaults).margin, 3);  // a pop-out board counts only when targeted
  w.targeted = popout_area(w, id, 0);
  EXPECT_EQ(w.board_area(defaults).margin, 9);
  // Chart and tree from the main window plus the board from the pop-out: the kinds are gathered
  // across windows.
  EXPECT_EQ(w.all_editor_kinds().size(), 3u);
}

TEST(StoredPopouts, RestoreWithDefaultsAndWarnings) {
  auto r = restore_popouts(R"([
    {"key": 4, "layout": {"editor": "chart"}, "width": 0, "height": 0, "x": 10},
    {"key": 4, "layout": {"editor": "tree"}, "width": -5, "height": 300, "x": 1e300},
    [9, {"editor": "board"}],
    {"key": 5, "layout": {"split": "diagonal", "fraction": 0.5, "first": 1, "second": 2}, "width": 1, "height": 1},
    {"key": 6, "layout": {"editor": "board"}},
    "nonsense",
    {"key": 7, "key": 8, "layout": {"editor": "board"}, "width": 1, "height": 1}
  ])");
  // Of seven elements three survive: the two with key 4 and the one written as a pair of key and
  // layout, which needs no size.
  ASSERT_EQ(r.windows.size(), 3u);
  EXPECT_EQ(r.windows[0].id, 4u);
  EXPECT_EQ(r.windows[0].width, 720.0f);
  EXPECT_EQ(r.windows[0].height, 520.0f);
  EXPECT_EQ(r.windows[0].x, 10.0f);
  EXPECT_FALSE(r.windows[0].y);
  // The second element repeats key 4 and is renumbered to 4 + 1 = 5 rather than dropped.
  EXPECT_EQ(r.windows[1].id, 5u);  // largest so far plus one
  EXPECT_EQ(r.windows[1].height, 300.0f);
  EXPECT_FALSE(r.windows[1].x);  // not finite as a float
  EXPECT_EQ(r.windows[2].id, 9u);
  EXPECT_EQ(tree_to_text(r.windows[2].tree), "board");
  // One warning for each element left out: the unknown split, the object without width and height,
  // the bare string and the object that names its key twice. A bad element does not stop those
  // after it.
  ASSERT_EQ(r.warnings.size(), 4u);
  EXPECT_EQ(r.warnings[0], "stored popout ignored: unknown split diagonal");
  // An object at the top is no list, so nothing can be restored and a single warning stands for
  // the whole text.
  EXPECT_EQ(restore_popouts(R"({"key": 1})").warnings,
            std::vector<std::string>{"stored popouts are not a list; none restored"});
}

// Numbers a stored pop-out can carry, each in one element: the size it is shown at and the place
// it keeps. Sizes that are no positive float open at the defaults, sizes too large at the limit;
// a place no float can hold is absent, and one far off (1e30) is kept but lies on no monitor.
TEST(StoredPopouts, StoredNumbersTable) {
  struct Row {
    std::string fields;  // after the layout
    Vec2 shown;
    std::optional<float> x;
  };
  // The largest float is about 3.4e38, so 1e39 does not fit, while 5e-324 becomes zero as a float;
  // both open at the defaults. 3e38 does fit and is cut to 16384, as is 16385.5.
  const std::vector<Row> rows{
      {R"("width": 0, "height": -0.0)", {720, 520}, std::nullopt},
      {R"("width": -300, "height": -1e30)", {720, 520}, std::nullopt},
      {R"("width": 1e39, "height": 5e-324)", {720, 520}, std::nullopt},
      {R"("width": 1e30, "height": 3e38, "x": 1e30, "y": 0)", {16384, 16384}, 1e30F},
      {R"("width": 300, "height": 200, "x": -1e300, "y": 10)", {300, 200}, std::nullopt},
      {R"("width": 16385.5, "height": 16384, "x": -40.5, "y": 10)", {16384, 16384}, -40.5F},
  };
  for (const auto& row : rows) {
    const auto r =
        restore_popouts(R"([{"key": 1, "layout": {"editor": "board"}, )" + row.fields + "}]");
    ASSERT_EQ(r.windows.size(), 1U) << row.fields;
    // Odd numbers cost neither the window nor a warning; they are replaced or left out silently.
    EXPECT_TRUE(r.warnings.empty()) << row.fields;
    EXPECT_EQ(popout_shown_size(r.windows[0]), row.shown) << row.fields;
    EXPECT_EQ(r.windows[0].x, row.x) << row.fields;
  }
  // A place at 1e30 is on no monitor, and is not taken.
  const std::vector<MonitorRect> monitors{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  EXPECT_FALSE(stored_window_position(Vec2{1e30F, 0}, monitors, 1.0F));
  // Sizes the window system handed back are shown as they are.
  PopoutWindow read_back{DockTree::make(AreaView::of(Editor::of(EditorKind::board))), std::nullopt,
                         std::nullopt, 1};
  // Set directly, these values do not pass through restore_popouts, so popout_shown_size must cope
  // with them itself. Infinity counts as no usable size and gives the default, not the upper
  // limit.
  read_back.width = std::numeric_limits<float>::quiet_NaN();
  read_back.height = std::numeric_limits<float>::infinity();
  EXPECT_EQ(popout_shown_size(read_back), (Vec2{720, 520}));
  // NaN is no JSON: the whole list is refused with its warning.
  EXPECT_EQ(
      restore_popouts(R"([{"key": 1, "layout": {"editor": "board"}, "width": NaN, "height": 1}])")
          .warnings,
      std::vector<std::string>{"stored popouts are not a list; none restored"});
}

// Forty stored pop-outs all under one key each keep a key of their own, and come back in order.
TEST(StoredPopouts, FortyWindowsUnderOneKey) {
  std::string text = "[";
  for (int i = 0; i < 40; ++i) {
    if (i > 0) text += ",";
    // The heights 100 to 139 mark the windows, so that a changed order would show.
    text += R"({"key": 3, "layout": {"editor": "tree"}, "width": 100, "height": )" +
            std::to_string(100 + i) + "}";
  }
  const auto r = restore_popouts(text + "]");
  ASSERT_EQ(r.windows.size(), 40U);
  EXPECT_TRUE(r.warnings.empty());
  for (std::size_t i = 0; i < 40; ++i) {
    // The first keeps key 3 and each later one takes the largest so far plus one: 3, 4, up to 42.
    EXPECT_EQ(r.windows[i].id, 3 + i);
    EXPECT_EQ(r.windows[i].height, 100.0F + static_cast<float>(i));
  }
  // Written and read again, they are the same forty.
  const auto again = restore_popouts(popouts_json_text(r.windows));
  ASSERT_EQ(again.windows.size(), 40U);
  EXPECT_EQ(again.windows.back().id, 42U);
}

TEST(StoredPopouts, WriteThenRestore) {
  Windows w{tree_from_text("(v 0.5 board chart)")};
  w.duplicate_area(main_area(w, 1), Vec2{50, 60});
  w.duplicate_area(main_area(w, 0), std::nullopt);
  std::string text = popouts_json_text(w.popouts());
  // The key is written first and without spaces; the search for the second window below relies on
  // that spelling.
  EXPECT_EQ(text.substr(0, 16), R"([{"key":1,"layou)");
  auto r = restore_popouts(text);
  ASSERT_EQ(r.windows.size(), 2u);
  EXPECT_TRUE(r.warnings.empty());
  // The stored place is the shifted one, 50 - 24 = 26, and not the point given to duplicate_area.
  EXPECT_EQ(r.windows[0].x, 26.0f);
  EXPECT_FALSE(r.windows[1].x);
  // A window without a place is written without the field. The search begins at the second window,
  // since the first one does have an x.
  EXPECT_EQ(text.find("\"x\"", text.find("\"key\":2")), std::string::npos);
}

TEST(WindowPlacement, MonitorProbe) {
  std::vector<MonitorRect> monitors{{0, 0, 1920, 1080}};
  // With no monitors known there is nothing to test against, so even a far position is accepted.
  EXPECT_TRUE(position_on_monitor({}, -5000, -5000));
  // The limits fit a probe 24 inside the window's corner: -24 + 24 = 0 is still on the monitor,
  // -25 + 24 = -1 is not. Below, 1900 + 24 = 1924 lies past the right edge at 1920.
  EXPECT_TRUE(position_on_monitor(monitors, -24, -24));
  EXPECT_FALSE(position_on_monitor(monitors, -25, 100));
  // The result is the stored position divided by the scale: 200 / 2 = 100 and 100 / 2 = 50.
  EXPECT_EQ(stored_window_position(Vec2{200, 100}, monitors, 2.0f), (Vec2{100, 50}));
  EXPECT_FALSE(stored_window_position(Vec2{1900, 100}, monitors, 1.0f));
  EXPECT_EQ(stored_window_position(Vec2{1900, 100}, {}, 1.0f), (Vec2{1900, 100}));
  EXPECT_FALSE(stored_window_position(std::nullopt, monitors, 1.0f));
}

}  // namespace
}  // namespace tavro::docking
