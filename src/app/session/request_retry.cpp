// The open game's engine request retry: the viewed line asked for again once its failed queries
// are out of the way.
#include "app/session/request_retry.h"

#include <fmt/format.h>

#include <limits>
#include <string_view>

#include "app/session/room.h"
#include "base/log.h"

namespace tavro::app::session {

namespace retry {

// Queries in flight hold back giving up as well as sending. Counts 0, 1 and 2 send; 3 gives up.
Step next_step(const RequestRetry& retry, std::size_t in_flight) {
  if (!retry.wanted || in_flight > 0) return Step::Wait;
  return retry.attempts >= MAX_ATTEMPTS ? Step::GiveUp : Step::Send;
}

void give_up(RequestRetry& retry) { retry = RequestRetry{}; }

void sent(RequestRetry& retry, const std::expected<std::size_t, engine::EngineRequestError>& out) {
  // An empty plan ends the retry as an error does, so a later wish starts again from zero
  // attempts.
  if (!out || *out == 0) {
    retry = RequestRetry{};
    return;
  }
  if (retry.attempts < std::numeric_limits<std::uint32_t>::max()) ++retry.attempts;
}

}  // namespace retry

void Session::retry_line_requests() {
  const auto step = retry::next_step(request_retry_, session_->scheduler().in_flight_count());
  // Waiting leaves the wish and the count untouched, so a later call decides again.
  if (step == retry::Step::Wait) return;
  if (step == retry::Step::GiveUp) {
    retry::give_up(request_retry_);
    return;
  }
  const auto out =
      session_->planner().plan(session_->game(), session_->line(), session_->kept_lookup());
  if (!out) {
    constexpr std::string_view REQUEST_RETRY_TARGET = "tavro_app::app";
    base::log::warn(REQUEST_RETRY_TARGET,
                    fmt::format("analysis request not sent: {}", engine::to_string(out.error())));
  }
  // A failed result is passed on too: it clears the wish, so the same error is not logged at every
  // call.
  retry::sent(request_retry_, out);
}

}  // namespace tavro::app::session
