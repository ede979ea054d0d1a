/*
 * Looks up followed players, lists those due for a refresh and switches the window's selection to
 * a player's cached games.
 */
#include "app/app/server_sources.h"

namespace tavro::app {

const Source* ServerCache::find(settings::ServerKind server, const std::string& id) const {
  for (const auto& s : sources) {
    if (s.player.server == server && s.player.id == id) return &s;
  }
  return nullptr;
}

std::vector<settings::PlayerRef> stale_sources(const std::vector<Source>& sources,
                                               std::int64_t now) {
  std::vector<settings::PlayerRef> out;
  for (const auto& s : sources) {
    // With a refresh at 1000, a player is still fresh at 1300 and due at 1301.
    if (!s.last_refreshed ||
        (now > *s.last_refreshed && now - *s.last_refreshed > SOURCE_FRESH_SECONDS)) {
      out.push_back(s.player);
    }
  }
  return out;
}

void select_source(ServersWindow& window, const ServerCache& cache,
                   const std::optional<settings::PlayerRef>& player) {
  if (!player) {
    window.rows = std::make_shared<const std::vector<GameSummary>>();
    if (window.selected) window.older.reset();
    window.selected.reset();
    return;
  }
  auto it = cache.games.find({player->server, player->id});
  // A new list replaces the old one, so whoever still holds the old pointer keeps its rows
  // unchanged.
  window.rows = std::make_shared<const std::vector<GameSummary>>(
      it == cache.games.end() ? std::vector<GameSummary>{} : it->second);
  // Selecting the same player again reloads the rows but keeps the window's own cursor. This must
  // compare before selected is overwritten below.
  if (!(window.selected && *window.selected == *player)) {
    const Source* s = cache.find(player->server, player->id);
    window.older = s ? s->older : std::nullopt;
  }
  window.selected = player;
}

}  // namespace tavro::app
