#pragma once
// app/go_servers/add_player_form.h: the Open from Server window's form for following another
// player: pick a server, type a query, look it up (by itself 0.3 s after the last key on Pernavo),
// pick one of the players found, see their newest games, add them. For KGS it also takes the login,
// which is stored before the look-up. The form starts nothing itself: it returns requests, and
// the answers come back through the apply_ functions, each dropped when its token is stale.
//
//   form.edit_query("ab", now);
//   form.step(now, login_counter, out);   // once per frame, after drawing
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "servers/state.h"

namespace tavro::app::go_servers {

struct AddPlayerForm {
  enum class Login : std::uint8_t { Absent, Stored, Checking };

  std::string query;
  std::string account;
  std::string password;  // zeroed once handed on
  std::vector<servers::PlayerHit> hits;
  std::optional<servers::PlayerRef> chosen;
  std::optional<servers::GamePage> preview;
  std::optional<std::string> last_query;
  std::optional<servers::Error> failure;
  std::uint64_t token = 0;
  std::uint64_t login_token = 0;
  double edited_at = 0;  // seconds of the interface clock
  bool busy = false;
  bool lookup_pending = false;
  bool preview_pending = false;
  bool check_login_pending = false;
  bool focus_query = true;
  Login login = Login::Checking;
  servers::ServerKind server = servers::ServerKind::Pnr;

  explicit AddPlayerForm(double now = 0) : edited_at(now) {}

  // The query label's message for the server.
  [[nodiscard]] std::string_view query_label() const;
  // Whether the login fields are shown (KGS without a stored login, or after a password failure).
  [[nodiscard]] bool login_fields_shown() const;
  // Whether the chosen player is already followed.
  [[nodiscard]] bool already_added(const servers::ServersView& view) const;
  [[nodiscard]] bool add_enabled(const servers::ServersView& view) const;

  void pick_server(servers::ServerKind kind, std::uint64_t& login_counter);
  void edit_query(std::string text, double now);
  // Look up, Enter: stores a typed KGS password first.
  void look_up_now(std::uint64_t& login_counter, std::vector<servers::ServersOutcome>& out);
  void choose(const servers::PlayerRef& player);
  // The frame's own steps: the login check, the automatic look-up, the pending look-up and
  // preview. Answers the delay after which the form wants another frame (the automatic look-up's
  // 0.3 s), if any.
  std::optional<double> step(double now, std::uint64_t& login_counter,
                             std::vector<servers::ServersOutcome>& out);
  // Add: the request, and the form closes.
  std::optional<servers::ServersOutcome> add(const servers::ServersView& view);

  void apply(servers::ServersEvent& event);
  void apply_lookup(std::uint64_t token, servers::Result<std::vector<servers::PlayerHit>> result);
  void apply_preview(const servers::PlayerRef& player, std::uint64_t token,
                     servers::Result<servers::GamePage> result);
  void apply_login(std::uint64_t token, servers::Result<bool> result);
};

inline constexpr double AUTO_LOOKUP_SECONDS = 0.3;

}  // namespace tavro::app::go_servers
