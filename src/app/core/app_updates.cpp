// The Core's side of the updates room: what it hands the room, the room's commands routed to it,
// and Install… of the engine row, which the install flow carries out.
#include <algorithm>
#include <utility>

#include "app/core/app_state.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/engine_setup/ranking.h"
#include "base/overloaded.h"

namespace tavro::app::core {

updates::Needs Core::updates_needs() {
  return updates::Needs{
      .sender = sender_,
      .runtime = runtime_.get(),
      .notices = notice_board_.list(),
      .settings = settings(),
      .unix_ms = [this] { return unix_ms(); },
      .data_root = data_root_,
      .model_catalogue_url = catalogue_url_,
      .engine_catalogue_override = manifest_url_,
      .start_update_check = services_.start_update_check,
      .after_first_frame = services_.after_first_frame,
      .detect_machine = services_.detect_machine,
      .download_ca_file = services_.download_ca_file,
      .arguments = services_.arguments,
      .network = static_cast<bool>(services_.http.client.transport),
      .send_catalogue =
          [this](std::string url, updates::CatalogueKind kind) {
            engine_window::send_catalogue_request(
                {services_.http, services_.release_keys, services_.after_first_frame}, sender_,
                std::move(url),
                kind == updates::CatalogueKind::Models ? MODEL_CATALOGUE_LANE : CATALOGUE_LANE);
          },
  };
}

void Core::fetch_catalogues(bool engines, bool models) {
  const auto needs = updates_needs();
  if (engines) updates_.fetch_engine_catalogue(needs);
  if (models) updates_.fetch_model_catalogue(needs);
}

void Core::apply_updates(const updates::Command& command) {
  std::visit(base::overloaded{
                 [&](const updates::PressUpdateStrip& c) {
                   const auto outcome = updates_.press(c, updates_needs());
                   if (outcome.install_offer) install_engine_offer();
                   if (outcome.quit) questions_.ask(questions::Questions::Ask::Quit);
                 },
                 [&](const updates::CheckForUpdates&) { updates_.request_check(); },
                 [&](const updates::ShowOffer& c) {
                   updates_.show_offer(c.offer, updates_needs());
                   questions_.ask(questions::Questions::Ask::EngineStatusPopover);
                   notice_board_.list().clear();
                   const auto line = session().game().main_line();
                   if (!line.empty())
                     session_room_.select_node(line[std::min<std::size_t>(37, line.size() - 1)],
                                               session_needs());
                 },
                 [&](const updates::FetchCatalogues& c) { fetch_catalogues(c.engines, c.models); },
                 [&](const updates::RefreshDownloadSizes& c) {
                   updates_.refresh_download_sizes(data_root_, c.frame_figure);
                 },
             },
             command);
}

void Core::install_engine_offer() {
  const auto& offer = updates_.offer();
  if (!offer || offer->empty()) {
    updates_.set_install_requested(false);
    return;
  }
  if (!updates_.install_requested()) {
    updates_.set_install_requested(true);
    fetch_catalogues(true, false);
    engine_window_.probe_metered(engine_window_needs());
  }
  // Whether the connection is metered decides how the install may start: until the probe answers
  // the row shows that it is checking, and the answer calls this again.
  const auto& flow = engine_window_.state().install_flow.flow;
  if (flow.probe_pending) return;
  updates_.set_install_requested(false);
  const install_flow::InstallPlan plan{offer->model, offer->engine};
  const bool confirm = flow.metered == install_flow::MeteredAnswer::Metered ||
                       !engine_setup::plan_licences(plan).empty();
  if (confirm && !questions_.flags().engine_setup) {
    // A metered download or a build's licence terms are confirmed in the set-up window; the offer
    // stays for another try.
    run_plain(actions::PlainCommand::ToggleEngineSetup);
    return;
  }
  engine_window_.install_action(engine_window::InstallAction{engine_window::install_action::Start{
                                    plan, false, false, install_flow::Origin::Offer}},
                                engine_window_needs());
  // A started set-up job takes the offer over; a refused one leaves the row for another try.
  if (install_flow::running(engine_window_.state().install_flow.flow.stage))
    updates_.dismiss_offer();
}

}  // namespace tavro::app::core
