#pragma once
// ui/windows/server_form/server_form.h: the rows of the Open from Server window's form that adds a
// player: the server row of choices, the query box with Look up, the KGS login, the failure, the
// players found; and the form's Add and Cancel. The window draws them over its open form and acts
// on what they answer; the manual's servers figure draws the same rows over a form of its own.
//
// Not here: the form's rules (app/go_servers/add_player_form.h), the window around it
// (ui/windows/open_from_server/).
//
//   const bool look_up = server_form::rows(ui, form, login_counter, now, password_field);
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/go_servers/add_player_form.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::windows::server_form {

inline constexpr float FIELD_WIDTH = 150.0F;

// Where the rows were drawn this frame, for whoever points at them.
struct RowRects {
  std::array<toolkit::Rect, std::size(servers::ALL_SERVER_KINDS)> servers{};
  toolkit::Rect query{};
  toolkit::Rect look_up{};
  std::vector<toolkit::Rect> hits;
};

// The server row, the query row (with the KGS login under it when the form shows it), the
// failure in the error colour and the players found. A click on a server picks it, typing edits
// the query, a click on a player chooses them; true when Enter in a box or Look up asks for the
// look-up. `password_field` is the password box as the toolkit knows it, when one was drawn.
bool rows(toolkit::Context& ui, app::go_servers::AddPlayerForm& form, std::uint64_t& login_counter,
          double now, toolkit::Id& password_field, RowRects* rects = nullptr);

// "Already in your list" when the chosen player is one, then Add (enabled by `can_add`) and
// Cancel on one line.
struct Actions {
  bool add = false;
  bool cancel = false;
  toolkit::Rect add_rect{};
  toolkit::Rect cancel_rect{};
};
Actions actions(toolkit::Context& ui, bool already_added, bool can_add);

// The text cut with "…" to the width in the current font.
std::string elided(const std::string& text, float width);
// The busy spinner of a text line.
void spinner();

}  // namespace tavro::ui::windows::server_form
