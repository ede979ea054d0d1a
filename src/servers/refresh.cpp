/*
 * Fetches a player's newest games until they meet those already cached. refresh_start copies ids,
 * top game and gap out of the cache, so refresh needs only that snapshot and the HTTP client;
 * apply_refresh writes the outcome back later. Pages run from newest to oldest, which is why one
 * known id ends a walk. older_page_for_merge makes a similar check on a page of older games before
 * it is merged.
 */
#include "servers/refresh.h"

#include "servers/requests.h"

namespace tavro::servers {

RefreshStart refresh_start(const ServerCache& cache, const PlayerRef& player) {
  RefreshStart start;
  start.player = player;
  auto games = cache.game_list(player.server, player.id);
  for (auto g : games) start.known.emplace(g.id());
  if (!games.empty()) start.top = std::string(games.front().id());
  start.gap = cache.gap(player.server, player.id);
  return start;
}

namespace {

struct Walk {
  std::vector<GameSummary> games;
  std::optional<std::string> name;
  std::optional<std::string>
      unread;  // cursor of the first page not read, when the limit stopped it
};

// Reads pages from `cursor` until a known game, the last page, or the page limit.
Result<Walk> walk(HttpClient& client, const RefreshStart& start,
                  std::optional<std::string> cursor) {
  Walk w;
  for (int page = 1; page <= REFRESH_PAGE_LIMIT; ++page) {
    auto got = fetch_game_list_page(client, start.player, cursor);
    if (!got) return fail(got.error());
    if (page == 1) w.name = got->name;
    for (auto& g : got->games) {
      // Games ahead of the known one are kept, the rest of the page is dropped. unread stays
      // empty, which tells refresh that no gap is left.
      if (start.known.contains(g.id)) return w;
      w.games.push_back(std::move(g));
    }
    if (!got->next) return w;
    cursor = std::move(got->next);
  }
  w.unread = std::move(cursor);
  return w;
}

}  // namespace

Result<RefreshOutcome> refresh(HttpClient& client, const RefreshStart& start) {
  RefreshOutcome out;
  // With nothing cached there is nothing to meet, so one page is enough. The assignment to older
  // fills its outer optional even when next is none.
  if (start.known.empty()) {
    auto page = fetch_game_list_page(client, start.player, std::nullopt);
    if (!page) return fail(page.error());
    out.games = std::move(page->games);
    out.name = std::move(page->name);
    out.older = std::move(page->next);
    return out;
  }
  auto top = walk(client, start, std::nullopt);
  if (!top) return fail(top.error());
  out.games = std::move(top->games);
  out.name = std::move(top->name);
  if (start.gap) {
    // Go on where an earlier refresh had to stop.
    auto rest = walk(client, start, start.gap->cursor);
    if (!rest) return fail(rest.error());
    RefreshOutcome::GapFill fill;
    fill.games = std::move(rest->games);
    if (rest->unread) fill.rest = Gap{*rest->unread, start.gap->above};
    out.gap_fill = std::move(fill);
  }
  if (top->unread && start.top) out.new_gap = Gap{*top->unread, *start.top};
  return out;
}

GamePage older_page_for_merge(const ServerCache& cache, const PlayerRef& player, GamePage page) {
  const Source* s = cache.source(player.server, player.id);
  if (s == nullptr) return page;
  // An empty page also counts as all known; a single unknown game keeps the cursor.
  if (page.next == s->older) {
    auto cached = cache.game_list(player.server, player.id);
    bool all_known = true;
    for (const auto& g : page.games) {
      bool found = false;
      for (auto c : cached)
        if (c.id() == g.id) {
          found = true;
          break;
        }
      if (!found) {
        all_known = false;
        break;
      }
    }
    if (all_known) page.next.reset();
  }
  return page;
}

}  // namespace tavro::servers
