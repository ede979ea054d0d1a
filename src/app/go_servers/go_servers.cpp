// The Go servers room: the host the servers' state runs its jobs through, and the Open from
// Server window's preparation, requests and closing.
#include "app/go_servers/go_servers.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "base/log.h"
#include "describe/describe_servers.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "servers/cache.h"
#include "servers/client.h"

namespace tavro::app::go_servers {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view GO_SERVERS_TARGET = "tavro_app::servers";
constexpr std::string_view RESTORE_TARGET = "tavro_app::restore";

// A record read from a server's download or the cache, on its way to the open flow.
struct ServerRecord final : servers::LoadedRecord {
  // While this is null, open_loaded returns without opening anything.
  std::shared_ptr<files::OpenedRecord> record;
};

settings::PlayerRef to_settings(const servers::PlayerRef& p) {
  // The cast carries the number over, so both ServerKind enums must give a server the same value;
  // prepare casts back the other way.
  return {static_cast<settings::ServerKind>(p.server), p.id, p.name};
}

void post(const runtime::UiEventSender& sender, ServerSourcesLoaded payload) {
  (void)runtime::post_ui_event(
      sender, ue::ServerUpdate{std::make_shared<ServerSourcesLoaded>(std::move(payload))});
}

// Each refresh waits for its host's turn in its own job, so stale sources of one server are
// fetched one after the other and never all at once. Nothing is fetched while the documented
// scenes are drawn.
void refresh_stale_sources(servers::ServersState& state, const Needs& needs) {
  if (!needs.normal_mode) return;
  // Read once, so all sources are judged against the same moment.
  const std::int64_t now = needs.now();
  for (const auto& s : state.cache().sources()) {
    if (open_from_server::due_for_refresh(s, now)) state.start_refresh(s.player);
  }
}
}  // namespace

std::string server_record_failure_text(const ServerRecordFailure& failure) {
  // The reason is either a job that failed to run or a record that could not be read; std::get
  // throws if it holds neither.
  if (const auto* job = std::get_if<runtime::TaskFailure>(&failure.reason))
    return runtime::task_failure_text(*job);
  return files::load_error_clause(std::get<files::LoadError>(failure.reason));
}

// The servers' state calls its host only while the room carries out a call, which lends the
// host that call's needs.
class GoServers::Host final : public servers::ServersHost {
 public:
  // Lends the host the needs of one call (calls nest: the open flow may close the window).
  class Lend {
   public:
    // Remembers the needs lent before, so that when an inner call ends, the outer one gets its own
    // back instead of null. With A lent outside and B inside, the host sees A, B, then A again.
    // This relies on the objects ending in reverse order, as scoped locals do.
    Lend(Host& host, const Needs& needs) : host_(host), before_(host.needs_) {
      host.needs_ = &needs;
    }
    ~Lend() { host_.needs_ = before_; }
    Lend(const Lend&) = delete;
    Lend& operator=(const Lend&) = delete;

   private:
    Host& host_;
    const Needs* before_;
  };

  void spawn(std::string_view name, bool blocking, std::function<void()> job) override {
    // The job may run after this call has returned, so the name is copied into a string and no
    // reference to the needs is captured.
    auto run = [name = std::string(name), job = std::move(job)] {
      auto r = runtime::run_guarded(name, job);
      if (!r) (void)runtime::report_task_failure(r.error());
    };
    if (blocking) {
      needs().runtime.spawn_blocking(std::move(run));
    } else {
      needs().runtime.spawn(std::move(run));
    }
  }

  std::function<void(servers::ServersEvent)> event_poster() override {
    // The sender is captured by value because the returned function may be called from a job, long
    // after the needs were taken back. Reading needs() inside the lambda would then dereference a
    // null or unrelated pointer.
    return [sender = needs().sender](servers::ServersEvent event) {
      ServerSourcesLoaded payload;
      payload.event = std::make_shared<servers::ServersEvent>(std::move(event));
      post(sender, std::move(payload));
    };
  }

