#pragma once
// app/core/dropped_event.h: why the App let a background result go without acting on it. Every
// result either reaches its handler or is logged with one of these reasons, so a result that is
// lost shows in the log as such and never as a silent fall-through.
#include <cstdint>
#include <string_view>

namespace tavro::app::core {

enum class DroppedEvent : std::uint8_t {
  // Nothing in the App starts the job that posts this result (the window or flow it belongs to
  // is not part of the App yet).
  NoJobStarted,
  // The window the result was for is closed.
  WindowClosed,
  // The job finished, but nothing waits for its result any more.
  NothingWaiting,
  // A setup lane the App did not open.
  UnknownLane,
};

// "no job of the App posts it", "its window is closed", "nothing waits for it", "a lane the App
// did not open".
std::string_view to_string(DroppedEvent reason);

}  // namespace tavro::app::core
