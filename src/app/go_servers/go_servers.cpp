// The Go servers in the App: the host the servers' state runs its jobs through, and the Open
// from Server window's preparation, requests and closing.
#include "app/core/servers_app.h"

#include <fmt/format.h>

#include <utility>

#include "app/core/app_restore.h"
#include "app/core/core.h"
#include "app/core/record_room.h"
#include "app/files/record.h"
#include "base/log.h"
#include "describe/describe_servers.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "servers/cache.h"
#include "servers/client.h"

namespace tavro::app::core {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view TARGET = "tavro_app::servers";

// A record read from a server's download or the cache, on its way to the open flow.
struct ServerRecord final : servers::LoadedRecord {
  std::shared_ptr<files::OpenedRecord> record;
};

settings::PlayerRef to_settings(const servers::PlayerRef& p) {
  return {static_cast<settings::ServerKind>(p.server), p.id, p.name};
}

void post(const runtime::UiEventSender& sender, ServerSourcesLoaded payload) {
  (void)runtime::post_ui_event(
      sender, ue::ServerUpdate{std::make_shared<ServerSourcesLoaded>(std::move(payload))});
}
}  // namespace

std::string server_record_failure_text(const ServerRecordFailure& failure) {
  if (const auto* job = std::get_if<runtime::TaskFailure>(&failure.reason))
    return runtime::task_failure_text(*job);
  return files::load_error_clause(std::get<files::LoadError>(failure.reason));
}

class ServersApp::Host final : public servers::ServersHost {
 public:
  explicit Host(Core& app) : app_(app) {}

  void spawn(std::string_view name, bool blocking, std::function<void()> job) override {
    auto run = [name = std::string(name), job = std::move(job)] {
      auto r = runtime::run_guarded(name, job);
      if (!r) (void)runtime::report_task_failure(r.error());
    };
    if (blocking) {
      app_.runtime().spawn_blocking(std::move(run));
    } else {
      app_.runtime().spawn(std::move(run));
    }
  }

  std::function<void(servers::ServersEvent)> event_poster() override {
    return [sender = app_.view().sender()](servers::ServersEvent event) {
      ServerSourcesLoaded payload;
      payload.event = std::make_shared<servers::ServersEvent>(std::move(event));
      post(sender, std::move(payload));
    };
  }