  void load_record(servers::ServerDocument document, std::shared_ptr<const std::string> bytes,
                   std::string file_name) override {
    // Everything the job uses is copied or moved into it, for the same reason as in event_poster;
    // the bytes are shared, not copied.
    needs().runtime.spawn_blocking([sender = needs().sender, document = std::move(document),
                                    bytes = std::move(bytes), file_name = std::move(file_name)] {
      // The null outcome is a placeholder that each of the three branches below replaces.
      servers::ServerRecordLoaded loaded{document, nullptr};
      auto r = runtime::run_guarded("server record load", [&] {
        return files::read_record(*bytes, std::string_view(file_name));
      });
      // Two layers can fail: r itself when the guarded job failed, and *r when the job ran but the
      // record could not be read. Only the first is logged and reported as a task failure. Both
      // become a ServerRecordFailure, and a message is posted in either case, so the state gets an
      // answer for the document it asked for.
      if (!r) {
        base::log::error(GO_SERVERS_TARGET, fmt::format("the {} task failed: {}",
                                                        "server record load", r.error().reason));
        (void)runtime::report_task_failure(r.error());
        loaded.outcome = std::unexpected(std::make_shared<const ServerRecordFailure>(r.error()));
      } else if (!*r) {
        loaded.outcome = std::unexpected(std::make_shared<const ServerRecordFailure>(r->error()));
      } else {
        auto record = std::make_shared<ServerRecord>();
        // The first star unwraps the guarded run, the second the reading of the record.
        record->record = std::make_shared<files::OpenedRecord>(std::move(**r));
        loaded.outcome = std::shared_ptr<servers::LoadedRecord>(std::move(record));
      }
      ServerSourcesLoaded payload;
      payload.record = std::make_shared<servers::ServerRecordLoaded>(std::move(loaded));
      post(sender, std::move(payload));
    });
  }

  void open_loaded(servers::ServerDocument document,
                   std::shared_ptr<servers::LoadedRecord> record) override {
    // The state knows only the LoadedRecord base; a null pointer or another derived type gives
    // null here and nothing opens.
    auto* r = dynamic_cast<ServerRecord*>(record.get());
    if (r == nullptr || !r->record) return;
    needs().open_record(
        r->record, files::incoming::Server{std::move(document.server), std::move(document.black),
                                           std::move(document.white)});
  }

  [[nodiscard]] bool replace_question_pending() const override {
    return needs().replace_question_pending();
  }

  void notice_error(std::string text) override {
    needs().notices.post(notices::NoticeKind::Error, notices::words(std::move(text)));
  }

  std::string describe(const servers::Error& error) override {
    return describe::server_error(error);
  }

  std::string describe(const servers::RecordLoadFailure& failure) override {
    if (const auto* f = dynamic_cast<const ServerRecordFailure*>(&failure))
      return server_record_failure_text(*f);
    // A failure of another type has no text here, so the caller gets an empty string.
    return {};
  }

  std::string open_failed(std::string_view reason) override {
    const std::array<std::string, 2> parts{i18n::tr("servers-open-failed"), std::string(reason)};
    return i18n::render::clauses(parts);
  }

  std::int64_t now() override { return needs().now(); }

 private:
  // Null outside a Lend, so each path that lets the state call its host must hold one; handle,
  // prepare and the frame's apply do so before touching the state.
  [[nodiscard]] const Needs& needs() const { return *needs_; }
  const Needs* needs_ = nullptr;
};

GoServers::GoServers() : host_(std::make_unique<Host>()) {}
// Defaulted here because deleting the host needs its full definition, which only this file has.
GoServers::~GoServers() = default;

