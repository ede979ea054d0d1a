#pragma once
// app/app/server_sources.h: the followed players of the Open from Server window as the App sees
// them: which ones are due for a refresh, and making one the window's selection with its cached
// games. The server cache here is a small record of its own until the Go-server clients provide
// theirs; it holds only what these operations read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/settings.h"

namespace tavro::app {

inline constexpr std::int64_t SOURCE_FRESH_SECONDS = 300;

struct GameSummary {
  std::string id;
  std::string black;
  std::string white;
  std::string date;
  bool operator==(const GameSummary&) const = default;
};

struct Source {
  settings::PlayerRef player;
  std::optional<std::int64_t> last_refreshed;  // seconds since 1970
  std::optional<std::string> older;            // cursor of the next older page
};

struct ServerCache {
  std::vector<Source> sources;
  std::map<std::pair<settings::ServerKind, std::string>, std::vector<GameSummary>> games;

  [[nodiscard]] const Source* find(settings::ServerKind server, const std::string& id) const;
};

struct ServersWindow {
  bool open = false;
  std::optional<settings::PlayerRef> selected;
  std::shared_ptr<const std::vector<GameSummary>> rows =
      std::make_shared<const std::vector<GameSummary>>();
  std::optional<std::string> older;
  std::string search;  // the window's own fields, kept by select_source
  std::string status;
};

// The players due for a refresh, in list order: never refreshed, or refreshed more than 300
// seconds before `now` (a time in the future counts as fresh).
std::vector<settings::PlayerRef> stale_sources(const std::vector<Source>& sources,
                                               std::int64_t now);

// Makes the player (or nobody) the window's selection and fills its games from the cache.
void select_source(ServersWindow& window, const ServerCache& cache,
                   const std::optional<settings::PlayerRef>& player);

}  // namespace tavro::app
