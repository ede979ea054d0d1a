/*
 * Holds the state behind the servers view: perform starts what the user asked for, background jobs
 * do the slow work, and apply_event takes in their results. Jobs own copies of their input plus a
 * shared client or login store and do not touch the members here; their only way back is the
 * posted event. A record takes one step more, since the host loads its text and reports through
 * apply_record_loaded. Per-source state lives in in_flight_ and failures_, keyed like the cache,
 * and rebuild_view turns all of it into rows.
 */
#include "servers/state.h"

#include <exception>

#include "base/log.h"
#include "base/overloaded.h"
#include "servers/client.h"
#include "servers/logins.h"
#include "servers/requests.h"

namespace tavro::servers {

namespace {

// Runs a job's work; an escaping exception becomes its error, so that the job still posts once.
template <class T, class F>
Result<T> guarded(F&& work, bool keychain = false) {
  // An error that the work returns passes through unchanged; only a thrown one is converted, to
  // Keychain for the login jobs, which pass true, and to Network for the rest.
  try {
    return work();
  } catch (const std::exception& e) {
    if (keychain) return fail(error::Keychain{e.what()});
    return fail(error::Network{e.what()});
  }
}

// The background jobs of the outcomes: each makes its requests and posts its event once.
using Post = std::function<void(ServersEvent)>;

// The event carries the game along, so its handler can still check the source and name the players
// without relying on opening_.
std::function<void()> record_job(std::shared_ptr<HttpClient> client, OpeningGame game, Post post) {
  return [client = std::move(client), game = std::move(game), post = std::move(post)] {
    auto result =
        guarded<RecordFile>([&] { return download_record(*client, game.summary, game.source); });
    post(event::RecordDownloaded{game, std::move(result)});
  };
}

// The token is handed back with the result, which lets apply_event drop the answer to a query that
// has since been replaced.
std::function<void()> lookup_job(std::shared_ptr<HttpClient> client, outcome::Lookup o, Post post) {
  return [client = std::move(client), o = std::move(o), post = std::move(post)] {
    auto result =
        guarded<std::vector<PlayerHit>>([&] { return lookup_players(*client, o.query, o.server); });
    post(event::LookupDone{o.token, std::move(result)});
  };
}

std::function<void()> preview_job(std::shared_ptr<HttpClient> client, outcome::FetchPreview o,
                                  Post post) {
  return [client = std::move(client), o = std::move(o), post = std::move(post)] {
    auto result =
        guarded<GamePage>([&] { return fetch_game_list_page(*client, o.player, std::nullopt); });
    post(event::PreviewDone{o.player, o.token, std::move(result)});
  };
}

// A null store is an error here because the login could not be kept, while check_login_job answers
// false for it: without a store there is simply no login.
std::function<void()> store_login_job(std::shared_ptr<LoginStore> logins, outcome::StoreLogin o,
                                      Post post) {
  return [logins = std::move(logins), o = std::move(o), post = std::move(post)] {
    auto result = guarded<bool>(
        [&]() -> Result<bool> {
          if (logins == nullptr) return fail(error::Keychain{"no password store"});
          auto r = secrets::store_kgs_login(*logins, o.name, o.password);
          if (!r) return fail(r.error());
          return true;
        },
        true);
    post(event::LoginDone{o.token, std::move(result)});
  };
}

std::function<void()> check_login_job(std::shared_ptr<LoginStore> logins, outcome::CheckLogin o,
                                      Post post) {
  return [logins = std::move(logins), o = std::move(o), post = std::move(post)] {
    auto result = guarded<bool>(
        [&]() -> Result<bool> {
          if (logins == nullptr) return false;
          auto r = secrets::kgs_login(*logins);
          if (!r) return fail(r.error());
          // A store that works but holds no login gives false, which is a successful result and
          // not an error.
          return r->has_value();
        },
        true);
    post(event::LoginDone{o.token, std::move(result)});
  };
}

std::function<void()> older_page_job(std::shared_ptr<HttpClient> client, PlayerRef player,
                                     std::string cursor, Post post) {
  return [client = std::move(client), player = std::move(player), cursor = std::move(cursor),
          post = std::move(post)] {
    auto result = guarded<GamePage>([&] { return fetch_game_list_page(*client, player, cursor); });
    post(event::OlderPageDone{player, std::move(result)});
  };
}

}  // namespace

ServersState::ServersState(ServerCache cache, std::shared_ptr<HttpClient> client, ServersHost& host)
    : cache_(std::move(cache)), client_(std::move(client)), host_(host) {}

std::optional<SourceFailure> ServersState::failure(const SourceKey& key) const {
  auto it = failures_.find(key);
  if (it == failures_.end()) return std::nullopt;
  return it->second;
}

// Taking empties the queue, so each queued refresh is handed out once. The same exchange serves
// the selection request below.
std::vector<PlayerRef> ServersState::take_queued_refreshes() {
  return std::exchange(queued_refreshes_, {});
}

std::optional<PlayerRef> ServersState::take_selection_request() {
  return std::exchange(selection_request_, std::nullopt);
}

// Callers pass the result of a cache write straight in, and nullopt means success. Success does
// not clear an earlier failure; callers that want that erase the entry themselves first.
void ServersState::note_cache_failure(const SourceKey& key,
                                      const std::optional<std::error_code>& error) {
  if (!error) return;
  failures_[key] = CacheWriteFailure{error->message()};
  base::log::warn("servers", "the server cache could not be written",
                  {{"error", error->message()}});
}

// A source can be removed while its request is still running. The late result must then leave no
// entry in the two maps, and true tells the caller to stop before it uses a source that no longer
// exists.
bool ServersState::forget_if_gone(const SourceKey& key) {
  if (cache_.source(key.first, key.second) != nullptr) return false;
  in_flight_.erase(key);
  failures_.erase(key);
  return true;
}

void ServersState::start_refresh(const PlayerRef& player) {
  auto key = key_of(player);
  // One entry per source covers refreshes and older pages alike, so the two never run together for
  // the same source. The stored value tells them apart: false for a refresh, true for an older
  // page.
  if (in_flight_.contains(key)) return;
  in_flight_[key] = false;
  failures_.erase(key);
  // What the job needs from the cache is gathered here, before spawning, so that the job itself
  // does not read cache_.
  auto start = refresh_start(cache_, player);
  auto post = host_.event_poster();
  host_.spawn("server refresh", true, [client = client_, start = std::move(start), post] {
    auto result = guarded<RefreshOutcome>([&] { return refresh(*client, start); });
    post(event::RefreshDone{start.player, std::move(result)});
  });
}

void ServersState::perform(const ServersOutcome& outcome) {
  auto post = host_.event_poster();
  std::visit(
      base::overloaded{
          [&](const outcome::Open& o) {
            // A second open is ignored while one is under way. Once the first has failed,
            // opening_error_ is set and a new open may replace it.
            if (opening_ && !opening_error_) return;  // one on its way
            if (host_.replace_question_pending()) return;
            opening_ = o.game;
            opening_error_.reset();
            pending_record_.reset();
            const auto& g = o.game;
            ServerDocument doc{std::string(display_name(g.source.server)), g.summary.black.name,
                               g.summary.white.name};
            // A cached record goes straight to loading. pending_record_ stays null in that case,
            // which is how apply_record_loaded later knows that the bytes came from the cache and
            // not from a download.
            if (auto bytes = cache_.record_for(g.source.server, g.source.id, g.summary.id)) {
              host_.load_record(std::move(doc),
                                std::make_shared<const std::string>(std::move(*bytes)),
                                safe_file_name("", g.summary.id));
              return;
            }
            host_.spawn("server record", true, record_job(client_, g, post));
          },
          [&](const outcome::Lookup& o) {
            // The token is stored before the job starts, and from then on only the reply bearing
            // it is accepted.
            add_form_.lookup = o.token;
            host_.spawn("server lookup", true, lookup_job(client_, o, post));
          },
          [&](const outcome::FetchPreview& o) {
            add_form_.preview = o.token;
            host_.spawn("server preview", true, preview_job(client_, o, post));
          },
          [&](const outcome::StoreLogin& o) {
            add_form_.login = o.token;
            sign_in_.error.reset();
            host_.spawn("server login store", true, store_login_job(client_->logins, o, post));
          },
          [&](const outcome::CheckLogin& o) {
            add_form_.login = o.token;
            host_.spawn("server login check", true, check_login_job(client_->logins, o, post));
          },
          [&](const outcome::AddPlayer& o) {
            auto key = key_of(o.player);
            failures_.erase(key);
            // Each write runs only if the one before it succeeded, so a source that could not be
            // added gets no page merged and no older cursor set. The first error is the one noted,
            // and the player is selected either way.
            if (auto e = cache_.add_source(o.player)) {
              note_cache_failure(key, e);
            } else if (auto e2 = cache_.merge_page(o.player.server, o.player.id, o.page.games,
                                                   host_.now())) {
              note_cache_failure(key, e2);
            } else if (auto e3 = cache_.set_older(o.player.server, o.player.id, o.page.next)) {
              note_cache_failure(key, e3);
            }
            selection_request_ = o.player;
          },
          [&](const outcome::RemoveSource& o) {
            auto key = key_of(o.player);
            auto e = cache_.remove_source(o.player.server, o.player.id);
            in_flight_.erase(key);
            failures_.erase(key);
            // Noted after the erasures above, since otherwise the failure of this very removal
            // would be wiped out.
            note_cache_failure(key, e);
            if (view_.current && view_.current->same_player(o.player)) view_.current.reset();
          },
          [&](const outcome::Refresh& o) { start_refresh(o.player); },
          [&](const outcome::LoadOlder& o) {
            auto key = key_of(o.player);
            const Source* s = cache_.source(o.player.server, o.player.id);
            // There is nothing to load if the source is gone or has no older cursor, and a running
            // refresh or older page blocks this one.
            if (s == nullptr || !s->older || in_flight_.contains(key)) return;
            in_flight_[key] = true;
            failures_.erase(key);
            host_.spawn("server older page", true,
                        older_page_job(client_, s->player, *s->older, post));
          },
          [&](const outcome::MarkSeen& o) {
            note_cache_failure(key_of(o.player), cache_.mark_seen(o.player.server, o.player.id));
          },
      },
      outcome);
}

// With an opening in progress the text is stored for the view to show beside it; without one it
// goes out as a separate notice. Callers choose between the two by resetting opening_ beforehand
// or leaving it.
void ServersState::open_failure(std::string text) {
  if (!opening_) {
    host_.notice_error(host_.open_failed(text));
    return;
  }
  opening_error_ = std::move(text);
}

void ServersState::apply_event(ServersEvent ev) {
  std::visit(base::overloaded{
                 [&](event::RefreshDone& e) {
                   auto key = key_of(e.player);
                   // Cleared before anything else, so the source stops showing as loading and can
                   // be asked again however the request ended.
                   in_flight_.erase(key);
                   if (forget_if_gone(key)) return;
                   if (!e.result) {
                     failures_[key] = e.result.error();
                     return;
                   }
                   failures_.erase(key);
                   // The check above guarantees that the source exists. The name is copied because
                   // apply_refresh may change the source that the pointer leads to.
                   std::string before = cache_.source(e.player.server, e.player.id)->player.name;
                   bool write_failed = false;
                   apply_refresh(cache_, e.player, *e.result, host_.now(), [&](std::error_code ec) {
                     write_failed = true;
                     note_cache_failure(key, ec);
                   });
                   const Source* now = cache_.source(e.player.server, e.player.id);
                   // The view's current player takes the new name only if every cache write
                   // succeeded and the name did change, so the selection does not run ahead of
                   // what was stored.
                   if (!write_failed && now != nullptr && now->player.name != before &&
                       view_.current && view_.current->same_player(e.player))
                     view_.current->name = now->player.name;
                 },
                 [&](event::OlderPageDone& e) {
                   auto key = key_of(e.player);
                   in_flight_.erase(key);
                   if (forget_if_gone(key)) return;
                   if (!e.result) {
                     failures_[key] = e.result.error();
                     return;
                   }
                   failures_.erase(key);
                   // The page is prepared against the cache as it is now, not as it was when the
                   // request started, and then merged.
                   auto page = older_page_for_merge(cache_, e.player, std::move(*e.result));
                   note_cache_failure(key, cache_.merge_older(e.player.server, e.player.id, page));
                 },
                 [&](event::LookupDone& e) {
                   // If a query with token 4 is followed by one with token 5, the reply to 4 is
                   // dropped here. A closed form takes no replies at all.
                   if (add_form_.open && add_form_.lookup == e.token)
                     add_form_.inbox.push_back(std::move(e));
                 },
                 [&](event::PreviewDone& e) {
                   if (add_form_.open && add_form_.preview == e.token)
                     add_form_.inbox.push_back(std::move(e));
                 },
                 [&](event::LoginDone& e) {
                   // The sign-in prompt and the add form may both be interested in the event. The
                   // prompt must come first because the form moves the event into its inbox. A
                   // result of false only ends the waiting: it sets no error and queues no
                   // refresh.
                   if (sign_in_.waiting && *sign_in_.waiting == e.token) {
                     sign_in_.waiting.reset();
                     if (e.result && *e.result) {
                       sign_in_.error.reset();
                       if (sign_in_.source) queued_refreshes_.push_back(*sign_in_.source);
                     } else if (!e.result) {
                       sign_in_.error = e.result.error();
                     }
                   }
                   if (add_form_.open && add_form_.login == e.token)
                     add_form_.inbox.push_back(std::move(e));
                 },
                 [&](event::RecordDownloaded& e) {
                   if (forget_if_gone(key_of(e.game.source))) {
                     // With the source gone, the opening is dropped first, so open_failure shows a
                     // notice instead of attaching the text to it. A record that did arrive is
                     // discarded without being loaded.
                     opening_.reset();
                     pending_record_.reset();
                     if (!e.result) open_failure(host_.describe(e.result.error()));
                     return;
                   }
                   if (!e.result) {
                     open_failure(host_.describe(e.result.error()));
                     return;
                   }
                   auto bytes = std::make_shared<const std::string>(std::move(e.result->text));
                   // Kept until the host reports on the load, because the record is cached only if
                   // it proves readable. The host shares the same string, so the text is not
                   // copied.
                   pending_record_ = bytes;
                   const auto& g = e.game;
                   host_.load_record(ServerDocument{std::string(display_name(g.source.server)),
                                                    g.summary.black.name, g.summary.white.name},
                                     bytes, e.result->file_name);
                 },
             },
             ev);
}

void ServersState::apply_record_loaded(ServerRecordLoaded loaded) {
  // Taken and cleared on every path, so bytes from this load cannot be mistaken for those of a
  // later one. Null means that the record came from the cache.
  auto bytes = std::exchange(pending_record_, nullptr);
  if (loaded.outcome) {
    // Only a downloaded record is stored; one read from the cache is already there.
    if (bytes != nullptr && opening_) {
      const auto& g = *opening_;
      note_cache_failure(key_of(g.source),
                         cache_.store_record(g.source.server, g.source.id, g.summary.id, *bytes));
    }
    opening_.reset();
    opening_error_.reset();
    host_.open_loaded(std::move(loaded.document), std::move(*loaded.outcome));
    return;
  }
  // The cached copy would not load, so it is removed and the next attempt downloads the record
  // again. A downloaded record that fails needs no removal, as it was never stored.
  if (bytes == nullptr && opening_) {
    const auto& g = *opening_;
    note_cache_failure(key_of(g.source),
                       cache_.remove_record(g.source.server, g.source.id, g.summary.id));
  }
  // The error may itself be empty, and then the failure is recorded with an empty text. opening_
  // is left set, so the text stays with the opening.
  const auto& failure = loaded.outcome.error();
  open_failure(failure ? host_.describe(*failure) : std::string());
}

// The new view is built apart from the old one, because the old one's seen value is still needed,
// and replaces it at the end.
void ServersState::rebuild_view(const std::optional<PlayerRef>& selected) {
  ServersView next;
  next.opening = opening_;
  next.opening_error = opening_error_;
  for (const auto& s : cache_.sources()) {
    auto key = key_of(s.player);
    SourceRow row;
    row.player = s.player;
    // A failure and a running request are independent in a row, and the value in in_flight_ sets
    // loading_older.
    if (auto it = failures_.find(key); it != failures_.end()) row.failure = it->second;
    row.new_count = cache_.new_count(s.player.server, s.player.id);
    if (auto it = in_flight_.find(key); it != in_flight_.end()) {
      row.loading = true;
      row.loading_older = it->second;
    }
    row.complete = s.complete;
    row.has_older = s.older.has_value();
    next.rows.push_back(std::move(row));
  }
  if (selected) {
    next.games = cache_.game_list(selected->server, selected->id).summaries();
    const Source* s = cache_.source(selected->server, selected->id);
    // While the same player stays selected, the seen value from the first view is kept, so marking
    // the games as seen in the cache does not change what is shown as new under the user's eyes.
    // Selecting another player picks up the stored value.
    if (view_.current && view_.current->same_player(*selected)) {
      next.seen = view_.seen;
    } else if (s != nullptr) {
      next.seen = s->seen;
    }
  }
  next.current = selected;
  // The selection shows the name the last refresh stored.
  if (selected)
    if (const Source* s = cache_.source(selected->server, selected->id)) next.current = s->player;
  view_ = std::move(next);
}

}  // namespace tavro::servers