void GoServers::load_sources(const Needs& needs) {
  auto root = needs.data_root / "servers";
  auto sender = needs.sender;
  // Root and sender are copies, since the needs are borrowed for this call and the job outlives
  // it.
  needs.runtime.spawn_blocking([root, sender] {
    auto r = runtime::run_guarded("servers", [&] {
      auto full = std::make_shared<servers::ServerCache>(servers::ServerCache::load(root));
      ServerSourcesLoaded loaded;
      loaded.full = std::move(full);
      return loaded;
    });
    if (!r) {
      (void)runtime::report_task_failure(r.error());
      // Nothing is posted after a failure, so this load leaves the room without a state; the
      // methods that need one return early.
      return;
    }
    runtime::post_ui_event(sender,
                           ue::ServerUpdate{std::make_shared<ServerSourcesLoaded>(std::move(*r))});
  });
}

bool GoServers::handle(ue::ServerUpdate& update, const Needs& needs) {
  // A payload is expected to carry one thing, tested in the order event, record, cache; its
  // content is moved out, so an update can't be handled twice.
  auto* loaded = update.payload.get();
  if (!loaded) return false;
  const Host::Lend lend(*host_, needs);
  if (loaded->event) {
    apply_event(std::move(*loaded->event));
    return true;
  }
  if (loaded->record) {
    apply_record_loaded(std::move(*loaded->record));
    return true;
  }
  if (!loaded->full) return false;
  base::log::debug(RESTORE_TARGET,
                   fmt::format("followed players read: {}", loaded->full->sources().size()));
  // Must be read before adopt, which leaves an existing state alone; afterwards it could no longer
  // be told whether this cache was taken.
  const bool adopted = !state_;
  adopt(std::move(*loaded->full), servers_client(needs.client));
  // The window opened before the followed players were read: their stale sources are refreshed
  // now, as on opening.
  if (adopted && window_.open && state_) refresh_stale_sources(*state_, needs);
  return true;
}

void GoServers::adopt(servers::ServerCache cache, std::shared_ptr<servers::HttpClient> client) {
  // The first cache wins: if ReplaceCache has already installed one, the cache read from disk that
  // arrives later is ignored.
  if (state_) return;
  client_ = client;
  state_ = std::make_unique<servers::ServersState>(std::move(cache), std::move(client), *host_);
  state_->rebuild_view(window_.selected);
}

void GoServers::apply(const command::ReplaceCache& c, const Needs& needs) {
  if (!c.cache) return;
  const Host::Lend lend(*host_, needs);
  auto client = client_;
  // Without this reset, adopt would return at once and keep the old cache. The client is carried
  // over, and the new state gets its own copy of the cache.
  state_.reset();
  adopt(*c.cache, std::move(client));
  // Noted last, because the failures belong to the new state.
  for (const auto& [key, error] : c.write_failures) state_->note_cache_failure(key, error);
}

void GoServers::apply(const command::CloseOpenFromServer& /*c*/, const Needs& /*needs*/) {
  close();
}

void GoServers::prepare(const Needs& needs) {
  const Host::Lend lend(*host_, needs);
  // Set before the state is tested, so that handle can tell the window is already open when the
  // cache arrives and refresh the stale sources then.
  window_.open = true;
  if (!state_) return;
  refresh_stale_sources(*state_, needs);
  const auto& remembered = needs.settings.ui.server_source;
  // A selection still held by the window beats the remembered one, and the remembered one is used
  // only if the cache still has that source.
  if (!window_.selected && remembered) {
    const auto kind = static_cast<servers::ServerKind>(remembered->server);
    if (const auto* s = state_->cache().source(kind, remembered->id))
      open_from_server::select_source(window_, s->player);
  }
  window_.shown.reset();
  window_.marked_seen.reset();
  // Overwritten before the reset, since destroying a string frees its memory without clearing it.
  if (window_.add_form) open_from_server::zero(window_.add_form->password);
  window_.add_form.reset();
  window_.pending_sign_in.reset();
  window_.account.clear();
  open_from_server::zero(window_.password);
  state_->add_form() = {};
  // Comes after the selection is settled, so the view is built for the right source.
  state_->rebuild_view(window_.selected);
}

