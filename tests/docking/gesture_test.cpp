// The area gesture engine as one table: start trees, a fake window geometry table (a main window
// and a pop-out side by side on the screen), the gesture and its modifiers, a pointer path, and
// what the path ends in: the target's text form, the trees afterwards and the undo steps.
#include "docking/gesture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

// World places these at 100,100 and 1200,100 on the screen. The main window then covers x from 100
// to 1100 and the pop-out from 1200 to 1920, and the 100 points between them belong to neither.
constexpr Rect MAIN_RECT{{0, 0}, {1000, 600}};
constexpr Rect POP_RECT{{0, 0}, {720, 520}};
constexpr std::uint64_t POP_ID = 7;

// What happens in a path's last frame: a release commits a drag, a click commits a command
// gesture, and Escape or a right click cancels.
enum class Finish { Release, Escape, RightClick, Click };

// One row of the table. Rows are filled by position, so a field added in the middle shifts the
// values after it. A row that stops early takes the defaults, which for the last two fields mean
// no pop-outs and no undo steps.
struct Case {
  std::string name;
  std::string main;
  std::string popout;  // empty: no pop-out
  std::size_t source_leaf = 0;
  GestureMode mode = GestureMode::free;
  bool pointer_drag = true;
  GestureModifiers modifiers;
  std::vector<Vec2> path;  // in the main window's points; the first point is the press
  Finish finish = Finish::Release;
  bool origins = true;  // the windows report their screen places
  std::string target;   // the last frame's target ("" none)
  std::string main_after;
  std::size_t popouts_after = 0;
  std::size_t undo_after = 0;
};

// The windows a case acts on, with the two tables a gesture reads: where each area lies in its
// window, and where each window lies on the screen. The tables are copies and go stale once a tree
// changes. run drops at most once, in its last frame, so it never has to rebuild them.
struct World {
  Windows windows;
  LayoutHistory history;
  std::vector<WindowAreas> areas;
  std::vector<WindowGeometry> geometry;

  World(const Case& c) : windows(tree_from_text(c.main)) {
    if (!c.popout.empty())
      windows.popouts().push_back(PopoutWindow{tree_from_text(c.popout), 1200, 100, POP_ID});
    relayout(c.origins);
  }
  // Without origins the same windows are listed but have no screen place, so a pointer cannot be
  // carried from one to another. The pop-out's 1200,100 repeats the position given in the
  // constructor, and the two must agree.
  void relayout(bool origins) {
    areas.clear();
    geometry.clear();
    areas.push_back(
        {WindowRef::main(), MAIN_RECT, windows.main_tree().leaf_rects(MAIN_RECT).leaves});
    geometry.push_back({WindowRef::main(), WindowRef::main(),
                        origins ? std::optional<Vec2>{Vec2{100, 100}} : std::nullopt, 1.0f,
                        MAIN_RECT});
    for (auto& p : windows.popouts()) {
      const auto w = WindowRef::popout(p.id);
      areas.push_back({w, POP_RECT, p.tree.leaf_rects(POP_RECT).leaves});
      geometry.push_back(
          {w, w, origins ? std::optional<Vec2>{Vec2{1200, 100}} : std::nullopt, 1.0f, POP_RECT});
    }
  }
};

