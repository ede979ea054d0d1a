// The engine room's side in the Core: what the room is handed (the Core's services, and what the
// session does when the engine changes under it), its commands, a restart with the fresh
// scheduler it needs, and the statistics' samples over the session's figures.
#include <memory>
#include <utility>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "base/overloaded.h"

namespace tavro::app::core {

engine_room::Needs Core::engine_needs() {
  return engine_room::Needs{
      .sender = sender_,
      .runtime = runtime_.get(),
      .notices = notice_board_.list(),
      .settings = settings(),
      .data_root = data_root_,
      .search_path = search_path_,
      .normal_mode = normal_mode_,
      .launch_engine = services_.launch_engine,
      .detached_scheduler = services_.detached_scheduler,
      .after_first_frame = services_.after_first_frame,
      .resolve_bundle = services_.resolve_bundle,
      .start_engine_install = services_.start_engine_install,
      .engine_failure = services_.engine_failure,
      .getenv = services_.getenv,
      .release_keys = services_.release_keys,
      .engine_replaced =
          [this] {
            std::pair<engine::Scheduler, engine::UpdateReceiver> sched =
                engine::Scheduler::create_detached(engine_room_.engine());
            session().planner().replace_scheduler(std::move(sched.first));
            engine_updates_ = std::move(sched.second);
            apply_budgets();
          },
      .plan_again =
          [this] {
            if (auto r = session().focus(current_node()); !r) warn_request_not_sent(r.error());
          },
  };
}

void Core::apply_engine(const engine_room::Command& command) {
  std::visit(
      base::overloaded{
          [&](const engine_room::RestartEngine&) { restart_engine(); },
          [&](const engine_room::BeginResolution&) { (void)engine_room_.begin_resolution(); },
      },
      command);
}

void Core::restart_engine() {
  // The board's node stays current; the fresh engine plans it once it is ready.
  const auto keep = current_node();
  engine_room_.restart(engine_needs());
  std::pair<engine::Scheduler, engine::UpdateReceiver> sched = make_scheduler();
  session().planner().replace_scheduler(std::move(sched.first));
  engine_updates_ = std::move(sched.second);
  apply_budgets();
  if (const auto& model = engine_room_.model_file())
    session().set_model_name(engine_room::model_name_of(*model));
  if (!session().game().is_attached(keep)) return;
  // A detached scheduler sees no Ready of its own: plan at once (tests answer by hand).
  if (services_.detached_scheduler && engine_room_.has_engine()) {
    if (auto r = session().focus(keep); !r) warn_request_not_sent(r.error());
  }
}

bool Core::sample_engine_stats() {
  analysis::engine_stats::SampleSource source;
  source.in_flight = [this] {
    return static_cast<std::uint64_t>(session().scheduler().in_flight_count());
  };
  source.visits = [this] { return session().stored_visits(); };
  source.work_left = [this] { return session().work_left(); };
  source.positions = [this] {
    return static_cast<std::uint64_t>(session().scheduler().in_flight_list().size());
  };
  return engine_room_.sample_stats(now(), std::move(source));
}

}  // namespace tavro::app::core
