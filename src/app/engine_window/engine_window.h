#pragma once
// app/engine_window/engine_window.h: the room of the Engine & Model window, the First Run prompt
// and the engine's install: this computer's facts as the windows read them, the set-up job as the
// install flow follows it (its start, retry, cancel and dismissal, its reports, the switch to the
// new pair at its end), the metered probe, removing a downloaded build or model, the release
// channel, and the job's last report for the status indicator. One class owns it
// (`EngineWindow`); the Core keeps it, routes the room's commands to it, and hands it what it
// needs of the rest (`Needs`) at each call.
//
// What belongs to other parts stays theirs: the engine room's launch and log are read through
// `Needs`, the updates room's catalogues too; restarting the engine, fetching a catalogue, opening
// the file browser or the window's tab are asked through its callbacks.
//
//   sink.push(app::engine_window::RunSetupAction{engine_setup::action::Restart{}});
//   if (view.engine_window().install_flow.first_run_open) ... draw the prompt
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/engine_room/engine_room.h"
#include "app/engine_setup/window_rules.h"
#include "app/engine_window/engine_setup_state.h"
#include "app/engine_window/install_flow_state.h"
#include "app/engine_window/install_report.h"
#include "app/files/browser.h"
#include "app/install_flow/install_flow.h"
#include "app/install_flow/texts.h"
#include "app/updates/catalogue.h"
#include "notices/notices.h"
#include "provision/signature.h"
#include "runtime/runtime.h"
#include "settings/settings.h"

namespace tavro::app::engine_window {

// The setup lanes of the metered probe's answer and of a finished removal.
inline constexpr std::uint64_t METERED_LANE = 0x6d65'7465'7265'6421ULL;
inline constexpr std::uint64_t REMOVAL_LANE = 0x7265'6d6f'7661'6c21ULL;

// ---- The room's commands --------------------------------------------------------------------
// The facts of this computer: gathered off the interface thread the first time a window asks and
// taken in by a later frame; until they arrive the state's `detection` stays set.
struct GatherEngineFacts {};
// What the Engine & Model window asked for in a frame, carried out as the window's buttons mean
// it (Show logs goes with the window's result, as its tab changes do).
struct RunSetupAction {
  engine_setup::SetupAction action;
};
// The First Run prompt's answer, with the plan it showed (none when it had none).
struct AnswerFirstRun {
  install_flow::FirstRunAnswer answer;
  std::optional<install_flow::InstallPlan> plan;
};
// The First Run prompt: opened with the catalogue fetched when it is not at hand.
struct OpenFirstRun {};
// What the install overlay, and every window that shows the install, asks of the set-up job.
struct RunInstallAction {
  InstallAction action;
};
// The install's Ready stage drawn at `now` (the App clock's seconds): its four seconds start with
// the first; once they are past, the install is put away as by Dismiss.
struct InstallReadyShown {
  double now = 0;
};
// Check again of the notice of a blocked build: this computer's facts are read afresh.
struct CheckComputerAgain {};
using Command = std::variant<GatherEngineFacts, RunSetupAction, AnswerFirstRun, OpenFirstRun,
                             RunInstallAction, InstallReadyShown, CheckComputerAgain>;

// What the room's state record holds: this computer's facts, the install flow with the First Run
// prompt, and the set-up job's last report.
struct EngineWindowState {
  EngineSetupWindowState engine_setup_window;
  InstallFlowState install_flow;
  InstallReport install_report;
};

// What the room is handed at each call.
struct Needs {
  runtime::BackgroundRuntime& runtime;
  const runtime::UiEventSender& sender;
  notices::Notices& notices;
  // The engine's settings the windows change in place (program, model, build, channel); the
  // frame's check of the settings applies what the analysis reads.
  settings::Settings& settings;
  const std::filesystem::path& data_root;
  // The engine in use: how it was launched, its program and its line record.
  const engine_room::EngineRoom& engine_room;
  // The updates room's engine and model catalogues.
  const updates::CatalogueRecord& catalogue;
  // The keys a catalogue's signature verifies with, and the certificates downloads trust.
  const std::vector<provision::manifest::PublicKey>& release_keys;
  const std::optional<std::filesystem::path>& download_ca_file;
  // False while the documented scenes are drawn: nothing is fetched over their samples.
  bool normal_mode = true;
  // Whether the connection is probed for a metered one.
  bool metered_check = false;
  // Runs `work` once the first frame is on the screen while the start holds work for it.
  std::function<void(std::function<void()> work)> after_first_frame;
  // Boots the engine the settings give now.
  std::function<void()> restart_engine;
  // Fetches the engine catalogue, the model catalogue or both again.
  std::function<void(bool engines, bool models)> fetch_catalogues;
  // The other release channel's kept builds are forgotten.
  std::function<void()> forget_kept_engines;
  // The metered probe answered (Install… of the engine row may wait for it).
  std::function<void()> metered_answered;
  // The in-app file browser opened for a picker, as the Engine & Model window opens it.
  std::function<void(files::PickerKind kind)> open_browser;
  // The Engine & Model window opened (or kept) on a tab.
  std::function<void(std::uint8_t tab)> open_engine_setup;
  // A job of the engine shipped beside the program, or of an offered update, reached Ready or
  // Failed, or was canceled: the flow as it stands then (its stage says which). Empty: nothing.
  std::function<void(const install_flow::InstallFlow& flow)> followed_install_ended;
};

class EngineWindow {
 public:
  // Carries out one of the room's commands now.
  void apply(const Command& command, const Needs& needs);

