#pragma once
// ui/windows/game_info/game_info_window.h: the Game Info window of the window pass: the open game's
// players, result, date, event, place, game name, komi and rules in a form; Apply writes them as
// one undoable edit. The form is the App's (it is applied before another game arrives): the window
// hands it back whole each frame.
//
// Not here: the form's rules (app/forms/game_info.h), its fields (ui/fields/game_info_fields.h,
// which the Game Info panel shares).
//
//   auto result = game_info::draw(call);
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::game_info {

app::core::WindowResult draw(window_kit::WindowCall& call);

}  // namespace tavro::ui::windows::game_info
