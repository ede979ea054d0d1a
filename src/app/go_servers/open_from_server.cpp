#include "app/go_servers/open_from_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "base/overloaded.h"
#include "describe/describe_servers.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::app::go_servers::open_from_server {

namespace out = servers::outcome;

bool due_for_refresh(const servers::Source& source, std::int64_t now) {
  if (!source.last_refreshed) return true;
  return now - *source.last_refreshed > FRESH_SECONDS;
}

void zero(std::string& text) {
  // A volatile write the compiler may not drop as dead.
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
  text.clear();
}

bool same(const std::optional<servers::PlayerRef>& a, const std::optional<servers::PlayerRef>& b) {
  if (!a || !b) return !a && !b;
  return a->same_player(*b);
}

void select_source(OpenFromServerWindow& window, const servers::PlayerRef& player) {
  if (window.add_form) zero(window.add_form->password);
  window.add_form.reset();
  window.account.clear();
  zero(window.password);
  window.pending_sign_in.reset();
  if (window.selected && window.selected->same_player(player)) return;
  window.selected = player;
  window.shown.reset();
  window.marked_seen.reset();
  window.selected_game.reset();
}

void open_add_form(OpenFromServerWindow& window, double now) {
  if (window.add_form) return;
  window.add_form.emplace(now);
  window.account.clear();
  zero(window.password);
  window.pending_sign_in.reset();
}

void clear_transient(OpenFromServerWindow& window) {
  if (window.add_form) zero(window.add_form->password);
  window.add_form.reset();
  window.account.clear();
  zero(window.password);
  window.pending_sign_in.reset();
  window.refresh_after_sign_in.reset();
}

const servers::SourceRow* row_of(const servers::ServersView& view, const servers::PlayerRef& p) {
  for (const auto& r : view.rows) {
    if (r.player.same_player(p)) return &r;
  }
  return nullptr;
}

std::string failure_text(const servers::SourceFailure& failure) {
  return std::visit(
      base::overloaded{[](const servers::Error& e) { return describe::server_error(e); },
                       [](const servers::CacheWriteFailure& w) {
                         return i18n::tr("servers-cache-write-failed", {{"error", w.text}});
                       }},
      failure);
}

namespace {
bool opening_here(const servers::ServersView& view, const servers::PlayerRef& selected) {
  return view.opening && view.opening->source.same_player(selected);
}
}  // namespace

StatusLine status_line(const servers::ServersView& view, const servers::PlayerRef& selected) {
  if (opening_here(view, selected)) {
    if (view.opening_error) return {StatusKind::OpenFailed, *view.opening_error};
    const auto& s = view.opening->summary;
    return {StatusKind::Opening,
            i18n::tr("servers-opening", {{"black", s.black.name}, {"white", s.white.name}})};
  }
  const servers::SourceRow* row = row_of(view, selected);
  if (row == nullptr) return {};
  if (row->failure) return {StatusKind::Failure, failure_text(*row->failure)};
  if (row->loading) {
    if (row->loading_older) return {StatusKind::LoadingOlder, i18n::tr("servers-loading-older")};
    return {StatusKind::Loading, i18n::tr("servers-loading")};
  }
  if (row->complete && !view.games.empty())
    return {StatusKind::Complete, i18n::tr("servers-complete")};
  return {};
}

bool sign_in_shown(const servers::ServersView& view, const servers::PlayerRef& selected) {
  if (opening_here(view, selected)) return false;
  const servers::SourceRow* row = row_of(view, selected);
  if (row == nullptr || !row->failure) return false;
  const auto* e = std::get_if<servers::Error>(&*row->failure);
  return e != nullptr && (std::holds_alternative<servers::error::NeedsPassword>(*e) ||
                          std::holds_alternative<servers::error::BadPassword>(*e));
}

void begin_body(OpenFromServerWindow& window, std::vector<servers::ServersOutcome>& sink) {
  if (window.refresh_after_sign_in) {
    sink.emplace_back(out::Refresh{*std::exchange(window.refresh_after_sign_in, std::nullopt)});
  }
  if (window.selected && same(window.selected, window.shown) &&
      !same(window.marked_seen, window.selected)) {
    window.marked_seen = window.selected;
    sink.emplace_back(out::MarkSeen{*window.selected});
  }
}

