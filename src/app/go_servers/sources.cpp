// What the Go servers room starts from: the server base addresses and the servers' HTTP client.
#include "app/go_servers/sources.h"

#include "servers/logins.h"

namespace tavro::app::go_servers {

namespace {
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

std::shared_ptr<servers::HttpClient> servers_client(const ClientParts& parts) {
  if (parts.given) return parts.given;
  if (parts.normal_mode)
    return servers::client::build_default_http_client(servers::make_login_store(parts.credentials));
  // The scenes: every address is the loopback discard port, so nothing reaches a server.
  return servers::client::build_http_client(
      server_endpoints_from(parts.bases), std::make_shared<servers::MemoryStore>(),
      std::chrono::milliseconds(0), std::chrono::milliseconds(1));
}

}  // namespace tavro::app::go_servers
