// What the App counts as handled between two frames (Core::activity): every path that may change
// what the interface shows moves it, and a frame whose drawing only restates itself does not.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/core/frame_echo.h"
#include "app/core/frame_input.h"
#include "app/harness/harness.h"

namespace tavro::app::core {
namespace {

using namespace std::chrono_literals;
using harness::Harness;

struct Loaded {
  Harness h;
  Inside* a = nullptr;
  Loaded() {
    h.startup.sgf = h.write_file("g.sgf", harness::record_of_moves(12));
    a = &h.start();
    settle();
  }
  // Frames until three frames a few milliseconds apart handle nothing: the start's own work is
  // done, its background events too (one may come in after a first quiet frame).
  void settle() {
    int quiet = 0;
    for (int i = 0; i < 200; ++i) {
      const auto before = a->activity();
      h.frame();
      quiet = a->activity() == before ? quiet + 1 : 0;
      if (quiet == 3) return;
      std::this_thread::sleep_for(2ms);
    }
    FAIL() << "the App never stopped handling";
  }
  // Whether the step, then a frame, moved the count.
  bool moves(const std::function<void(Loaded&)>& step) {
    const auto before = a->activity();
    step(*this);
    h.frame();
    return a->activity() != before;
  }
};

TEST(AppActivity, EveryPathThatHandlesSomethingMovesTheCount) {
  struct Case {
    const char* what;
    std::function<void(Loaded&)> step;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Loaded&) {}, false},
      {"a command applied",
       [](Loaded& t) { t.a->apply(session::SelectNode{t.a->view().game().main_line().at(3)}); },
       true},
      {"a background event",
       [](Loaded& t) {
         t.a->handle_event(runtime::ui_event::LaunchReceived{{runtime::Launch::Show{}}});
       },
       true},
      {"a window's input",
       [](Loaded& t) {
         FrameInput input;
         input.frame = t.a->view().clock().frame;
         input.events.push_back(frame_input::Event{frame_input::Text{"x"}});
         (void)t.a->handle_frame_input(input);
       },
       true},
      // The corner's frame sends the clock every frame: it counts only when a notice left.
      {"notices stamped, none expired",
       [](Loaded& t) {
         t.a->notice_board().list().warn(notices::words("w"));
         t.a->apply(notice_board::ExpireNotices{1.0});
       },
       false},
      {"a notice expired",
       [](Loaded& t) {
         t.a->notice_board().list().warn(notices::words("w"));
         t.a->apply(notice_board::ExpireNotices{1.0});
         t.a->apply(notice_board::ExpireNotices{9.0});
       },
       true},
      {"a notice posted",
       [](Loaded& t) {
         t.a->apply(notice_board::PostNotice{NoticeKind::Info, notices::words("i")});
       },
       true},
  };
  for (const Case& c : cases) {
    Loaded t;
    EXPECT_EQ(t.moves(c.step), c.moves) << c.what;
  }
}

TEST(AppActivity, ABackgroundJobsWakeUpCountsBeforeWhatItLeftIsTaken) {
  Loaded t;
  // The Open from URL window asks the clipboard, whose answer comes from another thread.
  t.a->run_command(actions::Plain{actions::PlainCommand::OpenFromUrl});
  t.h.frame();
  const auto before = t.a->activity();
  ASSERT_EQ(t.h.clipboard->answer_paste("https://example.com/g.sgf"), 1);
  EXPECT_NE(t.a->activity(), before);
}

TEST(AppActivity, APendingDeadlineKeepsMovingItUntilItIsDue) {
  Loaded t;
  t.a->apply(session::SelectNode{t.a->view().game().main_line().front()});
  t.settle();
  t.a->change_settings([](auto& s) { s.ui.autoplay_interval_ms = 400; });
  t.a->run_command(actions::Plain{actions::PlainCommand::ToggleAutoplay});
  t.h.frame();
  // Between the steps nothing else happens, yet a step may come due in any of these frames.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(t.moves([](Loaded& x) { x.h.advance(100ms); })) << i;
  }
  t.a->run_command(actions::Plain{actions::PlainCommand::ToggleAutoplay});
  t.h.frame();
  t.h.frame();
  EXPECT_FALSE(t.moves([](Loaded&) {}));
}

