#pragma once
// app/go_servers/open_from_server.h: the Open from Server window's own state and the rules of its
// body that need no toolkit: which sources are due for a refresh when it opens, the status line and
// the sign-in row of the selected source, the requests of a frame (a refresh after a sign-in,
// marking the shown games seen, the next older page), and the games table's columns, rows and
// texts. The window draws from the servers' view and only returns requests; the App carries
// them out after the frame (GoServers, go_servers.h).
//
//   auto line = open_from_server::status_line(view, *window.selected);
//   if (open_from_server::sign_in_shown(view, *window.selected)) ... draw the sign-in row
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/go_servers/add_player_form.h"
#include "servers/state.h"

namespace tavro::app::go_servers {

struct OpenFromServerWindow {
  bool open = false;
  std::string account;
  std::string password;  // zeroed once handed on, and whenever the row goes away
  std::optional<servers::PlayerRef> pending_sign_in;
  std::uint64_t sign_in_token = 0;
  std::optional<servers::PlayerRef> selected;
  std::optional<servers::PlayerRef> shown;
  std::optional<servers::PlayerRef> marked_seen;
  std::optional<std::string> selected_game;
  std::optional<servers::PlayerRef> refresh_after_sign_in;
  std::optional<AddPlayerForm> add_form;  // while "+ Add" is open
  std::uint64_t login_counter = 0;        // the form's login requests
};

namespace open_from_server {

// A source refreshed this many seconds ago or less is fresh; one never refreshed is due.
inline constexpr std::int64_t FRESH_SECONDS = 300;
bool due_for_refresh(const servers::Source& source, std::int64_t now);

// Overwrites the text's bytes before emptying it, so a password leaves no copy in its buffer.
void zero(std::string& text);

bool same(const std::optional<servers::PlayerRef>& a, const std::optional<servers::PlayerRef>& b);

// Selecting a source closes the add form and empties the sign-in fields; another source also
// forgets what was shown, marked seen and picked for the old one.
void select_source(OpenFromServerWindow& window, const servers::PlayerRef& player);
// What does not outlive the window's closing: the add form, the sign-in fields and a refresh
// queued after one.
void clear_transient(OpenFromServerWindow& window);
// "+ Add": a new form, unless one is open; the sign-in fields are emptied.
void open_add_form(OpenFromServerWindow& window, double now);

// The view's row of a source; none when the cache has no such source (then it counts as not
// loading, not complete, without older page and without failure).
const servers::SourceRow* row_of(const servers::ServersView& view, const servers::PlayerRef& p);

// The text of a source's failure, in the interface language.
std::string failure_text(const servers::SourceFailure& failure);

enum class StatusKind : std::uint8_t {
  Empty,
  OpenFailed,  // text and Retry (opens the same game again)
  Opening,
  Failure,  // text and Retry (refreshes)
  Loading,
  LoadingOlder,
  Complete,
};
struct StatusLine {
  StatusKind kind = StatusKind::Empty;
  std::string text;
  bool operator==(const StatusLine&) const = default;
};
StatusLine status_line(const servers::ServersView& view, const servers::PlayerRef& selected);

// The sign-in row: shown while no game of the source is being opened and the server answered
// that a password is needed or wrong.
bool sign_in_shown(const servers::ServersView& view, const servers::PlayerRef& selected);

// The first steps of the body: the refresh queued after a sign-in, and marking the games seen in
// the frame after they were first shown.
void begin_body(OpenFromServerWindow& window, std::vector<servers::ServersOutcome>& out);

// Submitting the sign-in row: with a password, it is moved into a StoreLogin (the field is
// zeroed) and the source waits for the answer. An empty password does nothing.
std::optional<servers::ServersOutcome> submit_sign_in(OpenFromServerWindow& window,
                                                      const servers::PlayerRef& source);

// After the table: what was shown, the game to open, and the next older page when its end came
// into view.
void after_table(OpenFromServerWindow& window, const servers::ServersView& view,
                 const std::optional<servers::GameSummary>& open, bool end_in_view,
                 std::vector<servers::ServersOutcome>& out);

// Open is enabled when the picked game is one of the listed ones.
const servers::GameSummary* picked_game(const OpenFromServerWindow& window,
                                        const servers::ServersView& view);

// "Server  name", as a source row reads.
std::string source_label(const servers::PlayerRef& player);

// ---- The games table ----

inline constexpr std::size_t COLUMNS = 7;
inline constexpr std::array<std::string_view, COLUMNS> COLUMN_MESSAGES{
    "servers-column-date",   "servers-column-black", "servers-column-white",
    "servers-column-result", "servers-column-size",  "servers-column-handicap",
    "servers-column-komi"};
inline constexpr std::array<float, COLUMNS> COLUMN_MINIMUMS{96, 170, 170, 72, 48, 32, 48};
inline constexpr float HEADING_ROOM = 16.0F;
inline constexpr float ROW_EXTRA = 6.0F;
inline constexpr float DOT_ROOM = 14.0F;
inline constexpr float CELL_GAP = 8.0F;
// How close to the end of the list the view may come before older games are asked for.
inline constexpr std::size_t END_ROWS = 20;

struct TableLayout {
  std::array<float, COLUMNS> widths{};
  float row_height = 0;
  // Where each cell starts, from the row's left edge.
  [[nodiscard]] std::array<float, COLUMNS> cell_starts() const;
};
TableLayout table_layout(const std::array<float, COLUMNS>& heading_widths, float line_height);

// The index after the last row in view, and the number of games.
bool end_in_view(std::size_t after_last_in_view, std::size_t games);

// How many rows from the top are new: those above the `seen` game; none when it is not listed.
std::size_t new_rows(const std::vector<servers::GameSummary>& games,
                     const std::optional<std::string>& seen);

struct RowTexts {
  std::string date, black, white, result, size, handicap, komi;
  bool operator==(const RowTexts&) const = default;
};
RowTexts row_texts(const servers::GameSummary& game);
// The rank as the interface writes it ("3k", "+2d" read as kyu, dan or professional), or the
// text as the server gave it.
std::string rank_text(std::string_view rank);
// The screen-reader label of a row.
std::string row_label(const servers::GameSummary& game, bool is_new);
// The followed player's side, compared with ASCII letters folded.
bool same_name(std::string_view a, std::string_view b);

}  // namespace open_from_server
}  // namespace tavro::app::go_servers
