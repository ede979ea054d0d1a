/*
 * Follows an engine start from two sides and translates what is seen for the interface.
 * await_ready gives a verdict on the start within a deadline, while forward_events relays the
 * running engine's changes until its channel closes. Both hand BootEvents to the post callback,
 * and to_ui_event turns each into the interface's own event.
 */
#include "app/analysis/engine_boot.h"

#include <fmt/format.h>

#include "base/overloaded.h"

namespace tavro::app::analysis {

// The first "-model" decides: {"-model", "a.bin"} gives "a.bin", and when it is the last argument
// the result is empty, without looking further.
std::optional<std::string> model_path_of(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i)
    if (args[i] == "-model")
      return i + 1 < args.size() ? std::optional<std::string>(args[i + 1]) : std::nullopt;
  return std::nullopt;
}

void await_ready(engine::EngineHandle& engine, const BootPost& post, std::uint64_t generation,
                 std::chrono::milliseconds limit, std::chrono::milliseconds silent_limit) {
  // With the default limits the first wait lasts 15 s and the second the remaining 105 s. When
  // limit is not above silent_limit there is one wait of the full limit and no silence check.
  const bool looks_early = limit > silent_limit;
  std::optional<engine::EngineState> found =
      engine::wait_ready(engine, looks_early ? silent_limit : limit);
  if (!found) return;
  if (looks_early && !engine::is_dead(*found)) {
    const auto stats = engine.stats();
    // Both output streams must be empty, so a program that has only written to stderr is given the
    // rest of its time.
    if (stats.lines_read == 0 && stats.stderr_lines == 0) {
      post(boot_event::BootFailed{
          .message = "the program wrote nothing", .generation = generation, .silent = true});
      return;
    }
    found = engine::wait_ready(engine, limit - silent_limit);
    // An empty result ends the watch without a report, here as after the first wait.
    if (!found) return;
  }
  if (auto* dead = std::get_if<engine::state::Dead>(&*found)) {
    post(boot_event::BootFailed{.message = dead->message, .generation = generation});
    return;
  }
  if (engine::is_ready(*found)) return;
  post(boot_event::BootFailed{
      .message = fmt::format("engine did not become ready in time ({})", engine::to_string(*found)),
      .generation = generation});
}

void forward_events(engine::EngineHandle::Subscription subscription, const BootPost& post) {
  // A start that became ready before the watcher subscribed sends no change of its own.
  post(boot_event::StateChanged{std::move(subscription.state)});
  // Only the state was moved out above; the event channel still belongs to the subscription, which
  // lives until this function returns.
  auto& events = subscription.events;
  for (;;) {
    // The timeout merely wakes the loop once a day; only a closed channel ends it.
    auto got = events.recv_for(std::chrono::hours(24));
    if (std::holds_alternative<engine::Closed>(got)) return;
    auto* ev = std::get_if<engine::EngineEvent>(&got);
    if (!ev) continue;  // lagged or a quiet day: go on
    std::visit(base::overloaded{
                   [](const engine::event::Response&) {},
                   [&](const engine::event::Unparsed& u) { post(boot_event::Line{u.line}); },
                   [&](const engine::event::State& s) { post(boot_event::StateChanged{s.state}); },
                   [&](const engine::event::Restarted&) { post(boot_event::Restarting{}); },
               },
               *ev);
  }
}

std::optional<runtime::UiEvent> to_ui_event(BootEvent event) {
  namespace ue = runtime::ui_event;
  using Out = std::optional<runtime::UiEvent>;
  // Visits the by-value event as a mutable object, so the lambdas can move its strings out.
  return std::visit(
      base::overloaded{
          [](boot_event::StateChanged& s) -> Out {
            if (engine::is_ready(s.state)) return runtime::UiEvent(ue::EngineReady{});
            if (auto* dead = std::get_if<engine::state::Dead>(&s.state))
              return runtime::UiEvent(ue::EngineDied{std::move(dead->message)});
            // Ready and Dead are ruled out by now. std::get throws for any state but Starting, so
            // a new kind of state needs its own branch before this line.
            const auto& starting = std::get<engine::state::Starting>(s.state);
            return runtime::UiEvent(
                ue::EnginePhase{std::string(engine::to_string(starting.phase))});
          },
          [](boot_event::Restarting&) -> Out { return runtime::UiEvent(ue::EngineRestarting{}); },
          [](boot_event::Line& l) -> Out {
            return runtime::UiEvent(ue::EnginePhase{std::move(l.line)});
          },
          [](boot_event::BootFailed& f) -> Out {
            return runtime::UiEvent(
                ue::EngineBootTimeout{std::move(f.message), f.generation, f.silent});
          },
      },
      event);
}

}  // namespace tavro::app::analysis
