/*
 * Keeps the state of the add-player form and turns it into requests that the caller carries out.
 * User actions mostly set pending flags, and step, run once per frame, turns those flags into
 * requests in the caller's list. Answers return through apply and count only if their token still
 * matches: token covers look-ups and previews, login_token covers the KGS login. Changing the
 * query, server or chosen player raises token, so answers to older requests are dropped.
 */
#include "app/go_servers/add_player_form.h"

#include <algorithm>

#include "app/go_servers/open_from_server.h"
#include "base/overloaded.h"
#include "base/utf8.h"

namespace tavro::app::go_servers {

namespace out = servers::outcome;

std::string_view AddPlayerForm::query_label() const {
  switch (server) {
    case servers::ServerKind::Pnr:
      return "servers-query-search";
    case servers::ServerKind::Yike:
      return "servers-query-id";
    default:
      return "servers-query-exact";
  }
}

bool AddPlayerForm::login_fields_shown() const {
  if (server != servers::ServerKind::Kgs) return false;
  if (login == Login::Absent) return true;
  // A rejected password brings the fields back even while login is still Stored.
  return failure && (std::holds_alternative<servers::error::NeedsPassword>(*failure) ||
                     std::holds_alternative<servers::error::BadPassword>(*failure));
}

bool AddPlayerForm::already_added(const servers::ServersView& view) const {
  return chosen && open_from_server::row_of(view, *chosen) != nullptr;
}

bool AddPlayerForm::add_enabled(const servers::ServersView& view) const {
  return chosen && preview && !already_added(view);
}

void AddPlayerForm::pick_server(servers::ServerKind kind, std::uint64_t& login_counter) {
  // Picking the current server again must not wipe the hits and the choice.
  if (kind == server) return;
  server = kind;
  token += 1;
  open_from_server::zero(password);
  login_counter += 1;
  // Taking a fresh number makes a login answer still on its way stale.
  login_token = login_counter;
  hits.clear();
  chosen.reset();
  preview.reset();
  failure.reset();
  last_query.reset();
  busy = lookup_pending = preview_pending = false;
  check_login_pending = kind == servers::ServerKind::Kgs;
  focus_query = true;
  login = Login::Checking;
}

void AddPlayerForm::edit_query(std::string text, double now) {
  if (text == query) return;
  query = std::move(text);
  edited_at = now;
  token += 1;
  // Clearing last_query lets the automatic look-up run again even if the same text is typed back.
  last_query.reset();
  chosen.reset();
  preview.reset();
  failure.reset();
  busy = false;
}

void AddPlayerForm::look_up_now(std::uint64_t& login_counter,
                                std::vector<servers::ServersOutcome>& sink) {
  if (server == servers::ServerKind::Kgs && !password.empty()) {
    // Copied out first, because the field is wiped before the request is built.
    std::string moved = password;
    open_from_server::zero(password);
    // Checking makes step hold the look-up until the login answer arrives.
    login = Login::Checking;
    login_counter += 1;
    login_token = login_counter;
    sink.emplace_back(out::StoreLogin{account, std::move(moved), login_token});
  }
  lookup_pending = true;
}

void AddPlayerForm::choose(const servers::PlayerRef& player) {
  // Choosing the same player again keeps the loaded preview and sends no second request.
  if (chosen && chosen->same_player(player)) return;
  token += 1;
  chosen = player;
  preview.reset();
  failure.reset();
  preview_pending = true;
}

namespace {
bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
}  // namespace

std::optional<double> AddPlayerForm::step(double now, std::uint64_t& login_counter,
                                          std::vector<servers::ServersOutcome>& sink) {
  std::optional<double> again;
  if (check_login_pending) {
    check_login_pending = false;
    login_counter += 1;
    login_token = login_counter;
    sink.emplace_back(out::CheckLogin{login_token});
  }
  if (server == servers::ServerKind::Pnr && tavro::base::text::count_code_points(query) >= 2 &&
      last_query != query) {
    const double waited = now - edited_at;
    if (waited >= AUTO_LOOKUP_SECONDS) {
      lookup_pending = true;
    } else {
      // A key at 10.0 s and a step at 10.1 s ask for another frame in about 0.2 s.
      again = AUTO_LOOKUP_SECONDS - waited;
    }
  }
  if (lookup_pending) {
    if (blank(query)) {
      lookup_pending = false;
    } else if (server == servers::ServerKind::Kgs && login == Login::Absent) {
      lookup_pending = false;
      // An earlier failure, such as a bad password, is kept because it says more than
      // NeedsPassword.
      if (!failure) failure = servers::error::NeedsPassword{};
    } else if (server == servers::ServerKind::Kgs && login == Login::Checking) {
      // waits for the stored login
    } else {
      token += 1;
      busy = true;
      lookup_pending = false;
      // Remembering the text sent stops the automatic look-up from repeating it on every frame.
      last_query = query;
      sink.emplace_back(out::Lookup{query, server, token});
    }
  }
  if (preview_pending && chosen) {
    preview_pending = false;
    busy = true;
    // Runs after the look-up block, so the request carries the token as it stands after a look-up
    // sent in this same step.
    sink.emplace_back(out::FetchPreview{*chosen, token});
  }
  return again;
}

std::optional<servers::ServersOutcome> AddPlayerForm::add(const servers::ServersView& view) {
  if (!add_enabled(view)) return std::nullopt;
  // The page is moved out and the preview reset, so a second call returns nothing until another
  // preview arrives.
  servers::GamePage page = std::move(*preview);
  preview.reset();
  return out::AddPlayer{*chosen, std::move(page)};
}

void AddPlayerForm::apply(servers::ServersEvent& event) {
  // The handlers move the results out, so an event can be applied only once; other kinds of event
  // are ignored.
  std::visit(base::overloaded{
                 [&](servers::event::LookupDone& e) { apply_lookup(e.token, std::move(e.result)); },
                 [&](servers::event::PreviewDone& e) {
                   apply_preview(e.player, e.token, std::move(e.result));
                 },
                 [&](servers::event::LoginDone& e) { apply_login(e.token, std::move(e.result)); },
                 [](auto&) {}},
             event);
}

void AddPlayerForm::apply_lookup(std::uint64_t t,
                                 servers::Result<std::vector<servers::PlayerHit>> result) {
  if (t != token) return;
  busy = false;
  if (!result) {
    hits.clear();
    failure = result.error();
    return;
  }
  hits = std::move(*result);
  if (hits.empty()) {
    failure = servers::error::NotFound{};
  } else {
    failure.reset();
  }
  // A single hit is chosen at once, which raises token and leaves the preview request to the next
  // step.
  if (hits.size() == 1) choose(hits.front().player);
}

void AddPlayerForm::apply_preview(const servers::PlayerRef& player, std::uint64_t t,
                                  servers::Result<servers::GamePage> result) {
  // The player is compared as well as the token, so a page can't be shown under someone else's
  // name.
  if (t != token || !chosen || !(*chosen == player)) return;
  busy = false;
  if (!result) {
    preview.reset();
    failure = result.error();
    return;
  }
  failure.reset();
  preview = std::move(*result);
}

void AddPlayerForm::apply_login(std::uint64_t t, servers::Result<bool> result) {
  if (t != login_token) return;
  if (!result) {
    // A look-up still waiting is then dropped by the next step, which leaves this error in place.
    login = Login::Absent;
    failure = result.error();
    return;
  }
  login = *result ? Login::Stored : Login::Absent;
}

}  // namespace tavro::app::go_servers
