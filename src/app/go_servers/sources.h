#pragma once
// app/core/app_restore.h: pieces of the App's start that need more than the settings: the Go
// servers' base addresses, and the followed players of the Open from Server window read from the
// server cache under the data folder (off the interface thread; the result arrives as an event).
#include <memory>
#include <string>
#include <vector>

#include "servers/client.h"
#include "servers/state.h"

namespace tavro::app::core {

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

}  // namespace tavro::app::core