// Runs a case frame by frame the way the source window's pass does.
void run(const Case& c, World& w) {
  GestureState state;
  const AreaGesture gesture{WindowRef::main(), nth_leaf(w.windows.main_tree(), c.source_leaf),
                            c.mode, c.pointer_drag};
  if (c.pointer_drag) {
    // A drag remembers where the button went down, so that a release close by can count as a
    // click. A command gesture has no press and is armed without one.
    state.arm_drag(gesture, c.path.front());
  } else {
    state.armed = gesture;
  }
  // Kept outside the loop because the last frame's target is compared even when nothing is
  // dropped: the cancelled rows still expect their Split text.
  std::optional<DropTarget> target;
  for (std::size_t i = 0; i < c.path.size(); ++i) {
    const Vec2 p = c.path[i];
    std::optional<std::pair<WindowRef, Vec2>> under;
    // A drag may cross into another window by way of the screen places. A command gesture looks at
    // its own window alone, so for it the point 1300,300 is over nothing.
    if (c.pointer_drag) {
      under = window_under_pointer(w.geometry, {}, WindowRef::main(), p);
    } else if (MAIN_RECT.contains(p)) {
      under = std::pair{WindowRef::main(), p};
    }
    // Adds the main window's place on the screen, so a release at 300,200 reads "PopOut at
    // 400,300".
    const std::optional<Vec2> screen =
        c.origins ? std::optional<Vec2>{Vec2{p.x + 100, p.y + 100}} : std::nullopt;
    target = resolve_target(w.windows, w.areas, gesture, under, c.modifiers, screen);
    GestureEvents e;
    e.pointer = p;
    const bool last = i + 1 == c.path.size();
    // In a drag the button is up only in the frame that reports the release. With Escape or a
    // right click it is still down, so those must end the gesture by themselves.
    e.button_down = c.pointer_drag && !(last && c.finish == Finish::Release);
    e.released = last && c.finish == Finish::Release;
    e.escape = last && c.finish == Finish::Escape;
    e.secondary_click = last && c.finish == Finish::RightClick;
    e.clicked = last && c.finish == Finish::Click;
    // The last argument tells whether the source window is zoomed, as the later random tests pass
    // it; no tree in the table is.
    const auto end = gesture_frame(state, e, target.has_value(), false);
    if (!last) {
      ASSERT_EQ(end, GestureEnd::Going) << c.name << " frame " << i;
      continue;
    }
    // Whichever way the path finished, nothing may stay armed after its last frame.
    EXPECT_FALSE(state.armed) << c.name;
    if (end == GestureEnd::Dropped) apply_drop(w.windows, w.history, gesture, *target);
  }
  EXPECT_EQ(target ? describe(*target) : "", c.target) << c.name;
}

