#include "services/update_flow.h"

#include <fmt/format.h>

#include "base/log.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "notices/notices.h"
#include "services/localized.h"

namespace tavro::services::updates {

namespace st = self_update_phase;

std::optional<InstallFacts> install_facts(const self_update::InstallEnv& env) {
  auto t = self_update::desktop_entry(env);
  if (!t || !self_update::install_dir_writable(*t)) return std::nullopt;
  return InstallFacts{self_update::install_kind_of(*t), self_update::location_of(*t)};
}

void handle_update_check(AppUpdateState& state, settings::UpdateSection& section,
                         notices::Notices& notices, const UpdateCheck& check,
                         const CheckInputs& inputs,
                         const std::function<bool(const UpdateCheck&)>& engine_offers) {
  section.last_check = inputs.now;
  const bool manual = std::exchange(state.check_requested, false);
  if ((check.engines || check.models) && engine_offers) state.engine_offer = engine_offers(check);
  if (!check.release) {
    if (manual && !state.engine_offer && !state.app_offer)
      notices.warn(notices::message("wizard-update-check-failed"));
    return;
  }
  if (std::holds_alternative<st::Idle>(state.self_update) && inputs.setup_known) {
    state.app_offer =
        app_update_offer(*check.release, inputs.running_version, section.ignored_app_versions,
                         inputs.install, inputs.machine);
  }
  if (manual && !state.engine_offer && !state.app_offer)
    notices.show_info(notices::message("wizard-up-to-date"));
}

void handle_progress(AppUpdateState& state, const self_update::Progress& progress) {
  if (auto* d = std::get_if<st::Downloading>(&state.self_update)) {
    d->total = progress.total;
    d->received = progress.received;
  }
}

void handle_done(AppUpdateState& state,
                 std::expected<self_update::Staged, self_update::FlowError> result) {
  if (!result) {
    base::log::warn("tavro_app::app::updates",
                    fmt::format("update failed: {}", self_update::to_string(result.error())));
    state.self_update = st::Failed{std::move(result.error())};
    state.relaunch_after_exit = false;
    return;
  }
  state.self_update = st::Staged{std::move(*result)};
  if (state.relaunch_after_exit) state.quit_requested = true;
}

void press_update_and_restart(AppUpdateState& state) {
  state.self_update = st::Downloading{};
  state.relaunch_after_exit = true;
}

void press_restart_now(AppUpdateState& state) {
  state.relaunch_after_exit = true;
  state.quit_requested = true;
}

void press_ignore_version(AppUpdateState& state, settings::UpdateSection& section) {
  if (state.app_offer) section.ignored_app_versions.push_back(state.app_offer->version);
  state.app_offer.reset();
}

void press_dismiss_release(AppUpdateState& state) {
  state.app_offer.reset();
  if (std::holds_alternative<st::Failed>(state.self_update)) state.self_update = st::Idle{};
}

void apply_at_exit(AppUpdateState& state, std::span<const std::string> relaunch_arguments) {
  auto taken = std::exchange(state.self_update, st::Idle{});
  auto* staged = std::get_if<st::Staged>(&taken);
  if (staged == nullptr) return;
  if (auto r = self_update::apply(staged->staged, state.relaunch_after_exit, relaunch_arguments);
      !r) {
    base::log::warn("tavro_app::app::updates", fmt::format("could not install the update: {}",
                                                           self_update::to_string(r.error())));
  }
}

std::vector<std::string> relaunch_arguments(std::span<const std::string> argv) {
  std::vector<std::string> out{"--new-instance"};
  if (!argv.empty()) out.insert(out.end(), argv.begin() + 1, argv.end());
  return out;
}

std::optional<std::uint64_t> percent(const st::Downloading& d) {
  if (!d.total || *d.total == 0) return std::nullopt;
  return d.received * 100 / *d.total;
}

Row release_row(const SelfUpdateState& state, const AppUpdateOffer& offer,
                std::string_view running) {
  Row row;
  const std::string& v = offer.version;
  if (std::holds_alternative<st::Idle>(state)) {
    row.labels.push_back(
        {"wizard-app-update-available", {{"version", v}, {"running", std::string(running)}}});
    if (offer.install) row.buttons.push_back(Button::UpdateAndRestart);
    if (offer.download_url) row.buttons.push_back(Button::Download);
    row.buttons.push_back(Button::IgnoreVersion);
    row.buttons.push_back(Button::Dismiss);
  } else if (const auto* d = std::get_if<st::Downloading>(&state)) {
    row.spinner = true;
    auto p = percent(*d);
    row.labels.push_back({"wizard-app-update-downloading",
                          {{"version", v},
                           {"known", p ? "yes" : "no"},
                           {"percent", std::to_string(p.value_or(0))}}});
  } else if (std::holds_alternative<st::Staged>(state)) {
    row.labels.push_back({"wizard-app-update-staged", {{"version", v}}});
    row.buttons.push_back(Button::RestartNow);
  } else {
    const auto& f = std::get<st::Failed>(state);
    row.labels.push_back({"wizard-app-update-failed",
                          {{"version", v}, {"message", localized::flow_error(f.error)}}});
    if (offer.download_url) row.buttons.push_back(Button::Download);
    row.buttons.push_back(Button::Dismiss);
  }
  return row;
}

Row engine_row(const EngineOfferView& offer, bool install_requested) {
  Row row;
  std::vector<std::string> items;
  if (offer.build && offer.device) {
    row.labels.push_back({"wizard-update-faster-engine",
                          {{"device", *offer.device},
                           {"backend", offer.build->backend_product_name},
                           {"size", offer.build->size_text}}});
  } else if (offer.build) {
    items.push_back(
        i18n::tr("wizard-update-engine", {{"version", offer.build->version},
                                          {"build", std::to_string(offer.build->build)},
                                          {"backend", offer.build->backend_manifest_name}}));
  }
  if (offer.model_id) items.push_back(i18n::tr("wizard-update-model", {{"id", *offer.model_id}}));
  if (!items.empty()) {
    row.labels.push_back({"wizard-update-available", {{"items", i18n::render::list(items)}}});
  }
  if (install_requested) {
    row.spinner = true;
    row.labels.push_back({"wizard-checking-metered", {}});
  } else {
    row.buttons.push_back(Button::Install);
  }
  if (offer.build) row.buttons.push_back(Button::IgnoreBuild);
  row.buttons.push_back(Button::Dismiss);
  return row;
}

}  // namespace tavro::services::updates
