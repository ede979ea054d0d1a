#pragma once
// app/session/request_retry.h: asking the engine again for the viewed line's analysis after some
// of its queries failed. The poll sets the wish; once nothing is in flight any more the frame asks
// for what is still missing, at most three times, then gives up (kept in the open game's room,
// room.h).
//
//   const auto step = retry::next_step(room.request_retry(), in_flight);
//   if (step == retry::Step::Send) retry::sent(state, planner.plan(...));
#include <cstddef>
#include <cstdint>
#include <expected>

#include "engine/process.h"

namespace tavro::app::session {

struct RequestRetry {
  bool wanted = false;
  std::uint32_t attempts = 0;  // saturating
};

namespace retry {

inline constexpr std::uint32_t MAX_ATTEMPTS = 3;

enum class Step : std::uint8_t { Wait, GiveUp, Send };

// What the frame does: nothing while no retry is wanted or queries are in flight; give up after
// three attempts; else send.
Step next_step(const RequestRetry& retry, std::size_t in_flight);
// Gives up: the wish and the count cleared.
void give_up(RequestRetry& retry);
// The outcome of a send: an error or nothing sent clears the wish and the count; requests sent
// count one attempt.
void sent(RequestRetry& retry, const std::expected<std::size_t, engine::EngineRequestError>& out);

}  // namespace retry
}  // namespace tavro::app::session
