#pragma once
// app/app/app_restore.h: pieces of the App's start that need more than the settings: the Go
// servers' base addresses, and the followed players of the Open from Server window read from the
// server cache under the data folder (off the interface thread; the result arrives as an event).
#include <memory>
#include <string>
#include <vector>

#include "app/app/server_sources.h"

namespace tavro::servers {
class ServerCache;
}

namespace tavro::app {

// The eight base addresses of the server clients, in their fixed order: the built-in ones, or the
// loopback discard port for every one while the documented scenes are drawn.
std::vector<std::string> server_base_addresses(bool normal_mode);

// The App's record of the followed players and their games, from the cache read from disk.
ServerCache server_sources_from(const servers::ServerCache& cache);

// The payload of the UiEvent ServerUpdate that hands the loaded cache to the App.
struct ServerSourcesLoaded {
  std::shared_ptr<ServerCache> cache;
};

}  // namespace tavro::app