// Plain drags dock, shift splits or joins, ctrl swaps, and both together pop out. A drop adds one
// undo step, while a cancelled or refused gesture leaves trees and history alone. The main
// window's only area cannot be docked elsewhere, which would leave that window empty, but it can
// be swapped.
TEST(AreaGesture, Table) {
  // Shift is the first flag and ctrl the second.
  const GestureModifiers none{}, shift{true, false}, ctrl{false, true}, both{true, true};
  // Worked numbers: the board is 500 - 1.4 = 498.6 wide, so shift at x 100 splits it at 100 /
  // 498.6 = 0.20056157. At 520 the pointer is 18.6 into the chart, too little for a side, so the
  // split goes to 29.4 / 498.6 = 0.0589651. In the pop-out, 1300,150 becomes 200 of 720 across and
  // 150 of 520 down; the left side wins, as 0.278 is less than 0.288, and the new width is held to
  // half of 720.
  const std::vector<Case> cases{
      {"plain drag over its source",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {300, 300}, {250, 300}},
       Finish::Release,
       true,
       "",
       "(v 0.5 board chart)"},
      {"plain drag docks beside the other area",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {700, 300}, {990, 300}},
       Finish::Release,
       true,
       "Dock Main 2v1 vertical 0.500 size 498.6",
       "(v 0.5 chart board)",
       0,
       1},
      {"shift near the left edge: a new area left",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {200, 300}, {100, 300}},
       Finish::Release,
       true,
       "Split Main 1v1 vertical new_first 0.201",
       "(v 0.5 (v 0.20056157 board board) chart)",
       0,
       1},
      {"shift in the sibling's strip joins",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {480, 300}, {520, 300}},
       Finish::Release,
       true,
       "Join 2v1 right",
       "board",
       0,
       1},
      {"shift there over a split sibling splits it",
       "(v 0.5 board (h 0.5 chart tree))",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 150}, {480, 150}, {520, 150}},
       Finish::Release,
       true,
       "Split Main 2v1 vertical new_first 0.059",
       "(h 0.5 (v 0.0589651 board chart) tree)",
       0,
       1},
      {"ctrl swaps, the sizes kept",
       "(v 0.3 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       ctrl,
       {{200, 300}, {600, 300}, {800, 300}},
       Finish::Release,
       true,
       "Swap Main 2v1",
       "(v 0.3 chart board)",
       0,
       1},
      {"ctrl+shift pops out at the pointer",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       both,
       {{400, 300}, {350, 250}, {300, 200}},
       Finish::Release,
       true,
       "PopOut at 400,300",
       "(v 0.5 board chart)",
       1,
       1},
      {"the main window's only area onto a pop-out",
       "board",
       "chart",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {1000, 300}, {1300, 300}},
       Finish::Release,
       true,
       "",
       "board",
       1,
       0},
      {"... unless ctrl swaps it",
       "board",
       "chart",
       0,
       GestureMode::free,
       true,
       ctrl,
       {{400, 300}, {1000, 300}, {1300, 300}},
       Finish::Release,
       true,
       "Swap Popout(7) 1v1 across",
       "chart",
       1,
       1},
      {"an area docked into a pop-out",
       "(v 0.5 board chart)",
       "tree",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {1000, 300}, {1300, 150}},
       Finish::Release,
       true,
       "Dock Popout(7) 1v1 vertical new_first 0.502 size 360.0",
       "chart",
       1,
       1},
      {"release within the click distance",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {403, 300}},
       Finish::Release,
       true,
       "Split Main 1v1 vertical 0.808",
       "(v 0.5 board chart)"},
      {"escape cancels",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {200, 300}, {100, 300}},
       Finish::Escape,
       true,
       "Split Main 1v1 vertical new_first 0.201",
       "(v 0.5 board chart)"},
      {"a right click cancels",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {200, 300}, {100, 300}},
       Finish::RightClick,
       true,
       "Split Main 1v1 vertical new_first 0.201",
       "(v 0.5 board chart)"},
      {"a command gesture stays in its window",
       "(v 0.5 board chart)",
       "tree",
       0,
       GestureMode::free,
       false,
       none,
       {{400, 300}, {1300, 300}},
       Finish::Click,
       true,
       "",
       "(v 0.5 board chart)",
       1,
       0},
      {"Split Left/Right over another area shows nothing",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::split_vertical,
       false,
       none,
       {{700, 300}},
       Finish::Click,
       true,
       "",
       "(v 0.5 board chart)"},
      {"Split Left/Right over its area splits at the pointer",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::split_vertical,
       false,
       none,
       {{249.3f, 300}},
       Finish::Click,
       true,
       "Split Main 1v1 vertical new_first 0.500",
       "(v 0.5 (v 0.5 board board) chart)",
       0,
       1},
      {"a window without a screen place is skipped",
       "(v 0.5 board chart)",
       "tree",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {1000, 300}, {1300, 150}},
       Finish::Release,
       false,
       "",
       "(v 0.5 board chart)",
       1,
       0},
  };
  // A new World for each row keeps one row's drop out of the next. The pop-out count includes a
  // pop-out that was there from the start.
  for (const auto& c : cases) {
    World w(c);
    run(c, w);
    EXPECT_EQ(tree_to_text(w.windows.main_tree()), c.main_after) << c.name;
    EXPECT_EQ(w.windows.popouts().size(), c.popouts_after) << c.name;
    EXPECT_EQ(w.history.undo_size(), c.undo_after) << c.name;
  }
}