  void load_record(servers::ServerDocument document, std::shared_ptr<const std::string> bytes,
                   std::string file_name) override {
    app_.runtime().spawn_blocking([sender = app_.view().sender(), document = std::move(document),
                                   bytes = std::move(bytes), file_name = std::move(file_name)] {
      servers::ServerRecordLoaded loaded{document, nullptr};
      auto r = runtime::run_guarded("server record load", [&] {
        return files::read_record(*bytes, std::string_view(file_name), record_room_ahead);
      });
      if (!r) {
        base::log::error(
            TARGET, fmt::format("the {} task failed: {}", "server record load", r.error().reason));
        (void)runtime::report_task_failure(r.error());
        loaded.outcome = std::unexpected(std::make_shared<const ServerRecordFailure>(r.error()));
      } else if (!*r) {
        loaded.outcome = std::unexpected(std::make_shared<const ServerRecordFailure>(r->error()));
      } else {
        auto record = std::make_shared<ServerRecord>();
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
    auto* r = dynamic_cast<ServerRecord*>(record.get());
    if (r == nullptr || !r->record) return;
    app_.offer_game(r->record,
                    files::incoming::Server{std::move(document.server), std::move(document.black),
                                            std::move(document.white)});
  }

  [[nodiscard]] bool replace_question_pending() const override {
    return app_.view().pending_open().has_value();
  }

  void notice_error(std::string text) override {
    app_.post_notice(notices::NoticeKind::Error, notices::words(std::move(text)));
  }

  std::string describe(const servers::Error& error) override {
    return describe::server_error(error);
  }

  std::string describe(const servers::RecordLoadFailure& failure) override {
    if (const auto* f = dynamic_cast<const ServerRecordFailure*>(&failure))
      return server_record_failure_text(*f);
    return {};
  }

  std::string open_failed(std::string_view reason) override {
    const std::array<std::string, 2> parts{i18n::tr("servers-open-failed"), std::string(reason)};
    return i18n::render::clauses(parts);
  }

  std::int64_t now() override { return app_.view().unix_seconds(); }

 private:
  Core& app_;
};

ServersApp::ServersApp(Core& app) : app_(app), host_(std::make_unique<Host>(app)) {}
ServersApp::~ServersApp() = default;

void ServersApp::adopt(servers::ServerCache cache, std::shared_ptr<servers::HttpClient> client) {
  if (state_) return;
  client_ = client;
  state_ = std::make_unique<servers::ServersState>(std::move(cache), std::move(client), *host_);
  state_->rebuild_view(window_.selected);
}

void ServersApp::replace_cache(servers::ServerCache cache) {
  auto client = client_;
  state_.reset();
  adopt(std::move(cache), std::move(client));
}

void ServersApp::prepare() {
  window_.open = true;
  if (!state_) return;
  const std::int64_t now = app_.view().unix_seconds();
  // Each refresh waits for its host's turn in its own job, so stale sources of one server are
  // fetched one after the other and never all at once. Nothing is fetched while the documented
  // scenes are drawn.
  if (app_.view().normal_mode()) {
    for (const auto& s : state_->cache().sources()) {
      if (open_from_server::due_for_refresh(s, now)) state_->start_refresh(s.player);
    }
  }
  const auto& remembered = app_.view().settings().ui.server_source;
  if (!window_.selected && remembered) {
    const auto kind = static_cast<servers::ServerKind>(remembered->server);
    if (const auto* s = state_->cache().source(kind, remembered->id))
      open_from_server::select_source(window_, s->player);
  }
  window_.shown.reset();
  window_.marked_seen.reset();
  if (window_.add_form) open_from_server::zero(window_.add_form->password);
  window_.add_form.reset();
  window_.pending_sign_in.reset();
  window_.account.clear();
  open_from_server::zero(window_.password);
  state_->add_form() = {};
  state_->rebuild_view(window_.selected);
}

void ServersApp::carry_out(std::vector<servers::ServersOutcome> outcomes) {
  if (!state_) return;
  const bool changed = !outcomes.empty();
  // The form takes answers only while it is open; the tokens it is waiting for are its own.
  auto& form = state_->add_form();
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
  if (auto pick = state_->take_selection_request()) open_from_server::select_source(window_, *pick);
  for (auto& p : state_->take_queued_refreshes()) window_.refresh_after_sign_in = p;
  if (window_.selected && !state_->cache().source(window_.selected->server, window_.selected->id)) {
    window_.selected.reset();
    window_.shown.reset();
    window_.marked_seen.reset();
    window_.selected_game.reset();
  }
  // The view is rebuilt after a change, and when it does not show the selection yet.
  if (changed || !open_from_server::same(state_->view().current, window_.selected))
    state_->rebuild_view(window_.selected);
  if (window_.open && window_.selected) {
    auto wanted = to_settings(*window_.selected);
    if (app_.view().settings().ui.server_source != wanted)
      app_.change_settings([&](settings::Settings& s) { s.ui.server_source = wanted; });
  }
}

void ServersApp::stop() {
  if (client_) client_->stop.request_stop();
}

void ServersApp::close() {
  window_.open = false;
  open_from_server::clear_transient(window_);
  if (state_) state_->add_form() = {};
}

void ServersApp::apply_event(servers::ServersEvent event) {
  if (!state_) return;
  state_->apply_event(std::move(event));
  auto& inbox = state_->add_form().inbox;
  if (window_.add_form) {
    for (auto& e : inbox) window_.add_form->apply(e);
  }
  inbox.clear();
  for (auto& p : state_->take_queued_refreshes()) window_.refresh_after_sign_in = p;
  if (window_.pending_sign_in && !state_->sign_in().waiting) window_.pending_sign_in.reset();
  state_->rebuild_view(window_.selected);
}

void ServersApp::apply_record_loaded(servers::ServerRecordLoaded loaded) {
  if (!state_) return;
  state_->apply_record_loaded(std::move(loaded));
  state_->rebuild_view(window_.selected);
}

}  // namespace tavro::app::core
