/*
 * Turns the App's view into the values that the engine indicator, the install step, the
 * empty-analysis notes and the progress strip show. Most functions just read the view, but two
 * pieces of memory outlast a frame: process-wide statics hold a forced engine state and the
 * silence watch, while the caller's StatusState holds the checked document, the sweep target and
 * the progress figures. engine_state_of feeds the silence watch and until_silent only reads it, so
 * the first has to run for the second to be current. check_networks does not change the App
 * itself: it pushes its notice to the command sink.
 */
#include "ui/status/app_status.h"

#include "app/analysis/launch_config.h"
#include "base/overloaded.h"
#include "contribute/training.h"
#include "i18n/localizer.h"
#include "keymap/keys.h"
#include "provision/gpu.h"
#include "ui/status/shown_engine.h"
#include "ui/status/status_state.h"

namespace tavro::ui::status {

namespace {
// Held in a function-local static, so it is built on first use and shared by the whole process.
// While it is empty, engine_state_of works the state out from the view.
std::optional<EngineState>& shown_state() {
  static std::optional<EngineState> state;
  return state;
}
ShownEngineFacts& shown_facts() {
  static ShownEngineFacts facts;
  return facts;
}

// The watch and its limit stay together because engine_silent and until_silent must judge by the
// same spell.
struct Quiet {
  SilenceWatch watch;
  std::chrono::milliseconds spell = QUIET_SPELL;
};
Quiet& quiet() {
  static Quiet q;
  return q;
}

// Whether the ready engine in use is silent with queries waiting (the watch follows it).
bool engine_silent(const app::core::View& app) {
  const auto engine = app.engine_process();
  if (!app.engine().has_engine || !engine) return false;
  const bool waiting = app.session().in_flight_count() > 0;
  auto& q = quiet();
  // Asking also feeds the watch with the process's identity, its count of lines read and whether
  // queries wait. The answer therefore depends on earlier calls, and the early return above leaves
  // the watch untouched.
  return q.watch.silent(engine->identity, engine->stats.lines_read, waiting,
                        SilenceWatch::Clock::now(), q.spell);
}
}  // namespace

// Replaces both the state and its facts, so passing none for the state returns the indicator to
// the real engine.
void show_engine_as(std::optional<EngineState> state, ShownEngineFacts facts) {
  shown_state() = std::move(state);
  shown_facts() = std::move(facts);
}

void set_quiet_spell(std::optional<std::chrono::milliseconds> spell) {
  quiet().spell = spell.value_or(QUIET_SPELL);
}

std::optional<std::chrono::milliseconds> until_silent(const app::core::View& app) {
  if (!app.engine().has_engine ||
      !std::holds_alternative<app::core::engine_status::Ready>(app.engine().status))
    return std::nullopt;
  if (app.session().in_flight_count() == 0) return std::nullopt;
  // Reads the watch as engine_silent last left it, with the same clock and spell. A forced state
  // from show_engine_as is not considered here.
  return quiet().watch.until_silent(SilenceWatch::Clock::now(), quiet().spell);
}

const std::optional<EngineState>& shown_engine() { return shown_state(); }
const ShownEngineFacts& shown_engine_facts() { return shown_facts(); }

bool other_engine_chosen(const app::core::View& app) {
  // Compares the launch configuration that the present settings produce with the one recorded for
  // the engine.
  return app::analysis::other_engine_chosen(app::analysis::launch_config(app.settings().engine),
                                            app.engine().launch_config);
}

EngineState engine_state_of(const app::core::View& app) {
  namespace es = app::core::engine_status;
  // A forced state wins over everything, and the silence watch is not fed while it is set.
  if (const auto& shown = shown_engine()) return *shown;
  const auto& now = app.engine().status;
  // With no engine, a failure is shown as Absent with its reason rather than as Failed. A
  // translatable text id is preferred to the plain text, and other statuses give Absent without a
  // reason.
  if (!app.engine().has_engine) {
    const auto* failed = std::get_if<es::Failed>(&now);
    if (failed == nullptr) return engine_state::Absent{};
    return engine_state::Absent{failed->text_id ? i18n::tr(*failed->text_id) : failed->text,
                                failed->path_problem};
  }
  // There is no catch-all handler, so a new status alternative fails to compile until it is given
  // a state here.
  return std::visit(
      base::overloaded{
          [](const es::Starting& s) -> EngineState {
            const StartStage stage = s.phase == engine::StartPhase::LoadingModel
                                         ? StartStage::LoadingModel
                                     : s.phase == engine::StartPhase::Tuning ? StartStage::Tuning
                                                                             : StartStage::Starting;
            return engine_state::Starting{stage};
          },
          [&](const es::Ready&) -> EngineState {
            if (engine_silent(app)) return engine_state::NotAnswering{};
            return engine_state::Ready{};
          },
          [](const es::Restarting& r) -> EngineState {
            return engine_state::Restarting{r.earlier};
          },
          [](const es::Failed& f) -> EngineState { return engine_state::Failed{f.text}; },
      },
      now);
}

std::optional<InstallStep> install_step(const app::engine_window::InstallReport& report) {
  using provision::setup::Stage;
  if (!report.stage) return std::nullopt;
  // Testing and Recording show as one step, and neither carries byte counts.
  if (*report.stage == Stage::Testing || *report.stage == Stage::Recording)
    return InstallStep{.phase = InstallPhase::Testing, .model = false, .received = 0, .total = {}};
  const bool model = *report.stage == Stage::Model;
  InstallStep step{.phase = InstallPhase::Downloading, .model = model, .received = 0, .total = {}};
  // The report may still hold the download of the other kind. When the Model stage begins while
  // the report describes the Engine download, those bytes are ignored and the step starts at 0
  // with no total.
  const auto& d = report.download;
  const auto kind =
      model ? provision::job::DownloadKind::Model : provision::job::DownloadKind::Engine;
  if (!d || d->kind != kind) return step;  // the stage began: its download is on its way
  step.received = d->progress.received;
  step.total = d->progress.total;
  // With a total of 200, 50 received is still Downloading and 200 received is Installing. An
  // unknown or zero total never counts as complete, so the step stays Downloading.
  if (step.total && *step.total > 0 && step.received >= *step.total)
    step.phase = InstallPhase::Installing;
  return step;
}

std::optional<InstallStep> install_step_of(const app::core::View& app, const StatusState& status) {
  if (auto set = status.install) return set;
  return install_step(app.engine_window().install_report);
}

std::vector<std::string> engine_lines_of(const app::core::View& app) {
  const auto& lines = app.engine().start_lines;
  return {lines.begin(), lines.end()};
}

std::optional<std::uint8_t> training_state_of(const app::core::View& app) {
  // Without a controller the row is hidden. The account is tested before the setting, so a setting
  // left on without an account still gives 2, not 1.
  const auto* training = app.training().controller;
  if (training == nullptr) return std::nullopt;
  // Without an account there is nothing to switch on: the row offers the set-up instead.
  if (std::holds_alternative<contribute::account_state::NoAccount>(training->account())) return 2;
  return app.settings().contribute.running ? 1 : 0;
}

std::optional<std::string> first_key_text(const app::core::View& app, keymap::Action command) {
  for (const auto& b : app.keymap().bindings) {
    if (b.action != command) continue;
    // The first binding of the command decides: if it has no chord, the search ends without trying
    // later bindings.
    if (!b.chord) return std::nullopt;
    auto text = keymap::binding_text(*b.chord, false);
    if (text.empty()) return std::nullopt;
    return text;
  }
  return std::nullopt;
}

std::optional<empty_note::EmptyNote> empty_analysis_note(const app::core::View& app,
                                                         std::uint8_t scope) {
  const bool game = scope == 1;
  const auto key = first_key_text(app, game ? keymap::Action::Sweep : keymap::Action::Deeper);
  const bool busy = !app.session().in_flight_nodes().empty();
  return empty_note::for_engine(engine_state_of(app),
                                install_step(app.engine_window().install_report), busy, game, key);
}

std::vector<std::string> differing_networks(const std::set<std::string>& networks,
                                            const std::optional<std::string>& active) {
  std::vector<std::string> out;
  for (const auto& n : networks)
    if (!active || n != *active) out.push_back(n);
  return out;
}

void check_networks(const app::core::View& app, app::core::CommandSink& sink, StatusState& status) {
  const std::uint64_t document = app.document().id;
  if (status.networks_checked == document) return;
  const auto& active = app.session().model_name();
  if (!active) return;  // until the engine names its network
  // Marked only once the active network is known, so earlier calls leave the check to be tried
  // again. It is marked before the comparison, so a document with nothing to report is not
  // examined again either.
  status.networks_checked = document;
  const auto others = differing_networks(app.session().store().models, active);
  if (others.empty()) return;
  std::string joined;
  for (const auto& n : others) joined += (joined.empty() ? "" : ", ") + n;
  sink.push(app::notice_board::PostActionNotice{
      notices::NoticeKind::Warning,
      notices::message("files-network-differs", {{"networks", joined}, {"active", *active}}),
      notices::NoticeAction{i18n::tr("files-recompute"),
                            notices::notice_target::Command{keymap::Action::RecomputeAnalysis}}});
}

StripFigures strip_figures(const app::core::View& app, StatusState& status) {
  StripFigures out;
  const app::session::AnalysisSession& session = app.session();
  const std::uint64_t pending = session.in_flight_count();
  const auto mode = app.modes().mode;
  // These modes have no fixed amount of work, so the strip treats them as continuous. A training
  // run that is not paused counts the same way.
  out.continuous = mode == app::core::AnalysisMode::Deeper ||
                   mode == app::core::AnalysisMode::Equalize ||
                   mode == app::core::AnalysisMode::Alternatives;
  if (!out.continuous) {
    if (const auto* training = app.training().controller;
        training != nullptr && training->has_run())
      out.continuous = !training->paused();
  }
  const std::uint64_t generation = session.query_generation();
  out.busy = pending > 0 || out.continuous;
  if (mode == app::core::AnalysisMode::Sweep) {
    // The whole-game mode: the line's positions searched to the round's target, of the line's
    // positions; a fixed total while the rounds go on.
    if (const auto target = session.sweep_target()) status.sweep_target = target;
    const auto& line = session.line();
    out.positions = true;
    out.total = line.size();
    for (const auto node : line)
      if (status.sweep_target && session.visits_of(node) >= *status.sweep_target) ++out.done;
    out.busy = out.busy || session.sweep_round_pending();
    // Passes false even if training made the strip continuous, because positions of the line have
    // a real fraction.
    out.fraction = activity::strip_fraction(false, out.done, out.total);
    return out;
  }
  // Forgotten outside the whole-game mode, so a later sweep does not count against an old target.
  status.sweep_target.reset();
  // The quick pass over the line sends its positions a few at a time: those still to send are
  // work of the same batch, so the total holds while the pass goes on instead of growing with
  // each top-up.
  const std::uint64_t queued = pending + session.line_pass_queued();
  activity::ProgressFigures figures;
  figures = activity::track_progress(status.progress, generation, queued);
  out.total = figures.total;
  out.done = figures.done;
  out.fraction = activity::strip_fraction(out.continuous, out.done, out.total);
  return out;
}

}  // namespace tavro::ui::status