void GoServers::apply(const command::OpenFromServerFrame& c, const Needs& needs) {
  const Host::Lend lend(*host_, needs);
  // Taken over before the requests run, because carry_out reads the selection, the add form and
  // the sign-in token from window_.
  window_ = c.window;
  carry_out(c.outcomes, needs);
}

void GoServers::carry_out(std::vector<servers::ServersOutcome> outcomes, const Needs& needs) {
  if (!state_) return;
  const bool changed = !outcomes.empty();
  // The form takes answers only while it is open; the tokens it is waiting for are its own.
  auto& form = state_->add_form();
  // Opening or closing the form since the last frame starts this state afresh, so nothing meant
  // for an earlier form carries over.
  if (form.open != window_.add_form.has_value()) form = {};
  form.open = window_.add_form.has_value();
  for (auto& o : outcomes) {
    if (auto* login = std::get_if<servers::outcome::StoreLogin>(&o)) {
      // The window's sign-in: its answer queues the source's refresh.
      if (window_.pending_sign_in && login->token == window_.sign_in_token) {
        state_->sign_in().waiting = login->token;
        state_->sign_in().source = window_.pending_sign_in;
      }
    }
    state_->perform(o);
    if (auto* login = std::get_if<servers::outcome::StoreLogin>(&o))
      open_from_server::zero(login->password);
  }
  // Applied before the check below, so a newly picked source is also tested against the cache.
  if (auto pick = state_->take_selection_request()) open_from_server::select_source(window_, *pick);
  for (auto& p : state_->take_queued_refreshes()) window_.refresh_after_sign_in = p;
  // A request may have removed the selected source; the game and the seen marks that belong to it
  // go with it.
  if (window_.selected && !state_->cache().source(window_.selected->server, window_.selected->id)) {
    window_.selected.reset();
    window_.shown.reset();
    window_.marked_seen.reset();
    window_.selected_game.reset();
  }
  // The view is rebuilt after a change, and when it does not show the selection yet.
  if (changed || !open_from_server::same(state_->view().current, window_.selected))
    state_->rebuild_view(window_.selected);
  // The selection is remembered only while the window is open, and the setting is written only
  // when it differs.
  if (window_.open && window_.selected) {
    auto wanted = to_settings(*window_.selected);
    if (needs.settings.ui.server_source != wanted) needs.settings.ui.server_source = wanted;
  }
}

void GoServers::stop() {
  // Only requests the stop and returns without waiting for running jobs; before a cache is adopted
  // there may be no client.
  if (client_) client_->stop.request_stop();
}

void GoServers::close() {
  window_.open = false;
  open_from_server::clear_transient(window_);
  // The state itself stays, so answers that arrive after closing still reach the cache's view.
  if (state_) state_->add_form() = {};
}

void GoServers::apply_event(servers::ServersEvent event) {
  if (!state_) return;
  // The state goes first, since it fills the inbox read below; its calls to the host rely on the
  // Lend that handle holds.
  state_->apply_event(std::move(event));
  auto& inbox = state_->add_form().inbox;
  if (window_.add_form) {
    for (auto& e : inbox) window_.add_form->apply(e);
  }
  // Emptied even when no form is open, so old answers don't reach a form opened later.
  inbox.clear();
  for (auto& p : state_->take_queued_refreshes()) window_.refresh_after_sign_in = p;
  // Once the state has stopped waiting for the login that carry_out recorded, the window's sign-in
  // is over as well.
  if (window_.pending_sign_in && !state_->sign_in().waiting) window_.pending_sign_in.reset();
  state_->rebuild_view(window_.selected);
}

void GoServers::apply_record_loaded(servers::ServerRecordLoaded loaded) {
  if (!state_) return;
  // Also depends on the Lend in handle, because opening the record goes through the host.
  state_->apply_record_loaded(std::move(loaded));
  state_->rebuild_view(window_.selected);
}

}  // namespace tavro::app::go_servers
