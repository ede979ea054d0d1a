// What the Engine & Model window asks of the App beside the set-up job: the signed request of a
// catalogue, the metered probe, removing a downloaded build or model, and the release channel.
#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <thread>

#include "app/core/app_state.h"
#include "app/core/catalogue_request.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/engine_setup_state.h"
#include "app/core/install_flow_state.h"
#include "app/core/states.h"
#include "base/log.h"
#include "engine/network.h"
#include "provision/choose.h"
#include "provision/fetch.h"
#include "provision/signature.h"

namespace tavro::app::core {

namespace {
constexpr char SEPARATOR = '\x1f';
namespace ue = runtime::ui_event;

bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Why a signed catalogue was not taken, as the catalogue lists show it.
std::string catalogue_failure_text(const provision::install::SignedFetchError& error) {
  if (const auto* refused = std::get_if<provision::ManifestError>(&error))
    return provision::to_string(*refused);
  const auto& fetch = std::get<provision::FetchError>(error);
  if (fetch.kind == provision::FetchError::Kind::Status) return fetch.detail;
  return fetch.cause.text();
}
}  // namespace

void CatalogueClient::fetch_signed(std::string url,
                                   std::vector<provision::manifest::PublicKey> keys,
                                   std::function<void(runtime::Outcome<std::string>)> done) const {
  auto work = [client = client, url, keys = std::move(keys), done]() {
    auto bytes = provision::install::fetch_verified(client, url, keys);
    if (!bytes) return done(std::unexpected(catalogue_failure_text(bytes.error())));
    done(std::move(*bytes));
  };
  if (run) return run(std::move(work));
  // A detached thread: a server that never answers holds nothing but this thread, and the
  // program's exit does not wait for it.
  try {
    std::thread(std::move(work)).detach();
  } catch (const std::system_error& e) {
    done(std::unexpected(fmt::format("{}: {}", url, e.what())));
  }
}

void send_catalogue_request(const AppServices& services, const runtime::UiEventSender& sender,
                            std::string url, std::uint64_t lane) {
  auto send = [http = services.http, keys = services.release_keys, sender, url = std::move(url),
               lane] {
    // The catalogue, then its signature beside it; only bytes whose signature verifies go on.
    http.fetch_signed(url, keys, [sender, lane](runtime::Outcome<std::string> outcome) {
      runtime::post_ui_event(sender, ue::SetupLaneOne{lane, std::move(outcome)});
    });
  };
  if (services.after_first_frame) return services.after_first_frame(std::move(send));
  send();
}

void Core::probe_metered() {
  if (!metered_check_) return;
  if (states_->setup.install_flow.flow.probe_pending) return;
  states_->setup.install_flow.flow.probe_pending = true;
  // The check asks the desktop's bus through its tools, other processes: one asked for at the
  // start runs once the first frame is on the screen, which shows nothing of its answer.
  after_first_frame([runtime = runtime_.get(), sender = sender_] {
    runtime->spawn_blocking([sender] {
      const auto state = engine::network_is_metered();
      runtime::post_ui_event(sender,
                             ue::SetupLaneOne{METERED_LANE, std::string(engine::to_string(state))});
    });
  });
}

void Core::remove_download(bool model, const std::string& id) {
  const provision::DataDirs dirs{data_root_};
  if (auto safe = provision::install::check_safe_name(id); !safe) {
    notices_.warn(notices::message(model ? "wizard-remove-failed" : "wizard-remove-engine-failed",
                                   {{"id", id}, {"error", std::string("unsafe name")}}));
    return;
  }
  const auto& facts = states_->setup.engine_setup_window.facts;
  bool in_use = false;
  const auto& launch_config = engine_room_.launch_config();
  if (model) {
    if (launch_config.model && facts)
      for (const auto& m : facts->models)
        if (m.id == id && same_path(m.file, *launch_config.model)) in_use = true;
  } else if (launch_config.executable && facts) {
    for (const auto& e : facts->engines)
      if (e.id == id && same_path(e.executable, *launch_config.executable)) in_use = true;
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

void Core::set_engine_channel(settings::Channel channel) {
  if (settings_.engine.channel == channel) return;
  settings_.engine.channel = channel;
  fetch_catalogues(true, false);
  // The other channel's builds are no list of this one to fall back on.
  updates_.forget_kept_engines();
}

bool Core::handle_setup_lane(std::uint64_t lane, runtime::Outcome<std::string>& outcome) {
  if (lane == MODEL_CATALOGUE_LANE) {
    updates_.handle_model_catalogue(outcome, updates_needs());
    return true;
  }
  if (lane == METERED_LANE) {
    auto answer = install_flow::MeteredAnswer::Unknown;
    if (outcome && *outcome == engine::to_string(engine::MeteredState::Metered))
      answer = install_flow::MeteredAnswer::Metered;
    else if (outcome && *outcome == engine::to_string(engine::MeteredState::Unmetered))
      answer = install_flow::MeteredAnswer::NotMetered;
    install_flow::metered_answer(states_->setup.install_flow.flow, answer);
    if (updates_.install_requested()) install_engine_offer();  // Install… waited for this answer
    return true;
  }
  if (lane == REMOVAL_LANE) {
    states_->setup.engine_setup_window.facts_stale = true;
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

}  // namespace tavro::app::core
