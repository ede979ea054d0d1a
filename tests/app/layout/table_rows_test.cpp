// The command table's rows the layout room carries out, without an App: each overlay switch and
// turn of a board's view (and whether the engine's request changes with it), the Layout menu's
// area commands with the gesture they arm and the frame that asks for, and the layout's own undo
// and redo of them.
#include "app/layout/table_rows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "docking/tree.h"
#include "docking/view_options.h"
#include "keymap/action.h"
#include "notices/notices.h"
#include "settings/settings.h"

using namespace tavro;
namespace lo = app::layout;
using app::actions::AreaCommand;
using keymap::Action;

namespace {
// The room over the layout the settings give at start; the frames it asks for counted.
struct Fixture {
  settings::Settings settings;
  notices::Notices notices;
  int repaints = 0;
  lo::Layout room;

  Fixture() {
    std::vector<std::string> problems;
    room.read_at_start(settings.ui, problems);
    EXPECT_TRUE(problems.empty());
  }
  lo::Needs needs() {
    return lo::Needs{
        .settings = settings,
        .notices = notices,
        .runtime = nullptr,
        .dialogs = nullptr,
        .wake = [] {},
        .repaint = [this] { ++repaints; },
        .now = [] { return std::chrono::steady_clock::time_point{}; },
        .change_settings = {},
        .show_help = {},
        .commit_pending_edits = {},
        .keep_undo_linear = {},
        .engine_allows = {},
        .perform = {},
        .frame = 0,
    };
  }
  std::size_t areas() const { return room.windows().main_tree().leaf_count(); }
  void target_first() {
    room.windows_mut().targeted =
        docking::AreaRef{docking::WindowRef::main(), room.windows().main_tree().leaves().front()};
  }
};
}  // namespace

TEST(LayoutTableRows, EachViewSwitchChangesItsOwnFieldAndSaysWhetherTheEngineIsAskedAgain) {
  using V = docking::BoardView;
  struct Case {
    Action action;
    bool asks_engine;
    bool (*changed)(const V& before, const V& after);
  };
  const Case cases[] = {
      {Action::ToggleCandidates, false,
       [](const V& b, const V& a) { return a.candidates != b.candidates; }},
      {Action::ToggleEvalDots, false,
       [](const V& b, const V& a) { return a.eval_dots != b.eval_dots; }},
      {Action::ToggleCoordinates, false,
       [](const V& b, const V& a) { return a.coordinates != b.coordinates; }},
      {Action::ToggleVariationLetters, false,
       [](const V& b, const V& a) { return a.variation_letters != b.variation_letters; }},
      {Action::ToggleOwnership, true,
       [](const V& b, const V& a) { return a.ownership != b.ownership; }},
      {Action::TogglePolicy, true, [](const V& b, const V& a) { return a.policy != b.policy; }},
      {Action::ToggleDeathMarks, true,
       [](const V& b, const V& a) { return a.death_marks != b.death_marks; }},
      {Action::ToggleMoveNumbers, false,
       [](const V& b, const V& a) { return a.numbers != b.numbers; }},
      {Action::RotateView, false,
       [](const V& b, const V& a) { return a.orientation.turns == (b.orientation.turns + 1) % 4; }},
      {Action::FlipView, false,
       [](const V& b, const V& a) { return a.orientation.mirrored != b.orientation.mirrored; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(keymap::name(c.action));
    V view;
    const V before = view;
    EXPECT_EQ(lo::change_view(view, c.action), c.asks_engine);
    EXPECT_TRUE(c.changed(before, view));
    // Only that field: put back, the view is the one it was.
    V other = view;
    if (c.action == Action::RotateView || c.action == Action::FlipView) {
      other.orientation = before.orientation;
    } else {
      EXPECT_EQ(lo::change_view(other, c.action), c.asks_engine);
      if (c.action == Action::ToggleMoveNumbers) (void)lo::change_view(other, c.action);
    }
    EXPECT_EQ(other, before);
  }
  // The move numbers go Off, Last, All and back; a flip mirrors and turns the other way; Reset View
  // puts the orientation back; four turns are none.
  V view;
  std::vector<docking::MoveNumbers> numbers;
  for (int i = 0; i < 3; ++i) {
    (void)lo::change_view(view, Action::ToggleMoveNumbers);
    numbers.push_back(view.numbers);
  }
  EXPECT_EQ(numbers,
            (std::vector<docking::MoveNumbers>{
                docking::MoveNumbers::Last, docking::MoveNumbers::All, docking::MoveNumbers::Off}));
  (void)lo::change_view(view, Action::RotateView);
  (void)lo::change_view(view, Action::FlipView);
  EXPECT_TRUE(view.orientation.mirrored);
  EXPECT_EQ(view.orientation.turns, 3);
  EXPECT_EQ(lo::change_view(view, Action::ResetView), false);
  EXPECT_EQ(view.orientation, docking::Orientation{});
  for (int i = 0; i < 4; ++i) (void)lo::change_view(view, Action::RotateView);
  EXPECT_EQ(view.orientation, docking::Orientation{});
  // No view switch: none, and the view stays.
  for (Action other : {Action::StepForward, Action::Undo, Action::ZoomIn, Action::ClearMarks}) {
    SCOPED_TRACE(keymap::name(other));
    V untouched;
    EXPECT_EQ(lo::change_view(untouched, other), std::nullopt);
    EXPECT_EQ(untouched, V{});
  }
}

TEST(LayoutTableRows, AreaCommandsChangeTheLayoutAndArmGesturesAndUndoTakesThemBack) {
  Fixture f;
  const std::size_t areas = f.areas();
  // A column added: one undo step, no gesture; undone and redone.
  lo::run_area_command(f.room, AreaCommand::AddLeftColumn, f.needs());
  EXPECT_EQ(f.areas(), areas + 1);
  EXPECT_EQ(f.room.history().undo_size(), 1U);
  EXPECT_EQ(f.repaints, 0);
  lo::undo_layout_change(f.room);
  EXPECT_EQ(f.areas(), areas);
  EXPECT_EQ(f.room.history().redo_size(), 1U);
  lo::redo_layout_change(f.room);
  EXPECT_EQ(f.areas(), areas + 1);
  lo::redo_layout_change(f.room);  // nothing left to redo
  EXPECT_EQ(f.areas(), areas + 1);

  // A split without a targeted area arms nothing; on the targeted area it arms the split gesture
  // for the next frames, and asks for a frame.
  f.room.windows_mut().targeted.reset();
  lo::run_area_command(f.room, AreaCommand::SplitLeftRight, f.needs());
  EXPECT_FALSE(f.room.states().area_gesture.gesture.armed);
  EXPECT_EQ(f.repaints, 0);
  f.target_first();
  lo::run_area_command(f.room, AreaCommand::SplitLeftRight, f.needs());
  ASSERT_TRUE(f.room.states().area_gesture.gesture.armed);
  EXPECT_EQ(f.room.states().area_gesture.gesture.armed->mode, docking::GestureMode::split_vertical);
  EXPECT_EQ(f.repaints, 1);
  // The same command again changes nothing: no frame.
  lo::run_area_command(f.room, AreaCommand::SplitLeftRight, f.needs());
  EXPECT_EQ(f.repaints, 1);
  // Reset puts the standard layout back and disarms the gesture.
  lo::run_area_command(f.room, AreaCommand::ResetLayout, f.needs());
  EXPECT_FALSE(f.room.states().area_gesture.gesture.armed);
  EXPECT_EQ(f.repaints, 2);
  EXPECT_EQ(f.areas(), areas);
}
