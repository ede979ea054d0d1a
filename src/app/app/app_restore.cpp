// The App's start beyond the settings: the server base addresses and the followed players read
// from the server cache in the background.
#include "app/app/app_restore.h"

#include <fmt/format.h>

#include <ctime>

#include "app/app/app.h"
#include "app/app/servers_app.h"
#include "base/log.h"
#include "servers/cache.h"
#include "servers/client.h"
#include "servers/logins.h"

namespace tavro::app {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view TARGET = "tavro_app::restore";
constexpr const char* DEAD_ADDRESS = "http://127.0.0.1:9";

// The calendar date in UTC, or an empty string when the time is absent or cannot be converted.
// tm_year counts from 1900 and tm_mon from 0, so 0 seconds gives "1970-01-01".
std::string date_of(std::optional<std::int64_t> seconds) {
  if (!seconds) return {};
  std::time_t t = static_cast<std::time_t>(*seconds);
  std::tm tm{};
  if (!::gmtime_r(&t, &tm)) return {};
  return fmt::format("{:04}-{:02}-{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}
}  // namespace

// The position is the only link between an address and its server: server_endpoints_from reads the
// list back by index, so a reordering here must be repeated there.
std::vector<std::string> server_base_addresses(bool normal_mode) {
  if (!normal_mode) return std::vector<std::string>(8, DEAD_ADDRESS);
  auto e = servers::client::default_endpoints();
  return {e.pnr,         e.fox_web, e.fox_mobile, e.tencent_web,
          e.tencent_app, e.kgs_web, e.kgs_files,  e.yike_api};
}

servers::ServerEndpoints server_endpoints_from(const std::vector<std::string>& bases) {
  // A list shorter than eight is filled up with the dead address instead of being read past its
  // end.
  auto at = [&](std::size_t i) { return i < bases.size() ? bases[i] : std::string(DEAD_ADDRESS); };
  return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

// A client supplied through services_ wins over both modes. The stored credentials are used only
// in normal mode; the other branch gets a fresh in-memory store.
std::shared_ptr<servers::HttpClient> App::servers_client() {
  if (services_.servers_http) return services_.servers_http;
  if (normal_mode_)
    return servers::client::build_default_http_client(servers::make_login_store(credentials_));
  // The scenes: every address is the loopback discard port, so nothing reaches a server.
  return servers::client::build_http_client(
      server_endpoints_from(server_bases_), std::make_shared<servers::MemoryStore>(),
      std::chrono::milliseconds(0), std::chrono::milliseconds(1));
}

ServerCache server_sources_from(const servers::ServerCache& cache) {
  ServerCache out;
  for (const auto& s : cache.sources()) {
    Source source;
    // The cast carries the numeric value across, so both server enums must number their servers
    // alike.
    source.player = settings::PlayerRef{static_cast<settings::ServerKind>(s.player.server),
                                        s.player.id, s.player.name};
    source.last_refreshed = s.last_refreshed;
    source.older = s.older;
    // Indexing creates the entry, so a player with an empty game list still gets one.
    auto& games = out.games[{source.player.server, source.player.id}];
    // Read in place: the cache keeps a loaded list packed, and building its records would cost
    // as much again as the load.
    const auto list = cache.game_list(s.player.server, s.player.id);
    games.reserve(list.size());
    for (const auto g : list) {
      // The names are copied into strings of their own, so the summaries do not depend on the
      // cache's packed list.
      games.push_back(GameSummary{std::string(g.id()), std::string(g.black_name()),
                                  std::string(g.white_name()), date_of(g.ended())});
    }
    out.sources.push_back(std::move(source));
  }
  return out;
}

// Reads the cache on a blocking worker and posts the result as a ServerUpdate. The job captures
// copies of the path and the sender, not the App, so it touches no App state. On failure the error
// is reported and no event is posted.
void App::load_server_sources() {
  auto root = data_root_ / "servers";
  auto sender = sender_;
  runtime_->spawn_blocking([root, sender] {
    auto r = runtime::run_guarded("servers", [&] {
      auto full = std::make_shared<servers::ServerCache>(servers::ServerCache::load(root));
      ServerSourcesLoaded loaded;
      loaded.cache = std::make_shared<ServerCache>(server_sources_from(*full));
      // Moved only after the line above has read through it; swapping the two would dereference a
      // null pointer.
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

// Handles one payload per call: an event or a loaded record returns early, and anything else is
// treated as the start-up load. False means only that the update carried no payload.
bool App::handle_server_sources(ue::ServerUpdate& update) {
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
  // The full cache is handed over before the summary is checked, so it is adopted even when no
  // summary came with it.
  if (loaded->full) servers_app_->adopt(std::move(*loaded->full), servers_client());
  if (!loaded->cache) return true;
  // Players followed before the cache arrived stay, after the stored ones.
  auto earlier = std::move(*server_cache_);
  *server_cache_ = std::move(*loaded->cache);
  // Stored entries win on a duplicate: stored A and B merged with earlier B and C give A, B, C,
  // with B keeping its stored games.
  for (auto& s : earlier.sources) {
    if (server_cache_->find(s.player.server, s.player.id)) continue;
    // Taken before the source is moved into the list below.
    auto key = std::pair{s.player.server, s.player.id};
    if (auto g = earlier.games.find(key); g != earlier.games.end())
      server_cache_->games[key] = std::move(g->second);
    server_cache_->sources.push_back(std::move(s));
  }
  server_sources_loaded_ = true;
  log::debug(TARGET, fmt::format("followed players read: {}", server_cache_->sources.size()));
  // The cache contents were just replaced, so the selection is applied again to the merged data.
  if (servers_window_.selected)
    select_source(servers_window_, *server_cache_, servers_window_.selected);
  return true;
}

}  // namespace tavro::app