TEST(AppActivity, AFrameThatSendsTheSameEchoesAsTheLastOneHandlesNothing) {
  Loaded t;
  const auto board =
      docking::AreaRef{docking::WindowRef::main(), t.a->windows().main_tree().leaves().front()};
  const auto echo = [&](Loaded& x) {
    x.a->apply(board::SetKeyBoard{board});
    x.a->apply(panels::RefreshTreeLayout{});
    x.a->apply(layout::ApplyAreaOutcome{board, layout::AreaOutcome{}});
  };
  // The first frame that sends them differs from the one before it, which sent none.
  EXPECT_TRUE(t.moves(echo));
  t.h.frame();
  EXPECT_TRUE(t.moves(echo));  // after a frame without them
  EXPECT_FALSE(t.moves(echo));
  EXPECT_FALSE(t.moves(echo));
  // Another value, or an outcome that asks for something, counts.
  EXPECT_TRUE(t.moves([&](Loaded& x) {
    x.a->apply(board::SetKeyBoard{board});
    x.a->apply(panels::RefreshTreeLayout{});
    layout::AreaOutcome asked;
    asked.open_help = true;
    x.a->apply(layout::ApplyAreaOutcome{board, asked});
  }));
}

// The dock names the area under the pointer every frame the pointer rests over one: only a target
// that moves counts, however it moved before.
TEST(AppActivity, NamingTheTargetedAreaAgainHandlesNothing) {
  struct Case {
    const char* what;
    bool other_area;     // the frame names another area than the targeted one
    bool reset_between;  // something else dropped the target before the frame
    bool moves;
  };
  const std::vector<Case> cases = {
      {"the same area again", false, false, false},
      {"another area", true, false, true},
      {"the same area after the target was dropped", false, true, true},
  };
  for (const Case& c : cases) {
    Loaded t;
    const auto leaves = t.a->windows().main_tree().leaves();
    ASSERT_GE(leaves.size(), 2U);
    const docking::AreaRef first{docking::WindowRef::main(), leaves[0]};
    const docking::AreaRef second{docking::WindowRef::main(), leaves[1]};
    t.a->apply(layout::TargetArea{first});
    t.settle();
    if (c.reset_between) t.a->windows().targeted.reset();
    const docking::AreaRef named = c.other_area ? second : first;
    EXPECT_EQ(t.moves([&](Loaded& x) { x.a->apply(layout::TargetArea{named}); }), c.moves)
        << c.what;
    EXPECT_EQ(t.a->windows().targeted, named) << c.what;
  }
}

TEST(FrameEcho, WhichCommandsOnlyRestateTheFrame) {
  layout::AreaOutcome asking;
  asking.actions.push_back(keymap::Action::Undo);
  layout::AreaGestureState armed;
  armed.spent = true;
  struct Case {
    const char* what;
    Command command;
    bool echo;
  };
  const std::vector<Case> cases = {
      {"key board", board::SetKeyBoard{}, true},
      {"tree layout", panels::RefreshTreeLayout{}, true},
      {"line findings", findings::RefreshLineFindings{}, true},
      {"layouts written back", layout::WriteBackLayouts{}, true},
      {"empty outcome", layout::ApplyAreaOutcome{{}, layout::AreaOutcome{}}, true},
      {"outcome with an action", layout::ApplyAreaOutcome{{}, asking}, false},
      {"gesture at rest", layout::SetAreaGesture{}, true},
      {"gesture spent", layout::SetAreaGesture{armed}, false},
      {"node selected", session::SelectNode{}, false},
      {"notices expired", notice_board::ExpireNotices{1.0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_frame_echo(c.command), c.echo) << c.what;
}

TEST(FrameEcho, ARunDiffersByKindOrderOrValue) {
  const docking::AreaRef a{docking::WindowRef::main(), {1, 1}};
  const docking::AreaRef b{docking::WindowRef::main(), {2, 1}};
  const std::vector<Command> run = {board::SetKeyBoard{a}, panels::RefreshTreeLayout{}};
  struct Case {
    const char* what;
    std::vector<Command> next;
    bool differs;
  };
  const std::vector<Case> cases = {
      {"the same", run, false},
      {"another value", {board::SetKeyBoard{b}, panels::RefreshTreeLayout{}}, true},
      {"another order", {panels::RefreshTreeLayout{}, board::SetKeyBoard{a}}, true},
      {"one more",
       {board::SetKeyBoard{a}, panels::RefreshTreeLayout{}, panels::RefreshTreeLayout{}},
       true},
      {"none", {}, true},
  };
  for (const Case& c : cases) {
    FrameEchoes echoes;
    echoes.now = run;
    (void)echoes.turn();
    echoes.now = c.next;
    EXPECT_EQ(echoes.turn(), c.differs) << c.what;
  }
}

}  // namespace
}  // namespace tavro::app::core
