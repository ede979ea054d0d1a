// What the Engine & Model window asks of the App beside the set-up job: the model catalogue, the
// metered probe, removing a downloaded build or model, and the release channel.
#include <fmt/format.h>

#include <algorithm>

#include "app/core/app.h"
#include "app/core/app_state.h"
#include "app/core/catalogue_refresh.h"
#include "app/core/engine_setup_state.h"
#include "app/core/install_flow_state.h"
#include "base/log.h"
#include "engine/network.h"
#include "provision/choose.h"
#include "provision/signature.h"

namespace tavro::app {

namespace {
constexpr std::string_view TARGET = "tavro_app::app::engine_setup";
constexpr char SEPARATOR = '\x1f';
namespace ue = runtime::ui_event;

bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
}  // namespace

void App::fetch_model_catalog() {
  if (std::holds_alternative<catalogue_state::Checking>(catalogue_.models.state)) return;
  states_.update<CatalogueRefreshState>([](CatalogueRefreshState& r) { r.model_failure.reset(); });
  // A list at hand stays on offer while it is fetched again.
  if (!std::holds_alternative<catalogue_state::Loaded<provision::ModelAsset>>(
          catalogue_.models.state))
    set_model_catalog(catalogue_, catalogue_state::Checking{});
  if (!services_.http) {
    set_model_catalog(catalogue_, catalogue_state::Failed{"no network client"});
    return;
  }
  auto sender = sender_;
  auto http = services_.http;
  const std::string url = catalogue_url_;
  http->get(url, [sender, http, url,
                  keys = services_.release_keys](runtime::Outcome<std::string> body) {
    auto post = [sender](runtime::Outcome<std::string> outcome) {
      runtime::post_ui_event(sender, ue::SetupLaneOne{MODEL_CATALOGUE_LANE, std::move(outcome)});
    };
    if (!body) return post(std::unexpected(body.error()));
    http->get(url + ".sig", [post, keys, bytes = std::move(*body)](
                                runtime::Outcome<std::string> signature) mutable {
      if (!signature) return post(std::unexpected(signature.error()));
      if (auto ok = provision::manifest::verify_any(bytes, *signature, keys); !ok)
        return post(std::unexpected(provision::to_string(ok.error())));
      post(std::move(bytes));
    });
  });
}

void App::probe_metered() {
  if (!metered_check_) return;
  if (states_.view<InstallFlowState>().flow.probe_pending) return;
  states_.update<InstallFlowState>([](InstallFlowState& s) { s.flow.probe_pending = true; });
  auto sender = sender_;
  runtime_->spawn_blocking([sender] {
    const auto state = engine::network_is_metered();
    runtime::post_ui_event(sender,
                           ue::SetupLaneOne{METERED_LANE, std::string(engine::to_string(state))});
  });
}

void App::remove_download(bool model, const std::string& id) {
  const provision::DataDirs dirs{data_root_};
  if (auto safe = provision::install::check_safe_name(id); !safe) {
    notices_.warn(notices::message(model ? "wizard-remove-failed" : "wizard-remove-engine-failed",
                                   {{"id", id}, {"error", std::string("unsafe name")}}));
    return;
  }
  const auto& facts = states_.view<EngineSetupWindowState>().facts;
  bool in_use = false;
  if (model) {
    if (launch_config_.model && facts)
      for (const auto& m : facts->models)
        if (m.id == id && same_path(m.file, *launch_config_.model)) in_use = true;
  } else if (launch_config_.executable && facts) {
    for (const auto& e : facts->engines)
      if (e.id == id && same_path(e.executable, *launch_config_.executable)) in_use = true;
  }
  if (in_use) {
    notices_.warn(notices::message(model ? "wizard-remove-in-use" : "wizard-remove-engine-in-use",
                                   {{"id", id}}));
    return;
  }
  auto sender = sender_;
  runtime_->spawn_blocking([sender, dirs, model, id] {
    auto r = model ? provision::install::remove_model(dirs, id)
                   : provision::install::remove_engine(dirs, id);
    if (!model && r) (void)provision::install::prune_components(dirs);
    const std::string tag = std::string(model ? "m" : "e") + id;
    runtime::Outcome<std::string> outcome = tag;
    if (!r) outcome = std::unexpected(tag + SEPARATOR + r.error().message());
    runtime::post_ui_event(sender, ue::SetupLaneOne{REMOVAL_LANE, std::move(outcome)});
  });
}

void App::set_engine_channel(settings::Channel channel) {
  if (settings_.engine.channel == channel) return;
  settings_.engine.channel = channel;
  fetch_engine_catalog();
  // The other channel's builds are no list of this one to fall back on.
  states_.update<CatalogueRefreshState>([](CatalogueRefreshState& r) { r.kept_engines.reset(); });
}

bool App::handle_setup_lane(std::uint64_t lane, runtime::Outcome<std::string>& outcome) {
  if (lane == MODEL_CATALOGUE_LANE) {
    const bool kept = std::holds_alternative<catalogue_state::Loaded<provision::ModelAsset>>(
        catalogue_.models.state);
    // A list at hand stays on offer when a refresh fails, with a note of why.
    auto failed = [&](const std::string& why) {
      if (!kept) {
        catalogue_.models.state = catalogue_state::Empty{};  // out of Checking, so it is shown
        set_model_catalog(catalogue_, catalogue_state::Failed{why});
        return;
      }
      states_.update<CatalogueRefreshState>(
          [&](CatalogueRefreshState& r) { r.model_failure = why; });
    };
    if (!outcome) {
      log::info(TARGET, "model catalogue not fetched", {{"error", outcome.error()}});
      failed(outcome.error());
      return true;
    }
    auto parsed = provision::manifest::parse_model_manifest(*outcome);
    auto resolved =
        parsed ? provision::manifest::resolve_model_urls(std::move(*parsed), catalogue_url_)
               : std::expected<provision::ModelManifest, provision::ManifestError>(
                     std::unexpected(parsed.error()));
    if (!resolved) {
      failed(provision::to_string(resolved.error()));
      return true;
    }
    catalogue_.models.state = catalogue_state::Empty{};
    states_.update<CatalogueRefreshState>(
        [](CatalogueRefreshState& r) { r.model_failure.reset(); });
    log::info(TARGET, "model catalogue fetched",
              {{"models", fmt::format("{}", resolved->models.size())}});
    set_model_catalog(catalogue_,
                      catalogue_state::Loaded<provision::ModelAsset>{std::move(resolved->models)});
    return true;
  }
  if (lane == METERED_LANE) {
    auto answer = install_flow::MeteredAnswer::Unknown;
    if (outcome && *outcome == engine::to_string(engine::MeteredState::Metered))
      answer = install_flow::MeteredAnswer::Metered;
    else if (outcome && *outcome == engine::to_string(engine::MeteredState::Unmetered))
      answer = install_flow::MeteredAnswer::NotMetered;
    states_.update<InstallFlowState>(
        [&](InstallFlowState& s) { install_flow::metered_answer(s.flow, answer); });
    if (updates_.install_requested) install_engine_offer();  // Install… waited for this answer
    return true;
  }
  if (lane == REMOVAL_LANE) {
    states_.update<EngineSetupWindowState>([](EngineSetupWindowState& s) { s.facts_stale = true; });
    if (outcome) return true;
    const std::string& text = outcome.error();
    const auto cut = text.find(SEPARATOR);
    const bool model = !text.empty() && text[0] == 'm';
    const std::string id = text.substr(1, cut == std::string::npos ? std::string::npos : cut - 1);
    const std::string why = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    notices_.warn(notices::message(model ? "wizard-remove-failed" : "wizard-remove-engine-failed",
                                   {{"id", id}, {"error", why}}));
    return true;
  }
  return false;
}

}  // namespace tavro::app
