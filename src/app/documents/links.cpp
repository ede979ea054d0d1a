// Web links to records in the documents room: the Open from URL window's download (a link typed
// into it, pasted, named on the command line or handed over by a later launch), run on the
// background runtime through the shared server client, and its result: the game opens as one from
// that site ("site: Black vs White"), a failure is the line under the window's field.
#include "app/files/links.h"

#include <fmt/format.h>

#include <memory>

#include "app/documents/documents.h"
#include "base/log.h"
#include "servers/client.h"
#include "servers/link.h"

namespace tavro::app::documents {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view LINKS_TARGET = "tavro_app::links";
}  // namespace

void Documents::open_link(std::string link, const Needs& needs) {
  state_.url.link = std::move(link);
  state_.url.open = true;
  submit_link(needs);
}

void Documents::submit_link(std::string link, const Needs& needs) {
  state_.url.link = std::move(link);
  submit_link(needs);
}

void Documents::submit_link(const Needs& needs) {
  auto& url = state_.url;
  if (url.downloading || state_.pending) return;
  auto parsed = servers::link::parse_record_link(url.link);
  if (!parsed) {
    url.error = files::links::not_a_link_text(url.link);
    url.downloading = false;
    return;
  }
  if (!state_.link_client) {
    state_.link_client =
        needs.link_http ? needs.link_http : servers::client::build_default_http_client(nullptr);
  }
  url.error.reset();
  url.downloading = true;
  url.ticket += 1;
  base::log::info(LINKS_TARGET, "link load started",
                  {{"url", parsed->url}, {"site", parsed->server}});
  auto sender = needs.sender;
  auto client = state_.link_client;
  needs.runtime.spawn_blocking(
      [sender, client, link = std::move(*parsed), typed = url.link, ticket = url.ticket] {
        auto result = std::make_shared<LinkResult>();
        result->ticket = ticket;
        auto load = [&] { return files::links::load_link(link, *client); };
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

void Documents::link_loaded(ue::LinkLoaded& loaded, const Needs& needs) {
  auto& url = state_.url;
  if (!loaded.outcome) {
    url.downloading = false;
    url.error = loaded.outcome.error();
    return;
  }
  if (!*loaded.outcome) {
    base::log::warn(LINKS_TARGET, "a link load reported no record; ignored");
    return;
  }
  auto& r = **loaded.outcome;
  if (r.ticket != url.ticket) {
    base::log::debug(LINKS_TARGET, "a link load finished after another was started; dropped",
                     {{"url", loaded.url}});
    return;
  }
  url.downloading = false;
  if (!r.record) {
    base::log::info(LINKS_TARGET,
                    fmt::format("could not load {}: {}", loaded.url, r.record.error()));
    url.error = std::move(r.record.error());
    return;
  }
  url.error.reset();
  offer_game(std::make_shared<files::OpenedRecord>(std::move(*r.record)),
             files::incoming::Server{std::move(r.site), std::move(r.black), std::move(r.white)},
             needs);
}

}  // namespace tavro::app::documents
