// What the Settings, Engine & Model and First Run windows ask of the App, carried out: the
// windows' tabs and previews, this computer's facts, the Engine & Model window's actions, the
// engine set-up job's requests, the First Run prompt's answer and the Training tab's.
#include <chrono>
#include <utility>
#include <variant>

#include "app/analysis/engine_stats.h"
#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/engine_setup_state.h"
#include "app/core/install_flow_state.h"
#include "app/core/states.h"
#include "base/overloaded.h"

namespace tavro::app::core {

namespace es = engine_setup;
namespace ifl = install_flow;

template <>
void carry_out(Core& app, const command::SetSettingsTab& c) {
  app.questions_.set_settings_tab(c.tab);
}

template <>
void carry_out(Core& app, const command::SetThemePreview& c) {
  app.states_mut().windows.theme_preview.display = c.display;
}

template <>
void carry_out(Core& app, const command::GatherEngineFacts& /*c*/) {
  EngineSetupWindowState& s = app.states_mut().setup.engine_setup_window;
  if (s.facts && !s.facts_stale && !s.detection) return;
  if (!s.detection) {
    auto& rt = app.runtime();
    s.detection = es::start_detection(
        [&rt](std::function<void()> task) { rt.spawn_blocking(std::move(task)); },
        app.view().places().data_root,
        {{}, [] { return analysis::engine_stats::total_memory(); }, {}});
    s.facts_stale = false;
  }
  auto facts = s.detection->take();
  if (!facts) return;
  s.facts = std::move(*facts);
  s.detection.reset();
}

template <>
void carry_out(Core& app, const command::RunSetupAction& c) {
  std::visit(base::overloaded{
                 [&](const es::action::PickExecutable&) {
                   app.apply(file_browser::OpenBrowser{files::PickerKind::Executable, true});
                 },
                 [&](const es::action::PickModel&) {
                   app.apply(file_browser::OpenBrowser{files::PickerKind::Model, true});
                 },
                 [&](const es::action::UseModel& use) {
                   app.change_settings([&](settings::Settings& s) { s.engine.model = use.model; });
                   app.apply(engine_room::RestartEngine{});
                 },
                 [&](const es::action::Apply&) { app.apply(engine_room::RestartEngine{}); },
                 [&](const es::action::ShowLogs&) {
                   app.run_command(command::EngineSetup{static_cast<std::uint8_t>(es::Tab::Logs)});
                 },
                 [&](const es::action::Install& i) {
                   app.install_action(InstallAction{install_action::Start{
                       {i.model, i.engine},
                       i.licences_accepted,
                       i.metered_confirmed,
                       i.from_model_tab ? ifl::Origin::ModelTab : ifl::Origin::EngineTab}});
                 },
                 [&](const es::action::Remove& r) { app.remove_download(r.model, r.id); },
                 [&](const es::action::UseBuild& u) {
                   app.change_settings([&](settings::Settings& s) {
                     s.engine.executable = u.executable;
                     s.engine.backend = u.backend;
                   });
                   app.apply(engine_room::RestartEngine{});
                 },
                 [&](const es::action::SetChannel& s) { app.set_engine_channel(s.channel); },
                 [&](const es::action::RetryCatalog&) {
                   app.apply_updates(updates::FetchCatalogues{true, true});
                 },
                 [&](const es::action::UseOwnPath& own) {
                   bool changed = false;
                   app.change_settings([&](settings::Settings& s) {
                     changed = es::apply_own_path(s.engine, s.engine.own_executable, own.path);
                   });
                   if (changed) app.apply(engine_room::RestartEngine{});
                 },
                 [&](const es::action::Restart&) { app.apply(engine_room::RestartEngine{}); },
             },
             c.action);
}

template <>
void carry_out(Core& app, const command::AnswerFirstRun& c) {
  using O = ifl::FirstRunOutcome;
  auto close = [&] { app.states_mut().setup.install_flow.first_run_open = false; };
  switch (c.answer.outcome) {
    case O::Download:
      if (c.plan)
        app.install_action(InstallAction{install_action::Start{*c.plan, c.answer.licences_accepted,
                                                               c.answer.metered_confirmed,
                                                               ifl::Origin::FirstRun}});
      break;
    case O::Choose:
      close();
      app.run_command(command::EngineSetup{0});
      break;
    case O::NotNow:
      close();
      break;
    case O::TryAgain:
      app.apply_updates(updates::FetchCatalogues{true, false});
      break;
    case O::CheckAgain:
      break;
  }
}

}  // namespace tavro::app::core