TEST(AreaGesture, APopOutOpensAtThePointerLessTwentyFourAndUndoClosesIt) {
  // The rest keeps its defaults: a free drag from the first area, released on the last point, with
  // no pop-out open yet.
  Case c;
  c.main = "(v 0.5 board chart)";
  c.modifiers = {true, true};
  c.path = {{400, 300}, {300, 200}};
  c.target = "PopOut at 400,300";
  World w(c);
  run(c, w);
  ASSERT_EQ(w.windows.popouts().size(), 1U);
  const auto& p = w.windows.popouts().front();
  // The release at window point 300,200 is 400,300 on the screen, and the new window's corner goes
  // 24 left of and above that, to 376,276.
  EXPECT_EQ(p.x, 400.0f - 24.0f);
  EXPECT_EQ(p.y, 300.0f - 24.0f);
  EXPECT_EQ(p.width, 720.0f);
  EXPECT_EQ(p.height, 520.0f);
  // The pop-out holds the source's panel alone. The table's row for the same kind of drop shows
  // that the main window keeps its board as well.
  EXPECT_EQ(tree_to_text(p.tree), "board");
  // undo is given the present state, which a later redo needs, and hands back the one before the
  // drop.
  auto back = w.history.undo(snapshot(w.windows));
  ASSERT_TRUE(back);
  apply_snapshot(w.windows, std::move(*back));
  EXPECT_TRUE(w.windows.popouts().empty());
}

// Random events over random trees: the trees stay valid, the gesture always ends, and each drop
// is at most one undo step.
TEST(AreaGesture, RandomEventsOverRandomTreesNeverBreakATree) {
  // A fixed seed gives the same sequence on each run of a build, so a failure can be repeated.
  std::mt19937 rng(41);
  const char* trees[] = {"board", "(v 0.5 board chart)", "(h 0.3 (v 0.5 board chart) tree)",
                         "(v 0.2 (h 0.5 board chart) (h 0.7 tree (v 0.5 moves comment)))"};
  std::uniform_real_distribution<float> x(-50, 2000), y(-50, 700);
  std::uniform_int_distribution<int> coin(0, 9);
  // The cycles of 4 and 3 bring every start tree together with and without a pop-out within 12
  // rounds.
  for (int round = 0; round < 2000; ++round) {
    Case c;
    c.main = trees[round % 4];
    c.popout = round % 3 == 0 ? "tree" : "";
    World w(c);
    GestureState state;
    const auto leaves = w.windows.main_tree().leaves();
    const AreaGesture g{WindowRef::main(),
                        leaves[static_cast<std::size_t>(coin(rng)) % leaves.size()],
                        static_cast<GestureMode>(coin(rng) % 3), coin(rng) < 7};
    // About three gestures in ten are command gestures, and here they are armed with a press point
    // too, a state the table above does not produce.
    state.arm_drag(g, {x(rng), y(rng)});
    // A gesture still armed after fifty frames is given up along with its World; the next round
    // starts with new ones.
    for (int step = 0; step < 50 && state.armed; ++step) {
      const Vec2 p{x(rng), y(rng)};
      const GestureModifiers m{coin(rng) < 3, coin(rng) < 3};
      const auto under = window_under_pointer(w.geometry, {}, WindowRef::main(), p);
      const auto target = resolve_target(w.windows, w.areas, g, under, m, Vec2{p.x, p.y});
      // Each coin call is a fresh draw, so one frame can carry several events at once or none.
      GestureEvents e{
          p, coin(rng) == 0, coin(rng) != 1, coin(rng) == 2, coin(rng) == 3 && step > 40, false, 6};
      const auto before = w.history.undo_size();
      if (gesture_frame(state, e, target.has_value(), false) == GestureEnd::Dropped)
        apply_drop(w.windows, w.history, g, *target);
      EXPECT_LE(w.history.undo_size(), before + 1);
    }
    EXPECT_GE(w.windows.main_tree().leaf_count(), 1U);
    for (const auto k : w.windows.main_tree().leaves())
      EXPECT_TRUE(w.windows.main_tree().is_leaf(k));
  }
}