std::optional<servers::ServersOutcome> submit_sign_in(OpenFromServerWindow& window,
                                                      const servers::PlayerRef& source) {
  if (window.password.empty()) return std::nullopt;
  std::string password = window.password;  // the outcome's copy goes to the password store
  zero(window.password);
  window.sign_in_token += 1;
  window.pending_sign_in = source;
  return out::StoreLogin{window.account, std::move(password), window.sign_in_token};
}

const servers::GameSummary* picked_game(const OpenFromServerWindow& window,
                                        const servers::ServersView& view) {
  if (!window.selected_game) return nullptr;
  for (const auto& g : view.games) {
    if (g.id == *window.selected_game) return &g;
  }
  return nullptr;
}

void after_table(OpenFromServerWindow& window, const servers::ServersView& view,
                 const std::optional<servers::GameSummary>& open, bool end,
                 std::vector<servers::ServersOutcome>& sink) {
  if (!window.selected) return;
  if (!view.games.empty()) window.shown = window.selected;
  if (open) sink.emplace_back(out::Open{servers::OpeningGame{*open, *window.selected}});
  const servers::SourceRow* row = row_of(view, *window.selected);
  if (!view.games.empty() && end && row != nullptr && !row->loading && !row->complete &&
      row->has_older)
    sink.emplace_back(out::LoadOlder{*window.selected});
}

std::string source_label(const servers::PlayerRef& player) {
  return fmt::format("{}  {}", servers::display_name(player.server), player.name);
}

std::array<float, COLUMNS> TableLayout::cell_starts() const {
  std::array<float, COLUMNS> at{};
  float x = DOT_ROOM;
  for (std::size_t i = 0; i < COLUMNS; ++i) {
    at[i] = x;
    x += widths[i] + CELL_GAP;
  }
  return at;
}

TableLayout table_layout(const std::array<float, COLUMNS>& heading_widths, float line_height) {
  TableLayout layout;
  for (std::size_t i = 0; i < COLUMNS; ++i)
    layout.widths[i] = std::max(COLUMN_MINIMUMS[i], heading_widths[i] + HEADING_ROOM);
  layout.row_height = line_height + ROW_EXTRA;
  return layout;
}

bool end_in_view(std::size_t after_last_in_view, std::size_t games) {
  return after_last_in_view + END_ROWS >= games;
}

std::size_t new_rows(const std::vector<servers::GameSummary>& games,
                     const std::optional<std::string>& seen) {
  if (!seen) return 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (games[i].id == *seen) return i;
  }
  return 0;
}

namespace {

std::string date_text(std::optional<std::int64_t> seconds) {
  if (!seconds) return {};
  std::time_t t = static_cast<std::time_t>(*seconds);
  std::tm tm{};
  if (::gmtime_r(&t, &tm) == nullptr) return {};
  return i18n::units::record_date(
      fmt::format("{:04}-{:02}-{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday));
}

std::string side_text(const servers::Side& side) {
  if (!side.rank) return side.name;
  return i18n::tr("servers-side-ranked", {{"name", side.name}, {"rank", rank_text(*side.rank)}});
}

}  // namespace

std::string rank_text(std::string_view rank) {
  return i18n::units::rank(i18n::units::parse_rank(rank));
}

RowTexts row_texts(const servers::GameSummary& game) {
  RowTexts t;
  t.date = date_text(game.ended);
  t.black = side_text(game.black);
  t.white = side_text(game.white);
  t.result = game.result.value_or("");
  t.size = std::to_string(game.size);
  if (game.handicap != 0) t.handicap = std::to_string(game.handicap);
  if (game.komi && std::isfinite(*game.komi)) t.komi = i18n::units::points(*game.komi);
  return t;
}

std::string row_label(const servers::GameSummary& game, bool is_new) {
  return i18n::tr("servers-row-label", {{"date", date_text(game.ended)},
                                        {"black", game.black.name},
                                        {"white", game.white.name},
                                        {"result", game.result.value_or("")},
                                        {"new", is_new ? "yes" : "no"}});
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace tavro::app::go_servers::open_from_server
