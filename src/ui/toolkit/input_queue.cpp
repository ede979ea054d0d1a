#include "ui/toolkit/input_queue.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace tavro::ui::toolkit {
namespace {

// What the run taken so far holds, and whether the next event may join it.
struct Run {
  bool button = false;                 // a pointer button went down or up
  bool moved = false;                  // the pointer moved
  std::optional<Vec2> pointer;         // where the pointer is, as the run's events put it
  std::optional<Vec2> locked;          // where a wheel step was taken: the pointer stays there
  std::vector<KeyCode> keys;           // keys pressed or released
  std::optional<Modifiers> modifiers;  // of the run's key presses
  bool transition = false;             // a button or a key changed

  // False when the event must wait for the next frame; true after noting it.
  bool take_key(KeyCode key, bool pressed, const Modifiers& mods) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
    if (pressed) {
      if (modifiers && *modifiers != mods) return false;
      modifiers = mods;
    }
    keys.push_back(key);
    transition = true;
    return true;
  }

  bool take(const InputEvent& event) {
    return std::visit(
        [this](const auto& e) -> bool {
          using T = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<T, PointerMoved>) {
            if (button && e.position != pointer) return false;
            if (locked && e.position != *locked) return false;
            moved = moved || e.position != pointer;
            pointer = e.position;
            return true;
          } else if constexpr (std::is_same_v<T, PointerButtonEvent>) {
            if (button) return false;
            // A release after a move waits: the move is seen with the button held.
            if (!e.pressed && moved) return false;
            if (pointer && e.position != *pointer) return false;
            if (locked && e.position != *locked) return false;
            button = true;
            transition = true;
            pointer = e.position;
            return true;
          } else if constexpr (std::is_same_v<T, WheelEvent>) {
            if (pointer) locked = pointer;
            return true;
          } else if constexpr (std::is_same_v<T, KeyEvent>) {
            // Keys after a click wait for the frame that shows what the click focused.
            if (button) return false;
            return take_key(e.key, e.pressed, e.modifiers);
          } else if constexpr (std::is_same_v<T, CopyEvent> || std::is_same_v<T, CutEvent> ||
                               std::is_same_v<T, PasteEvent>) {
            if (button) return false;
            return take_key(e.key, true, e.modifiers);
          } else if constexpr (std::is_same_v<T, FocusLost>) {
            return !transition;
          } else {
            return true;
          }
        },
        event);
  }
};

}  // namespace

std::size_t frame_run(const std::deque<InputEvent>& events) {
  Run run;
  std::size_t n = 0;
  for (const auto& e : events) {
    if (!run.take(e)) break;
    ++n;
    // Nothing joins a focus loss: what follows finds everything released.
    if (std::holds_alternative<FocusLost>(e)) break;
  }
  return std::max<std::size_t>(n, events.empty() ? 0 : 1);
}

void InputQueue::push(InputEvent event) { events_.push_back(std::move(event)); }

std::vector<InputEvent> InputQueue::take_frame() {
  const std::size_t n = frame_run(events_);
  std::vector<InputEvent> out;
  out.reserve(n);
  std::move(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n),
            std::back_inserter(out));
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n));
  // The frame after the one that took the last event draws what it changed.
  settle_ = n > 0;
  return out;
}

std::optional<WakePacer::Clock::time_point> WakePacer::due() const {
  if (!waiting_) return std::nullopt;
  if (!last_) return Clock::time_point{};
  return *last_ + gap_;
}

void InputQueue::clear() {
  events_.clear();
  settle_ = false;
}

}  // namespace tavro::ui::toolkit
