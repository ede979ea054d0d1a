#pragma once
// ui/toolkit/input_queue.h: the window's input between the windowing layer and the frames.
//
// Dear ImGui 1.86 reads one state of the pointer and the keys per frame: a button pressed and
// released before a frame begins is never seen down, a key tapped within one frame is lost, and a
// press at one place followed by a move elsewhere is seen at the second place. Input arrives in
// batches, though: a touchpad tap, a remote desktop or a test tool delivers press and release
// together. The queue keeps what arrived in order and hands each frame the longest run of events
// the toolkit can read as one state:
//   - one transition of a pointer button per frame, and no pointer move or wheel after it;
//   - no pointer move after a wheel step (the steps go to what lies under the pointer then);
//   - one transition of a key per frame (a press and its release go to two frames), key
//     presses with one set of modifiers, none after a button's transition (typed after a click);
//   - the window losing focus ends the run, and starts none after a transition.
// Typed text, the input method's text and drops go with whatever run they fall in.
//
// Frames are due while events wait and once more after the frame that took the last of them,
// so that what the last event changed (hover, focus, a window it opened) is drawn without
// further input.
//
//   queue.push(event);                          // as the windowing layer delivers them
//   if (queue.frame_due()) { for (auto& e : queue.take_frame()) log.push(e); draw(); }
//
// No toolkit headers: the state machine is tested without a window.

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "ui/toolkit/input.h"

namespace tavro::ui::toolkit {

class InputQueue {
 public:
  void push(InputEvent event);
  // The events of the next frame, oldest first (empty when none wait); the frame that follows
  // the one taking the last event is still due.
  std::vector<InputEvent> take_frame();
  // Whether a frame is due for input: events wait, or the last of them went to the frame just
  // taken and the one after it has not been taken yet.
  [[nodiscard]] bool frame_due() const { return !events_.empty() || settle_; }
  [[nodiscard]] bool empty() const { return events_.empty(); }
  [[nodiscard]] std::size_t size() const { return events_.size(); }
  // Drops what waits (the window went away).
  void clear();

 private:
  std::deque<InputEvent> events_;
  bool settle_ = false;
};

// How many of `events`, from the front, one frame takes (at least one when there are any).
std::size_t frame_run(const std::deque<InputEvent>& events);

// The pace of the frames background jobs wake the loop for (new analysis streaming in, a file
// read): at most one per `gap` after the last frame drawn for any reason. Input and the frames the
// program asks for itself (animations, deadlines) keep their own pace, and any frame they draw
// shows what the jobs brought too.
//
//   pacer.wake();                              // a job's wake-up arrived
//   if (auto at = pacer.due(); at && *at <= now) draw();
//   pacer.drawn(now);                          // after every frame drawn
class WakePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // About twelve frames a second.
  static constexpr std::chrono::milliseconds GAP{83};

  explicit WakePacer(std::chrono::milliseconds gap = GAP) : gap_(gap) {}
  void wake() { waiting_ = true; }
  // When the frame a wake-up waits for is due; none when no wake-up waits.
  [[nodiscard]] std::optional<Clock::time_point> due() const;
  // A frame was drawn at `at`: it shows whatever the waiting wake-ups brought.
  void drawn(Clock::time_point at) {
    waiting_ = false;
    last_ = at;
  }

 private:
  std::chrono::milliseconds gap_;
  bool waiting_ = false;
  std::optional<Clock::time_point> last_;
};

}  // namespace tavro::ui::toolkit
