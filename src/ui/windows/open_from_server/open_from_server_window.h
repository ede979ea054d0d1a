#pragma once
// ui/windows/open_from_server/open_from_server_window.h: the Open from Server window of the window
// pass: the followed players down the left, the selected one's games on the right with its status
// line, a sign-in row when the server asks for a password, the form that adds a player, and Open
// and Close. It draws from the servers' view; the window's state is the App's (the servers' answers
// reach it), so the window edits a copy and hands it back whole with the frame's requests, which
// the App carries out at once.
//
// Not here: the window's rules without the toolkit (app/go_servers/open_from_server.h,
// add_player_form.h), the servers and their jobs (app/go_servers/go_servers.h, servers/).
//
//   auto result = open_from_server::draw(call, states.open_from_server);
#include "app/core/windows_registry.h"
#include "ui/toolkit/ids.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::open_from_server {

// The window's own: the password field as the toolkit knows it, from the last frame that drew
// it, so that its undo memory is forgotten once no field holds a typed password.
struct ServerWindowState {
  toolkit::Id password_field = 0;
};

app::core::WindowResult draw(window_kit::WindowCall& call, ServerWindowState& state);

}  // namespace tavro::ui::windows::open_from_server
