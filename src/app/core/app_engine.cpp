// The engine room's side in the Core: what the room is handed (the Core's services, what the
// session does when the engine changes under it, what the status's buttons ask of the rest, the
// session's figures the statistics sample), its commands, and a restart with the fresh scheduler
// it needs.
#include <memory>
#include <utility>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "base/overloaded.h"
#include "provision/gpu.h"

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
      .start_engine_install = start_engine_install_,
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
      .restart_engine = [this] { apply(engine_room::RestartEngine{}); },
      .change_settings =
          [this](const std::function<void(settings::Settings&)>& edit) { change_settings(edit); },
      .open_engine_setup = [this](std::uint8_t tab) { run_command(actions::EngineSetup{tab}); },
      .switch_training = [this](bool on) { apply(training::Switch{on}); },
      .now = [this] { return now(); },
      .session_figures =
          analysis::engine_stats::SampleSource{
              .in_flight =
                  [this] {
                    return static_cast<std::uint64_t>(session().scheduler().in_flight_count());
                  },
              .counters = {},
              .visits = [this] { return session().stored_visits(); },
              .work_left = [this] { return session().work_left(); },
              .positions =
                  [this] {
                    return static_cast<std::uint64_t>(
                        session().scheduler().in_flight_list().size());
                  },
              .memory = {},
          },
  };
}

void Core::apply_engine(const engine_room::Command& command) {
  std::visit(
      base::overloaded{
          [&](const engine_room::RestartEngine&) { restart_engine(); },
          [&](const engine_room::BeginResolution&) { (void)engine_room_.begin_resolution(); },
          [&](const engine_room::RunStatusAction& c) {
            engine_room::run_status_action(c.action, provision::gpu::cpu_has_avx2(),
                                           engine_needs());
          },
          [&](const engine_room::SampleEngineStats&) {
            (void)engine_room_.sample_stats(engine_needs());
          },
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

}  // namespace tavro::app::core
