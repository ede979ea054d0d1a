// What the Engine & Model window, the First Run prompt and the install overlay ask, carried out:
// this computer's facts, the window's actions, the prompt's answer, the install's requests and its
// Ready time, the metered probe, removing a downloaded build or model, and the release channel.
#include "app/engine_window/engine_window.h"

#include <algorithm>
#include <utility>

#include "app/analysis/engine_stats.h"
#include "base/overloaded.h"
#include "engine/network.h"
#include "provision/choose.h"
#include "provision/fetch.h"

namespace tavro::app::engine_window {

namespace {
// Stands between the tag and the reason in the error text of a failed removal. remove_download
// writes it and handle_lane cuts at the first one it finds, so both ends must use the same
// character.
constexpr char SEPARATOR = '\x1f';
namespace es = engine_setup;
namespace ifl = install_flow;
namespace ue = runtime::ui_event;

// Compares component by component and never touches the disk: "a//b" equals "a/b", but a link and
// its target differ. The four-iterator form also gives false for paths of different lengths
// instead of reading past the shorter one.
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
}  // namespace

// Runs the command at once on the calling thread; the slow parts are handed to the background
// runtime by the handlers. There is no catch-all handler, so a new alternative in Command does not
// compile until it is handled here.
void EngineWindow::apply(const Command& command, const Needs& needs) {
  std::visit(base::overloaded{
                 [&](const GatherEngineFacts&) { gather_facts(needs); },
                 [&](const RunSetupAction& c) { run_setup_action(c.action, needs); },
                 [&](const AnswerFirstRun& c) { answer_first_run(c, needs); },
                 [&](const OpenFirstRun&) { open_first_run(needs); },
                 [&](const RunInstallAction& c) { install_action(c.action, needs); },
                 [&](const InstallReadyShown& c) {
                   auto& flow = state_.install_flow.flow;
                   // The stage may have changed between the drawing and this command; without this
                   // check a late command could dismiss an install that is no longer at Ready.
                   if (!std::holds_alternative<ifl::stage::Ready>(flow.stage)) return;
                   if (ifl::ready_remaining(flow, c.now) <= 0)
                     install_action(InstallAction{install_action::Dismiss{}}, needs);
                 },
                 [&](const CheckComputerAgain&) {
                   EngineSetupWindowState& s = state_.engine_setup_window;
                   // Unlike facts_stale, which keeps the old facts on show, this drops them. The
                   // slot goes too, so that a gathering already under way cannot deliver what it
                   // read before the request; the next gather_facts starts afresh.
                   s.facts.reset();
                   s.detection.reset();
                 },
             },
             command);
}

// Meant to be called again and again: one call starts the gathering, later ones poll its slot, and
// the call that finds the answer stores it and frees the slot. It does not wait for the result.
void EngineWindow::gather_facts(const Needs& needs) {
  EngineSetupWindowState& s = state_.engine_setup_window;
  if (s.facts && !s.facts_stale && !s.detection) return;
  if (!s.detection) {
    auto& rt = needs.runtime;
    s.detection = es::start_detection(
        [&rt](std::function<void()> task) { rt.spawn_blocking(std::move(task)); }, needs.data_root,
        {{}, [] { return analysis::engine_stats::total_memory(); }, {}});
    // Cleared at the start, not on arrival: a removal that ends while the gathering runs sets it
    // again, and once these facts are in, the next call gathers once more.
    s.facts_stale = false;
  }
  auto facts = s.detection->take();
  if (!facts) return;
  s.facts = std::move(*facts);
  s.detection.reset();
}

void EngineWindow::run_setup_action(const engine_setup::SetupAction& action, const Needs& needs) {
  std::visit(
      base::overloaded{
          [&](const es::action::PickExecutable&) {
            needs.open_browser(files::PickerKind::Executable);
          },
          [&](const es::action::PickModel&) { needs.open_browser(files::PickerKind::Model); },
          [&](const es::action::UseModel& use) {
            // The setting is stored before the restart, because the restart boots whatever the
            // settings give at that moment. UseBuild below keeps the same order.
            needs.settings.engine.model = use.model;
            needs.restart_engine();
          },
          [&](const es::action::Apply&) { needs.restart_engine(); },
          [&](const es::action::ShowLogs&) {
            needs.open_engine_setup(static_cast<std::uint8_t>(es::Tab::Logs));
          },
          [&](const es::action::Install& i) {
            // The plan lists the model before the engine, the reverse of the action's own fields.
            // A refused start is shown by install_action, so nothing is checked here.
            install_action(InstallAction{install_action::Start{
                               {i.model, i.engine},
                               i.licences_accepted,
                               i.metered_confirmed,
                               i.from_model_tab ? ifl::Origin::ModelTab : ifl::Origin::EngineTab}},
                           needs);
          },
          [&](const es::action::Remove& r) { remove_download(r.model, r.id, needs); },
          [&](const es::action::UseBuild& u) {
            needs.settings.engine.executable = u.executable;
            needs.settings.engine.backend = u.backend;
            needs.restart_engine();
          },
          [&](const es::action::SetChannel& s) { set_engine_channel(s.channel, needs); },
          [&](const es::action::RetryCatalog&) { needs.fetch_catalogues(true, true); },
          [&](const es::action::UseOwnPath& own) {
            auto& engine = needs.settings.engine;
            // The path in use is passed by value, so changing the engine section inside the call
            // cannot alter the "before" it is compared with. Leaving the field with its path
            // unchanged does not restart the engine.
            if (es::apply_own_path(engine, engine.own_executable, own.path)) needs.restart_engine();
          },
          [&](const es::action::Restart&) { needs.restart_engine(); },
      },
      action);
}

void EngineWindow::answer_first_run(const AnswerFirstRun& c, const Needs& needs) {
  using O = ifl::FirstRunOutcome;
  auto close = [&] { state_.install_flow.first_run_open = false; };
  switch (c.answer.outcome) {
    case O::Download:
      // The prompt is not closed here: it closes when the job starts, so a refused start leaves it
      // open for another answer. With no plan there is nothing to start.
      if (c.plan)
        install_action(
            InstallAction{install_action::Start{*c.plan, c.answer.licences_accepted,
                                                c.answer.metered_confirmed, ifl::Origin::FirstRun}},
            needs);
      break;
    case O::Choose:
      close();
      needs.open_engine_setup(0);
      break;
    case O::OwnKataGo:
      close();
      // A counter rather than a flag: the window compares it with the last request it answered, so
      // this side never has to reset it, and a second request still counts as new.
      ++state_.engine_setup_window.own_path_focus;
      needs.open_engine_setup(0);
      break;
    case O::NotNow:
      close();
      break;
    case O::TryAgain:
      needs.fetch_catalogues(true, false);
      break;
    case O::CheckAgain:
      break;
  }
}

void EngineWindow::probe_metered(const Needs& needs) {
  if (!needs.metered_check) return;
  if (state_.install_flow.flow.probe_pending) return;
  // Set before the work is handed over, not when it runs, so that a second call made while the
  // first is still held for the first frame does not queue another probe.
  state_.install_flow.flow.probe_pending = true;
  // The check asks the desktop's bus through its tools, other processes: one asked for at the
  // start runs once the first frame is on the screen, which shows nothing of its answer.
  needs.after_first_frame([runtime = &needs.runtime, sender = needs.sender] {
    // Both lambdas may run after this call has returned, so they hold a copy of the sender and a
    // pointer to the runtime, never the Needs of this call. The runtime must therefore outlive the
    // held work.
    runtime->spawn_blocking([sender] {
      const auto state = engine::network_is_metered();
      runtime::post_ui_event(sender,
                             ue::SetupLaneOne{METERED_LANE, std::string(engine::to_string(state))});
    });
  });
}

void EngineWindow::remove_download(bool model, const std::string& id, const Needs& needs) {
  const provision::DataDirs dirs{needs.data_root};
  // The id is checked before the background task can pass it to a deletion.
  if (auto safe = provision::install::check_safe_name(id); !safe) {
    needs.notices.warn(
        notices::message(model ? "wizard-remove-failed" : "wizard-remove-engine-failed",
                         {{"id", id}, {"error", std::string("unsafe name")}}));
    return;
  }
  const auto& facts = state_.engine_setup_window.facts;
  bool in_use = false;
  const auto& launch_config = needs.engine_room.launch_config();
  if (model) {
    // The launch configuration knows paths, the request only an id; the gathered facts link the
    // two. Both must match for an entry to count as the one in use.
    if (launch_config.model && facts)
      for (const auto& m : facts->models)
        if (m.id == id && same_path(m.file, *launch_config.model)) in_use = true;
  } else if (launch_config.executable && facts) {
    for (const auto& e : facts->engines)
      if (e.id == id && same_path(e.executable, *launch_config.executable)) in_use = true;
  }
  if (in_use) {
    needs.notices.warn(notices::message(
        model ? "wizard-remove-in-use" : "wizard-remove-engine-in-use", {{"id", id}}));
    return;
  }
  auto sender = needs.sender;
  // Everything is captured by value because the task outlives this call; state_ is not touched
  // from the background thread, and the result comes back through the event lane.
  needs.runtime.spawn_blocking([sender, dirs, model, id] {
    auto r = model ? provision::install::remove_model(dirs, id)
                   : provision::install::remove_engine(dirs, id);
    // Pruning follows only a successful engine removal. Its own result is dropped, so a failure
    // there does not report the finished removal as failed.
    if (!model && r) (void)provision::install::prune_components(dirs);
    // One letter for the kind, then the id: model "b18" gives "mb18". This lets handle_lane word
    // its notice without remembering which removal was asked for.
    const std::string tag = std::string(model ? "m" : "e") + id;
    runtime::Outcome<std::string> outcome = tag;
    if (!r) outcome = std::unexpected(tag + SEPARATOR + r.error().message());
    runtime::post_ui_event(sender, ue::SetupLaneOne{REMOVAL_LANE, std::move(outcome)});
  });
}

void EngineWindow::set_engine_channel(settings::Channel channel, const Needs& needs) {
  // Choosing the current channel again neither fetches nor forgets the kept builds.
  if (needs.settings.engine.channel == channel) return;
  needs.settings.engine.channel = channel;
  needs.fetch_catalogues(true, false);
  // The other channel's builds are no list of this one to fall back on.
  needs.forget_kept_engines();
}

// True means the lane belongs to this room and the event is used up, even when the outcome is an
// error.
bool EngineWindow::handle_lane(std::uint64_t lane, runtime::Outcome<std::string>& outcome,
                               const Needs& needs) {
  if (lane == METERED_LANE) {
    // Stays Unknown when the probe failed or sent any other text, so only an exact match counts as
    // metered or not metered.
    auto answer = ifl::MeteredAnswer::Unknown;
    if (outcome && *outcome == engine::to_string(engine::MeteredState::Metered))
      answer = ifl::MeteredAnswer::Metered;
    else if (outcome && *outcome == engine::to_string(engine::MeteredState::Unmetered))
      answer = ifl::MeteredAnswer::NotMetered;
    ifl::metered_answer(state_.install_flow.flow, answer);
    needs.metered_answered();  // Install… of the engine row may have waited for this answer
    return true;
  }
  if (lane == REMOVAL_LANE) {
    // Set after a failure as well, since a removal that failed may still have deleted something.
    state_.engine_setup_window.facts_stale = true;
    if (outcome) return true;
    const std::string& text = outcome.error();
    const auto cut = text.find(SEPARATOR);
    const bool model = !text.empty() && text[0] == 'm';
    // For "eb1", the separator, then "denied", the cut is at 3: two characters from index 1 give
    // the id "b1", and the text from index 4 is the reason. With no separator, all after the first
    // letter is the id and the reason is empty.
    const std::string id = text.substr(1, cut == std::string::npos ? std::string::npos : cut - 1);
    const std::string why = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    needs.notices.warn(
        notices::message(model ? "wizard-remove-failed" : "wizard-remove-engine-failed",
                         {{"id", id}, {"error", why}}));
    return true;
  }
  return false;
}

}  // namespace tavro::app::engine_window
