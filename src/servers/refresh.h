#pragma once
// servers/refresh.h: reading a source's newest games (a refresh) and its next older page.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "servers/cache.h"
#include "servers/error.h"
#include "servers/records.h"

namespace tavro::servers {

struct HttpClient;

inline constexpr int REFRESH_PAGE_LIMIT = 10;

struct RefreshOutcome {
  std::vector<GameSummary> games;  // new to the cache, newest first
  std::optional<std::string> name;
  // Not given (the source's cursor stays), or the new cursor (none: no older page).
  std::optional<std::optional<std::string>> older;
  // The refresh stopped after its page limit before reaching the cached games: where to go on.
  std::optional<Gap> new_gap;
  // Games read into an earlier gap, and where that gap now stands (none: closed).
  struct GapFill {
    std::vector<GameSummary> games;
    std::optional<Gap> rest;
    bool operator==(const GapFill&) const = default;
  };
  std::optional<GapFill> gap_fill;
  bool operator==(const RefreshOutcome&) const = default;
};

// What a refresh starts from, copied on the interface thread.
struct RefreshStart {
  PlayerRef player;
  std::set<std::string> known;     // ids of every cached game
  std::optional<std::string> top;  // id of the newest cached game
  std::optional<Gap> gap;
};
RefreshStart refresh_start(const ServerCache& cache, const PlayerRef& player);

Result<RefreshOutcome> refresh(HttpClient& client, const RefreshStart& start);

// Applies a refresh result to the cache; every write failure is handed to `failed`.
template <class OnFailure>
void apply_refresh(ServerCache& cache, const PlayerRef& player, const RefreshOutcome& outcome,
                   std::int64_t now, OnFailure&& failed);

// The older page as it is merged: a repeated cursor over known games ends the list.
GamePage older_page_for_merge(const ServerCache& cache, const PlayerRef& player, GamePage page);

template <class OnFailure>
void apply_refresh(ServerCache& cache, const PlayerRef& player, const RefreshOutcome& outcome,
                   std::int64_t now, OnFailure&& failed) {
  const Source* s = cache.source(player.server, player.id);
  if (s == nullptr) return;
  if (outcome.name && !outcome.name->empty() && *outcome.name != s->player.name)
    if (auto e = cache.set_player_name(player.server, player.id, *outcome.name)) failed(*e);
  if (auto e = cache.merge_page(player.server, player.id, outcome.games, now)) {
    failed(*e);
    return;
  }
  if (outcome.older)
    if (auto e = cache.set_older(player.server, player.id, *outcome.older)) failed(*e);
  if (outcome.gap_fill)
    if (auto e = cache.fill_gap(player.server, player.id, outcome.gap_fill->games,
                                outcome.gap_fill->rest))
      failed(*e);
  if (outcome.new_gap)
    if (auto e = cache.set_gap(player.server, player.id, outcome.new_gap)) failed(*e);
}

}  // namespace tavro::servers