// Every node reachable from the root once, each split's fraction a number within 0..1, every
// slot in use reached: a tree a layout pass and the layout file can take.
::testing::AssertionResult well_formed(const DockTree& t) {
  // Meeting a key twice means that two splits share a node or that the splits form a loop.
  // Stopping there also keeps the walk from going round without end.
  std::vector<AreaKey> seen;
  std::function<bool(AreaKey)> walk = [&](AreaKey k) {
    // Validity is asked first, so a key left over from a removed node is reported instead of being
    // looked up.
    if (!t.is_valid(k)) return false;
    for (const auto& s : seen)
      if (s == k) return false;
    seen.push_back(k);
    if (t.is_leaf(k)) return true;
    const SplitNode* s = t.split(k);
    // NaN compares false with both bounds, so isfinite is needed to refuse it. The bounds 0 and 1
    // themselves pass.
    if (s == nullptr || !std::isfinite(s->fraction) || s->fraction < 0 || s->fraction > 1)
      return false;
    return walk(s->first) && walk(s->second);
  };
  if (!walk(t.root())) return ::testing::AssertionFailure() << "broken at " << tree_to_text(t);
  // The walk counts what the root reaches and node_count what the tree holds, so a difference
  // means nodes that were cut off but not given back.
  if (seen.size() != t.node_count())
    return ::testing::AssertionFailure() << seen.size() << " of " << t.node_count() << " nodes";
  // Zooming applies to one area, so the remembered key may not name a split.
  if (t.zoomed() && !t.is_leaf(*t.zoomed())) return ::testing::AssertionFailure() << "zoom";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult all_well_formed(const Windows& w) {
  // The window is added to the message because well_formed does not know which tree it was handed.
  if (auto r = well_formed(w.main_tree()); !r) return r << " (main)";
  for (const auto& p : w.popouts()) {
    if (auto r = well_formed(p.tree); !r) return r << " (pop-out " << p.id << ")";
  }
  return ::testing::AssertionSuccess();
}

DockTree random_tree(std::mt19937& rng) {
  const auto& editors = all_editors();
  auto editor = [&] { return editors[rng() % editors.size()]; };
  DockTree t = DockTree::make(AreaView::of(editor()));
  std::uniform_real_distribution<float> fraction(0.05F, 0.95F);
  // Between none and seven splits, so one to eight areas. split_leaf may refuse a split, and the
  // tree then just stays smaller.
  const int splits = static_cast<int>(rng() % 8);
  for (int i = 0; i < splits; ++i) {
    const auto leaves = t.leaves();
    const auto at = leaves[rng() % leaves.size()];
    const auto dir = rng() % 2 == 0 ? SplitDirection::vertical : SplitDirection::horizontal;
    if (auto k = t.split_leaf(at, dir, rng() % 2 == 0, fraction(rng)))
      t.leaf(*k)->editor = editor();
  }
  return t;
}

// 100,000 random frames of gestures over random trees of a main window and up to three pop-outs
// at random places (some reporting no screen origin), with random modifiers and buttons, pop-outs
// closing under way and the source's pass gone with them: the trees stay well formed after every
// frame, each drop is at most one step, every gesture ends once its button is up, and undoing
// every step and redoing them walks through well-formed trees only.
TEST(AreaGesture, RandomFramesOverRandomTreesKeepTreesAndHistoryWellFormed) {
  std::mt19937 rng(4141);
  std::uniform_real_distribution<float> x(-100, 2600), y(-100, 1100);
  std::uniform_int_distribution<int> percent(0, 99);
  int frames = 0;
  int drops = 0;
  int closed_under_way = 0;
  // Frames are counted over all the worlds built here. The limit is looked at only between
  // gestures, so the last one may run a little past it.
  while (frames < 100000) {
    Windows windows(random_tree(rng));
    LayoutHistory history;
    const int popouts = static_cast<int>(rng() % 4);
    for (int i = 0; i < popouts; ++i)
      windows.popouts().push_back(
          PopoutWindow{random_tree(rng), x(rng), y(rng), 1000 + static_cast<std::uint64_t>(i)});
    // Each window's place on the screen and the rectangle its areas are laid out in.
    struct Place {
      std::optional<Vec2> origin;
      Rect content;
    };
    std::vector<Place> places;
    // A place is drawn when first asked for and then kept, so a window does not move when the
    // tables are rebuilt. The reference points into the vector and may dangle once a later call
    // adds a place, so it has to be read at once.
    auto place_of = [&](std::size_t i) -> Place& {
      while (places.size() <= i) {
        Place p;
        if (percent(rng) < 85) p.origin = Vec2{x(rng), y(rng)};
        // Widths run from 50 to 1400 and heights from 30 to 630, so the smallest windows are below
        // the 58.8 points that two sides need.
        p.content = {{0, 0}, {100 + x(rng) / 2, 80 + y(rng) / 2}};
        places.push_back(p);
      }
      return places[i];
    };
    std::vector<WindowAreas> areas;
    std::vector<WindowGeometry> geometry;
    // Both tables are rebuilt whole, since one drop can change two trees and open a window.
    auto relayout = [&] {
      areas.clear();
      geometry.clear();
      auto add = [&](WindowRef w, const DockTree& t, std::size_t i) {
        const Place& p = place_of(i);
        areas.push_back({w, p.content, t.leaf_rects(p.content).leaves});
        geometry.push_back({w, w, p.origin, 1.0F, p.content});
      };
      add(WindowRef::main(), windows.main_tree(), 0);
      // Place 0 belongs to the main window. Pop-outs use 1 to 64 by their id: 1000 % 64 is 40, so
      // the first one gets place 41. The remainder keeps the list short whatever ids new pop-outs
      // are given.
      for (const auto& p : windows.popouts()) add(WindowRef::popout(p.id), p.tree, p.id % 64 + 1);
    };
    relayout();
    for (int gesture = 0; gesture < 8 && frames < 100000; ++gesture) {
      // A source area in any open window.
      std::vector<AreaRef> sources;
      for (const auto k : windows.main_tree().leaves()) sources.push_back({WindowRef::main(), k});
      for (const auto& p : windows.popouts())
        for (const auto k : p.tree.leaves()) sources.push_back({WindowRef::popout(p.id), k});
      // The main tree has at least one area, so the list is never empty and the remainder is
      // defined.
      const AreaRef from = sources[rng() % sources.size()];
      const AreaGesture g{from.window, from.key, static_cast<GestureMode>(rng() % 3),
                          percent(rng) < 70};
      GestureState state;
      state.arm_drag(g, {x(rng), y(rng)});
      // The loop has no bound of its own on the steps; the last assertion in its body catches a
      // gesture that does not end.
      for (int step = 0; state.armed; ++step, ++frames) {
        // A pop-out closes under way now and then; the table keeps its areas until the next pass.
        if (!windows.popouts().empty() && percent(rng) < 2) {
          // The window closed may be the gesture's own source, which has to be noticed before a
          // target is worked out. It may also be another one that the tables still list, and
          // resolve_target then has to cope with areas whose window is gone.
          windows.close_popout(windows.popouts()[rng() % windows.popouts().size()].id);
          ++closed_under_way;
        }
        if (disarm_if_source_gone(state, windows)) break;
        const Vec2 p{x(rng), y(rng)};
        const GestureModifiers m{percent(rng) < 30, percent(rng) < 30};
        const auto under = window_under_pointer(geometry, {}, g.window, p);
        const auto target = resolve_target(windows, areas, g, under, m, p);
        GestureEvents e;
        e.pointer = p;
        // The button stays down for a while; after 60 frames it is let go.
        e.released = step >= 60 || percent(rng) < 5;
        // About 2 frames in 100 show the button up without a release being reported, as when the
        // release went to something else.
        e.button_down = !e.released && percent(rng) < 98;
        e.escape = percent(rng) == 0;
        e.secondary_click = percent(rng) == 1;
        // Command gestures end on a click and not on a release, so from step 60 on both are
        // reported and either kind has to finish.
        e.clicked = percent(rng) < 4 || step >= 60;
        const auto before = history.undo_size();
        // Zoom is read from the source window's own tree, which may be a pop-out's.
        const auto end = gesture_frame(state, e, target.has_value(),
                                       windows.tree_of(g.window) != nullptr &&
                                           windows.tree_of(g.window)->zoomed().has_value());
        if (end == GestureEnd::Dropped) {
          ++drops;
          apply_drop(windows, history, g, *target);
          // Keys and rectangles taken before the drop may no longer match the trees.
          relayout();
        }
        ASSERT_LE(history.undo_size(), before + 1);
        ASSERT_TRUE(all_well_formed(windows)) << "frame " << frames;
        // Step 60 carries both a release and a click, so reaching step 61 would mean that a
        // gesture had ignored them.
        ASSERT_LE(step, 60) << "a gesture outlived its release";
      }
      EXPECT_FALSE(state.armed);
    }
    // Back through every step and forward again.
    while (auto back = history.undo(snapshot(windows))) {
      apply_snapshot(windows, std::move(*back));
      ASSERT_TRUE(all_well_formed(windows)) << "undo";
    }
    while (auto again = history.redo(snapshot(windows))) {
      apply_snapshot(windows, std::move(*again));
      ASSERT_TRUE(all_well_formed(windows)) << "redo";
    }
  }
  // The random frames reach drops and closed windows at all.
  EXPECT_GT(drops, 200);
  EXPECT_GT(closed_under_way, 100);
}

// A tree of exactly twelve areas, split at random places in random directions.
DockTree twelve_areas(std::mt19937& rng) {
  const auto& editors = all_editors();
  DockTree t = DockTree::make(AreaView::of(editors[rng() % editors.size()]));
  std::uniform_real_distribution<float> fraction(0.1F, 0.9F);
  // A split adds one area, so the count cannot step over twelve. A refused split leads to another
  // try at a newly drawn place.
  while (t.leaf_count() < 12) {
    const auto leaves = t.leaves();
    const auto dir = rng() % 2 == 0 ? SplitDirection::vertical : SplitDirection::horizontal;
    if (auto k = t.split_leaf(leaves[rng() % leaves.size()], dir, rng() % 2 == 0, fraction(rng)))
      t.leaf(*k)->editor = editors[rng() % editors.size()];
  }
  return t;
}

// A thousand gestures of every kind, corner drags and the three commands with random modifiers,
// over a random tree of twelve areas in a window of 1600 by 1000: after every frame each area
// still shows a panel and lays out at a positive size, and the tree stays well formed.
TEST(AreaGesture, AThousandGesturesOverTwelveAreasKeepEveryAreaShownAtAPositiveSize) {
  std::mt19937 rng(5812);
  const Rect window{{0, 0}, {1600, 1000}};
  std::uniform_real_distribution<float> x(-40, 1640), y(-40, 1040);
  std::uniform_int_distribution<int> percent(0, 99);
  // One set of windows serves all thousand gestures, so slight damage from one drop would build up
  // and show in a later one.
  Windows windows(twelve_areas(rng));
  LayoutHistory history;
  int drops = 0;
  for (int gesture = 0; gesture < 1000; ++gesture) {
    // Joins use up areas, so a new tree is put in once fewer than three are left. The history
    // keeps the earlier tree's steps, which does not matter because this test never undoes.
    if (windows.main_tree().leaf_count() < 3) windows.main_tree() = twelve_areas(rng);
    const auto leaves = windows.main_tree().leaves();
    const AreaGesture g{WindowRef::main(), leaves[rng() % leaves.size()],
                        static_cast<GestureMode>(rng() % 3), percent(rng) < 60};
    GestureState state;
    state.arm_drag(g, {x(rng), y(rng)});
    // Release and click are certain from step 30 on, well inside the bound of 40.
    for (int step = 0; state.armed && step < 40; ++step) {
      // The tables are rebuilt each frame and list the main window alone, so pop-outs opened by
      // shift with ctrl are never under the pointer in later gestures.
      const std::vector<WindowAreas> areas{
          {WindowRef::main(), window, windows.main_tree().leaf_rects(window).leaves}};
      // With its origin at 0,0 the window's points and the screen's are the same, so p serves as
      // both below.
      const std::vector<WindowGeometry> geometry{
          {WindowRef::main(), WindowRef::main(), Vec2{0, 0}, 1.0F, window}};
      const Vec2 p{x(rng), y(rng)};
      const GestureModifiers m{percent(rng) < 35, percent(rng) < 25};
      const auto under = window_under_pointer(geometry, {}, g.window, p);
      const auto target = resolve_target(windows, areas, g, under, m, p);
      GestureEvents e;
      e.pointer = p;
      e.released = step >= 30 || percent(rng) < 8;
      // Here the button is up exactly when a release is reported; the test before this one covers
      // a release that goes missing.
      e.button_down = !e.released;
      e.clicked = step >= 30 || percent(rng) < 8;
      e.escape = percent(rng) == 0;
      const auto before = history.undo_size();
      if (gesture_frame(state, e, target.has_value(), windows.main_tree().zoomed().has_value()) ==
          GestureEnd::Dropped) {
        ++drops;
        apply_drop(windows, history, g, *target);
      }
      ASSERT_LE(history.undo_size(), before + 1);
      const DockTree& t = windows.main_tree();
      ASSERT_TRUE(well_formed(t)) << "gesture " << gesture;
      for (const auto& l : t.leaf_rects(window).leaves) {
        ASSERT_NE(t.leaf(l.key), nullptr);
        // An empty id would mean an area with no panel to show.
        ASSERT_FALSE(std::string_view(t.leaf(l.key)->editor.id()).empty()) << "gesture " << gesture;
        // A fraction within 0..1 can still leave a side nothing once the strip is taken off, and
        // well_formed does not look at sizes.
        ASSERT_GT(l.rect.width(), 0.0F) << tree_to_text(t);
        ASSERT_GT(l.rect.height(), 0.0F) << tree_to_text(t);
      }
    }
  }
  // Shows that enough gestures ended in a drop for the checks above to mean something.
  EXPECT_GT(drops, 100);
}

// A source window closing while its gesture is under way: no other window's pass would end the
// gesture, so it is forgotten as soon as the source is found gone; an area removed meanwhile
// does the same, and a gesture whose area still stands is kept.
TEST(AreaGesture, AGestureWhoseSourceWentIsForgotten) {
  Windows windows(tree_from_text("(v 0.5 board chart)"));
  windows.popouts().push_back(PopoutWindow{tree_from_text("(h 0.5 tree moves)"), 0, 0, POP_ID});
  // This points into the window list, so it is used only while the pop-out is open, to look up the
  // second area's key.
  const auto* pop = windows.tree_of(WindowRef::popout(POP_ID));
  const AreaGesture from_popout{WindowRef::popout(POP_ID), nth_leaf(*pop, 1), GestureMode::free,
                                true};
  GestureState state;
  state.arm_drag(from_popout, {10, 10});
  // While the window and the area both stand, the call reports false and leaves the gesture armed.
  EXPECT_FALSE(disarm_if_source_gone(state, windows));
  EXPECT_TRUE(state.armed);
  windows.close_popout(POP_ID);
  EXPECT_TRUE(disarm_if_source_gone(state, windows));
  EXPECT_FALSE(state.armed);
  // The press point goes as well, so it cannot be taken for the start of a later drag.
  EXPECT_FALSE(state.press_origin);
  // With nothing armed there is nothing left to forget, so the second call reports false.
  EXPECT_FALSE(disarm_if_source_gone(state, windows));

  const AreaGesture chart{WindowRef::main(), nth_leaf(windows.main_tree(), 1), GestureMode::free,
                          true};
  state.arm_drag(chart, {10, 10});
  // The main window stays open here, so it is the area's key that must be found missing. The area
  // is removed directly on the tree, with no gesture taking part.
  ASSERT_TRUE(windows.main_tree().remove_area(chart.key));
  EXPECT_TRUE(disarm_if_source_gone(state, windows));
  EXPECT_FALSE(state.armed);
}

}  // namespace
}  // namespace tavro::docking
