// The window's input queue: a batch that arrives together goes to the frames in runs the toolkit
// reads as one state each (a click's press and release in two frames, a tap of a key likewise, a
// drag's move seen with the button held, the keys typed after a click in the frames after it), in
// order and whole; frames stay due until the frame after the last event; and 10,000 random events
// go through in order. Wake-ups of background jobs are drawn at most about twelve times a second.
#include "ui/toolkit/input_queue.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tavro::ui::toolkit {
namespace {

constexpr KeyCode CTRL = 0x400000E0;
constexpr KeyCode END = 0x4000004D;

PointerButtonEvent button(bool pressed, Vec2 at, PointerButton b = PointerButton::Primary) {
  return {.button = b, .pressed = pressed, .position = at, .modifiers = {}};
}
KeyEvent key(KeyCode k, bool pressed, Modifiers mods = {}) {
  return {.key = k, .pressed = pressed, .repeat = false, .modifiers = mods, .scancode = 0};
}

// The sizes of the runs the frames take, until the queue is empty.
std::vector<std::size_t> runs_of(const std::vector<InputEvent>& batch) {
  InputQueue q;
  for (const auto& e : batch) q.push(e);
  std::vector<std::size_t> sizes;
  std::vector<InputEvent> seen;
  while (!q.empty()) {
    auto run = q.take_frame();
    sizes.push_back(run.size());
    seen.insert(seen.end(), run.begin(), run.end());
  }
  EXPECT_EQ(seen, batch) << "events lost or out of order";
  return sizes;
}

TEST(InputQueue, BatchesGoToFramesOneStateEach) {
  const Vec2 p{100, 50};
  const Vec2 q{101, 50};
  struct Case {
    const char* name;
    std::vector<InputEvent> batch;
    std::vector<std::size_t> runs;
  };
  const Case cases[] = {
      {"click", {PointerMoved{p}, button(true, p), button(false, p)}, {2, 1}},
      {"double click",
       {PointerMoved{p}, button(true, p), button(false, p), button(true, p), button(false, p)},
       {2, 1, 1, 1}},
      {"right click then left",
       {button(true, p, PointerButton::Secondary), button(false, p, PointerButton::Secondary),
        button(true, p)},
       {1, 1, 1}},
      {"key tap", {key(END, true), key(END, false)}, {1, 1}},
      {"return tap with its text", {key(13, true), TextEvent{"\r"}, key(13, false)}, {2, 1}},
      {"chord tap",
       {key(CTRL, true, ctrl_only()), key('a', true, ctrl_only()), key('a', false, ctrl_only()),
        key(CTRL, false)},
       {2, 2}},
      {"typing",
       {key('a', true), TextEvent{"a"}, key('a', false), key('b', true), TextEvent{"b"}},
       {2, 3}},
      {"keys typed after a click go to the frames after it",
       {PointerMoved{p}, button(true, p), button(false, p), key('a', true), TextEvent{"a"},
        key('a', false)},
       {2, 1, 2, 1}},
      {"a chord held into a click goes with it",
       {key(CTRL, true, ctrl_only()), button(true, p)},
       {2}},
      {"presses under other modifiers wait",
       {key('a', true), key('b', true, shift_only())},
       {1, 1}},
      {"menu row",
       {PointerMoved{p}, button(true, p), button(false, p), PointerMoved{q}},
       {2, 1, 1}},
      {"drag of one point",
       {PointerMoved{p}, button(true, p), PointerMoved{q}, button(false, q)},
       {2, 1, 1}},
      {"moves alone go together", {PointerMoved{p}, PointerMoved{q}, PointerMoved{p}}, {3}},
      {"press elsewhere than the move waits", {PointerMoved{p}, button(true, q)}, {1, 1}},
      {"wheel then a move elsewhere",
       {PointerMoved{p}, WheelEvent{{0, 1}}, WheelEvent{{0, 1}}, PointerMoved{q}},
       {3, 1}},
      {"focus loss ends a run after a press",
       {key('a', true), FocusLost{}, key('b', true)},
       {1, 1, 1}},
      {"focus loss alone joins nothing", {FocusLost{}, TextEvent{"x"}}, {1, 1}},
      {"drops and text ride along",
       {TextDropped{"https://x"}, TextEvent{"y"}, PointerMoved{p}, button(true, p)},
       {4}},
      {"paste is a key press", {PasteEvent{"t", ctrl_only(), 'v', 25}, key('v', false)}, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runs_of(c.batch), c.runs);
  }
}

TEST(InputQueue, FramesAreDueUntilTheOneAfterTheLastEvent) {
  InputQueue q;
  EXPECT_FALSE(q.frame_due());
  EXPECT_TRUE(q.take_frame().empty());
  EXPECT_FALSE(q.frame_due()) << "an empty frame asks for none";
  q.push(PointerMoved{{1, 1}});
  q.push(button(true, {1, 1}));
  q.push(button(false, {1, 1}));
  std::vector<bool> due;
  for (int frame = 0; frame < 4; ++frame) {
    due.push_back(q.frame_due());
    (void)q.take_frame();
  }
  EXPECT_EQ(due, (std::vector<bool>{true, true, true, false}));
  q.push(key('x', true));
  q.clear();
  EXPECT_FALSE(q.frame_due());
}

// Random input in one batch: every event reaches a frame once and in order, in runs longer than
// one event on the whole.
TEST(InputQueue, RandomBatchGoesThroughInOrder) {
  std::mt19937 rng(56);
  std::vector<InputEvent> batch;
  const KeyCode keys[] = {'a', 'b', 13, 27, 9, END, CTRL};
  for (int i = 0; i < 10000; ++i) {
    const Vec2 at{static_cast<float>(rng() % 5), static_cast<float>(rng() % 3)};
    switch (rng() % 7) {
      case 0:
        batch.emplace_back(PointerMoved{at});
        break;
      case 1:
        batch.emplace_back(button(rng() % 2 == 0, at, static_cast<PointerButton>(rng() % 3)));
        break;
      case 2:
        batch.emplace_back(WheelEvent{{0, 1}});
        break;
      case 3:
        batch.emplace_back(TextEvent{"z"});
        break;
      case 4:
        if (rng() % 50 == 0) {
          batch.emplace_back(FocusLost{});
          break;
        }
        [[fallthrough]];
      default:
        batch.emplace_back(
            key(keys[rng() % 7], rng() % 2 == 0, rng() % 4 == 0 ? ctrl_only() : Modifiers{}));
        break;
    }
  }
  InputQueue q;
  for (const auto& e : batch) q.push(e);
  std::vector<InputEvent> seen;
  std::size_t frames = 0;
  while (q.frame_due()) {
    auto run = q.take_frame();
    if (run.empty()) break;
    ++frames;
    seen.insert(seen.end(), run.begin(), run.end());
    ASSERT_LE(frames, batch.size());
  }
  EXPECT_EQ(seen, batch);
  EXPECT_GT(frames, 1000U);
  EXPECT_LT(frames, batch.size()) << "runs of one event only";
}

// Wake-ups of background jobs get a frame at most once per gap after the last frame of any kind;
// one that waits none; a frame drawn for input serves the wake-ups that came before it.
TEST(WakePacer, WakeUpsAreDrawnAtMostOncePerGap) {
  using namespace std::chrono_literals;
  const auto t0 = WakePacer::Clock::time_point{} + 100s;
  WakePacer p(80ms);
  EXPECT_FALSE(p.due()) << "nothing waits";
  p.wake();
  ASSERT_TRUE(p.due());
  EXPECT_LE(*p.due(), t0) << "the first wake-up is drawn at once";
  p.drawn(t0);
  EXPECT_FALSE(p.due());
  // A burst of answers 10 ms later waits for the end of the gap, and one frame serves it all.
  p.wake();
  p.wake();
  EXPECT_EQ(p.due(), t0 + 80ms);
  p.drawn(t0 + 80ms);
  EXPECT_FALSE(p.due());
  // A frame for input in between serves the wake-up and starts the gap again.
  p.wake();
  p.drawn(t0 + 100ms);
  EXPECT_FALSE(p.due());
  p.wake();
  EXPECT_EQ(p.due(), t0 + 180ms);
  // Twelve a second at most over a steady stream of answers every 5 ms.
  WakePacer q;
  int frames = 0;
  auto now = t0;
  for (int i = 0; i < 200; ++i, now += 5ms) {
    q.wake();
    if (auto at = q.due(); at && *at <= now) {
      q.drawn(now);
      ++frames;
    }
  }
  EXPECT_LE(frames, 13);
  EXPECT_GE(frames, 11);
}

}  // namespace
}  // namespace tavro::ui::toolkit
