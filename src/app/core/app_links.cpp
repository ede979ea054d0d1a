// Web links to records in the App: the Open from URL window's download (a link typed into it,
// pasted, named on the command line or handed over by a later launch), run on the background
// runtime through the shared server client, and its result: the game opens as one from that site
// ("site: Black vs White"), a failure is the line under the window's field.
#include <fmt/format.h>

#include <chrono>
#include <memory>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/documents/record_room.h"
#include "app/files/links.h"
#include "app/files/text.h"
#include "base/log.h"
#include "servers/client.h"
#include "servers/link.h"

namespace tavro::app::core {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view TARGET = "tavro_app::links";
}  // namespace

void Core::open_link(std::string link) {
  documents_.state().url.link = std::move(link);
  flags_.open_from_url = true;
  submit_link();
}

void Core::submit_link() {
  auto& url = documents_.state().url;
  if (url.downloading || documents_.state().pending) return;
  auto parsed = servers::link::parse_record_link(url.link);
  if (!parsed) {
    url.error = files::links::not_a_link_text(url.link);
    url.downloading = false;
    return;
  }
  if (!documents_.state().link_client) {
    documents_.state().link_client = services_.link_http
                                         ? services_.link_http
                                         : servers::client::build_default_http_client(nullptr);
  }
  url.error.reset();
  url.downloading = true;
  url.ticket += 1;
  base::log::info(TARGET, "link load started", {{"url", parsed->url}, {"site", parsed->server}});
  auto sender = sender_;
  auto client = documents_.state().link_client;
  runtime_->spawn_blocking(
      [sender, client, link = std::move(*parsed), typed = url.link, ticket = url.ticket] {
        auto result = std::make_shared<LinkResult>();
        result->ticket = ticket;
        auto load = [&] { return files::links::load_link(link, *client, record_room_ahead); };
        auto r = runtime::run_guarded("link load", load);
        if (!r) {
          result->record = std::unexpected(runtime::report_task_failure(r.error()));
        } else if (!*r) {
          result->record = std::unexpected(files::links::describe(r->error()));
        } else {
          auto& loaded = **r;
          result->record = std::move(loaded.record);
          result->site = std::move(loaded.site);
          result->black = std::move(loaded.black);
          result->white = std::move(loaded.white);
        }
        runtime::post_ui_event(sender, ue::LinkLoaded{typed, std::move(result)});
      });
}

void Core::handle_link_loaded(ue::LinkLoaded& loaded) {
  auto& url = documents_.state().url;
  if (!loaded.outcome) {
    url.downloading = false;
    url.error = loaded.outcome.error();
    return;
  }
  if (!*loaded.outcome) {
    base::log::warn(TARGET, "a link load reported no record; ignored");
    return;
  }
  auto& r = **loaded.outcome;
  if (r.ticket != url.ticket) {
    base::log::debug(TARGET, "a link load finished after another was started; dropped",
                     {{"url", loaded.url}});
    return;
  }
  url.downloading = false;
  if (!r.record) {
    base::log::info(TARGET, fmt::format("could not load {}: {}", loaded.url, r.record.error()));
    url.error = std::move(r.record.error());
    return;
  }
  url.error.reset();
  offer_game(std::make_shared<files::OpenedRecord>(std::move(*r.record)),
             files::incoming::Server{std::move(r.site), std::move(r.black), std::move(r.white)});
}

}  // namespace tavro::app::core
