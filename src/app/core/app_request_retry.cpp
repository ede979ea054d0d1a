// The App's engine request retry: the viewed line asked for again once its failed queries are
// out of the way.
#include <limits>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/request_retry.h"
#include "app/core/states.h"

namespace tavro::app::core {

namespace retry {

// Chooses the retry's next step for the tick, which acts on it and records the outcome. While any
// query is in flight it waits, so a new plan never overlaps failed ones. Attempts start again from
// the default state after a give-up, a refusal or an empty plan.
Step next_step(const RequestRetry& retry, std::size_t in_flight) {
  if (!retry.wanted || in_flight > 0) return Step::Wait;
  return retry.attempts >= MAX_ATTEMPTS ? Step::GiveUp : Step::Send;
}

void give_up(RequestRetry& retry) { retry = RequestRetry{}; }

void sent(RequestRetry& retry, const std::expected<std::size_t, engine::EngineRequestError>& out) {
  if (!out || *out == 0) {
    retry = RequestRetry{};
    return;
  }
  // Only a plan that sent at least one query counts as an attempt. The counter stops at its
  // maximum instead of wrapping to 0, which would reopen the limit.
  if (retry.attempts < std::numeric_limits<std::uint32_t>::max()) ++retry.attempts;
}

}  // namespace retry

void Core::request_retry_tick() {
  const auto& seen = states_->document.request_retry;
  const auto step = retry::next_step(seen, session().scheduler().in_flight_count());
  if (step == retry::Step::Wait) return;
  if (step == retry::Step::GiveUp) {
    retry::give_up(states_->document.request_retry);
    return;
  }
  const auto out =
      session().planner().plan(session().game(), session().line(), session().kept_lookup());
  if (!out) warn_request_not_sent(out.error());
  retry::sent(states_->document.request_retry, out);
}

}  // namespace tavro::app::core
