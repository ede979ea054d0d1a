// The App's start beyond the settings: the server base addresses and the followed players read
// from the server cache in the background.
#include "app/core/app_restore.h"

#include <fmt/format.h>

#include "app/core/core.h"
#include "app/core/servers_app.h"
#include "base/log.h"
#include "servers/cache.h"
#include "servers/client.h"
#include "servers/logins.h"

namespace tavro::app::core {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view TARGET = "tavro_app::restore";
constexpr const char* DEAD_ADDRESS = "http://127.0.0.1:9";
}  // namespace

std::vector<std::string> server_base_addresses(bool normal_mode) {
  if (!normal_mode) return std::vector<std::string>(8, DEAD_ADDRESS);
  auto e = servers::client::default_endpoints();
  return {e.pnr,         e.fox_web, e.fox_mobile, e.tencent_web,
          e.tencent_app, e.kgs_web, e.kgs_files,  e.yike_api};
}

servers::ServerEndpoints server_endpoints_from(const std::vector<std::string>& bases) {
  auto at = [&](std::size_t i) { return i < bases.size() ? bases[i] : std::string(DEAD_ADDRESS); };
  return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

std::shared_ptr<servers::HttpClient> Core::servers_client() {
  if (services_.servers_http) return services_.servers_http;
  if (normal_mode_)
    return servers::client::build_default_http_client(servers::make_login_store(credentials_));
  // The scenes: every address is the loopback discard port, so nothing reaches a server.
  return servers::client::build_http_client(
      server_endpoints_from(server_bases_), std::make_shared<servers::MemoryStore>(),
      std::chrono::milliseconds(0), std::chrono::milliseconds(1));
}

void Core::load_server_sources() {
  auto root = data_root_ / "servers";
  auto sender = sender_;
  runtime_->spawn_blocking([root, sender] {
    auto r = runtime::run_guarded("servers", [&] {
      auto full = std::make_shared<servers::ServerCache>(servers::ServerCache::load(root));
      ServerSourcesLoaded loaded;
      loaded.full = std::move(full);
      return loaded;
    });
    if (!r) {
      (void)runtime::report_task_failure(r.error());
      return;
    }
    runtime::post_ui_event(sender,
                           ue::ServerUpdate{std::make_shared<ServerSourcesLoaded>(std::move(*r))});
  });
}

bool Core::handle_server_sources(ue::ServerUpdate& update) {
  auto* loaded = update.payload.get();
  if (!loaded) return false;
  if (loaded->event) {
    servers_app_->apply_event(std::move(*loaded->event));
    return true;
  }
  if (loaded->record) {
    servers_app_->apply_record_loaded(std::move(*loaded->record));
    return true;
  }
  if (!loaded->full) return false;
  base::log::debug(TARGET,
                   fmt::format("followed players read: {}", loaded->full->sources().size()));
  servers_app_->adopt(std::move(*loaded->full), servers_client());
  return true;
}

}  // namespace tavro::app::core
