#pragma once
// app/go_servers/sources.h: what the Go servers room starts from: the servers' base addresses,
// the HTTP client its jobs share, and the followed players read from the server cache under the
// data folder (off the interface thread; the result arrives as an event).
#include <memory>
#include <string>
#include <vector>

#include "servers/client.h"
#include "servers/state.h"
#include "settings/keyring.h"

namespace tavro::app::go_servers {

// The eight base addresses of the server clients, in their fixed order: the built-in ones, or the
// loopback discard port for every one while the documented scenes are drawn.
std::vector<std::string> server_base_addresses(bool normal_mode);

// The payload of the UiEvent ServerUpdate that hands the loaded cache to the App.
struct ServerSourcesLoaded {
  // The cache read from disk, for the servers' state.
  std::shared_ptr<servers::ServerCache> full;
  // Or one server job's event, or the record loader's answer.
  std::shared_ptr<servers::ServersEvent> event;
  std::shared_ptr<servers::ServerRecordLoaded> record;
};

// The endpoints of the server clients from the eight base addresses, in their fixed order.
servers::ServerEndpoints server_endpoints_from(const std::vector<std::string>& bases);

// What the servers' HTTP client is made of.
struct ClientParts {
  // The client given to the App (tests); none: the App makes its own.
  std::shared_ptr<servers::HttpClient> given;
  // Where the program's client keeps the KGS login.
  std::shared_ptr<settings::SecretStore> credentials;
  // The base addresses (server_base_addresses).
  const std::vector<std::string>& bases;
  bool normal_mode = true;
};
// The client given, or the program's default one over the credentials; while the documented
// scenes are drawn, one whose every address is the loopback discard port.
std::shared_ptr<servers::HttpClient> servers_client(const ClientParts& parts);

}  // namespace tavro::app::go_servers
