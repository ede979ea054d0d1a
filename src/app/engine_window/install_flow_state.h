#pragma once
// app/engine_window/install_flow_state.h: the engine set-up job as the App follows it (the install
// flow of install_flow.h), whether the First Run prompt is open, and the requests the windows make
// of it (EngineWindow::install_action carries them out).
//
//   const auto& s = view.engine_window().install_flow;
//   if (install_flow::running(s.flow.stage)) ... draw the overlay
//   sink.push(RunInstallAction{InstallAction{install_action::Cancel{}}});
#include <atomic>
#include <memory>
#include <optional>
#include <variant>

#include "app/install_flow/install_flow.h"
#include "app/install_flow/texts.h"

namespace tavro::app::engine_window {

struct InstallFlowState {
  install_flow::InstallFlow flow;
  bool first_run_open = false;
  // Set by Cancel: the running job's downloads stop and it tests nothing.
  std::shared_ptr<std::atomic<bool>> cancel;
};

namespace install_action {
struct Start {
  install_flow::InstallPlan plan;
  bool licences_accepted = false;
  bool metered_confirmed = false;
  install_flow::Origin origin = install_flow::Origin::FirstRun;
};
struct Retry {
  bool metered_confirmed = false;
};
struct Cancel {};
struct Dismiss {};
}  // namespace install_action

struct InstallAction {
  std::variant<install_action::Start, install_action::Retry, install_action::Cancel,
               install_action::Dismiss>
      v;
};

}  // namespace tavro::app::engine_window
