#pragma once
// app/core/frame_state.h: what the App keeps for the frame's bookkeeping: the earliest repaint a
// deadline asked for this frame (autoplay, the quiz's next step, the recovery copy, the training
// feed), and the commands the frame itself carries out (Close Window, Full Screen) until it takes
// them.
//
//   app.logic();
//   if (auto wait = app.take_repaint_delay()) ui.request_repaint_after(*wait);
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavro::app::core {

struct FrameBookkeeping {
  // The earliest instant a deadline wants a frame at; taken by the frame each frame.
  std::optional<std::chrono::steady_clock::time_point> repaint_at;
};

// Why a command the App was given could not be carried out (logged, never silently dropped).
enum class NotCarriedOut : std::uint8_t {
  FindBarMissing,  // Find Next / Find Previous: no find bar to step through
};
std::string_view to_string(NotCarriedOut reason);

}  // namespace tavro::app::core