  // ---- Steps the rest of the App takes -------------------------------------------------------
  // What the First Run prompt, the install overlay, the engine offer and the Engine & Model
  // window ask of the set-up job: a refused start shows why as a warning notice.
  void install_action(const InstallAction& action, const Needs& needs);
  // The same start with the refusal handed back instead of shown (the start-up's install of the
  // engine shipped beside the program logs it); the new job's id when it started.
  std::expected<std::uint64_t, install_flow::InstallRefusal> start_install(
      const install_action::Start& start, const Needs& needs);
  // The First Run prompt: opened with the catalogue fetched when it is not at hand.
  void open_first_run(const Needs& needs);
  // Asks once whether the connection is metered (its answer arrives on METERED_LANE).
  void probe_metered(const Needs& needs);
  // The set-up job's stage, download and end reports: the install flow follows them and the
  // status indicator's report keeps them. True when the event is used up.
  bool handle_event(runtime::UiEvent& event, const Needs& needs);
  // The metered and removal lanes; false for any other lane.
  bool handle_lane(std::uint64_t lane, runtime::Outcome<std::string>& outcome, const Needs& needs);

  // ---- What the view reads -----------------------------------------------------------------
  [[nodiscard]] const EngineWindowState& state() const { return state_; }
  // For the documented scenes and tests that stage facts or an install stage.
  [[nodiscard]] EngineWindowState& state_mut() { return state_; }

 private:
  void gather_facts(const Needs& needs);
  void run_setup_action(const engine_setup::SetupAction& action, const Needs& needs);
  void answer_first_run(const AnswerFirstRun& answer, const Needs& needs);
  // Deletes a downloaded build or model in the background; the one in use is refused.
  void remove_download(bool model, const std::string& id, const Needs& needs);
  // The release channel: stored, and its engine catalogue fetched.
  void set_engine_channel(settings::Channel channel, const Needs& needs);
  // The install flow's side of the set-up job's reports.
  void follow_install(runtime::UiEvent& event, const Needs& needs);
  // The flow's start of a job (the First Run prompt closes when it starts); nothing spawned yet.
  std::expected<std::uint64_t, install_flow::InstallRefusal> begin_job(
      const install_action::Start& start, const Needs& needs);
  // Spawns the set-up job of the flow's job `job` on the background runtime.
  void spawn_job(std::uint64_t job, const Needs& needs);
  void prune_after_switch(provision::Backend backend, const std::string& in_use,
                          const Needs& needs);

  EngineWindowState state_;
};

}  // namespace tavro::app::engine_window
