#pragma once
// ui/windows/new_game/new_game_window.h: the New Game window of the window pass: the players, the
// game's name, event and date, the rules, the size, the handicap and its placement, the komi and
// the time; Create hands the form to the App, which makes the game and installs it (asking Replace
// this game? first when the open one has edits). The form is the App's (it is dropped once the
// game is in place): the window hands it back whole when it changed.
//
// Not here: the form's rules and the record it makes (app/forms/new_game.h).
//
//   auto result = new_game::draw(call);
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::new_game {

app::core::WindowResult draw(window_kit::WindowCall& call);

}  // namespace tavro::ui::windows::new_game
